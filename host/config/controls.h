// Both players' controls: controller, keys and joystick layout, as vorlix.cfg holds them.
#pragma once

#include <cstdint>

namespace host {

constexpr int kMaxFire = 8;      // fire keys and joystick fire codes per player
constexpr int kMaxDevice = 16;   // impdev n >= 1 reads joystick n - 1 of at most 16

// Virtual-key codes of each player's actions; initial values the arrows and fire keys
// 17 and 18 (Ctrl, Alt).
extern uint8_t p1_leftkey, p1_rightkey, p1_upkey, p1_downkey, p1_firekey[kMaxFire];
extern uint8_t p2_leftkey, p2_rightkey, p2_upkey, p2_downkey, p2_firekey[kMaxFire];
// The joystick layout the control screens set and store (left 0, right 1, up 2, down 3,
// fire 4 to 11 at first); the input services do not consult it.
extern uint8_t p1_jleft, p1_jright, p1_jup, p1_jdown, p1_jfire[kMaxFire];
extern uint8_t p2_jleft, p2_jright, p2_jup, p2_jdown, p2_jfire[kMaxFire];

// A controller number as read from the INI file or vorlix.cfg: 0..16 stays, anything else
// becomes 0 (keyboard) with a debug line naming `source`.
int32_t checkedDevice(int32_t device, const char* source);

// The fire buttons per player: NrOfButtons - 4, where NrOfButtons is held to 4..12.
int fireButtons();
// NrOfButtons as "PADS =" gives it (low 8 bits), held to 4..12.
uint8_t clampButtons(int pads);

}  // namespace host
