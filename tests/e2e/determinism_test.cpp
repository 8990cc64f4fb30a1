// The same input gives the same run: two runs of one script leave byte-identical logs.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/e2e/arcade.h"
#include "tests/e2e/harness.h"
#include "tests/e2e/standin.h"

namespace {

enum class Controller { Missing, StandIn, Built };

// Keys and a joystick on the way, so input handling is part of what must repeat; the built
// game goes from its main menu through the shack into the practice ride.
std::string intoThePracticeRide() {
  return "@0 joy add Test Pad\n@3 key 37 down\n@8 key 37 up\n"
         "@12 joy 0 axis x -32768\n@14 joy 0 button 0 down\n" +
         e2e::taps(20, {e2e::kDown, e2e::kDown, e2e::kEnter}) +
         e2e::taps(60, std::vector<int>(8, e2e::kEnter), 15) + "@250 window close\n";
}

// An arcade ride with tricks on a five-second wave, won, saved into slot 3 from the end
// menu and left for the main menu.
void shortRicherArcade(const e2e::GameFolder& game) {
  e2e::shortArcadeWaves(game, 5);
  e2e::richerTricks(game, 20);
}
std::string arcadeRideSaved() {
  using namespace e2e;
  return intoTheArcadeRide() + spins(kArcadeRideTick + 7, kArcadeRideTick + 180) +
         taps(600, {kDown, kDown, kEnter}) + taps(640, {kDown, kDown, kCtrl}) +
         taps(700, {kDown, kDown, kDown, kDown, kEnter}) + "@760 window close\n";
}

struct Case {
  const char* name;
  Controller controller;
  const char* files[3];
  std::string (*script)() = intoThePracticeRide;
  void (*prepare)(const e2e::GameFolder&) = nullptr;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class PlayDeterminism : public ::testing::TestWithParam<Case> {};

TEST_P(PlayDeterminism, TwoRunsLeaveIdenticalFiles) {
  const Case& c = GetParam();
  std::string first[3];
  // Both runs in one place (the logs name the folder), the second in a fresh copy.
  e2e::GameFolder game;
  for (int run = 0; run < 2; ++run) {
    if (run == 1) game.reset();
    if (c.controller == Controller::StandIn) e2e::installStandInController(game);
    if (c.controller == Controller::Missing) game.remove("game.so");
    if (c.prepare) c.prepare(game);
    e2e::RunOptions options;
    options.script = c.script();
    options.env = {{"TESTGAME_QUIT_AT", "25"}, {"VORLIX_GAME_STATE_LOG", "1"}};
    const e2e::RunResult r = game.run(options);
    ASSERT_FALSE(r.timedOut);
    for (int f = 0; f < 3 && c.files[f]; ++f) {
      ASSERT_TRUE(game.exists(c.files[f])) << c.files[f];
      if (run == 0) {
        first[f] = game.read(c.files[f]);
      } else {
        EXPECT_EQ(game.read(c.files[f]), first[f]) << c.files[f] << " differs between runs";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, PlayDeterminism,
    ::testing::Values(
        Case{"MissingController", Controller::Missing, {"rdebug.txt", "crash.log", nullptr}},
        Case{"StandInLoop", Controller::StandIn, {"rdebug.txt", "stderr.txt", nullptr}},
        Case{"MainMenuToPracticeRide", Controller::Built, {"rdebug.txt", "stderr.txt", nullptr}},
        Case{"ArcadeRideSavedIntoSlotThree", Controller::Built,
             {"rdebug.txt", "replay.3", nullptr}, arcadeRideSaved, shortRicherArcade}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
