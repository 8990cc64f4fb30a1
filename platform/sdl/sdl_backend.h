// The SDL backend: a real window, keyboard, mouse and joysticks.
#pragma once

#include <SDL2/SDL.h>

#include <array>
#include <deque>
#include <vector>

#include "platform/plat/script.h"
#include "platform/src/backend.h"
#include "platform/src/script_player.h"

namespace plat::detail {

class SdlBackend final : public Backend {
 public:
  bool start(std::string* error);
  void stop();
  // A script drives a real window too (screenshot tours): keys and window events as in
  // headless runs, on the real clock; joystick and clock events have no effect here.
  void loadScript(std::vector<ScriptEvent> events);

  uint32_t millis() override;
  void sleepMs(uint32_t ms) override;
  void sleepUntil(uint32_t target) override;
  void yieldCpu() override;
  uint32_t unixSeconds() override;

  WindowHandle createWindow(const WindowSpec& spec) override;
  void showWindow(WindowHandle w) override;
  void raiseWindow(WindowHandle w) override;
  void destroyWindow(WindowHandle w) override;
  void setWindowSize(WindowHandle w, int width, int height) override;
  void showCursor(bool visible) override;
  void releaseCursor() override;
  void messageBox(const char* caption, const char* text, WindowHandle owner) override;

  bool eventWaiting() override;
  bool pollEvent(WindowEvent& out) override;
  bool waitEvent(WindowEvent& out, int ms) override;
  void refreshKeys() override;
  void onTick(uint32_t frameCount) override;

  int joyProbe() override;
  bool joyValid(int i) override;
  std::string joyName(int i) override;
  void joyUpdate() override;
  bool joyState(int i, JoyState& out) override;

 private:
  struct Device {
    SDL_GameController* pad = nullptr;  // a pad SDL knows: the common layout
    SDL_Joystick* stick = nullptr;      // any other device: raw axes and buttons
    std::string name;
    JoyState state;
  };

  // Feeds keyboard and mouse-button events into the key state and drops the event types
  // the game never reads, leaving only window and quit events queued.
  void drainInput();
  void keyEvent(const SDL_KeyboardEvent& e);
  static WindowEvent translate(const SDL_Event& e);
  void readDevice(Device& d);
  void applyScript(const ScriptEvent& e);
  void applyDueMillis();

  uint32_t lastKeyPump_ = ~0u;
  std::array<uint8_t, SDL_NUM_SCANCODES> vkOfScancode_{};  // the code given at key-down
  std::array<Device, kMaxJoysticks> devices_{};
  int probed_ = 0;
  SDL_Window* window_ = nullptr;
  ScriptPlayer script_;
  std::deque<WindowEvent> scripted_;  // window events from the script, before SDL's own
};

}  // namespace plat::detail
