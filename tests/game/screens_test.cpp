// The menu screens' results as the controller acts on them: the main menu's choices, the
// shack's hand-over to the mode, the pause menu's entries and the trick list.
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

// Each test plants the result that a faked menu will report in world, calls the handler of one
// state directly and checks the state, the run's fields and the host calls noted for that tick.
// The controller and the record are shared by the cases of a test, so the loops write back the
// fields they check before each call. Sound loads are noted apart from the calls and need their
// own clearing.
class Screens : public GameTest {};

TEST_F(Screens, MainMenuChoiceEntersTheShackWithTheModeSetUp) {
  struct Case {
    int result;
    uint8_t playMode, nextState;
    bool resetsScore;
    uint8_t vcrMode;
  } cases[] = {
      {MR_CONTEST, PLAY_CONTEST, ST_B4CONTEST, false, 0},
      {MR_ARCADE, PLAY_ARCADE, ST_B4ARCADE, true, 2},
      {MR_PRACTICE, PLAY_PRACTICE, ST_B4PRACTICE, false, 0},
      {MR_2PVS, PLAY_2PVS, ST_B4P2VS, true, 0},
  };
  for (const Case& c : cases) {
    world.calls.clear();
    game->State = ST_MAINMENU;
    // The planted 9s and the stage 4 tell a field that was left alone from one that was reset:
    // MR_ARCADE must turn both scores into 0, MR_CONTEST must leave both at 9.
    game->RunScore[0] = game->RunScore[1] = 9;
    game->Stage = 4;
    game->VcrMode = 0;
    game->OwnReplay = 1;
    world.menuFinished = c.result;
    game->MainMenu();
    EXPECT_EQ(game->State, ST_B4SHACK) << c.result;
    EXPECT_EQ(game->PlayMode, c.playMode) << c.result;
    EXPECT_EQ(game->NextState, c.nextState) << c.result;
    EXPECT_EQ(game->RunScore[0], c.resetsScore ? 0 : 9) << c.result;
    EXPECT_EQ(game->RunScore[1], c.resetsScore ? 0 : 9) << c.result;
    EXPECT_EQ(game->VcrMode, c.vcrMode) << c.result;
    // The stage follows another rule than the score: MR_CONTEST resets the stage but keeps the
    // score, MR_2PVS keeps the stage but resets the score.
    const bool newRun = c.result == MR_CONTEST || c.result == MR_ARCADE;
    EXPECT_EQ(game->Stage, newRun ? 1 : 4) << c.result;
    // Comparing the whole list also proves that the loading screen was asked for just once in the
    // tick.
    EXPECT_EQ(callsTo("vLoadingScreen"), std::vector<std::string>{"vLoadingScreen (null)"});
  }
}

TEST_F(Screens, MainMenuOtherResults) {
  struct Case {
    int result;
    uint8_t state;
    int quit;
    const char* call;  // a call that must have happened, or null
  } cases[] = {
      {MR_RUNNING, ST_MAINMENU, 0, nullptr},
      {MR_OPTIONS, ST_MAINMENU, 0, "vRunMenu"},
      {MR_QUIT, ST_MAINMENU, 1, nullptr},
      {MR_IDLE, ST_MAINMENU, 0, nullptr},  // no "replay.%d" file: the menu stays
      {MR_LOADREPLAY, ST_B4LOADREPLAY, 0, nullptr},
      {MR_HISCORES, ST_B4SHOWHISCORE, 0, nullptr},
      {MR_BACK, ST_MAINMENU, 0, nullptr},
  };
  for (const Case& c : cases) {
    world.calls.clear();
    game->State = ST_MAINMENU;
    record_.QuitRequest = 0;
    world.menuFinished = c.result;
    game->MainMenu();
    EXPECT_EQ(game->State, c.state) << c.result;
    EXPECT_EQ(record_.QuitRequest, c.quit) << c.result;
    // A null call leaves the host calls unchecked for that result; a named one must appear exactly
    // once, which holds only because calls is cleared for each case.
    if (c.call) {
      EXPECT_EQ(callsTo(c.call).size(), 1u) << c.result;
    }
  }
  // The options menu is followed by a fresh main menu.
  world.calls.clear();
  world.menuFinished = MR_OPTIONS;
  game->MainMenu();
  EXPECT_EQ(world.calls.back(), "SQ_MENU_Init");
}

TEST_F(Screens, HighlightMoveBurstsFiftySmallBubblesOnce) {
  struct Points {
    // The rectangle is the same on both ticks, so only the first one sees the highlight move.
    static void at(int* l, int* t, int* r, int* b) { *l = 200, *t = 300, *r = 440, *b = 330; }
  };
  game->Menu.Menuhost_GetMenuPoints = Points::at;
  world.random2 = 2;  // no random bubble this tick
  game->MainMenu();
  EXPECT_EQ(callsTo("vSpawnObject 20").size(), 50u);
  EXPECT_EQ(record_.InfoResult, 1);
  world.calls.clear();
  game->MainMenu();  // the highlight stayed: no burst
  // The filter drops the 20 used above, so a spawn of any type would fail the quiet tick.
  EXPECT_EQ(callsTo("vSpawnObject").size(), 0u);
}

