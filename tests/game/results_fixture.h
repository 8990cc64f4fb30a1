// The in-process game controller with the front-end, list-screen and engine calls of the
// catch-wave phase, the result screens and the game's files as recording fakes, run in a
// scratch working directory of its own.
#pragma once

#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "game/game_files.h"
#include "platform/plat/files.h"
#include "tests/game/game_fixture.h"
#include "tests/platform/scratch.h"

namespace gametest {

// What the extra fakes answer.
struct ResultsWorld {
  int tournamentFinished = 0;
  int nextBeach = 0;
  int finishFinished = 0;
  int afterHeat = 1;
  // Handed back by each CW_Logic call until a test changes it, so by default the catch-wave phase
  // goes on.
  int catchResult = CW_RUNNING;
  CatchWaveParams* params = nullptr;   // the record CW_Init was given
  CatchWaveParams catchOut{};          // what CW_Logic writes into its out words
  int listResult = LR_RUNNING;         // RHS_*Logic
  int listChosen = 0;                  // the slot RHS_ReplayLogic chooses
  _HiScore* hiScoreTable = nullptr;    // the table RHS_InitHighScores was given
  const char* slotNames = nullptr;     // the names RHS_InitReplay was given
  std::string excludedSlot;
  std::vector<int> typedKeys;          // TypedKey of each RHS_HighScoresLogic call
};
// The fakes are plain functions placed in call tables and carry no state of their own, so they
// reach the running test's answers through this pointer. It is set only between SetUp and TearDown
// of ResultsTest; a fake that reads it outside that span would go through null.
inline ResultsWorld* RW = nullptr;

inline void fakeFree3D(int m) { record("vFree3D", {str(m)}); }
// Unlike the canned answers, this looks at the disk: it formats the name, cut at 255 characters,
// and resolves it. As the tests run in the scratch folder, a relative name finds the files written
// there.
inline int diskFileExists(const char* format, ...) {
  char b[256];
  va_list ap;
  va_start(ap, format);
  std::vsnprintf(b, sizeof b, format, ap);
  va_end(ap);
  return plat::resolveCI(b) ? 1 : 0;
}
inline int fakeTournamentFinished() { return RW->tournamentFinished; }
inline int fakeNextBeach() {
  record("SQ_NextBeach");
  return RW->nextBeach;
}
inline int fakeAfterHeat() { return RW->afterHeat; }
inline void fakeBeforeHeat(int h) { record("SQ_TOURNAMENT_BeforeHeat", {str(h)}); }
inline int fakeFinishFinished() { return RW->finishFinished; }
// Keeps the caller's pointer, not a copy, because fakeCWLogic later writes its results into that
// same record. The record must therefore outlive the calls to CW_Logic.
inline void fakeCWInit(CatchWaveParams* p) {
  record("CW_Init");
  RW->params = p;
}
inline int fakeCWLogic(CatchControls*) {
  // Without an earlier CW_Init there is nowhere to write. Otherwise the three out words are filled
  // on each call, even while the result is still CW_RUNNING.
  if (RW->params) {
    RW->params->OutDirection = RW->catchOut.OutDirection;
    RW->params->OutStrength = RW->catchOut.OutStrength;
    RW->params->OutTakeOff = RW->catchOut.OutTakeOff;
  }
  return RW->catchResult;
}
inline void fakeDropIn(int i) { record("SQ_CONTEST_DropIn", {str(i)}); }
inline void fakeTimerMessage(int w, int h) { record("SQ_STATUS_TimerMessage", {str(w), str(h)}); }
inline void fakeStatusMain(int, int, int, int) {}
inline void fakeIntArg(int) {}
// Shared by two entries that take one float, Menuhost_ResetScores and VX_WaveSmooth; it records
// nothing, so a test cannot see those calls.
inline void fakeFloatArg(float) {}
inline void fakePopScores() { record("SQ_PopScores"); }
// Holds on to the controller's own table, so that an accepted entry can be put into it in place.
inline void fakeInitHighScores(int, _HiScore* t, int, int, int, int) { RW->hiScoreTable = t; }
inline int fakeHighScoresLogic(ListControls* c, _HiScore* entry) {
  RW->typedKeys.push_back(c->TypedKey);
  // Stands in for the list screen: the entry goes to the top row on acceptance.
  if (RW->listResult == LR_DONE && entry && RW->hiScoreTable) {
    // Nine rows move down by one: row 0 goes to row 1, row 8 to row 9, and the old row 9 is lost.
    // The ranges overlap, which is why this is memmove.
    std::memmove(RW->hiScoreTable + 1, RW->hiScoreTable, 9 * sizeof(_HiScore));
    RW->hiScoreTable[0] = *entry;
  }
  return RW->listResult;
}
inline void fakeInitReplay(int, char* names, int, int, int, int, const char* excluded) {
  RW->slotNames = names;
  // A null name is stored as "(null)", which keeps it apart from an empty one and avoids building
  // a string from null.
  RW->excludedSlot = excluded ? excluded : "(null)";
}
inline int fakeReplayLogic(ListControls*, int* chosen) {
  *chosen = RW->listChosen;
  return RW->listResult;
}
inline void fakeWaveScale(float, float, float) {}
inline void fakeWaveScaleColumn(int, float, float) {}
inline void fakeWaveLoadAnimation(const char* f) { record("VX_WaveLoadAnimation", {f}); }
inline void fakeWaveSetValues(void*) {}
inline void fakeState(int) {}
inline void fakeSetMatFrame(int mat, unsigned frame) {
  record("VX_SetMatFrame", {str(mat), str(static_cast<int>(frame))});
}
// Ten units a character whatever the font, so "HEAT" measures 40 and expected positions can be
// worked out by hand.
inline int fakeTextLen(const char* t, int) { return static_cast<int>(std::strlen(t)) * 10; }

class ResultsTest : public GameTest {
 protected:
  void SetUp() override {
    // Comes first because the lines below replace entries in `calls` and `game`, which belong to
    // the base fixture.
    GameTest::SetUp();
    RW = &rworld;
    calls.vFree3D = fakeFree3D;
    calls.vFileExists = diskFileExists;
    GAME& g = *game;
    g.Menu.SQ_TOURNAMENT_Finished = fakeTournamentFinished;
    g.Menu.SQ_TOURNAMENT_Main = fakeNoArgs;
    g.Menu.SQ_TOURNAMENT_AfterHeat = fakeAfterHeat;
    g.Menu.SQ_TOURNAMENT_BeforeHeat = fakeBeforeHeat;
    g.Menu.SQ_TOURNAMENT_DrawHeatInit = fakeNoArgs;
    g.Menu.SQ_TOURNAMENT_DrawTournamentInit = fakeNoArgs;
    g.Menu.SQ_NextBeach = fakeNextBeach;
    g.Menu.SQ_FINISH_Init = fakeNoArgs;
    g.Menu.SQ_FINISH_Main = fakeNoArgs;
    g.Menu.SQ_FINISH_Finished = fakeFinishFinished;
    g.Menu.CW_Init = fakeCWInit;
    g.Menu.CW_Logic = fakeCWLogic;
    g.Menu.SQ_CONTEST_DropIn = fakeDropIn;
    g.Menu.SQ_STATUS_TimerMessage = fakeTimerMessage;
    g.Menu.SQ_STATUS_Main = fakeStatusMain;
    g.Menu.SQ_STATUS_SetGameMode = fakeIntArg;
    g.Menu.SQ_PushScores = fakeNoArgs;
    g.Menu.SQ_PopScores = fakePopScores;
    g.Menu.Menuhost_ResetScores = fakeFloatArg;
    g.Tally.RHS_InitHighScores = fakeInitHighScores;
    g.Tally.RHS_HighScoresLogic = fakeHighScoresLogic;
    g.Tally.RHS_InitReplay = fakeInitReplay;
    g.Tally.RHS_ReplayLogic = fakeReplayLogic;
    g.Vx.VX_WaveScale = fakeWaveScale;
    g.Vx.VX_WaveScaleColumn = fakeWaveScaleColumn;
    g.Vx.VX_WaveLoadAnimation = fakeWaveLoadAnimation;
    g.Vx.VX_WaveSetValues = fakeWaveSetValues;
    g.Vx.VX_WaveSmooth = fakeFloatArg;
    g.Vx.VX_Disable = fakeState;
    g.Vx.VX_SetMatFrame = fakeSetMatFrame;
    g.Vx.VX_TextLenFont = fakeTextLen;
    g.ReplayBuffer = static_cast<uint8_t*>(std::calloc(1, kReplayBufferSize));
    // Each text names its own index, such as "T12", so a recorded string tells which text was
    // used. The three real words must be written after this loop or it would overwrite them.
    for (int i = 0; i < kGameTexts; ++i) std::snprintf(g.GameText[i], kGameTextSize, "T%d", i);
    std::snprintf(g.GameText[TXT_ARCADE], kGameTextSize, "ARCADE");
    std::snprintf(g.GameText[TXT_CONTEST], kGameTextSize, "CONTEST");
    std::snprintf(g.GameText[TXT_HEAT], kGameTextSize, "HEAT");
    // Remembered before the change of folder, so that TearDown can go back.
    oldDir = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    // These four are set by name, not through the game object, and are given fixed values so that
    // a test does not start from what an earlier one left.
    HeatTick = 30;
    ReplayResetPending = 0;
    RunComplete = 0;
    SteppedStage = 0;
  }
  void TearDown() override {
    // Leaves the scratch folder while `dir` still exists; the member is destroyed only after
    // TearDown.
    std::filesystem::current_path(oldDir);
    RW = nullptr;
    GameTest::TearDown();
  }

  // Runs Main until the state changes or `limit` ticks pass; the ticks run.
  int runUntilStateChanges(int limit) {
    // Taken before the first tick, so a change made by the very first Main returns 1. If the state
    // never changes the result is limit + 1: with a limit of 5, a change in the third tick gives 3
    // and no change gives 6.
    const uint8_t from = game->State;
    for (int t = 1; t <= limit; ++t) {
      game->Main();
      // Advanced before the check, so the tick that changes the state is counted in the frame
      // count too.
      ++record_.FrameCount;
      if (game->State != from) return t;
    }
    return limit + 1;
  }

  ResultsWorld rworld;
  test::ScratchDir dir;
  std::filesystem::path oldDir;
};

}  // namespace gametest
