// The controller's tick: the F3 and F4 keys sharing one latch, the pause key, and the
// controls fed to the front end's screens.
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

constexpr int F3 = 0x72, F4 = 0x73, ESC = 27, ENTER = 13;

class Controls : public GameTest {};

TEST_F(Controls, SpeechAndSongKeysShareOneLatch) {
  struct Tick {
    std::set<int> held;
    int speechOn;   // SpeechOn after the tick
    int songs;      // songs started so far
  };
  struct Case {
    const char* what;
    uint8_t state;
    std::vector<Tick> ticks;
  } cases[] = {
      {"F4 held toggles once", ST_PRACTICE,
       {{{F4}, 0, 0}, {{F4}, 0, 0}, {{F4}, 0, 0}, {{}, 0, 0}, {{F4}, 1, 0}}},
      {"F4 held, then F3: the song, then F4 acts again", ST_PRACTICE,
       {{{F4}, 0, 0}, {{F4, F3}, 0, 1}, {{F4, F3}, 1, 2}, {{F4, F3}, 0, 3}}},
      {"F3 held starts one song", ST_CATCHWAVE, {{{F3}, 1, 1}, {{F3}, 1, 1}, {{}, 1, 1}, {{F3}, 1, 2}}},
      {"F3 outside the ride only latches", ST_MAINMENU,
       {{{F3}, 1, 0}, {{F3, F4}, 0, 0}, {{F3, F4}, 1, 0}}},
  };
  for (const Case& c : cases) {
    game->State = c.state;
    game->SpeechOn = 1;
    game->KeyLatch = 0;
    world.soundsLoaded.clear();
    world.calls.clear();
    int tick = 0;
    for (const Tick& t : c.ticks) {
      world.keysDown = t.held;
      game->UpdateControls();
      EXPECT_EQ(game->SpeechOn, t.speechOn) << c.what << ", tick " << tick;
      EXPECT_EQ(int(world.soundsLoaded.size()), t.songs) << c.what << ", tick " << tick;
      ++tick;
    }
  }
}

TEST_F(Controls, SpeechOffStopsTheCommentaryAndSaysSo) {
  game->State = ST_MAINMENU;
  game->SpeechOn = 1;
  game->CurrentVoice = 55;
  world.keysDown = {F4};
  game->UpdateControls();
  EXPECT_EQ(callsTo("SQ_STATUS_GameMessage"), std::vector<std::string>{"SQ_STATUS_GameMessage SPEECH OFF"});
  EXPECT_EQ(callsTo("vStopSFX"), std::vector<std::string>{"vStopSFX 55"});
  world.keysDown = {};
  game->UpdateControls();
  world.keysDown = {F4};
  game->UpdateControls();
  EXPECT_EQ(callsTo("SQ_STATUS_GameMessage").back(), "SQ_STATUS_GameMessage SPEECH ON");
}

TEST_F(Controls, SongKeyPlaysARandomSurfSongAndSchedulesTheNext) {
  game->State = ST_ARCADE;
  world.random = 14;  // vRandom(15) at its largest
  record_.FrameCount = 100;
  world.keysDown = {F3};
  game->UpdateControls();
  EXPECT_EQ(world.soundsLoaded, std::vector<std::string>{"surf_15.wav"});
  EXPECT_EQ(game->NextSongFrame, 5500);
}

TEST_F(Controls, PadStateReadsFireZeroTwice) {
  world.pad[{1, PAD_FIRE0}] = 1;
  world.pad[{1, PAD_FIRE3}] = 1;
  game->UpdateControls();
  EXPECT_EQ(game->PadState[4], 1);
  EXPECT_EQ(game->PadState[5], 1);  // the catch-wave ranking reads this one
  EXPECT_EQ(game->PadState[6], 0);
  EXPECT_EQ(game->PadState[7], 1);
}

TEST_F(Controls, EscOpensThePauseOnlyInTheRideAndCatchWaveStates) {
  for (int state = 0; state <= 50; ++state) {
    // States whose method would build a screen or a ride are left out of the dispatch here;
    // the pause check comes before any of them.
    if (!isPlayState(state) && state != ST_MAINMENU && state != ST_SHACK && state != ST_TROPHY)
      continue;
    world.calls.clear();
    world.keysDown = {ESC};
    game->State = static_cast<uint8_t>(state);
    game->SavedState = -1;
    game->PauseSlide = 0;
    game->Main();
    if (isPlayState(state)) {
      EXPECT_EQ(game->State, ST_PAUSE) << state;
      EXPECT_EQ(game->SavedState, state);
      EXPECT_EQ(game->PauseSlide, 5.0f);
      EXPECT_EQ(callsTo("VX_PushBkg").size(), 1u);
      EXPECT_EQ(callsTo("SQ_PAUSE_Init").size(), 1u);
      EXPECT_TRUE(callsTo("SQ_SetInputs").empty()) << "no screen ran in the pause tick";
    } else {
      EXPECT_NE(game->State, ST_PAUSE) << state;
      EXPECT_EQ(game->SavedState, -1) << state;
      EXPECT_TRUE(callsTo("SQ_PAUSE_Init").empty()) << state;
    }
  }
}

TEST_F(Controls, EnterIsPlayerOnesFireZeroAndNeverPlayerTwos) {
  world.keysDown = {ENTER};
  world.pad[{2, PAD_LEFT}] = 1;
  world.pad[{2, PAD_FIRE1}] = 1;
  game->feedScreenInputs(true);
  EXPECT_EQ(callsTo("SQ_SetInputs"),
            std::vector<std::string>{"SQ_SetInputs 0 0 0 0 1 0 1 0 0 0 0 1"});
  // Player 1's pad button 0 is not read while Enter is down; player 2's is.
  EXPECT_EQ(callsTo("vJoyFire 1 0").size(), 0u);
  EXPECT_EQ(callsTo("vJoyFire 2 0").size(), 1u);
}

TEST_F(Controls, MainMenuAndPauseFeedPlayerOneIntoBothHalves) {
  world.pad[{1, PAD_UP}] = 1;
  world.pad[{2, PAD_DOWN}] = 1;
  game->feedScreenInputs(false);
  EXPECT_EQ(callsTo("SQ_SetInputs"),
            std::vector<std::string>{"SQ_SetInputs 0 0 1 0 0 0 0 0 1 0 0 0"});
}

}  // namespace
}  // namespace gametest
