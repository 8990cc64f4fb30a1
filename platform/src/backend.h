// Inside the platform: the interface both backends implement, and the shared key state.
#pragma once

#include <cstdint>
#include <string>

#include "platform/plat/joystick.h"
#include "platform/plat/window.h"

namespace plat::detail {

class Backend {
 public:
  virtual ~Backend() = default;
  virtual uint32_t millis() = 0;
  virtual void sleepMs(uint32_t ms) = 0;
  virtual void sleepUntil(uint32_t target) = 0;
  virtual void yieldCpu() = 0;
  virtual uint32_t unixSeconds() = 0;

  virtual WindowHandle createWindow(const WindowSpec& spec) = 0;
  virtual void showWindow(WindowHandle w) = 0;
  virtual void raiseWindow(WindowHandle w) = 0;
  virtual void destroyWindow(WindowHandle w) = 0;
  virtual void setWindowSize(WindowHandle w, int width, int height) = 0;
  virtual void showCursor(bool visible) = 0;
  virtual void releaseCursor() = 0;
  virtual void messageBox(const char* caption, const char* text, WindowHandle owner) = 0;

  virtual bool eventWaiting() = 0;
  virtual bool pollEvent(WindowEvent& out) = 0;
  virtual bool waitEvent(WindowEvent& out, int ms) = 0;
  // Brings the key state up to date (pumps keyboard and mouse-button events).
  virtual void refreshKeys() = 0;
  virtual void onTick(uint32_t frameCount) = 0;

  virtual int joyProbe() = 0;
  virtual bool joyValid(int i) = 0;
  virtual std::string joyName(int i) = 0;
  virtual void joyUpdate() = 0;
  virtual bool joyState(int i, JoyState& out) = 0;
};

// The backend in use; the headless one until start() chooses.
Backend& current();

// The key state both backends feed: one flag per virtual-key code.
void setKey(int vk, bool down);
bool keyDown(int vk);
void clearKeys();

}  // namespace plat::detail
