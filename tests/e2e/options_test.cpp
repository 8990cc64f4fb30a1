// The host's options menu in the built game: the menu key opens it over the main menu, a
// volume and a key are changed, and leaving rewrites vorlix.cfg.
#include <gtest/gtest.h>

#include "tests/e2e/harness.h"

namespace {

using namespace e2e;

// vorlix.cfg lines: two headers, detail, effects volume, music volume, then player 1:
// device, four joystick codes and two fire codes, four keys (left first) and fire keys.
constexpr size_t kSfxLine = 3;
constexpr size_t kPlayer1LeftKeyLine = 12;

TEST(PlayOptionsMenu, ChangingAVolumeAndAKeyRewritesTheSettings) {
  GameFolder game;
  // No loose vorlix.cfg: the game reads the shipped settings from its data bank.
  ASSERT_FALSE(game.exists("vorlix.cfg"));
  // The menu key goes down at tick 10. Tick counting waits for the entry screens (six
  // virtual seconds), and inside the menu the ticks stand still, so the menu's keys are
  // timed in virtual milliseconds from well after both.
  // Rows: detail, effects, music, controls, resume, quit. Effects one step up; controls;
  // "define player 1"; its first row (left) becomes A; Escape out of the three screens.
  const std::string script =
      "@10 key " + std::to_string(kF1) + " down\n@9000ms key " + std::to_string(kF1) +
      " up\n" +
      presses(10000, {kDown, kRight, kDown, kDown, kEnter, kDown, kDown, kEnter, kEnter, 'A',
                      kEsc, kEsc, kEsc}) +
      "@20000ms window close\n";
  RunOptions run;
  run.script = script;
  run.env = {{"VORLIX_GAME_STATE_LOG", "1"}};
  const RunResult r = game.run(run);
  ASSERT_FALSE(r.timedOut);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  const std::vector<std::string> cfg = game.readLines("vorlix.cfg");
  ASSERT_GT(cfg.size(), kPlayer1LeftKeyLine) << game.read("vorlix.cfg");
  EXPECT_EQ(cfg[0], "VORLIX Config File");
  EXPECT_EQ(cfg[kSfxLine], "9");  // the shipped 8, one step up
  EXPECT_EQ(cfg[kPlayer1LeftKeyLine], "65");
  EXPECT_EQ(cfg[kPlayer1LeftKeyLine + 1], "39");  // the other keys as shipped
  // The game went on in its main menu after the menu, until the window closed.
  EXPECT_EQ(statesOnly(gameStates(game.readLines("rdebug.txt"))), (std::vector<int>{7, 8}));
  EXPECT_EQ(game.readLines("rdebug.txt").back(), "Vorlix terminated by user.");
  EXPECT_FALSE(game.exists("crash.log")) << game.read("crash.log");
}

}  // namespace
