// The catch-wave phase as the game runs it: what it hands the phase, how drop-ins count,
// how a caught wave becomes the ride, and that the phase always ends with CW_Done.
#include "tests/game/results_fixture.h"

namespace gametest {
namespace {

using CatchWave = ResultsTest;

// The eight rows take beaches 0 to 7 once each, so the break mode is checked as a table by beach:
// 0, 1 and 6 give 1, beaches 3 and 4 give 2, the rest 0. The hint goes by difficulty: 1 in the
// DIFF_KOOK rows, 0 in the others.
TEST_F(CatchWave, SetUpFillsTheRecordByDifficultyAndBeach) {
  struct Case { uint8_t difficulty; int8_t beach; int hint, breakMode; } cases[] = {
      {DIFF_KOOK, 0, 1, 1},    {DIFF_AMATEUR, 1, 0, 1}, {DIFF_PRO, 2, 0, 0}, {DIFF_KOOK, 3, 1, 2},
      {DIFF_KOOK, 4, 1, 2},    {DIFF_PRO, 5, 0, 0},     {DIFF_PRO, 6, 0, 1}, {DIFF_PRO, 7, 0, 0}};
  for (const Case& c : cases) {
    game->Difficulty = c.difficulty;
    game->Beach = c.beach;
    game->RiderSpeed[0] = 1.25f;
    // One Main call fills the record and moves the state on to ST_CATCHWAVE, so each row has to
    // put the state back.
    game->State = ST_B4CATCHWAVE;
    game->Main();
    ASSERT_NE(rworld.params, nullptr);
    EXPECT_EQ(game->State, ST_CATCHWAVE);
    EXPECT_EQ(rworld.params->WaveId, WAVE_ID);
    EXPECT_EQ(rworld.params->ShowHint, c.hint) << int{c.difficulty};
    EXPECT_EQ(rworld.params->BreakMode, c.breakMode) << int{c.beach};
    EXPECT_EQ(rworld.params->PaddlePower, 1.25f);
  }
}

TEST_F(CatchWave, PaddlerModelFollowsPlayerOnesCharacter) {
  // The rows sit on the edges of the ranges: 5 and 6, 8 and 9, 10 and 11. Character 11 loads no
  // paddler at all.
  struct Case { uint8_t character; const char* model; } cases[] = {
      {0, "gen_guy_01.3dx"}, {5, "gen_guy_01.3dx"}, {6, "gen_girl_01.3dx"},
      {8, "gen_girl_01.3dx"}, {9, "gen_guy_01.3dx"}, {10, "gen_guy_01.3dx"}, {11, nullptr}};
  for (const Case& c : cases) {
    world.calls.clear();
    game->Character[0] = c.character;
    game->State = ST_B4CATCHWAVE;
    game->Main();
    // The loop below checks nothing when no model was loaded. The flag catches a missing load, and
    // for character 11 a load that should not happen.
    bool loaded = false;
    for (const std::string& s : callsTo("vLoad3D gen_")) {
      loaded = true;
      EXPECT_EQ(s, std::string("vLoad3D ") + c.model);
    }
    EXPECT_EQ(loaded, c.model != nullptr) << int{c.character};
  }
}

TEST_F(CatchWave, DropInsCountAgainstThePlayerOrARandomOpponent) {
  game->State = ST_B4CATCHWAVE;
  game->Main();
  game->HeatMessageFrame = -1;
  // A player's drop-in counts against entry 3 whatever the random number is; an opponent's counts
  // against the random number itself, so 2 gives 2.
  struct Case { int result, random, counted; } cases[] = {
      {CW_PLAYERDROPIN, 0, 3}, {CW_PLAYERDROPIN, 2, 3}, {CW_AIDROPIN, 0, 0}, {CW_AIDROPIN, 2, 2}};
  for (const Case& c : cases) {
    world.calls.clear();
    world.random2 = c.random;
    rworld.catchResult = c.result;
    game->CommentaryHeat = 5;  // no banter this tick
    // Plenty of time must be left, because a heat that runs out ends the phase before the catch
    // result is looked at.
    game->HeatSeconds = 600;
    game->Main();
    EXPECT_EQ(callsTo("SQ_CONTEST_DropIn"),
              std::vector<std::string>{"SQ_CONTEST_DropIn " + std::to_string(c.counted)});
    EXPECT_EQ(callsTo("SQ_STATUS_GameMessage"),
              std::vector<std::string>{c.result == CW_PLAYERDROPIN ? "SQ_STATUS_GameMessage T18"
                                                                  : "SQ_STATUS_GameMessage T19"});
    // A drop-in does not end the phase, so the next row can go on without a new set-up.
    EXPECT_EQ(game->State, ST_CATCHWAVE);
  }
}

TEST_F(CatchWave, CaughtWaveBecomesTheRide) {
  // A strength of 0.5 is expected to come out as height 0.6, while 0.8 and 1.0 stay as they are.
  // The span is one minus the take-off, so 0.25 leaves 0.75. Direction 1 is the left wave and 0
  // the right.
  struct Case { float strength, takeOff; int direction; float height, span; uint8_t wave; } cases[] = {
      {0.5f, 0.25f, 1, 0.6f, 0.75f, kWaveLeft},
      {0.8f, 0.0f, 0, 0.8f, 1.0f, kWaveRight},
      {1.0f, 0.5f, 1, 1.0f, 0.5f, kWaveLeft}};
  game->PlayMode = PLAY_CONTEST;  // the catch-wave phase is the contest's
  for (const Case& c : cases) {
    world.calls.clear();
    game->State = ST_B4CATCHWAVE;
    game->Main();
    rworld.catchResult = CW_CAUGHT;
    rworld.catchOut.OutStrength = c.strength;
    rworld.catchOut.OutTakeOff = c.takeOff;
    rworld.catchOut.OutDirection = c.direction;
    game->HeatSeconds = 600;
    game->Main();
    EXPECT_EQ(game->State, ST_CONTEST);
    EXPECT_FLOAT_EQ(game->HeightScale, c.height) << c.strength;
    EXPECT_FLOAT_EQ(game->ContestWaveSpan, c.span) << c.takeOff;
    EXPECT_EQ(game->WaveDirection, c.wave);
    // The calls were cleared before the set-up, so the counts cover one whole phase: ended once
    // and freed once.
    EXPECT_EQ(callsTo("CW_Done").size(), 1u);
    EXPECT_EQ(callsTo("vFree3D 7").size(), 1u) << "the paddlers go with the phase";
  }
}

TEST_F(CatchWave, HeatRunningOutEndsThePhaseWithCWDone) {
  game->PlayMode = PLAY_CONTEST;
  game->State = ST_B4CATCHWAVE;
  game->Main();
  // With one second left and HeatTick at 0, the next Main call is the one that ends the heat.
  game->HeatSeconds = 1;
  HeatTick = 0;
  rworld.catchResult = CW_CAUGHT;  // not reached: the heat is over first
  game->Main();
  EXPECT_EQ(game->State, ST_B4SCOREGIRLS);
  EXPECT_EQ(callsTo("CW_Done").size(), 1u);
  EXPECT_EQ(callsTo("vFree3D 7").size(), 1u);
}

TEST_F(CatchWave, HeatMessageShowsTheHeatCountedFromOne) {
  game->State = ST_B4CATCHWAVE;
  game->Main();
  // The index counts from zero, so 2 reads as HEAT 3. The message appears in the tick whose frame
  // count equals HeatMessageFrame, here 77.
  game->HeatIndex = 2;
  game->HeatMessageFrame = 77;
  game->HeatSeconds = 600;
  record_.FrameCount = 77;
  game->Main();
  EXPECT_EQ(callsTo("SQ_STATUS_GameMessage"),
            std::vector<std::string>{"SQ_STATUS_GameMessage HEAT 3"});
}

}  // namespace
}  // namespace gametest
