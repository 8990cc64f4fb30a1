// How a key of the keyboard becomes a virtual-key code.
#pragma once

namespace plat {

// The virtual-key code for a key given by its SDL scancode and keycode (sym). Letters and
// digits follow the keyboard layout (by sym); every other key goes by its position
// (scancode). The keypad gives digits with NumLock on and navigation keys with it off.
// 0 for a key with no code.
int vkForKey(int scancode, int sym, bool numLock);

// The virtual-key code of a mouse button (SDL's 1 left, 2 middle, 3 right, 4 X1, 5 X2).
int vkForMouseButton(int sdlButton);

}  // namespace plat
