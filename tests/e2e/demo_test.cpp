// The idle main menu: after 900 ticks without a press the menu plays a demo, a replay from a
// random one of the ten slots, and the demo ends back in the main menu. The default data
// set ships no replay, so there the menu stays as it is.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "game/replay_format.h"
#include "tests/e2e/arcade.h"
#include "tests/e2e/harness.h"

namespace {

using namespace e2e;

constexpr int kB4MainMenu = 7, kMainMenu = 8;
constexpr int kIdleTicks = 900;
constexpr int kDemoTicks = 100;

// An arcade replay of `ticks` ticks on the first beach without a press.
std::string arcadeReplay(int ticks) {
  ReplayHeader head{};
  std::snprintf(head.Label, sizeof head.Label, "NORTH");
  head.Character[0] = 3;
  head.Board[0] = 1;
  head.PlayMode = kArcadeRide;
  head.Stage = 1;
  head.WaveDirection = 0x25;
  head.FrameBytes = ticks * replayRecordBytes(head.PlayMode);
  const std::vector<uint8_t> frames(static_cast<size_t>(head.FrameBytes), 0);
  const std::vector<uint8_t> bytes = writeReplayFile(head, frames.data());
  return std::string(bytes.begin(), bytes.end());
}

struct IdleCase {
  const char* name;
  bool slotsFilled;  // every slot holds the replay
  std::vector<int> states;
};
void PrintTo(const IdleCase& c, std::ostream* os) { *os << c.name; }

class PlayIdleMenu : public ::testing::TestWithParam<IdleCase> {};

TEST_P(PlayIdleMenu, IdleMainMenuPlaysADemoFromTheSlots) {
  const IdleCase& c = GetParam();
  GameFolder game;
  const std::string replay = arcadeReplay(kDemoTicks);
  if (c.slotsFilled)
    for (int slot = 1; slot <= 10; ++slot) game.write("replay." + std::to_string(slot), replay);
  // No key at all; the wait runs late, drawn every sixth tick only, the demo on time.
  const RunResult r = game.run(withStateLog(lateTicks(10, kIdleTicks - 20) + "@1150 window close\n"));
  ASSERT_FALSE(r.timedOut);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  const auto states = gameStates(game.readLines("rdebug.txt"));
  ASSERT_EQ(statesOnly(states), c.states) << game.read("rdebug.txt");
  if (c.slotsFilled) {
    // The menu's 900th tick starts the demo, which rides its replay to the end.
    EXPECT_EQ(enteredAt(states, kB4Arcade), enteredAt(states, kMainMenu) + kIdleTicks);
    EXPECT_EQ(enteredAt(states, kB4MainMenu, 1) - enteredAt(states, kArcadeRide), kDemoTicks);
  }
  // A demo writes nothing: no slot changes, no high-score table.
  for (int slot = 1; slot <= 10; ++slot) {
    const std::string name = "replay." + std::to_string(slot);
    EXPECT_EQ(game.exists(name), c.slotsFilled) << name;
    if (c.slotsFilled) {
      EXPECT_EQ(game.read(name), replay) << name;
    }
  }
  EXPECT_FALSE(game.exists("QUELMA.HST"));
  EXPECT_EQ(game.readLines("rdebug.txt").back(), "Vorlix terminated by user.");
  EXPECT_FALSE(game.exists("crash.log")) << game.read("crash.log");
}

INSTANTIATE_TEST_SUITE_P(
    Slots, PlayIdleMenu,
    ::testing::Values(IdleCase{"NoSavedReplay", false, {kB4MainMenu, kMainMenu}},
                      IdleCase{"EverySlotSaved",
                               true,
                               {kB4MainMenu, kMainMenu, kB4Arcade, kArcadeRide, kB4MainMenu,
                                kMainMenu}}),
    [](const ::testing::TestParamInfo<IdleCase>& info) { return std::string(info.param.name); });

}  // namespace
