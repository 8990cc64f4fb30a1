// The player input services: one key, or one direction or fire button of a player, from
// that player's keys and, when one is assigned, that player's joystick.
#include "host/config/config.h"
#include "host/config/controls.h"
#include "host/input/dxinput.h"
#include "host/input/input.h"
#include "host/trace.h"
#include "platform/plat/input.h"

namespace host {

namespace {

struct Binding {
  uint8_t key;
  int (*joystick)(int j);
};

// Player 2 means the value 2; any other value means player 1.
int slotOf(int player) { return player == 2 ? 1 : 0; }

// The joystick of a player, or -1 for keyboard only (device 0, or a number out of range).
int joystickOf(int player) {
  const int32_t d = impdev[slotOf(player)];
  return d >= 1 && d <= kMaxDevice ? d - 1 : -1;
}

int pressed(int player, Binding b) {
  if (vKey(b.key) != 0) return 1;
  const int j = joystickOf(player);
  return j >= 0 && b.joystick(j) == 1 ? 1 : 0;
}

}  // namespace

int vKey(int vk) {
  if (vk < 0 || vk > 255) return 0;
  return plat::asyncKeyState(vk) & 0x8000;
}

int vJoyUp(int player) {
  HTRACE("VORLIX::vJoyUp");
  return pressed(player, {slotOf(player) ? p2_upkey : p1_upkey, DXI_Up});
}

int vJoyDown(int player) {
  HTRACE("VORLIX::vJoyDown");
  return pressed(player, {slotOf(player) ? p2_downkey : p1_downkey, DXI_Down});
}

int vJoyLeft(int player) {
  HTRACE("VORLIX::vJoyLeft");
  return pressed(player, {slotOf(player) ? p2_leftkey : p1_leftkey, DXI_Left});
}

int vJoyRight(int player) {
  HTRACE("VORLIX::vJoyRight");
  return pressed(player, {slotOf(player) ? p2_rightkey : p1_rightkey, DXI_Right});
}

int vJoyFire(int player, int button) {
  HTRACE("VORLIX::vJoyFire");
  // Fire key n and joystick button n go together; the stored joystick layout plays no part.
  if (button < 0 || button >= kMaxFire) return 0;
  const uint8_t key = slotOf(player) ? p2_firekey[button] : p1_firekey[button];
  if (vKey(key) != 0) return 1;
  const int j = joystickOf(player);
  return j >= 0 && DXI_Fire(j, button) == 1 ? 1 : 0;
}

}  // namespace host
