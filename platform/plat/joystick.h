// Joysticks in the multimedia layout: position 0..65535 on x and y, a mask of buttons.
#pragma once

#include <cstdint>
#include <string>

namespace plat {

constexpr int kMaxJoysticks = 16;

struct JoyState {
  uint32_t x = 32768;  // 0 full left, 65535 full right
  uint32_t y = 32768;  // 0 full up, 65535 full down
  uint32_t buttons = 0;  // bit b: button b down
};

// Probes the devices once: the number examined (at most 16).
int joyProbe();
// True when device i opened.
bool joyValid(int i);
// The device's own name; empty when it has none or is invalid.
std::string joyName(int i);
// Reads fresh state of every device.
void joyUpdate();
// The last state of device i; false when i is invalid.
bool joyState(int i, JoyState& out);

}  // namespace plat
