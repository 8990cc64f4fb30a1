// The host's options menu in the real program: the menu key opens it over the running
// loop, a volume and a key are changed, and leaving rewrites vorlix.cfg.
#include <gtest/gtest.h>

#include "tests/e2e/harness.h"
#include "tests/e2e/standin.h"

namespace {

using namespace e2e;

// vorlix.cfg lines: two headers, detail, effects volume, music volume, then player 1:
// device, four joystick codes and fire codes, four keys (left first) and fire keys.
constexpr size_t kSfxLine = 3;
constexpr size_t kPlayer1LeftKeyLine = 12;

// DISABLED: with the real engine each options-menu frame costs around a second of CPU in
// the engine's draw-queue resolve (VX_DrawObjects -> resolveQueue, mostly text vertices),
// so this script, which needs about two hundred menu frames, has not left the menu after
// two minutes. Enable once a menu frame is cheap; the same steps pass with the host's
// test engine (tests/host_menus).
TEST(PlayOptionsMenu, DISABLED_ChangingAVolumeAndAKeyRewritesTheSettings) {
  GameFolder game;
  installStandInController(game);
  const std::vector<std::string> before = game.readLines("vorlix.cfg");
  // Rows: detail, effects, music, controls, resume, quit. Effects one step up; controls;
  // "define player 1"; its first row (left) becomes A; Escape out of the three screens.
  const std::string script =
      "@1ms clock +1000\n@10 key " + std::to_string(kF1) + " down\n@1500ms key " +
      std::to_string(kF1) + " up\n" +
      presses(1600, {kDown, kRight, kDown, kDown, kEnter, kDown, kDown, kEnter, kEnter, 'A',
                     kEsc, kEsc, kEsc}, 70);
  RunOptions run;
  run.script = script;
  run.env = {{"TESTGAME_QUIT_AT", "40"}};
  const RunResult r = game.run(run);
  ASSERT_FALSE(r.timedOut);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  const std::vector<std::string> cfg = game.readLines("vorlix.cfg");
  ASSERT_GT(cfg.size(), kPlayer1LeftKeyLine);
  ASSERT_GT(before.size(), kSfxLine);
  EXPECT_EQ(std::stoi(cfg[kSfxLine]), std::stoi(before[kSfxLine]) + 1);
  EXPECT_EQ(cfg[kPlayer1LeftKeyLine], "65");
  EXPECT_TRUE(contains(game.readLines("rdebug.txt"), "game main 40"));
  EXPECT_FALSE(game.exists("crash.log"));
}

}  // namespace
