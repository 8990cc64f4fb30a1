// An arcade-like ride drawn by the real program and engine under a display: the wave with
// a pier, a buoy and a shark on it, against the same view without them.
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

// Runs the program in a folder holding the game's data and banks, with our controller as
// prototype 0 and the obstacles when `obstacles`; answers the picture of the first flip at
// tick `tick`. The picture is also kept in the test's working folder as `keep`, for a look by eye.
bool ride(bool obstacles, int tick, const std::string& keep, vx::formats::Image& image,
          std::string& why) {
  test::ScratchDir dir;
  const fs::path game = WORLD_GAME_DIR;
  for (const auto& entry : fs::directory_iterator(game)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && name != "vorlix98" && name != "objects.lst")
      fs::copy_file(entry.path(), dir.file(name));
  }
  fs::copy_file(std::string(WORLD_TEST_PLUGIN_DIR) + "/shotgame.so", dir.file("shotgame.so"));
  std::string list =
      "0 , shotgame.dll , 1\n2 , froth.dll , 3\n3 , spray.dll , 3\n4 , mistel.dll , 3\n"
      "5 , churnlet.dll , 3\n8 , death.dll , 2\n16 , breakwater.dll , 3\n"
      "18 , swimmer.dll , 3\n20 , bubble.dll , 3\n24 , rock.dll , 3\n25 , flag.dll , 3\n";
  if (obstacles) list += "9 , buoy.dll , 3\n17 , pier.dll , 3\n19 , shark.dll , 3\n";
  dir.write("objects.lst", list + "*END\n");
  dir.write("GAME.VAL", "FIELD_OF_VISION = 0.785398\nVORLIX_MENU_KEY = 0\n");
  const std::string shot = dir.file("shot.png");
  const int code = testsupport::runInWindow(
      dir.path(), HOST_PROGRAM,
      "VORLIX_SCREENSHOT=t" + std::to_string(tick) + ":shot.png", 120);
  if (code != 0) {
    why = "program ended with " + std::to_string(code) + ": " + dir.read("run.log") +
          dir.read("rdebug.txt");
    return false;
  }
  std::ifstream in(shot, std::ios::binary);
  std::vector<uint8_t> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (png.empty()) {
    why = "no picture: " + dir.read("rdebug.txt");
    return false;
  }
  std::ofstream(keep, std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                               static_cast<std::streamsize>(png.size()));
  return vx::formats::decodeImage(png.data(), png.size(), image, why);
}

TEST(WorldScreenshot, PierBuoyAndSharkStandOnTheWave) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  vx::formats::Image with, without;
  std::string why;
  ASSERT_TRUE(ride(true, 30, "ride_with_obstacles.png", with, why)) << why;
  ASSERT_TRUE(ride(false, 30, "ride_without_obstacles.png", without, why)) << why;
  ASSERT_EQ(with.width, without.width);
  ASSERT_EQ(with.height, without.height);
  // The obstacles and their splashes cover a good part of the wave; they stand on it, so
  // little of the sky above the wave's far edge changes (splashes and the buoy's light
  // may reach into it).
  const auto sky = [](const uint8_t* p) { return p[0] > 240 && p[1] < 16 && p[2] > 240; };
  int changed = 0, skyLost = 0;
  for (size_t i = 0; i + 3 < with.rgba.size(); i += 4) {
    const uint8_t* a = &with.rgba[i];
    const uint8_t* b = &without.rgba[i];
    const int d = std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
    changed += d > 30;
    skyLost += sky(b) && !sky(a);
  }
  EXPECT_GT(changed, 5000);
  EXPECT_LT(skyLost * 20, changed);
}

}  // namespace
