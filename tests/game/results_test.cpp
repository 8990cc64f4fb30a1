// The heat clock and the screens after the rides: the judges' digits, where each heat
// result leads, the tour's next beach, the trophy's exits and the end menu's beach step.
#include "game/judges_digits.h"
#include "tests/game/results_fixture.h"

namespace gametest {
namespace {

// A score splits into a tens digit, a units digit and the picture name of its quarter: 12.50 gives
// 1, 2 and "num_d50". A fraction that is no exact quarter still has to land on one, so 3.3 shows
// "num_d25", and the sign is dropped, so -1.5 reads as 1 and "num_d50". A score below ten keeps a
// zero in the tens place.
TEST(JudgesDigits, ScoreShowsTensUnitsAndQuarter) {
  struct Case { float score; int tens, units; const char* decimal; } cases[] = {
      {7.25f, 0, 7, "num_d25"}, {12.50f, 1, 2, "num_d50"}, {0.0f, 0, 0, "num_d00"},
      {9.75f, 0, 9, "num_d75"}, {10.0f, 1, 0, "num_d00"},  {99.75f, 9, 9, "num_d75"},
      {3.3f, 0, 3, "num_d25"},  {-1.5f, 0, 1, "num_d50"}};
  for (const Case& c : cases) {
    const JudgesDigits d = judgesDigits(c.score);
    EXPECT_EQ(d.Tens, c.tens) << c.score;
    EXPECT_EQ(d.Units, c.units) << c.score;
    EXPECT_STREQ(d.Decimal, c.decimal) << c.score;
  }
}

using HeatClock = ResultsTest;

// The tick (call number, from 1) at which each countdown sound plays.
TEST_F(HeatClock, ContestCountdownCuesFallOnTheirTicks) {
  game->PlayMode = PLAY_CONTEST;
  game->SpeechOn = 1;
  game->OnWave = 1;
  // Distinct handles let the recorded calls be told apart: 54 is the ten-second cue, 53, 52 and 51
  // count three, two and one, and 50 is the horn.
  game->Sounds = SharedSounds{{}, 50, 0, 0, {51, 52, 53, 54}};  // "01", "02", "03" as Init loads them
  game->CurrentVoice = -1;
  game->HeatSeconds = 11;
  game->State = ST_CONTEST;
  // Keyed by the full text of the recorded call, arguments included. A cue that was not heard
  // reads back as 0, which matches none of the expected calls, and a cue heard twice keeps its
  // later call.
  std::map<std::string, int> at;
  // Twelve seconds' worth of calls for an eleven-second clock: it reaches zero at call 341, and
  // the 31 calls left over show that it stays at zero.
  for (int call = 1; call <= 31 * 12; ++call) {
    // Emptying the list before the timer runs ties whatever is found afterwards to this one call.
    world.calls.clear();
    game->HandleHeatTimer();
    for (const std::string& c : callsTo("vPlaySFX")) at[c] = call;
    for (const std::string& c : callsTo("SQ_STATUS_GameMessage")) at[c] = call;
  }
  // 11 seconds left at call 1: "10" is shown from call 31 on, tick 10 of it is call 52.
  EXPECT_EQ(at["vPlaySFX 54 0"], 52);
  EXPECT_EQ(at["SQ_STATUS_GameMessage T1"], 52);
  EXPECT_EQ(at["vPlaySFX 53 0"], 31 * 8 + 1);  // the tick after the clock turns to 3
  EXPECT_EQ(at["vPlaySFX 52 0"], 31 * 9 + 1);
  EXPECT_EQ(at["vPlaySFX 51 0"], 31 * 10 + 1);
  // The clock turns to 2 at call 279. Call 280 then sees HeatTick at 30, and 25 calls later, at
  // 305, it is down to 5.
  EXPECT_EQ(at["vPlaySFX 50 0"], 31 * 9 + 26);  // horn: clock at 2, HeatTick 5
  EXPECT_EQ(game->HeatSeconds, 0);
  EXPECT_EQ(game->State, ST_CONTEST) << "a ride in progress finishes first";
}

// The 62 calls take the clock from 3 through 2, across the ticks where the test above hears
// handles 53 and 52. Comparing the whole list of sounds proves both that the count is missing and
// that the horn sounds exactly once.
TEST_F(HeatClock, SpeechOffOrAVoicePlayingSilencesTheCountButNotTheHorn) {
  game->PlayMode = PLAY_CONTEST;
  game->Sounds = SharedSounds{{}, 50, 0, 0, {51, 52, 53, 54}};  // "01", "02", "03" as Init loads them
  game->HeatSeconds = 3;
  for (int call = 0; call < 31 * 2; ++call) game->HandleHeatTimer();
  EXPECT_EQ(callsTo("vPlaySFX"), std::vector<std::string>{"vPlaySFX 50 0"});
}

// Running out of time changes the state only for a contest player who is not on a wave. With
// OnWave set the ride goes on, and the arcade and two-player modes let the clock reach zero
// without reacting.
TEST_F(HeatClock, ContestHeatEndsInTheCatchWavePhaseAtOnceAndElsewhereNever) {
  struct Case { uint8_t mode; uint8_t onWave; int seconds; uint8_t state; } cases[] = {
      {PLAY_CONTEST, 0, 0, ST_B4SCOREGIRLS},
      {PLAY_CONTEST, 1, 0, ST_CONTEST},
      {PLAY_ARCADE, 0, 0, ST_ARCADE},
      {PLAY_2PVS, 0, 0, ST_P2VS}};
  for (const Case& c : cases) {
    game->PlayMode = c.mode;
    game->OnWave = c.onWave;
    // Outside the contest the mode's own number serves as the state, which relies on PLAY_ARCADE
    // and PLAY_2PVS having the same values as ST_ARCADE and ST_P2VS.
    game->State = c.mode == PLAY_CONTEST ? uint8_t{ST_CONTEST} : c.mode;
    game->HeatSeconds = 1;
    // HeatTick counts down and 30 is the start of a full second: thirty calls bring it to 0 with
    // HeatSeconds still 1, and the thirty-first takes the second off.
    HeatTick = 30;
    const uint8_t start = game->State;
    for (int call = 0; call < 30; ++call) game->HandleHeatTimer();
    EXPECT_EQ(game->State, start) << int{c.mode};
    EXPECT_EQ(game->HeatSeconds, 1) << "a heat second lasts 31 calls";
    game->HandleHeatTimer();
    EXPECT_EQ(game->HeatSeconds, 0) << int{c.mode};
    EXPECT_EQ(game->State, c.state) << int{c.mode};
  }
}

using HeatTable = ResultsTest;

// Where the heat table leads by placing and heat, also when the player leaves it at once.
TEST_F(HeatTable, OutcomeByPlacingAndHeat) {
  // Runs the 32 combinations of heat, placing and early or late exit. The outcome must not depend
  // on the cue tick having passed, so both exits share one set of expectations.
  game->PlayMode = PLAY_CONTEST;  // heats are the contest's
  for (bool leaveEarly : {false, true}) {
    for (int heat = 0; heat <= 3; ++heat) {
      for (int placing = 1; placing <= 4; ++placing) {
        world.calls.clear();
        game->State = ST_B4HEATSCREEN;
        game->HeatIndex = static_cast<uint8_t>(heat);
        game->HeatPlacing = placing;
        // Starting from zero makes the 600 expected below proof that advancing refills the clock.
        game->HeatSeconds = 0;
        rworld.tournamentFinished = 0;
        record_.FrameCount = 1000;
        game->Main();  // set-up tick
        // One tick leaves before the cue; 31 ticks are enough to reach it, as the cue test below
        // shows.
        const int ticks = leaveEarly ? 1 : 31;
        for (int t = 1; t <= ticks; ++t) {
          ++record_.FrameCount;
          // The front end reports that it is finished only on the last tick, because reporting it
          // sooner would close the screen before the intended tick.
          if (t == ticks) rworld.tournamentFinished = 1;
          game->Main();
        }
        const std::string at = "heat " + std::to_string(heat) + " placing " +
                               std::to_string(placing) + (leaveEarly ? " early" : "");
        // The final is tested first since it has its own rule: only first place wins it, and
        // HeatIndex stays at 3. In heats 0 to 2 the first two places advance, so second place in
        // heat 0 leads to heat 1, while second place in heat 3 falls through to the loss.
        if (placing == 1 && heat == 3) {
          EXPECT_EQ(game->State, ST_B4TORNSCREEN) << at;
          EXPECT_EQ(game->HeatIndex, 3) << at;
        } else if (placing <= 2 && heat < 3) {
          EXPECT_EQ(game->State, ST_B4CATCHWAVE) << at;
          EXPECT_EQ(game->HeatIndex, heat + 1) << at;
          EXPECT_EQ(game->HeatSeconds, 600) << at;
          EXPECT_EQ(callsTo("SQ_TOURNAMENT_BeforeHeat"),
                    std::vector<std::string>{"SQ_TOURNAMENT_BeforeHeat " + std::to_string(heat + 1)})
              << at;
        } else {  // third or fourth, or anything but a win in the final
          EXPECT_EQ(game->State, ST_B4YOULOST) << at;
          EXPECT_TRUE(callsTo("SQ_TOURNAMENT_BeforeHeat").empty()) << at;
        }
      }
    }
  }
}

// The announcement names the heat that comes next, not the one just ridden: after heat 0 it is the
// "quarters_" sound, after heat 2 "finalheat_". A player who is out hears none, and that includes
// second place in the final.
TEST_F(HeatTable, CueTickAnnouncesTheNextHeatOrTheWin) {
  struct Case { int heat, placing; const char* sound; } cases[] = {
      {0, 1, "quarters_"}, {1, 2, "semis_"}, {2, 1, "finalheat_"}, {3, 1, "youwon_"},
      {3, 2, nullptr},     {0, 3, nullptr}};
  for (const Case& c : cases) {
    world.calls.clear();
    // Fixes the random pick; the check then compares only the start of the file name, so the
    // variant chosen does not matter.
    world.random2 = 0;
    game->State = ST_B4HEATSCREEN;
    game->HeatIndex = static_cast<uint8_t>(c.heat);
    game->HeatPlacing = c.placing;
    record_.FrameCount = 500;
    game->Main();
    for (int t = 0; t < 31; ++t) ++record_.FrameCount, game->Main();
    std::vector<std::string> sounds;
    // Sounds starting with "inter_" are loaded by this screen as well and say nothing about the
    // outcome, so they are left out of the count.
    for (const std::string& s : world.soundsLoaded)
      if (s.rfind("inter_", 0) != 0) sounds.push_back(s);
    if (c.sound) {
      ASSERT_EQ(sounds.size(), 1u) << c.heat << "/" << c.placing;
      EXPECT_EQ(sounds[0].rfind(c.sound, 0), 0u) << sounds[0];
    } else {
      EXPECT_TRUE(sounds.empty()) << c.heat << "/" << c.placing;
    }
    // This list is separate from world.calls, so clearing the calls at the top of the loop would
    // leave these names to be counted in the next case.
    world.soundsLoaded.clear();
  }
}

using Tour = ResultsTest;

// The front end's nextBeach answer of 1 means there is no further beach. The check for it has to
// come before the stage is advanced, or Stage would become 9 and a beach file would be read for
// it.
TEST_F(Tour, CompletedTourGoesToTheTrophyWithoutSettingUpABeach) {
  game->State = ST_TORNSCREEN;
  game->PlayMode = PLAY_CONTEST;
  game->Stage = 8;
  game->Beach = 7;
  rworld.tournamentFinished = 1;
  rworld.nextBeach = 1;
  game->Main();
  EXPECT_EQ(game->State, ST_B4TROPHY);
  EXPECT_EQ(game->Stage, 8);
  EXPECT_EQ(game->Beach, 7);
  EXPECT_TRUE(callsTo("vInitVALFile").empty());
}

TEST_F(Tour, WonBeachSetsUpTheNextStageAndItsSponsorScreen) {
  game->State = ST_TORNSCREEN;
  game->PlayMode = PLAY_CONTEST;
  game->Stage = 2;
  // The value left by a won final, so the 0 expected below shows that the new beach starts again
  // from its first heat.
  game->HeatIndex = 3;
  rworld.tournamentFinished = 1;
  game->Main();
  EXPECT_EQ(game->State, ST_SPONSERSCREEN);
  EXPECT_EQ(game->Stage, 3);
  // Beach counts from zero and Stage from one, so stage 3 is beach 2, while the file names carry
  // the stage number, as in "LOAD_03.BMP".
  EXPECT_EQ(game->Beach, 2);
  EXPECT_EQ(game->HeatIndex, 0);
  EXPECT_EQ(callsTo("vLoadingScreen LOAD_03.BMP").size(), 1u);
  // The wave's set-up reads the beach and its wave data, then the rider's tuning the beach.
  EXPECT_EQ(callsTo("vInitVALFile"),
            (std::vector<std::string>{"vInitVALFile contest_03.val", "vInitVALFile WAVEDATA.VAL",
                                      "vInitVALFile GAME.VAL", "vInitVALFile contest_03.val",
                                      "vInitVALFile GAME.VAL"}));
  EXPECT_EQ(callsTo("SQ_NextBeach").size(), 1u);
}

// The trophy lasts equally long in the three modes, 334 ticks after its set-up tick; only the exit
// differs. The limit of 400 keeps a screen that never ends from hanging the test.
TEST_F(Tour, TrophyExitsByModeAfterItsAnimation) {
  struct Case { uint8_t mode; uint8_t next; } cases[] = {
      {PLAY_ARCADE, ST_B4ENTERHISCORE}, {PLAY_2PVS, ST_B4ARCADEENDMENU},
      {PLAY_CONTEST, ST_B4MAINMENU}};
  for (const Case& c : cases) {
    game->PlayMode = c.mode;
    game->State = ST_B4TROPHY;
    game->Main();
    ASSERT_EQ(game->State, ST_TROPHY);
    EXPECT_EQ(runUntilStateChanges(400), 334) << int{c.mode};
    EXPECT_EQ(game->State, c.next) << int{c.mode};
  }
}

// Damage is weighed before score: a board at 100 loses even with 9 points against 1. Otherwise the
// higher score wins, and 5.5 against 5.9 counts as equal. An equal score gives a tie when one
// board is undamaged, but no trophy when both are damaged.
TEST_F(Tour, VersusTrophyVerdicts) {
  struct Case { int damage1, damage2; float score1, score2; uint8_t state; const char* line; }
  cases[] = {
      {10, 20, 5.5f, 5.9f, ST_B4ARCADEENDMENU, nullptr},  // both damaged, equal: no trophy
      {0, 20, 5.0f, 5.0f, ST_TROPHY, "TIE LINE"},
      {100, 0, 9.0f, 1.0f, ST_TROPHY, "P2WINS"},  // player 1's board broke
      {0, 100, 1.0f, 9.0f, ST_TROPHY, "P1"},
      {0, 0, 3.0f, 2.0f, ST_TROPHY, "P1"},
      {0, 0, 2.0f, 3.0f, ST_TROPHY, "P2WINS"}};
  // The three lines differ in length because the verdict is recognised by its width alone, at ten
  // units a character: 20 for "P1", 60 for "P2WINS" and 80 for "TIE LINE".
  std::snprintf(game->GameText[TXT_P1WINS], kGameTextSize, "P1");
  std::snprintf(game->GameText[TXT_P2WINS], kGameTextSize, "P2WINS");
  std::snprintf(game->GameText[TXT_TIE], kGameTextSize, "TIE LINE");
  for (const Case& c : cases) {
    VersusDamage[0] = c.damage1, VersusDamage[1] = c.damage2;
    game->PlayMode = PLAY_2PVS;
    game->State = ST_B4TROPHY;
    // Static storage lets the lambda below read the scores without a capture; a lambda with a
    // capture could not be converted to the plain function pointer the menu table holds.
    static float scores[2];
    scores[0] = c.score1, scores[1] = c.score2;
    game->Menu.SQ_SCORE_GetScore = [](int p) { return scores[p]; };
    // Clears the width of the previous case, which could otherwise satisfy the check when no line
    // was drawn.
    game->ResultTextWidth = 0;
    game->Main();
    EXPECT_EQ(game->State, c.state) << c.damage1 << "/" << c.damage2;
    if (c.line) {
      EXPECT_EQ(game->ResultTextWidth, static_cast<int>(std::strlen(c.line)) * 10) << c.line;
    }
  }
}

// The screens of fixed length: how many ticks each shows and where it leads.
TEST_F(Tour, TimedScreensLastTheirTicksAndExitByMode) {
  struct Case { uint8_t setup, mode; int ticks; uint8_t next; } cases[] = {
      {ST_B4YOULOST, PLAY_CONTEST, 180, ST_B4MAINMENU},
      {ST_B4YOULOST, PLAY_ARCADE, 180, ST_B4ENTERHISCORE},
      {ST_B4ARCADEWELLDONE, PLAY_ARCADE, 102, ST_B4ARCADEENDMENU}};
  for (const Case& c : cases) {
    game->PlayMode = c.mode;
    game->State = c.setup;
    record_.FrameCount = 10;
    game->Main();
    // The set-up tick ran at frame 10 and is not part of the length, so counting starts at frame
    // 11.
    ++record_.FrameCount;
    EXPECT_EQ(runUntilStateChanges(400), c.ticks) << int{c.setup} << "/" << int{c.mode};
    EXPECT_EQ(game->State, c.next) << int{c.setup} << "/" << int{c.mode};
  }
}

using EndMenu = ResultsTest;

// Entering the end menu steps the front end to the next beach, but the menu is entered again after
// saving or watching a replay. The stage already stepped is remembered, so stage 2 steps once over
// three entries and stage 3 steps afresh.
TEST_F(EndMenu, BeachStepRunsOncePerWonStage) {
  game->PlayMode = PLAY_ARCADE;
  game->Stage = 2;
  game->State = ST_B4ARCADEENDMENU;
  game->Main();
  EXPECT_EQ(game->State, ST_ARCADEENDMENU);
  // Save a replay and come back, watch it and come back: no further step.
  rworld.finishFinished = MR_SAVEREPLAY;
  game->Main();
  EXPECT_EQ(game->State, ST_B4SAVEREPLAY);
  game->State = ST_B4ARCADEENDMENU;
  game->Main();
  // Marks the return from a watched replay, the one entry here that must restore the scores.
  game->OwnReplay = 1;
  game->State = ST_B4ARCADEENDMENU;
  game->Main();
  EXPECT_EQ(callsTo("SQ_NextBeach").size(), 1u);
  EXPECT_EQ(callsTo("SQ_PopScores").size(), 1u) << "the watched run's scores are restored";
  // The next beach is a new stage.
  game->OwnReplay = 0;
  rworld.finishFinished = MR_CONTINUE;
  game->Main();
  EXPECT_EQ(game->State, ST_B4ARCADE);
  EXPECT_EQ(game->Stage, 3);
  game->State = ST_B4ARCADEENDMENU;
  // With no beach left, the same step leads on to the trophy instead of opening the menu.
  rworld.nextBeach = 1;
  game->Main();
  EXPECT_EQ(callsTo("SQ_NextBeach").size(), 2u);
  EXPECT_EQ(game->State, ST_B4TROPHY);
}

// A run left from the pause takes its beach step with it: the next run's first won beach
// steps the front end again.
TEST_F(EndMenu, BeachStepOfANewRunAfterAPauseQuitOrRestart) {
  for (const int pauseResult : {MR_BACK, MR_RESTART}) {
    world.calls.clear();
    // SteppedStage is a global and would otherwise carry the previous pass's stage into this one.
    SteppedStage = 0;  // a first run
    game->PlayMode = PLAY_ARCADE;
    game->Stage = 1;
    game->State = ST_B4ARCADEENDMENU;
    rworld.finishFinished = 0;
    game->Main();
    rworld.finishFinished = MR_CONTINUE;
    game->Main();
    ASSERT_EQ(game->Stage, 2);
    game->State = ST_PAUSE;
    game->SavedState = ST_ARCADE;
    world.pauseFinished = pauseResult;
    game->PauseScreen();
    // The new run reaches stage 1 again, the very number remembered from the first run. Unless
    // leaving through the pause forgets it, the step would be skipped and the count would stay at
    // 1 instead of 2.
    game->Stage = 1;  // the main menu's or the restart's new run
    game->State = ST_B4ARCADEENDMENU;
    rworld.finishFinished = 0;
    game->Main();
    EXPECT_EQ(callsTo("SQ_NextBeach").size(), 2u) << "after pause result " << pauseResult;
  }
}

// Watching turns the write position into the recording's length and rewinds to 0. During playback
// ReplayPos is only the reading position, so taking the length from it again would cut the
// recording from 500 bytes to 100.
TEST_F(EndMenu, WatchKeepsTheRecordingLengthAcrossRepeatedWatches) {
  game->PlayMode = PLAY_ARCADE;
  game->State = ST_ARCADEENDMENU;
  game->ReplayPos = 500;
  rworld.finishFinished = MR_WATCHREPLAY;
  game->Main();
  EXPECT_EQ(game->State, ST_B4ARCADE);
  EXPECT_EQ(game->ReplayLength, 500);
  EXPECT_EQ(game->VcrMode, 1);
  EXPECT_EQ(game->ReplayPos, 0);
  // Stopped after 100 bytes and watched again: the recording stays 500 bytes long.
  game->ReplayPos = 100;
  game->State = ST_ARCADEENDMENU;
  game->Main();
  EXPECT_EQ(game->ReplayLength, 500);
}

using ContestRun = ResultsTest;

// A heat from the sponsor screen on: a caught wave, its end, the clock running out while the
// player paddles, the judges and the heat table, then the next heat's catch-wave phase.
TEST_F(ContestRun, HeatGoesFromTheSponsorThroughTheJudgesToTheNextHeat) {
  game->PlayMode = PLAY_CONTEST;
  game->VcrMode = 2;
  game->HeatSeconds = 600;
  game->State = ST_SPONSERSCREEN;
  record_.FrameCount = 100;
  game->CueFrame = 100;
  rworld.afterHeat = 2;
  std::vector<std::pair<int, int>> entered;
  // Notes the state a tick starts in, before Main can change it, and only when it differs from the
  // last one noted. The closing ST_B4CATCHWAVE is therefore missing from the expected list: no
  // tick starts in it.
  auto tick = [&] {
    if (entered.empty() || entered.back().first != game->State)
      entered.emplace_back(game->State, record_.FrameCount);
    game->Main();
    ++record_.FrameCount;
  };
  auto until = [&](uint8_t state, int limit) {
    for (int t = 0; t < limit && game->State != state; ++t) tick();
    ASSERT_EQ(game->State, state);
  };
  until(ST_B4CATCHWAVE, 200);
  // The cue was frame 100, the change comes in the tick at frame 190, and the counter has moved on
  // once more by the time it is read.
  EXPECT_EQ(record_.FrameCount, 191) << "the sponsor screen shows for 90 ticks";
  until(ST_CATCHWAVE, 2);
  rworld.catchResult = CW_CAUGHT;
  until(ST_CONTEST, 2);
  // Put back at once, or the second catch-wave phase would end as caught too and never see the
  // clock run out.
  rworld.catchResult = CW_RUNNING;
  tick();
  // The wipeout message changes the state inside the call, with no tick between. Time is left on
  // the heat clock, so the player goes back to paddling rather than to the judges.
  game->SendInfo(GMSG_WIPEOUT, 0, 0, 0);  // the wave ends
  EXPECT_EQ(game->State, ST_B4CATCHWAVE);
  tick();
  tick();
  // One second with its ticks used up: the next timer call brings the clock to zero while the
  // player is paddling.
  game->HeatSeconds = 1;
  HeatTick = 0;
  until(ST_B4SCOREGIRLS, 2);
  until(ST_B4HEATSCREEN, 500);
  until(ST_HEATSCREEN, 2);
  // Forty ticks carry the heat table past its cue before the front end is allowed to finish.
  for (int t = 0; t < 40; ++t) tick();
  rworld.tournamentFinished = 1;
  until(ST_B4CATCHWAVE, 2);
  EXPECT_EQ(game->HeatIndex, 1);
  std::vector<int> states;
  for (const auto& e : entered) states.push_back(e.first);
  EXPECT_EQ(states, (std::vector<int>{ST_SPONSERSCREEN, ST_B4CATCHWAVE, ST_CATCHWAVE, ST_CONTEST,
                                      ST_B4CATCHWAVE, ST_CATCHWAVE, ST_B4SCOREGIRLS,
                                      ST_SCOREGIRLS, ST_B4HEATSCREEN, ST_HEATSCREEN}));
  // One call belongs to the caught wave and the other to the clock running out, so neither exit
  // may skip the clean-up.
  EXPECT_EQ(callsTo("CW_Done").size(), 2u) << "both phases ended with CW_Done";
}

// Leaving the catch-wave phase from the pause frees its paddlers as a caught wave does.
TEST_F(ContestRun, PauseQuitOrRestartFromTheCatchWavePhaseFreesThePaddlers) {
  for (const int pauseResult : {MR_BACK, MR_RESTART}) {
    world.calls.clear();
    game->PlayMode = PLAY_CONTEST;
    game->Character[0] = 0;
    game->State = ST_B4CATCHWAVE;
    game->Main();
    ASSERT_EQ(game->State, ST_CATCHWAVE);
    const auto loads = callsTo("vLoad3D gen_guy_01.3dx");
    ASSERT_EQ(loads.size(), 1u);
    game->State = ST_PAUSE;
    // The pause keeps the interrupted state here, and it is the only sign that a catch-wave phase
    // still has to be closed.
    game->SavedState = ST_CATCHWAVE;
    world.pauseFinished = pauseResult;
    game->PauseScreen();
    EXPECT_EQ(callsTo("CW_Done").size(), 1u) << pauseResult;
    // Comparing the whole list catches a second free of the model as well as a missing one.
    EXPECT_EQ(callsTo("vFree3D"), std::vector<std::string>{"vFree3D 7"}) << pauseResult;
  }
}

}  // namespace
}  // namespace gametest
