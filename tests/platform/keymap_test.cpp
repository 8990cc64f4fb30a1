// Keys of the keyboard and mouse to virtual-key codes.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/plat/keymap.h"

namespace {

// Checks the translation of SDL keys and mouse buttons to virtual-key codes, one table row per
// case. A row holds the scancode, the sym and the NumLock state that go into vkForKey, along with
// the code expected back. The rows are independent and keep no state, so a new key needs one more
// row. The text of a row is printed when its check fails.
struct KeyCase {
  const char* what;
  int scancode;
  int sym;
  bool numLock;
  int vk;
};

// Letters go by the sym: the Q position with sym 'a' gives 0x41. Digits fall back on the position:
// the 2 key with sym 0xE9 still gives 0x32. NumLock splits the keypad digits and the point, so
// keypad 1 is 0x23 without it, but keypad plus is 0x6B even with NumLock off. Left and right
// modifiers keep separate codes.
const KeyCase kKeys[] = {
    {"letter by sym", SDL_SCANCODE_A, 'a', true, 0x41},
    {"letter follows the layout", SDL_SCANCODE_Q, 'a', true, 0x41},
    {"last letter", SDL_SCANCODE_Z, 'z', true, 0x5A},
    {"digit by sym", SDL_SCANCODE_1, '1', true, 0x31},
    {"digit zero", SDL_SCANCODE_0, '0', true, 0x30},
    {"digit key on a layout without digit syms", SDL_SCANCODE_2, 0xE9, true, 0x32},
    {"left arrow", SDL_SCANCODE_LEFT, SDLK_LEFT, true, 0x25},
    {"up arrow", SDL_SCANCODE_UP, SDLK_UP, true, 0x26},
    {"right arrow", SDL_SCANCODE_RIGHT, SDLK_RIGHT, true, 0x27},
    {"down arrow", SDL_SCANCODE_DOWN, SDLK_DOWN, true, 0x28},
    {"F1", SDL_SCANCODE_F1, SDLK_F1, true, 0x70},
    {"F4", SDL_SCANCODE_F4, SDLK_F4, true, 0x73},
    {"F12", SDL_SCANCODE_F12, SDLK_F12, true, 0x7B},
    {"F13", SDL_SCANCODE_F13, SDLK_F13, true, 0x7C},
    {"F24", SDL_SCANCODE_F24, SDLK_F24, true, 0x87},
    {"keypad 0 with NumLock", SDL_SCANCODE_KP_0, SDLK_KP_0, true, 0x60},
    {"keypad 5 with NumLock", SDL_SCANCODE_KP_5, SDLK_KP_5, true, 0x65},
    {"keypad 9 with NumLock", SDL_SCANCODE_KP_9, SDLK_KP_9, true, 0x69},
    {"keypad point with NumLock", SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, true, 0x6E},
    {"keypad 1 without NumLock is End", SDL_SCANCODE_KP_1, SDLK_KP_1, false, 0x23},
    {"keypad 2 without NumLock is Down", SDL_SCANCODE_KP_2, SDLK_KP_2, false, 0x28},
    {"keypad 5 without NumLock is Clear", SDL_SCANCODE_KP_5, SDLK_KP_5, false, 0x0C},
    {"keypad 7 without NumLock is Home", SDL_SCANCODE_KP_7, SDLK_KP_7, false, 0x24},
    {"keypad 9 without NumLock is Page Up", SDL_SCANCODE_KP_9, SDLK_KP_9, false, 0x21},
    {"keypad 0 without NumLock is Insert", SDL_SCANCODE_KP_0, SDLK_KP_0, false, 0x2D},
    {"keypad point without NumLock is Delete", SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, false,
     0x2E},
    {"keypad enter is Enter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, true, 0x0D},
    {"keypad plus", SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS, false, 0x6B},
    {"left shift", SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, true, 0xA0},
    {"right shift", SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, true, 0xA1},
    {"left ctrl", SDL_SCANCODE_LCTRL, SDLK_LCTRL, true, 0xA2},
    {"right ctrl", SDL_SCANCODE_RCTRL, SDLK_RCTRL, true, 0xA3},
    {"left alt", SDL_SCANCODE_LALT, SDLK_LALT, true, 0xA4},
    {"right alt", SDL_SCANCODE_RALT, SDLK_RALT, true, 0xA5},
    {"escape", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, true, 0x1B},
    {"space", SDL_SCANCODE_SPACE, ' ', true, 0x20},
    {"semicolon", SDL_SCANCODE_SEMICOLON, ';', true, 0xBA},
    {"apostrophe", SDL_SCANCODE_APOSTROPHE, '\'', true, 0xDE},
    {"key with no code", SDL_SCANCODE_AUDIOPLAY, SDLK_AUDIOPLAY, true, 0},
};

// The check does not stop at the first wrong row, so one run lists all the rows that fail.
TEST(KeyMap, EveryKeyGivesItsVirtualKeyCode) {
  for (const KeyCase& c : kKeys)
    EXPECT_EQ(plat::vkForKey(c.scancode, c.sym, c.numLock), c.vk) << c.what;
}

// The codes do not follow SDL's numbering: the middle button gives 4, and 3 is not used in this
// table. A button with no code, such as 9, gives 0.
TEST(KeyMap, MouseButtonsGiveTheirCodes) {
  const int expected[][2] = {{SDL_BUTTON_LEFT, 1}, {SDL_BUTTON_RIGHT, 2}, {SDL_BUTTON_MIDDLE, 4},
                             {SDL_BUTTON_X1, 5},   {SDL_BUTTON_X2, 6},    {9, 0}};
  for (auto [button, vk] : expected) EXPECT_EQ(plat::vkForMouseButton(button), vk) << button;
}

}  // namespace
