// Start-up of the real program on the built game folder.
#include <gtest/gtest.h>

#include "tests/e2e/harness.h"
#include "tests/e2e/standin.h"

namespace {

using e2e::contains;

TEST(PlayStartUp, MissingGameControllerEndsWithItsFileNotFoundCrash) {
  e2e::GameFolder game;
  game.remove("game.so");  // absent until the game controller is built; removed after
  const e2e::RunResult r = game.run({});
  ASSERT_FALSE(r.timedOut);
  EXPECT_EQ(r.exitCode, 2) << r.err;
  const auto debug = game.readLines("rdebug.txt");
  EXPECT_TRUE(contains(debug, "File [game.dll] can not be loaded.")) << game.read("rdebug.txt");
  ASSERT_TRUE(game.exists("crash.log"));
  EXPECT_NE(game.read("crash.log").find("FILE NOT FOUND: (game.dll)"), std::string::npos);
  // The crash log is offered to the player, who is not there in a headless run.
  EXPECT_NE(r.err.find("SPAWN xdg-open crash.log (not started"), std::string::npos) << r.err;
}

TEST(PlayStartUp, StandInControllerRunsTheLoopToItsQuitTick) {
  e2e::GameFolder game;
  e2e::installStandInController(game);
  e2e::RunOptions run;
  run.env = {{"TESTGAME_QUIT_AT", "20"}};
  const e2e::RunResult r = game.run(run);
  ASSERT_FALSE(r.timedOut);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  const auto debug = game.readLines("rdebug.txt");
  EXPECT_TRUE(contains(debug, "game init"));
  EXPECT_TRUE(contains(debug, "game main 20"));
  EXPECT_FALSE(contains(debug, "game main 21"));
  EXPECT_FALSE(game.exists("crash.log")) << game.read("crash.log");
  EXPECT_EQ(game.readLines("rdebug.txt").back(), "Vorlix terminated by user.");
}

}  // namespace
