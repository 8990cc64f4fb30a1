// The SDL backend on a real (virtual) display: the window, and keys as events deliver them.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/plat/platform.h"
#include "scratch.h"

namespace {

class SdlBackend : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no display";
    setenv("VORLIX_PLATFORM", "sdl", 1);
    dir_.write("input.txt", "@0 key 0x41 down\n@2 key 0x41 up\n@0 window focus-lost\n");
    setenv("VORLIX_SCRIPT", dir_.file("input.txt").c_str(), 1);
    std::string error;
    ASSERT_TRUE(plat::start(&error)) << error;
  }
  void TearDown() override { plat::stop(); }
  test::ScratchDir dir_;

  static void push(Uint32 type, SDL_Scancode sc, SDL_Keycode sym) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = sc;
    e.key.keysym.sym = sym;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
  }
};

// Screenshot tours drive a real window by script: keys by tick, window events first in line.
TEST_F(SdlBackend, AScriptDrivesKeysAndWindowEventsToo) {
  EXPECT_EQ(plat::asyncKeyState(0x41), 0x8000);
  plat::onTick(1);
  EXPECT_EQ(plat::asyncKeyState(0x41), 0x8000);
  plat::onTick(2);
  EXPECT_EQ(plat::asyncKeyState(0x41), 0);
  plat::WindowEvent e = plat::WindowEvent::None;
  ASSERT_TRUE(plat::eventWaiting());
  ASSERT_TRUE(plat::pollEvent(e));
  EXPECT_EQ(e, plat::WindowEvent::FocusLost);
}

TEST_F(SdlBackend, OpensAnOpenGlWindow) {
  plat::WindowHandle w = plat::createWindow({"test", 320, 240, true});
  ASSERT_NE(w, nullptr) << SDL_GetError();
  EXPECT_TRUE(SDL_GetWindowFlags(static_cast<SDL_Window*>(w)) & SDL_WINDOW_OPENGL);
  plat::showWindow(w);
  plat::WindowEvent e;
  while (plat::eventWaiting()) plat::pollEvent(e);
  plat::destroyWindow(w);
}

TEST_F(SdlBackend, KeyUpClearsTheCodeItsKeyDownSet) {
  SDL_SetModState(KMOD_NONE);
  push(SDL_KEYDOWN, SDL_SCANCODE_KP_1, SDLK_KP_1);  // NumLock off: End
  plat::sleepMs(2);
  EXPECT_EQ(plat::asyncKeyState(0x23), 0x8000);
  EXPECT_EQ(plat::asyncKeyState(0x61), 0);
  SDL_SetModState(KMOD_NUM);  // NumLock goes on while the key is held
  push(SDL_KEYUP, SDL_SCANCODE_KP_1, SDLK_KP_1);
  plat::sleepMs(2);
  EXPECT_EQ(plat::asyncKeyState(0x23), 0);
  EXPECT_EQ(plat::asyncKeyState(0x61), 0);
}

TEST_F(SdlBackend, KeysArriveWithoutPumpingWindowEvents) {
  push(SDL_KEYDOWN, SDL_SCANCODE_RSHIFT, SDLK_RSHIFT);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  plat::sleepMs(2);
  EXPECT_EQ(plat::asyncKeyState(0x10), 0x8000);
  EXPECT_EQ(plat::asyncKeyState(0xA1), 0x8000);
  // The quit request is still there for the game's own pump.
  plat::WindowEvent e = plat::WindowEvent::None;
  bool closed = false;
  while (plat::eventWaiting() && plat::pollEvent(e)) closed |= e == plat::WindowEvent::Close;
  EXPECT_TRUE(closed);
}

}  // namespace
