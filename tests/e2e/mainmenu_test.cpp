// The built game from start-up through its main menu, the shack and the pause: the screens
// it passes (from the game controller's state log), its way out, and no crash log.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/e2e/harness.h"

namespace {

using namespace e2e;

// Screen states of the game controller.
constexpr int kB4Shack = 5, kShack = 6, kB4MainMenu = 7, kMainMenu = 8;

TEST(PlayMainMenu, BuiltGameStartsIntoTheMainMenuAndClosesCleanly) {
  GameFolder game;
  const RunResult r = game.run(withStateLog("@60 window close\n"));
  ASSERT_FALSE(r.timedOut);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  const auto states = gameStates(game.readLines("rdebug.txt"));
  EXPECT_EQ(statesOnly(states), (std::vector<int>{kB4MainMenu, kMainMenu}));
  ASSERT_FALSE(states.empty());
  EXPECT_EQ(states[0].second, 1);  // the menu is set up on the first tick
  EXPECT_EQ(game.readLines("rdebug.txt").back(), "Vorlix terminated by user.");
  EXPECT_FALSE(game.exists("crash.log")) << game.read("crash.log");
}

TEST(PlayMainMenu, QuitRowEndsTheRunWithExitCodeZero) {
  GameFolder game;
  const RunResult r =
      game.run(withStateLog(taps(20, {kDown, kDown, kDown, kDown, kDown, kEnter})));
  ASSERT_FALSE(r.timedOut) << "the quit row did not end the run";
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(statesOnly(gameStates(game.readLines("rdebug.txt"))),
            (std::vector<int>{kB4MainMenu, kMainMenu}));
  EXPECT_FALSE(game.exists("crash.log")) << game.read("crash.log");
}

// The keys that take a mode from the main menu through the shack: the row chosen at tick
// 20, then Enter (and for two players player 2's first fire key, F) every 15 ticks through
// the shack's stages.
std::string throughTheShack(int row, bool twoPlayers, int presses = 20) {
  std::vector<int> keys(row, kDown);
  keys.push_back(kEnter);
  std::string script = taps(20, keys);
  int at = 20 + 4 * row + 30;
  for (int i = 0; i < presses; ++i, at += 15) {
    script += "@" + std::to_string(at) + " tap " + std::to_string(kEnter) + " 3\n";
    if (twoPlayers) script += "@" + std::to_string(at + 7) + " tap 70 3\n";
  }
  return script;
}

struct ModeRow {
  const char* name;
  int row;
  bool twoPlayers;
  std::vector<int> after;  // the states after the shack: the mode's set-up on to its ride
};
void PrintTo(const ModeRow& m, std::ostream* os) { *os << m.name; }

class PlayModeRows : public ::testing::TestWithParam<ModeRow> {};

TEST_P(PlayModeRows, ModeRowLeadsThroughTheShackIntoItsRide) {
  const ModeRow& m = GetParam();
  GameFolder game;
  const RunResult r =
      game.run(withStateLog(throughTheShack(m.row, m.twoPlayers) + "@500 window close\n"));
  ASSERT_FALSE(r.timedOut);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  const auto states = gameStates(game.readLines("rdebug.txt"));
  std::vector<int> expected{kB4MainMenu, kMainMenu, kB4Shack, kShack};
  expected.insert(expected.end(), m.after.begin(), m.after.end());
  EXPECT_EQ(statesOnly(states), expected);
  ASSERT_GE(states.size(), 4u);
  // The shack is set up on the tick after the menu's Enter went down.
  EXPECT_GE(states[2].second, 20 + 4 * m.row);
  EXPECT_EQ(states[3].second, states[2].second + 1);
  EXPECT_FALSE(game.exists("crash.log")) << game.read("crash.log");
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PlayModeRows,
    // Contest and arcade show the sponsor screen (48) before the first wave; a contest wave
    // starts with the catch-wave phase (35, 9).
    ::testing::Values(ModeRow{"Contest", 0, false, {20, 48, 35, 9}},
                      ModeRow{"Arcade", 1, false, {18, 48, 19}},
                      ModeRow{"Practice", 2, false, {16, 17}},
                      ModeRow{"TwoPlayerVersus", 3, true, {22, 23}}),
    [](const ::testing::TestParamInfo<ModeRow>& info) { return std::string(info.param.name); });

// The pause over a ride: Escape once the ride runs opens it, a row is chosen. The rows differ
// by mode: practice has resume, trick list, options and quit; the arcade has resume, end
// wave, restart, options and quit.
struct PauseRow {
  const char* name;
  int mode;     // the main menu's row
  int pauseAt;  // the tick of the Escape
  int row;      // the pause's row
  std::vector<int> after;  // the states after the pause
  std::string menuKeys;    // keys for the host's options menu, timed in virtual milliseconds
};
void PrintTo(const PauseRow& p, std::ostream* os) { *os << p.name; }

class PlayPause : public ::testing::TestWithParam<PauseRow> {};

constexpr int kPause = 10, kPractice = 17, kArcade = 19, kTrickList = 24;

TEST_P(PlayPause, PauseRowActsOnTheRide) {
  const PauseRow& p = GetParam();
  GameFolder game;
  std::string script = throughTheShack(p.mode, false, 8) + "@" + std::to_string(p.pauseAt) +
                       " tap " + std::to_string(kEsc) + " 3\n";
  std::vector<int> keys(p.row, kDown);
  keys.push_back(kEnter);
  script += taps(p.pauseAt + 30, keys, 10) + p.menuKeys;
  script += "@" + std::to_string(p.pauseAt + 250) + " window close\n";
  const RunResult r = game.run(withStateLog(script));
  ASSERT_FALSE(r.timedOut);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  std::vector<int> expected = {kB4MainMenu, kMainMenu, kB4Shack, kShack};
  if (p.mode == 2) {
    expected.insert(expected.end(), {16, kPractice, kPause});
  } else {
    expected.insert(expected.end(), {18, 48, kArcade, kPause});
  }
  expected.insert(expected.end(), p.after.begin(), p.after.end());
  EXPECT_EQ(statesOnly(gameStates(game.readLines("rdebug.txt"))), expected);
  // Only the host's options menu writes the settings, as it is left.
  EXPECT_EQ(game.exists("vorlix.cfg"), !p.menuKeys.empty());
  EXPECT_FALSE(game.exists("crash.log")) << game.read("crash.log");
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PlayPause,
    ::testing::Values(
        PauseRow{"Resume", 2, 200, 0, {kPractice}, ""},
        PauseRow{"TrickList", 2, 200, 1, {kTrickList}, ""},
        // The host's options menu over the pause, where the ticks stand still: the Enter
        // that opened it goes up, Escape leaves it for the ride.
        PauseRow{"Options", 2, 200, 2, {kPractice},
                 "@30000ms key " + std::to_string(kEnter) + " up\n" + presses(32000, {kEsc})},
        PauseRow{"Quit", 2, 200, 3, {kB4MainMenu, kMainMenu}, ""},
        // A restart goes back to the shack for a new run.
        PauseRow{"ArcadeRestart", 1, 350, 2, {kB4Shack, kShack}, ""}),
    [](const ::testing::TestParamInfo<PauseRow>& info) { return std::string(info.param.name); });

}  // namespace
