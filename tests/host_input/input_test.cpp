// The joystick layer and the player input services, driven by a headless input script.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>

#include "host/config/config.h"
#include "host/input/input.h"
#include "platform/plat/input.h"
#include "platform/plat/platform.h"
#include "tests/host_files/scratch.h"

namespace {

class Input : public ScratchDir {
 protected:
  void startWith(const std::string& script) {
    writeText("input.txt", script);
    setenv("VORLIX_PLATFORM", "headless", 1);
    setenv("VORLIX_SCRIPT", path("input.txt").c_str(), 1);
    std::string error;
    ASSERT_TRUE(plat::start(&error)) << error;
  }
  // The logic tick: scripted events of that tick apply, then the joysticks are polled.
  void tick(uint32_t n) {
    plat::onTick(n);
    host::DXI_Update();
  }
  void SetUp() override {
    ScratchDir::SetUp();
    enter();
    host::impdev[0] = host::impdev[1] = 0;
  }
  void TearDown() override {
    plat::stop();
    host::impdev[0] = host::impdev[1] = 0;
    ScratchDir::TearDown();
  }
};

int anyDirection(int j) {
  return host::DXI_Left(j) | host::DXI_Right(j) << 1 | host::DXI_Up(j) << 2 |
         host::DXI_Down(j) << 3;
}

TEST_F(Input, NoJoystickLeavesTheKeyboardAlone) {
  startWith("@0 key 0x26 down\n");
  EXPECT_EQ(host::DXI_Init(), 0);
  for (int j = 0; j < host::kJoysticks; ++j) {
    EXPECT_EQ(anyDirection(j), 0);
    EXPECT_EQ(host::DXI_Fire(j, 0), 0);
    EXPECT_EQ(host::DXI_GetName(j), nullptr);
  }
  host::impdev[0] = 1;  // assigned, but there is nothing to read
  EXPECT_EQ(host::vJoyUp(1), 1);
  EXPECT_EQ(host::vJoyDown(1), 0);
}

TEST_F(Input, DeviceThatCannotBeReadCountsButAnswersNothing) {
  startWith("@0 joy add Pad One\n@0 joy fail\n@0 joy add Stick\n"
            "@1 joy 1 axis x -32768\n@1 joy 1 button 0 down\n");
  EXPECT_EQ(host::DXI_Init(), 3);
  ASSERT_NE(host::DXI_GetName(0), nullptr);
  EXPECT_STREQ(host::DXI_GetName(0), "00 Pad One");
  EXPECT_EQ(host::DXI_GetName(1), nullptr);
  EXPECT_STREQ(host::DXI_GetName(2), "02 Stick");
  tick(1);
  EXPECT_EQ(anyDirection(1), 0);
  EXPECT_EQ(host::DXI_Fire(1, 0), 0);
}

struct AxisCase {
  int sdlValue;
  int x;  // expected bits: 1 left, 2 right (on the x axis)
  int y;  // expected bits: 4 up, 8 down (the same value on the y axis)
};

TEST_F(Input, DirectionsNeedMoreThanThreeQuartersOfTheWay) {
  // SDL reports -32768..32767; the layer sees 0..65535 and a dead zone of three quarters
  // of the half range around the centre.
  const AxisCase cases[] = {
      {0, 0, 0},         {-32768, 1, 4},     {32767, 2, 8},    {-24577, 1, 4},
      {-24576, 0, 0},    {24574, 0, 0},      {24575, 2, 8},    {-16384, 0, 0},
  };
  std::string script = "@0 joy add Pad\n";
  uint32_t t = 1;
  for (const AxisCase& c : cases) {
    script += "@" + std::to_string(t) + " joy 0 axis x " + std::to_string(c.sdlValue) + "\n";
    script += "@" + std::to_string(t + 1) + " joy 0 axis x 0\n";
    script += "@" + std::to_string(t + 1) + " joy 0 axis y " + std::to_string(c.sdlValue) + "\n";
    script += "@" + std::to_string(t + 2) + " joy 0 axis y 0\n";
    t += 2;
  }
  startWith(script);
  ASSERT_EQ(host::DXI_Init(), 1);
  t = 1;
  for (const AxisCase& c : cases) {
    tick(t);
    EXPECT_EQ(anyDirection(0), c.x) << "x " << c.sdlValue;
    tick(t + 1);
    EXPECT_EQ(anyDirection(0), c.y) << "y " << c.sdlValue;
    t += 2;
  }
}

TEST_F(Input, KeyAnswers0x8000WhileDown) {
  startWith("@0 key 0x41 down\n");
  EXPECT_EQ(host::vKey(0x41), 0x8000);
  EXPECT_EQ(host::vKey(0x42), 0);
  EXPECT_EQ(host::vKey(-1), 0);
  EXPECT_EQ(host::vKey(256), 0);
}

TEST_F(Input, AnyPlayerButTwoIsPlayerOne) {
  startWith("@0 key 0x57 down\n");  // W: player 1's up key here
  host::p1_upkey = 0x57;
  host::p2_upkey = 0x49;
  for (int player : {0, 1, 3, -1}) EXPECT_EQ(host::vJoyUp(player), 1) << player;
  EXPECT_EQ(host::vJoyUp(2), 0);
  host::p1_upkey = 38;
  host::p2_upkey = 38;
}

TEST_F(Input, DeviceZeroIsKeyboardOnly) {
  startWith("@0 joy add Pad\n@1 joy 0 axis y -32768\n@1 joy 0 axis x 32767\n");
  host::DXI_Init();
  tick(1);
  host::impdev[1] = 0;
  EXPECT_EQ(host::vJoyUp(2), 0);
  EXPECT_EQ(host::vJoyRight(2), 0);
  host::impdev[1] = 1;
  EXPECT_EQ(host::vJoyUp(2), 1);
  EXPECT_EQ(host::vJoyRight(2), 1);
  EXPECT_EQ(host::vJoyLeft(2), 0);
  EXPECT_EQ(host::vJoyDown(2), 0);
  EXPECT_EQ(host::vJoyUp(1), 0);  // player 1 still has the keyboard only
}

TEST_F(Input, DeviceNumbersOutOfRangeReadTheKeyboardOnly) {
  startWith("@0 joy add Pad\n@1 joy 0 axis y -32768\n");
  host::DXI_Init();
  tick(1);
  for (int32_t d : {17, 99, -1}) {
    host::impdev[0] = d;
    EXPECT_EQ(host::vJoyUp(1), 0) << d;
  }
  EXPECT_EQ(anyDirection(16), 0);
  EXPECT_EQ(anyDirection(-1), 0);
}

TEST_F(Input, FireKeyAndButtonCombineByTheSameNumber) {
  startWith("@0 joy add Pad\n@1 joy 0 button 1 down\n@1 key 0x5A down\n"
            "@1 joy 0 button 31 down\n");
  host::DXI_Init();
  tick(1);
  host::impdev[0] = 1;
  uint8_t savedKeys[8], savedLayout[8];
  std::memcpy(savedKeys, host::p1_firekey, 8);
  std::memcpy(savedLayout, host::p1_jfire, 8);
  host::p1_firekey[2] = 0x5A;  // Z
  for (uint8_t& b : host::p1_jfire) b = 0;  // the stored layout changes nothing
  EXPECT_EQ(host::vJoyFire(1, 0), 0);
  EXPECT_EQ(host::vJoyFire(1, 1), 1);  // button 1
  EXPECT_EQ(host::vJoyFire(1, 2), 1);  // fire key 2
  EXPECT_EQ(host::vJoyFire(1, 3), 0);
  EXPECT_EQ(host::vJoyFire(1, 8), 0);   // no fire 8
  EXPECT_EQ(host::vJoyFire(1, -1), 0);
  EXPECT_EQ(host::DXI_Fire(0, 31), 1);
  EXPECT_EQ(host::DXI_Fire(0, 32), 0);  // no bit 32: answered 0, never shifted
  std::memcpy(host::p1_firekey, savedKeys, 8);
  std::memcpy(host::p1_jfire, savedLayout, 8);
}

}  // namespace
