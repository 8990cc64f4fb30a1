// Keyboard and joysticks: the DXI_ device layer and the player input services.
#pragma once

#include "host/input/dxinput.h"

namespace host {

// Service slots 14 and 34 to 38. vKey answers 0x8000 while the key is down; the vJoy
// services answer 1 or 0 for player 2 (the value 2) or player 1 (any other value).
int vKey(int vk);
int vJoyUp(int player);
int vJoyDown(int player);
int vJoyLeft(int player);
int vJoyRight(int player);
int vJoyFire(int player, int button);

}  // namespace host
