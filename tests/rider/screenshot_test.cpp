// A rider on the wave drawn by the real program and engine under a display, against the
// same view of the empty wave.
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/formats/image.h"
#include "tests/platform/scratch.h"
#include "tests/support/window_run.h"

namespace {

namespace fs = std::filesystem;

// Runs the program in a folder holding the game's banks and plug-ins, with the shot game
// controller as prototype 0 and zabo as prototype 1; answers the picture of the first flip at tick `tick`,
// also kept in the test's working folder as `keep` for a look by eye.
bool ride(bool rider, int tick, const std::string& keep, vx::formats::Image& image,
          std::string& why) {
  test::ScratchDir dir;
  for (const auto& entry : fs::directory_iterator(RIDER_GAME_DIR)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && name != "vorlix98" && name != "objects.lst")
      fs::copy_file(entry.path(), dir.file(name));
  }
  fs::copy_file(std::string(BENCH_PLUGIN_DIR) + "/shotgame.so", dir.file("shotgame.so"));
  dir.write("objects.lst", "0 , shotgame.dll , 1\n1 , zabo.dll , 1\n*END\n");
  dir.write("GAME.VAL", "FIELD_OF_VISION = 0.785398\nVORLIX_MENU_KEY = 0\n");
  const int code = testsupport::runInWindow(
      dir.path(), HOST_PROGRAM,
      "SHOTGAME_RIDER=" + std::string(rider ? "1" : "0") + " VORLIX_SCREENSHOT=t" +
          std::to_string(tick) + ":shot.png",
      120);
  if (code != 0) {
    why = "program ended with " + std::to_string(code) + ": " + dir.read("run.log") +
          dir.read("rdebug.txt");
    return false;
  }
  std::ifstream in(dir.file("shot.png"), std::ios::binary);
  std::vector<uint8_t> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (png.empty()) {
    why = "no picture: " + dir.read("rdebug.txt");
    return false;
  }
  std::ofstream(keep, std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                               static_cast<std::streamsize>(png.size()));
  return vx::formats::decodeImage(png.data(), png.size(), image, why);
}

TEST(RiderScreenshot, RiderAndBoardAreDrawnOnTheWave) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  vx::formats::Image with, without;
  std::string why;
  ASSERT_TRUE(ride(true, 30, "rider_on_wave.png", with, why)) << why;
  ASSERT_TRUE(ride(false, 30, "empty_wave.png", without, why)) << why;
  ASSERT_EQ(with.width, without.width);
  ASSERT_EQ(with.height, without.height);
  // The rider covers a patch of the picture; the froth it throws may reach a little
  // further. The frame around the picture's edges stays as it was.
  int changed = 0, edge = 0;
  for (int y = 0; y < with.height; ++y) {
    for (int x = 0; x < with.width; ++x) {
      size_t i = (size_t(y) * size_t(with.width) + size_t(x)) * 4;
      const uint8_t* a = &with.rgba[i];
      const uint8_t* b = &without.rgba[i];
      int d = std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
      if (d <= 30) continue;
      ++changed;
      edge += x < with.width / 10 || x >= with.width * 9 / 10 || y < with.height / 10;
    }
  }
  EXPECT_GT(changed, 500);
  EXPECT_LT(edge * 10, changed);
}

}  // namespace
