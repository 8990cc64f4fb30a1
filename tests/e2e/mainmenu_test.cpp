// The built game from start-up through its main menu: the screens it passes (from the game
// controller's state log), its way out, and no crash log.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/e2e/harness.h"

namespace {

using namespace e2e;

// Screen states of the game controller.
constexpr int kB4Shack = 5, kShack = 6, kB4MainMenu = 7, kMainMenu = 8;

RunOptions withStateLog(const std::string& script) {
  RunOptions options;
  options.script = script;
  options.env = {{"VORLIX_GAME_STATE_LOG", "1"}};
  return options;
}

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

struct ModeRow {
  const char* name;
  int row;  // rows above options (4) and quit (5) start a mode
};
void PrintTo(const ModeRow& m, std::ostream* os) { *os << m.name; }

class PlayModeRows : public ::testing::TestWithParam<ModeRow> {};

TEST_P(PlayModeRows, ModeRowLeadsIntoTheShack) {
  GameFolder game;
  std::vector<int> keys(GetParam().row, kDown);
  keys.push_back(kEnter);
  const RunResult r = game.run(withStateLog(taps(20, keys) + "@90 window close\n"));
  ASSERT_FALSE(r.timedOut);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  const auto states = gameStates(game.readLines("rdebug.txt"));
  EXPECT_EQ(statesOnly(states), (std::vector<int>{kB4MainMenu, kMainMenu, kB4Shack, kShack}));
  ASSERT_EQ(states.size(), 4u);
  // Enter went down on its tick; the shack is set up on the tick after the menu left.
  EXPECT_GE(states[2].second, 20 + 4 * GetParam().row);
  EXPECT_EQ(states[3].second, states[2].second + 1);
  EXPECT_FALSE(game.exists("crash.log")) << game.read("crash.log");
}

INSTANTIATE_TEST_SUITE_P(Rows, PlayModeRows,
                         ::testing::Values(ModeRow{"Row0", 0}, ModeRow{"Row1", 1},
                                           ModeRow{"Row2", 2}, ModeRow{"Row3", 3}),
                         [](const ::testing::TestParamInfo<ModeRow>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
