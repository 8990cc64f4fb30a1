// The screen box of the highlighted menu row, which the game controller decorates.
#include "menuhost/api/menuhost.h"
#include "enginebind/vxunit.h"
#include "menuhost/menus.h"
#include "menuhost/module_state.h"

// Chooses the row text, cursor and row count that belong to the screen whose logic ran last, then
// builds the box from them. The box is centred on x 320 and the column of rows is centred
// vertically, so the same cursor lands higher when there are more rows. A screen without such rows
// gives an all-zero box.
VORLIX_EXPORT void Menuhost_GetMenuPoints(int* left, int* top, int* right, int* bottom) {
  using namespace menuhost;
  const ModuleState& s = state();
  const MenuState& m = s.Menu;
  auto smallRowBox = [&](const char* text, int cursor, int count) {
    // A text length of 100 gives h = -80, so the box runs from 240 to 400.
    int h = int(float(vxCall(VX_TextLenFont, text, s.FontText)) * -1.6f) / 2;
    *left = 320 + h;
    *right = 320 - h;
    *top = cursor * 40 - count * 40 / 2 + 260;
    *bottom = *top + 40;
  };
  switch (s.ScreenId) {
    case 1: {
      int w = vxCall(VX_TextLenFont, RowText(s.Text.MainMenuText, 6, m.MenuCursor), s.FontText);
      *left = 320 - w;
      *right = 320 + w;
      *top = m.MenuCursor * 48 - m.MenuCount * 48 / 2 + 240;
      *bottom = *top + 48;
      break;
    }
    case 3: smallRowBox(PauseRowText(m.PauseCursor), m.PauseCursor, m.PauseCount); break;
    case 8:
      smallRowBox(RowText(s.Text.OptionsMenuText, 4, m.MenuCursor), m.MenuCursor, m.MenuCount);
      break;
    case 9: smallRowBox(FinishRowText(m.MenuCursor), m.MenuCursor, m.MenuCount); break;
    default: *left = *top = *right = *bottom = 0; break;
  }
}
