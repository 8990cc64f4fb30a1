// The host's options menu and control set-up screens.
#pragma once

namespace host {

// The options menu; runs its own loop until the player leaves it.
void Menu_Screen();
// Service slot 84: runs the options menu.
void vRunMenu();

}  // namespace host
