// The headless backend: no window, a virtual clock and input from a script.
#pragma once

#include <deque>
#include <vector>

#include "platform/plat/script.h"
#include "platform/src/backend.h"
#include "platform/src/script_player.h"

namespace plat::detail {

class HeadlessBackend final : public Backend {
 public:
  // Every pump advances the clock by this much, so every polling loop makes progress.
  static constexpr uint32_t kPumpQuantumMs = 1;
  // The epoch of unixSeconds(): a fixed date, so seeds taken from the time are fixed.
  // Key reads with no pump or sleep between them that count as one millisecond.
  static constexpr uint32_t kKeyReadsPerMs = 1000;
  static constexpr uint32_t kEpoch = 946684800;  // 2000-01-01

  void load(std::vector<ScriptEvent> events);

  uint32_t millis() override;
  void sleepMs(uint32_t ms) override;
  void sleepUntil(uint32_t target) override;
  void yieldCpu() override;
  uint32_t unixSeconds() override;

  WindowHandle createWindow(const WindowSpec& spec) override;
  void showWindow(WindowHandle) override {}
  void raiseWindow(WindowHandle) override {}
  void destroyWindow(WindowHandle) override {}
  void setWindowSize(WindowHandle, int, int) override {}
  void showCursor(bool visible) override;
  void releaseCursor() override {}
  void messageBox(const char* caption, const char* text, WindowHandle owner) override;

  bool eventWaiting() override;
  bool pollEvent(WindowEvent& out) override;
  bool waitEvent(WindowEvent& out, int ms) override;
  void refreshKeys() override;
  void onTick(uint32_t frameCount) override;

  int joyProbe() override;
  bool joyValid(int i) override;
  std::string joyName(int i) override;
  void joyUpdate() override {}
  bool joyState(int i, JoyState& out) override;

 private:
  struct Device {
    std::string name;
    bool valid = true;
    JoyState state;
  };

  void advance(uint32_t ms);
  void applyDueMillis();
  void apply(const ScriptEvent& e);
  ScriptPlayer::Apply applier();

  uint32_t now_ = 0;
  uint32_t keyReadsSinceAdvance_ = 0;
  ScriptPlayer script_;
  std::deque<WindowEvent> queue_;
  std::vector<Device> devices_;
  int probed_ = -1;
};

}  // namespace plat::detail
