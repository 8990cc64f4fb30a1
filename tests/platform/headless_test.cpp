// The headless backend: virtual clock, scripted keys, joysticks and window events.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/plat/platform.h"
#include "scratch.h"

namespace {

// Starts the headless backend on a script.
class Headless : public ::testing::Test {
 protected:
  // The script and both environment variables must be in place before plat::start, which picks the
  // backend and loads the script. The last argument of setenv is 1, so values left by an earlier
  // test are replaced. An ASSERT in a helper leaves the helper alone; the calling test body still
  // runs on.
  void startWith(const std::string& script) {
    dir_.write("input.txt", script);
    setenv("VORLIX_PLATFORM", "headless", 1);
    setenv("VORLIX_SCRIPT", dir_.file("input.txt").c_str(), 1);
    std::string error;
    ASSERT_TRUE(plat::start(&error)) << error;
  }
  void TearDown() override { plat::stop(); }
  test::ScratchDir dir_;
};

TEST_F(Headless, StartsNoWindowSystem) {
  startWith("");
  plat::WindowHandle w = plat::createWindow({"t", 640, 480, true});
  EXPECT_NE(w, nullptr);
  EXPECT_EQ(SDL_WasInit(0), 0u);
  EXPECT_TRUE(plat::headless());
}

// The sum is 250 from the jump at tick 0, 1 for the pump and 40 for the sleep, which makes 291.
// The hundred key reads must leave that figure as it is, and the wall clock is expected at a fixed
// value.
TEST_F(Headless, ClockMovesOnlyByPumpsSleepsAndJumps) {
  startWith("@0 clock +250\n");
  EXPECT_EQ(plat::millis(), 250u);
  plat::eventWaiting();
  EXPECT_EQ(plat::millis(), 251u);
  plat::sleepMs(40);
  EXPECT_EQ(plat::millis(), 291u);
  for (int i = 0; i < 100; ++i) plat::asyncKeyState('A');  // a frame's key reads cost nothing
  EXPECT_EQ(plat::millis(), 291u);
  EXPECT_EQ(plat::unixSeconds(), 946684800u);
}

// Frames paced at 33 ms: each wait ends when the next frame falls due, whatever the frame
// took; a frame that ran past its time is not caught up.
TEST_F(Headless, FramePacerEndsEachWaitWhenTheNextFrameFallsDue) {
  startWith("");
  struct Frame {
    uint32_t workMs;  // what the frame takes before its wait
    uint32_t endsAt;  // the clock when the wait ends
  };
  const Frame frames[] = {
      {0, 33}, {10, 66}, {32, 99},  // on pace
      {50, 149},                    // late: no sleep, and no hurry after it
      {0, 182}, {5, 215},
  };
  // With a period of 33 the first frames end at 33, 66 and 99. The frame of 50 ms reaches 149,
  // past its due time of 132, so its wait adds nothing. The next due time counts from there: 149 +
  // 33 = 182, then 215.
  plat::FramePacer pacer(33);
  for (const Frame& f : frames) {
    // Sleeping moves the virtual clock, so it stands in for the work of the frame.
    plat::sleepMs(f.workMs);
    pacer.wait();
    EXPECT_EQ(plat::millis(), f.endsAt) << "after a frame of " << f.workMs << " ms";
  }
}

TEST_F(Headless, KeysFollowTheScriptByTick) {
  startWith("@0 key 0x41 down\n@3 key 0x41 up\n@3 tap 0x20 4\n");
  // Events of tick 0 have been applied by the time start returns, before the first onTick.
  EXPECT_EQ(plat::asyncKeyState(0x41), 0x8000);
  plat::onTick(2);
  EXPECT_EQ(plat::asyncKeyState(0x41), 0x8000);
  plat::onTick(3);
  EXPECT_EQ(plat::asyncKeyState(0x41), 0);
  EXPECT_EQ(plat::asyncKeyState(0x20), 0x8000);
  // The tap goes down at tick 3 and is held for 4 ticks, so the key still reads as down at 6 and
  // is up at 7.
  plat::onTick(6);
  EXPECT_EQ(plat::asyncKeyState(0x20), 0x8000);
  plat::onTick(7);
  EXPECT_EQ(plat::asyncKeyState(0x20), 0);
}

TEST_F(Headless, TickEventsPassedOverStillApply) {
  startWith("@5 key 0x42 down\n");
  // The tick goes straight to 9 and no call names tick 5, so events must be applied up to the
  // given tick and not just on an exact match.
  plat::onTick(9);
  EXPECT_EQ(plat::asyncKeyState(0x42), 0x8000);
}

TEST_F(Headless, KeysTimedInMillisecondsApplyWhenTheClockPasses) {
  startWith("@100ms key 0x1B down\n");
  EXPECT_EQ(plat::asyncKeyState(0x1B), 0);
  plat::sleepMs(99);
  EXPECT_EQ(plat::asyncKeyState(0x1B), 0);
  // The pump adds the one millisecond that takes the clock from 99 to 100, where the key falls
  // due.
  plat::eventWaiting();
  EXPECT_EQ(plat::asyncKeyState(0x1B), 0x8000);
}

// A game loop that does nothing but wait for a key would hang if reads left the clock still for
// good. A hundred reads may be free, but a long run of them has to reach 5 ms.
TEST_F(Headless, AKeyReadLoopSeesTimePass) {
  startWith("@5ms key 0x0D down\n");
  int reads = 0;
  while (plat::asyncKeyState(0x0D) == 0 && reads < 100000) ++reads;
  EXPECT_LT(reads, 100000);
}

// The right shift 0xA1 sets 0x10 and the left ctrl 0xA2 sets 0x11, while their partners 0xA0 and
// 0xA3 stay up. It works the other way for 0x12: scripting the generic code also makes 0xA4 read
// as down. Codes 0 and 255 read as 0.
TEST_F(Headless, EitherSideSetsTheGenericModifier) {
  startWith("@0 key 0xA1 down\n@0 key 0xA2 down\n@0 key 0x12 down\n");
  const int cases[][2] = {{0x10, 0x8000}, {0xA0, 0},      {0xA1, 0x8000}, {0x11, 0x8000},
                          {0xA3, 0},      {0x12, 0x8000}, {0xA4, 0x8000}, {0, 0}, {255, 0}};
  for (auto [code, state] : cases) EXPECT_EQ(plat::asyncKeyState(code), state) << code;
}

TEST_F(Headless, WindowEventsComeOneAtATime) {
  startWith("@0 window focus-lost\n@0 window focus-gained\n@2 window close\n");
  plat::WindowEvent e;
  ASSERT_TRUE(plat::eventWaiting());
  ASSERT_TRUE(plat::pollEvent(e));
  EXPECT_EQ(e, plat::WindowEvent::FocusLost);
  ASSERT_TRUE(plat::pollEvent(e));
  EXPECT_EQ(e, plat::WindowEvent::FocusGained);
  // Both events of tick 0 have been taken, and the close request is held back until tick 2.
  EXPECT_FALSE(plat::eventWaiting());
  plat::onTick(2);
  ASSERT_TRUE(plat::pollEvent(e));
  EXPECT_EQ(e, plat::WindowEvent::Close);
}

TEST_F(Headless, ScriptedJoysticks) {
  startWith(
      "@0 joy add Pad One\n@0 joy fail\n@0 joy add Stick\n"
      "@1 joy 0 axis x -32768\n@1 joy 0 axis y 32767\n@1 joy 2 button 3 down\n"
      "@1 joy 2 button 31 down\n");
  // The device that fails still takes a number, so the count is 3 and "Stick" is device 2, not 1.
  ASSERT_EQ(plat::joyProbe(), 3);
  EXPECT_TRUE(plat::joyValid(0));
  EXPECT_FALSE(plat::joyValid(1));
  EXPECT_EQ(plat::joyName(0), "Pad One");
  EXPECT_EQ(plat::joyName(1), "");
  plat::JoyState s;
  EXPECT_FALSE(plat::joyState(1, s));
  ASSERT_TRUE(plat::joyState(0, s));
  // Script axes run from -32768 to 32767 and are reported 32768 higher: a stick at rest gives
  // 32768, and the two ends give 0 and 65535.
  EXPECT_EQ(s.x, 32768u);
  plat::onTick(1);
  plat::joyUpdate();
  ASSERT_TRUE(plat::joyState(0, s));
  EXPECT_EQ(s.x, 0u);
  EXPECT_EQ(s.y, 65535u);
  ASSERT_TRUE(plat::joyState(2, s));
  EXPECT_EQ(s.buttons, (1u << 3) | (1u << 31));
}

// Nobody can press a button here, so a box that waited for an answer would hang the run.
TEST_F(Headless, MessageBoxesReturnAtOnce) {
  startWith("");
  plat::messageBox("Fatal Error", "Unable to load VX.DLL", nullptr);
  SUCCEED();
}

// The fixture is not used because its helper asserts that the start succeeds. The first script
// line is valid, so the error has to name the second one.
TEST(HeadlessStart, UnreadableScriptLineStopsTheStart) {
  test::ScratchDir dir;
  dir.write("input.txt", "@0 key 0x41 down\n@1 jump\n");
  setenv("VORLIX_PLATFORM", "headless", 1);
  setenv("VORLIX_SCRIPT", dir.file("input.txt").c_str(), 1);
  std::string error;
  EXPECT_FALSE(plat::start(&error));
  EXPECT_NE(error.find("line 2"), std::string::npos) << error;
}

TEST(HeadlessStart, UnknownPlatformIsRefused) {
  setenv("VORLIX_PLATFORM", "windows", 1);
  std::string error;
  EXPECT_FALSE(plat::start(&error));
  EXPECT_NE(error.find("windows"), std::string::npos);
}

}  // namespace
