// The harness itself: a scratch folder never changes the build it was made from.
#include <gtest/gtest.h>

#include "tests/e2e/harness.h"

namespace {

TEST(PlayHarness, WritesIntoTheScratchFolderLeaveTheBuildUntouched) {
  test::ScratchDir build;  // a stand-in build folder: a program, a library, a bank, a text
  build.write("vorlix98", "program");
  build.write("game.so", "controller");
  build.write("data.bnk", "bank");
  build.write("vorlix98.INI", "WINDOWED\n");
  test::ScratchDir other;
  other.write("standin.so", "stand-in");
  {
    e2e::GameFolder game(build.path());
    EXPECT_EQ(game.read("game.so"), "controller");
    game.install(other.file("standin.so"), "game.so");
    game.write("data.bnk", "changed");
    game.write("vorlix98", "changed");
    game.write("vorlix98.INI", "changed");
    EXPECT_EQ(game.read("game.so"), "stand-in");
    EXPECT_EQ(game.read("data.bnk"), "changed");
  }
  EXPECT_EQ(build.read("vorlix98"), "program");
  EXPECT_EQ(build.read("game.so"), "controller");
  EXPECT_EQ(build.read("data.bnk"), "bank");
  EXPECT_EQ(build.read("vorlix98.INI"), "WINDOWED\n");
}

}  // namespace
