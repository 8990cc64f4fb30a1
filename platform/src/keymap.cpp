// SDL scancodes and keycodes to virtual-key codes.
#include "platform/plat/keymap.h"

#include <SDL2/SDL.h>

#include "platform/plat/vk.h"

namespace plat {
namespace {

// Turns a key's position, the character it yields and the NumLock state into one virtual-key code,
// with 0 for no match. Runs of keys that follow each other on both sides are computed by offset,
// the keypad goes through two parallel arrays, and what remains is a linear search of a table of
// pairs. Mouse buttons go through a switch with the same 0 result. Nothing here keeps state.
struct ScanVk {
  SDL_Scancode scancode;
  int vk;
};

// Keys that go by position. Letters and digits are handled by sym first.
constexpr ScanVk kByScancode[] = {
    {SDL_SCANCODE_RETURN, vk::Return},     {SDL_SCANCODE_KP_ENTER, vk::Return},
    {SDL_SCANCODE_ESCAPE, vk::Escape},     {SDL_SCANCODE_BACKSPACE, vk::Back},
    {SDL_SCANCODE_TAB, vk::Tab},           {SDL_SCANCODE_SPACE, vk::Space},
    {SDL_SCANCODE_CAPSLOCK, vk::Capital},  {SDL_SCANCODE_NUMLOCKCLEAR, vk::NumLock},
    {SDL_SCANCODE_SCROLLLOCK, vk::Scroll}, {SDL_SCANCODE_PRINTSCREEN, vk::Snapshot},
    {SDL_SCANCODE_PAUSE, vk::Pause},       {SDL_SCANCODE_LSHIFT, vk::LShift},
    {SDL_SCANCODE_RSHIFT, vk::RShift},     {SDL_SCANCODE_LCTRL, vk::LControl},
    {SDL_SCANCODE_RCTRL, vk::RControl},    {SDL_SCANCODE_LALT, vk::LMenu},
    {SDL_SCANCODE_RALT, vk::RMenu},        {SDL_SCANCODE_LGUI, vk::LWin},
    {SDL_SCANCODE_RGUI, vk::RWin},         {SDL_SCANCODE_APPLICATION, vk::Apps},
    {SDL_SCANCODE_SELECT, vk::Select},     {SDL_SCANCODE_EXECUTE, vk::Execute},
    {SDL_SCANCODE_HELP, vk::Help},         {SDL_SCANCODE_LEFT, vk::Left},
    {SDL_SCANCODE_UP, vk::Up},             {SDL_SCANCODE_RIGHT, vk::Right},
    {SDL_SCANCODE_DOWN, vk::Down},         {SDL_SCANCODE_HOME, vk::Home},
    {SDL_SCANCODE_END, vk::End},           {SDL_SCANCODE_PAGEUP, vk::Prior},
    {SDL_SCANCODE_PAGEDOWN, vk::Next},     {SDL_SCANCODE_INSERT, vk::Insert},
    {SDL_SCANCODE_DELETE, vk::Delete},     {SDL_SCANCODE_KP_MULTIPLY, vk::Multiply},
    {SDL_SCANCODE_KP_PLUS, vk::Add},       {SDL_SCANCODE_KP_MINUS, vk::Subtract},
    {SDL_SCANCODE_KP_DIVIDE, vk::Divide},  {SDL_SCANCODE_SEMICOLON, vk::Oem1},
    {SDL_SCANCODE_EQUALS, vk::OemPlus},    {SDL_SCANCODE_COMMA, vk::OemComma},
    {SDL_SCANCODE_MINUS, vk::OemMinus},    {SDL_SCANCODE_PERIOD, vk::OemPeriod},
    {SDL_SCANCODE_SLASH, vk::Oem2},        {SDL_SCANCODE_GRAVE, vk::Oem3},
    {SDL_SCANCODE_LEFTBRACKET, vk::Oem4},  {SDL_SCANCODE_BACKSLASH, vk::Oem5},
    {SDL_SCANCODE_RIGHTBRACKET, vk::Oem6}, {SDL_SCANCODE_APOSTROPHE, vk::Oem7},
    {SDL_SCANCODE_NONUSBACKSLASH, vk::Oem102},
};

// The keypad in the order KP_1 .. KP_9, KP_0, KP_PERIOD: with NumLock on, and with it off
// (the navigation keys the keypad doubles as).
constexpr int kKeypadOn[11] = {0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x60, 0x6E};
// Must stay index for index with kKeypadOn, since one subscript serves both: index 0 is KP_1,
// giving 0x61 or End, and index 9 is KP_0, giving 0x60 or Insert.
constexpr int kKeypadOff[11] = {vk::End,  vk::Down, vk::Next,  vk::Left,  vk::Clear, vk::Right,
                                vk::Home, vk::Up,   vk::Prior, vk::Insert, vk::Delete};

}  // namespace

// The order of the tests matters: the character wins over the position, so on a French layout the
// key in the US Q position, which yields 'a', becomes KeyA.
int vkForKey(int scancode, int sym, bool numLock) {
  if (sym >= 'a' && sym <= 'z') return vk::KeyA + (sym - 'a');
  // A keypad key is kept out even if its sym is a digit, or it would become a top-row digit and
  // skip the NumLock choice below.
  if (sym >= '0' && sym <= '9' &&
      !(scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_PERIOD))
    return vk::Key0 + (sym - '0');
  // Reached when the layout yields no Latin letter or digit, as a Cyrillic one does; the position
  // then decides.
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
    return vk::KeyA + (scancode - SDL_SCANCODE_A);
  // SDL puts 0 after 9, so 0 needs its own test; SDL_SCANCODE_3 gives Key0 + 1 + 2.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
    return vk::Key0 + 1 + (scancode - SDL_SCANCODE_1);
  if (scancode == SDL_SCANCODE_0) return vk::Key0;
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
    return vk::F1 + (scancode - SDL_SCANCODE_F1);
  // F13 does not follow F12 in SDL's scancodes, hence a second range that starts 12 codes after
  // F1.
  if (scancode >= SDL_SCANCODE_F13 && scancode <= SDL_SCANCODE_F24)
    return vk::F1 + 12 + (scancode - SDL_SCANCODE_F13);
  if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_PERIOD) {
    int i = scancode - SDL_SCANCODE_KP_1;
    return numLock ? kKeypadOn[i] : kKeypadOff[i];
  }
  for (const ScanVk& e : kByScancode)
    if (e.scancode == scancode) return e.vk;
  return 0;
}

// SDL numbers the middle button 2 and the right one 3. The 0 for an unknown button is a code that
// setKey ignores.
int vkForMouseButton(int sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return vk::LButton;
    case SDL_BUTTON_RIGHT: return vk::RButton;
    case SDL_BUTTON_MIDDLE: return vk::MButton;
    case SDL_BUTTON_X1: return vk::XButton1;
    case SDL_BUTTON_X2: return vk::XButton2;
    default: return 0;
  }
}

}  // namespace plat
