// What the four settings screens share: the session they run in, the press-once inputs,
// the frame step of their modal loops and the row layout they draw.
#pragma once

#include <string>
#include <vector>

#include "host/menus/menuports.h"

namespace host {

// One visit of the settings screens: once the run ends (window closed, Alt+F4) every
// screen still open leaves at once.
struct MenuSession {
  MenuPorts& ports;
  MenuSettings& settings;
  bool runEnding = false;
};

// A screen text as its 50-character buffer holds it: at most 49 characters.
std::string menuText(MenuPorts& ports, const char* key);

enum MenuKey { kMenuUp, kMenuDown, kMenuLeft, kMenuRight, kMenuSelect, kMenuLeave, kMenuKeys };

// Inputs act on the press only: each acts once and then waits to be released.
class MenuInput {
 public:
  // The key definition screen leaves on Escape alone, not on player 1's fire 1.
  explicit MenuInput(bool leaveOnEscapeOnly = false) : escapeOnly_(leaveOnEscapeOnly) {}
  void read(MenuPorts& ports);  // once a frame
  bool pressed(MenuKey key) const { return pressed_[key]; }

 private:
  bool escapeOnly_;
  bool held_[kMenuKeys] = {};
  bool pressed_[kMenuKeys] = {};
};

// Steps to the next frame of a modal screen: sleeps until it is due, handles window
// messages and notices the end of the run (the window closed, or Alt+F4 held), which sets
// QuitRequest. False once the run is ending.
bool nextMenuFrame(MenuSession& session);

// Waits, frame by frame, until the leave inputs (and with `alsoSelect` Enter and fire 0)
// are all released.
void waitMenuInputsReleased(MenuSession& session, bool alsoSelect);

// Clears the screen to black and flips six times, as every screen does on entry.
void clearMenuScreen(MenuPorts& ports);

struct MenuRow {
  std::string label;
  std::string value;
  int volume = -1;  // 0 or more: the value is a bar of that many volume glyphs
};

struct MenuLook {
  float scale;         // 1.0 options and controls, 0.8 definition screens
  const char* cursor;  // the cursor glyph
};

// The widest of `labels` in the text font.
int widestLabel(MenuPorts& ports, const std::vector<std::string>& labels);

// One frame: background, title, rows at y = 100 + 30 i with labels right-aligned to the
// widest label `labelWidth`, values from x = 410, the cursor left of the labels.
void drawMenu(MenuPorts& ports, const std::string& title, const std::vector<MenuRow>& rows,
              int cursor, int labelWidth, const MenuLook& look);

// Moves the cursor on an up or down press, wrapping at both ends.
int moveMenuCursor(const MenuInput& input, int cursor, int rows);

}  // namespace host
