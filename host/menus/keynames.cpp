// Key and joystick input names (see keynames.h).
#include "host/menus/keynames.h"

#include <cstdio>

namespace host {

// Holds the result of both name functions. Each call overwrites it, so a caller must use the text
// before asking for the next name.
char newkeystr[50];

namespace {

// Named codes other than the digit, letter, keypad and function-key runs.
struct KeyName {
  int code;
  const char* name;
};
// Code 255 is no key here: the definition screen stores it in a control that is waiting for its
// input, and key detection stops at 254.
constexpr KeyName kKeyNames[] = {
    {8, "BACK"},
    {9, "TAB"},
    {12, "CLEAR"},
    {13, "ENTER"},
    {16, "SHIFT"},
    {17, "CONTROL"},
    {18, "ALT"},
    {19, "PAUSE"},
    {27, "ESCAPE"},
    {32, "SPACE"},
    {35, "END"},
    {36, "HOME"},
    {37, "LEFT"},
    {38, "UP\t       "},
    {39, "RIGHT"},
    {40, "DOWN"},
    {41, "SELECT"},
    {43, "EXECUTE"},
    {44, "SNAPSHOT"},
    {45, "INSERT"},
    {46, "DELETE"},
    {47, "HELP"},
    {106, "*"},
    {107, "+"},
    {108, "SEPARATOR"},
    {109, "-"},
    {110, "."},
    {111, "/"},
    {186, ";"},
    {187, "="},
    {188, ","},
    {190, "."},
    {219, "["},
    {221, "]"},
    {222, "'"},
    {255, "<?>"},
};

}  // namespace

// Tries the code runs first, then the table. Returns 1 when a name was found and 0 when the text
// is only the number in brackets, as "[200]" for 200.
int GetKeyStr(int code) {
  if (code >= '0' && code <= '9') {
    std::snprintf(newkeystr, sizeof newkeystr, "%c", char(code));
    return 1;
  }
  if (code >= 'A' && code <= 'Z') {
    std::snprintf(newkeystr, sizeof newkeystr, "%c", char(code));
    return 1;
  }
  if (code >= 96 && code <= 105) {
    // 96 gives NUMPAD0 and 105 gives NUMPAD9; likewise 112 to 123 below give F1 to F12.
    std::snprintf(newkeystr, sizeof newkeystr, "NUMPAD%d", code - 96);
    return 1;
  }
  if (code >= 112 && code <= 123) {
    std::snprintf(newkeystr, sizeof newkeystr, "F%d", code - 111);
    return 1;
  }
  for (const KeyName& k : kKeyNames) {
    if (k.code == code) {
      std::snprintf(newkeystr, sizeof newkeystr, "%s", k.name);
      return 1;
    }
  }
  std::snprintf(newkeystr, sizeof newkeystr, "[%d]", code);
  return 0;
}

// Takes the numbering of the joystick definition screen: 0 to 3 are directions and 4 + b is button
// b, shown counting from one, so 4 reads "FIRE 1". The waiting mark 255 is tested first, or it
// would read "FIRE 252".
int GetJoyStr(int code) {
  static const char* const kDirections[] = {"LEFT", "RIGHT", "UP", "DOWN"};
  if (code == 255) std::snprintf(newkeystr, sizeof newkeystr, "<?>");
  else if (code >= 0 && code < 4) std::snprintf(newkeystr, sizeof newkeystr, "%s", kDirections[code]);
  else std::snprintf(newkeystr, sizeof newkeystr, "FIRE %d", code - 3);
  return 1;
}

}  // namespace host
