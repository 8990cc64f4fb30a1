// The control byte of the replay records: one player's controls in one logic tick.
#pragma once

#include <cstdint>

// Bits 0 to 5 in the order the riders' move history uses; bit 7 is always 0.
enum ControlBit : uint8_t {
  CB_LEFT = 1 << 0,
  CB_RIGHT = 1 << 1,
  CB_UP = 1 << 2,
  CB_DOWN = 1 << 3,
  CB_BUTTON1 = 1 << 4,
  CB_BUTTON0 = 1 << 5,
  CB_LAUNCHED = 1 << 6,  // the rider left the wave since the last tick
};

// Controls as PlayerControls holds them: left, right, up, down, button 0, button 1. Each
// value gives its lowest bit.
constexpr uint8_t encodeControls(const int8_t (&c)[6], bool launched) {
  return static_cast<uint8_t>((c[0] & 1) | (c[1] & 1) << 1 | (c[2] & 1) << 2 | (c[3] & 1) << 3 |
                              (c[5] & 1) << 4 | (c[4] & 1) << 5 | (launched ? CB_LAUNCHED : 0));
}

constexpr void decodeControls(uint8_t bits, int8_t (&c)[6]) {
  c[0] = bits & CB_LEFT ? 1 : 0;
  c[1] = bits & CB_RIGHT ? 1 : 0;
  c[2] = bits & CB_UP ? 1 : 0;
  c[3] = bits & CB_DOWN ? 1 : 0;
  c[4] = bits & CB_BUTTON0 ? 1 : 0;
  c[5] = bits & CB_BUTTON1 ? 1 : 0;
}