TEST_F(Screens, ShackDoneHandsOverToTheModesSetUp) {
  game->State = ST_SHACK;
  world.selectFinished = MR_ACCEPT;
  for (uint8_t mode : {PLAY_ARCADE, PLAY_2PVS}) {
    world.calls.clear();
    // Shack() runs here without the main menu before it, so the test plants the PlayMode and
    // NextState that the menu would have left.
    game->PlayMode = mode;
    game->NextState = static_cast<uint8_t>(mode - 1);
    game->State = ST_SHACK;
    record_.GameState = GS_FROZEN;
    game->Shack();
    EXPECT_EQ(game->State, mode - 1);
    EXPECT_EQ(record_.GameState, GS_RUN);
    EXPECT_EQ(game->VcrMode, 2);
    EXPECT_EQ(game->Difficulty, mode == PLAY_2PVS ? DIFF_AMATEUR : DIFF_PRO);
    EXPECT_EQ(game->Character[1], 2);
    EXPECT_EQ(record_.CamPos[1], -38.0f);
    // rfind from position 0 can match only at the start, so this is a prefix test: the first sound
    // loaded must begin with surf_, whatever follows.
    EXPECT_EQ(world.soundsLoaded.front().rfind("surf_", 0), 0u);
    // calls.clear() does not touch this list; left standing, front() would still be the first
    // mode's sound in the second pass.
    world.soundsLoaded.clear();
  }
}

TEST_F(Screens, ShackBackGoesToTheMainMenu) {
  game->State = ST_SHACK;
  world.selectFinished = MR_BACK;
  game->Shack();
  EXPECT_EQ(game->State, ST_B4MAINMENU);
}

TEST_F(Screens, PauseEntriesActOnTheRide) {
  struct Case {
    int result;
    int saved;
    uint8_t state;
    int gameState;
    bool cwDone;
  } cases[] = {
      {MR_RUNNING, ST_PRACTICE, ST_PAUSE, GS_FROZEN, false},
      {MR_ACCEPT, ST_ARCADE, ST_ARCADE, GS_RUN, false},
      {MR_OPTIONS, ST_CONTEST, ST_CONTEST, GS_RUN, false},
      {MR_TRICKLIST, ST_PRACTICE, ST_TRICKLIST, GS_FROZEN, false},
      {MR_BACK, ST_PRACTICE, ST_B4MAINMENU, GS_FROZEN, false},
      {MR_BACK, ST_CATCHWAVE, ST_B4MAINMENU, GS_FROZEN, true},
      {MR_ENDWAVE, ST_CONTEST, ST_CONTEST, GS_RUN, false},
      {MR_RESTART, ST_P2VS, ST_B4SHACK, GS_FROZEN, false},
      {MR_RESTART, ST_CATCHWAVE, ST_B4SHACK, GS_FROZEN, true},
  };
  for (const Case& c : cases) {
    world.calls.clear();
    game->State = ST_PAUSE;
    // Results that resume the ride go back to SavedState with the world running; MR_BACK and
    // MR_RESTART go to a set-up state and leave it frozen.
    game->SavedState = c.saved;
    game->PauseSlide = 0.2f;
    game->HeatSeconds = 100;
    game->WaveSeconds = 50;
    world.pauseFinished = c.result;
    game->PauseScreen();
    EXPECT_EQ(game->State, c.state) << c.result << " from " << c.saved;
    EXPECT_EQ(record_.GameState, c.gameState) << c.result;
    // CW_Done depends on the saved state as well as the result: MR_BACK calls it from ST_CATCHWAVE
    // but not from ST_PRACTICE, and MR_RESTART from ST_CATCHWAVE but not from ST_P2VS.
    EXPECT_EQ(callsTo("CW_Done").size(), c.cwDone ? 1u : 0u) << c.result << " from " << c.saved;
    EXPECT_EQ(game->PauseSlide, 0.0f);  // the curtain never slides past closed
    // Ending the wave keeps the ride's state and cuts its clocks instead: the heat goes from 100
    // to 0, the wave from 50 to 1.
    if (c.result == MR_ENDWAVE) {
      EXPECT_EQ(game->HeatSeconds, 0);
      EXPECT_EQ(game->WaveSeconds, 1);
    }
  }
}

TEST_F(Screens, TrickListReturnsToThePracticeRide) {
  game->State = ST_TRICKLIST;
  // While the list reports 0 the state must hold; the 1 planted below ends it.
  world.trickListFinished = 0;
  game->ShowTrickList();
  EXPECT_EQ(game->State, ST_TRICKLIST);
  world.trickListFinished = 1;
  game->ShowTrickList();
  EXPECT_EQ(game->State, ST_PRACTICE);
  EXPECT_EQ(record_.GameState, GS_RUN);
}

}  // namespace
}  // namespace gametest
