// The four settings screens: the options menu, the controls screen and the two control
// definition screens. Each is a modal loop that returns when the player leaves it.
#pragma once

#include "host/menus/menuscreen.h"

namespace host {

// Detail level, volumes, controls, resume, quit; writes the configuration when left.
void Menu_Screen(MenuSession& session);
// Each player's input device, and the way into the definition screens.
void Menu_Screen_Controls(MenuSession& session);
// One key per control of player 1 (for 1) or player 2 (otherwise).
void Menu_Screen_DefineKeys(MenuSession& session, int player);
// One joystick input per control of that player's joystick.
void Menu_Screen_DefineJoy(MenuSession& session, int player);

}  // namespace host
