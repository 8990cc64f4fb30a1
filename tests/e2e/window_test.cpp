// The built game in a real window on the test's display: the frame shown once start-up
// is over is written as a picture, and that picture holds a drawn screen.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdlib>
#include <set>

#include "tests/e2e/harness.h"

namespace {

TEST(PlayWindow, FramesOfTheRunningGameAreWrittenAsPictures) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
  e2e::GameFolder game;
  e2e::RunOptions options;
  options.screenshots = "90:frame.png";
  options.endWhenFileExists = "frame.png";
  options.env = {{"LIBGL_ALWAYS_SOFTWARE", "1"}, {"SDL_AUDIODRIVER", "dummy"}};
  options.timeoutSeconds = 120;
  const e2e::RunResult r = game.run(options);
  ASSERT_FALSE(r.timedOut) << r.err;
  ASSERT_TRUE(game.exists("frame.png")) << game.read("engine.err");
  int w = 0, h = 0, n = 0;
  uint8_t* pixels = stbi_load(game.file("frame.png").c_str(), &w, &h, &n, 3);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 480);
  // A drawn screen, not a cleared one: many colours over a grid of probes.
  std::set<int> colours;
  for (int y = 0; y < h; y += 16)
    for (int x = 0; x < w; x += 16) {
      const uint8_t* p = pixels + 3 * (y * w + x);
      colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
    }
  stbi_image_free(pixels);
  EXPECT_GT(colours.size(), 20u);
  EXPECT_FALSE(game.exists("crash.log")) << game.read("crash.log");
}

}  // namespace
