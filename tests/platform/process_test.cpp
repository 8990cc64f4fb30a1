// The program's own name and the programs it may start.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/plat/process.h"

namespace {

// Checks the program name taken from a path, the refusal to start other programs, the joined
// command line and the memory figures. The name is what lies between the last slash, backslash or
// drive colon and the first dot, so game.v2.exe gives "game". Several tests set environment
// variables that stay set afterwards.
TEST(Process, AppNameIsTheStemOfTheProgramFile) {
  const std::pair<const char*, const char*> cases[] = {
      {"./vorlix98", "vorlix98"},
      {"/opt/game/vorlix98", "vorlix98"},
      {"vorlix98", "vorlix98"},
      {"C:\\GAME\\VORLIX98.EXE", "VORLIX98"},
      {"D:VORLIX98.EXE", "VORLIX98"},
      {"game.v2.exe", "game"},
  };
  for (auto [path, name] : cases) EXPECT_EQ(plat::appNameFromPath(path), name) << path;
}

TEST(Process, NothingIsStartedHeadlessOrUnderCi) {
  setenv("VORLIX_PLATFORM", "headless", 1);
  EXPECT_FALSE(plat::interactiveDesktop());
  EXPECT_FALSE(plat::spawnDetached("CONFIG.EXE"));
  // The platform variable has to go, or it would still explain the refusal and the CI variable
  // would go untested.
  unsetenv("VORLIX_PLATFORM");
  setenv("CI", "true", 1);
  EXPECT_FALSE(plat::interactiveDesktop());
  EXPECT_FALSE(plat::spawnDetached("CONFIG.EXE"));
}

TEST(Process, CommandLineJoinsTheArguments) {
  char a0[] = "./vorlix98", a1[] = "-x", a2[] = "two";
  char* argv[] = {a0, a1, a2};
  plat::setArguments(3, argv);
  EXPECT_EQ(plat::commandLine(), "./vorlix98 -x two");
}

TEST(Process, HeadlessMemoryFiguresAreFixed) {
  setenv("VORLIX_PLATFORM", "headless", 1);
  plat::MemoryFigures m = plat::memory();
  EXPECT_EQ(m.totalMB, 2048.0);
  EXPECT_EQ(m.availMB, 1024.0);
}

}  // namespace
