// The game's own virtual-key codes: the Windows numbering, 0 to 255, without <windows.h>.
#pragma once

namespace vk {
// The mouse buttons share one number range with the keys, and Cancel at 0x03 sits between RButton
// and MButton, so button codes cannot be counted up from LButton.
constexpr int LButton = 0x01, RButton = 0x02, Cancel = 0x03, MButton = 0x04;
constexpr int XButton1 = 0x05, XButton2 = 0x06;
constexpr int Back = 0x08, Tab = 0x09, Clear = 0x0C, Return = 0x0D;
constexpr int Shift = 0x10, Control = 0x11, Menu = 0x12, Pause = 0x13, Capital = 0x14;
constexpr int Escape = 0x1B, Space = 0x20;
constexpr int Prior = 0x21, Next = 0x22, End = 0x23, Home = 0x24;
constexpr int Left = 0x25, Up = 0x26, Right = 0x27, Down = 0x28;
constexpr int Select = 0x29, Execute = 0x2B, Snapshot = 0x2C, Insert = 0x2D, Delete = 0x2E,
              Help = 0x2F;
constexpr int Key0 = 0x30;  // '0'..'9' are 0x30..0x39
// Only the capital letter equals its code: 'C' is 0x43, while 'a' is 0x61, which here means keypad
// digit 1.
constexpr int KeyA = 0x41;  // 'A'..'Z' are 0x41..0x5A
constexpr int LWin = 0x5B, RWin = 0x5C, Apps = 0x5D;
constexpr int Numpad0 = 0x60;  // keypad digits 0x60..0x69
constexpr int Multiply = 0x6A, Add = 0x6B, Separator = 0x6C, Subtract = 0x6D, Decimal = 0x6E,
              Divide = 0x6F;
// Fn is F1 + n - 1, so F4 is 0x70 + 3 = 0x73.
constexpr int F1 = 0x70;  // F1..F24 are 0x70..0x87
constexpr int F4 = 0x73;
constexpr int NumLock = 0x90, Scroll = 0x91;
constexpr int LShift = 0xA0, RShift = 0xA1, LControl = 0xA2, RControl = 0xA3, LMenu = 0xA4,
              RMenu = 0xA5;
// The run breaks after Oem3: 0xC0 is followed by 0xDB, so these codes cannot be looped over.
constexpr int Oem1 = 0xBA, OemPlus = 0xBB, OemComma = 0xBC, OemMinus = 0xBD, OemPeriod = 0xBE,
              Oem2 = 0xBF, Oem3 = 0xC0, Oem4 = 0xDB, Oem5 = 0xDC, Oem6 = 0xDD, Oem7 = 0xDE,
              Oem102 = 0xE2;
}  // namespace vk
