// The headless backend: the virtual clock moves only when the game pumps, sleeps or a
// script says so, so a scripted run is the same every time and a second costs microseconds.
#include "platform/headless/headless_backend.h"

#include <algorithm>
#include <string>

#include "platform/plat/platform.h"

namespace plat::detail {

void HeadlessBackend::load(std::vector<ScriptEvent> events) {
  script_.load(std::move(events));
  script_.startUp(applier());
  applyDueMillis();
}

ScriptPlayer::Apply HeadlessBackend::applier() {
  return [this](const ScriptEvent& e) { apply(e); };
}

void HeadlessBackend::advance(uint32_t ms) {
  now_ += ms;
  keyReadsSinceAdvance_ = 0;
  applyDueMillis();
}

void HeadlessBackend::applyDueMillis() { script_.millis(now_, applier()); }

void HeadlessBackend::apply(const ScriptEvent& e) {
  using K = ScriptEvent::Kind;
  switch (e.kind) {
    case K::Key: setKey(e.code, e.down); break;
    case K::JoyAdd: devices_.push_back({e.text, true, {}}); break;
    case K::JoyFail: devices_.push_back({"", false, {}}); break;
    case K::JoyAxis:
      if (e.index >= 0 && e.index < static_cast<int>(devices_.size())) {
        uint32_t pos = static_cast<uint32_t>(std::clamp(e.value, -32768, 32767) + 32768);
        (e.axis == 0 ? devices_[e.index].state.x : devices_[e.index].state.y) = pos;
      }
      break;
    case K::JoyButton:
      if (e.index >= 0 && e.index < static_cast<int>(devices_.size()) && e.code >= 0 &&
          e.code < 32) {
        uint32_t bit = 1u << e.code;
        uint32_t& b = devices_[e.index].state.buttons;
        b = e.down ? (b | bit) : (b & ~bit);
      }
      break;
    case K::Window: queue_.push_back(static_cast<WindowEvent>(e.window)); break;
    case K::ClockJump: now_ += static_cast<uint32_t>(e.value); break;
  }
}

uint32_t HeadlessBackend::millis() { return now_; }

void HeadlessBackend::sleepMs(uint32_t ms) { advance(ms); }

void HeadlessBackend::sleepUntil(uint32_t target) {
  if (static_cast<int32_t>(target - now_) > 0) advance(target - now_);
}

void HeadlessBackend::yieldCpu() { advance(kPumpQuantumMs); }

uint32_t HeadlessBackend::unixSeconds() { return kEpoch + now_ / 1000; }

WindowHandle HeadlessBackend::createWindow(const WindowSpec& spec) {
  static char sentinel;
  logEvent(("WINDOW " + std::to_string(spec.width) + "x" + std::to_string(spec.height) +
            (spec.windowed ? " windowed" : " full screen"))
               .c_str());
  return &sentinel;
}

void HeadlessBackend::showCursor(bool visible) {
  logEvent(visible ? "CURSOR on" : "CURSOR off");
}

void HeadlessBackend::messageBox(const char* caption, const char* text, WindowHandle) {
  logEvent((std::string("MSGBOX ") + caption + ": " + text).c_str());
}

bool HeadlessBackend::eventWaiting() {
  advance(kPumpQuantumMs);
  return !queue_.empty();
}

bool HeadlessBackend::pollEvent(WindowEvent& out) {
  if (queue_.empty()) return false;
  out = queue_.front();
  queue_.pop_front();
  return true;
}

bool HeadlessBackend::waitEvent(WindowEvent& out, int ms) {
  if (queue_.empty()) {
    // Nothing can arrive but what the script holds for a later time.
    uint32_t target = now_ + static_cast<uint32_t>(std::max(ms, 0));
    while (queue_.empty() && now_ < target) advance(kPumpQuantumMs);
  }
  return pollEvent(out);
}

void HeadlessBackend::refreshKeys() {
  // A frame reads many keys and must not age by them; a loop that does nothing but read
  // keys still has to see time pass, or a key timed by the script would never change.
  if (++keyReadsSinceAdvance_ >= kKeyReadsPerMs) advance(kPumpQuantumMs);
}

void HeadlessBackend::onTick(uint32_t frameCount) { script_.tick(frameCount, applier()); }

int HeadlessBackend::joyProbe() {
  probed_ = static_cast<int>(std::min<size_t>(devices_.size(), kMaxJoysticks));
  return probed_;
}

bool HeadlessBackend::joyValid(int i) { return i >= 0 && i < probed_ && devices_[i].valid; }

std::string HeadlessBackend::joyName(int i) { return joyValid(i) ? devices_[i].name : ""; }

bool HeadlessBackend::joyState(int i, JoyState& out) {
  if (!joyValid(i)) return false;
  out = devices_[i].state;
  return true;
}

}  // namespace plat::detail
