// The controls screen: each player's input device, and the way into the definition screens.
#include <algorithm>
#include <cstdio>

#include "host/menus/screens.h"

namespace host {
namespace {

// Joystick slots asked for a name when the screen opens; only those that give one are counted.
constexpr int kJoystickDevices = 16;
// The order must match the rows built each frame, and the two player rows must stay 0 and 1
// because the cursor also indexes the players array.
enum ControlsRow { kRowPlayer1, kRowPlayer2, kRowDefine1, kRowDefine2, kRows };

struct ControlsTexts {
  std::string title, player[2], keyboard, joystick, define[2];
};

// The texts are copied out of language.val first, then GAME.VAL is loaded again so that later
// value lookups find the game's values.
ControlsTexts readTexts(MenuPorts& p) {
  p.loadValueFile("language.val");
  ControlsTexts t{menuText(p, "CONTROLS ="),
                  {menuText(p, "PLAYER 1 ="), menuText(p, "PLAYER 2 =")},
                  menuText(p, "KEYBOARD ="),
                  menuText(p, "JOYSTICK ="),
                  {menuText(p, "DEFINE PLAYER 1 ="), menuText(p, "DEFINE PLAYER 2 =")}};
  p.loadValueFile("GAME.VAL");
  return t;
}

// Device 0 is the keyboard and n is joystick n, which the definition screen polls as index n - 1.
std::string deviceText(const ControlsTexts& t, int device) {
  if (device == 0) return t.keyboard;
  char text[50];
  std::snprintf(text, sizeof text, "%s %d", t.joystick.c_str(), device);
  return text;
}

}  // namespace

// Edits the players' devices directly in the session settings, so a choice holds at once and
// leaving cancels nothing. The joysticks are counted once, before the loop, and that count is the
// highest device number the rows offer.
void Menu_Screen_Controls(MenuSession& session) {
  MenuPorts& p = session.ports;
  PlayerSetup* players = session.settings.players;
  MenuTrace trace(p, "VORLIX::Menu_Screen_Controls");

  const ControlsTexts t = readTexts(p);
  int joysticks = 0;
  {
    MenuTrace block(p, "check 4 joysticks");
    for (int j = 0; j < kJoystickDevices; ++j)
      if (p.joystickName(j)) ++joysticks;
    // With no joystick found, a stored joystick choice falls back to the keyboard for both
    // players.
    if (joysticks == 0) players[0].device = players[1].device = 0;
  }
  waitMenuInputsReleased(session, true);
  clearMenuScreen(p);
  const int w = widestLabel(p, {t.player[0], t.player[1], t.define[0], t.define[1]});

  MenuInput input;
  int cursor = 0;
  bool leaving = false;
  while (!leaving && nextMenuFrame(session)) {
    const std::vector<MenuRow> rows = {
        {t.player[0], deviceText(t, players[0].device)},
        {t.player[1], deviceText(t, players[1].device)},
        {t.define[0], ""},
        {t.define[1], ""},
    };
    drawMenu(p, t.title, rows, cursor, w, {1.0f, "."});

    input.read(p);
    cursor = moveMenuCursor(input, cursor, kRows);
    if (cursor == kRowPlayer1 || cursor == kRowPlayer2) {
      int& device = players[cursor].device;
      const int step = input.pressed(kMenuRight) - input.pressed(kMenuLeft);
      // Left and right stop at the ends, while select below wraps round: with two joysticks it
      // steps 0, 1, 2, 0.
      if (step != 0) device = std::clamp(device + step, 0, joysticks);
      if (input.pressed(kMenuSelect)) device = device + 1 > joysticks ? 0 : device + 1;
    } else if (input.pressed(kMenuSelect)) {
      const int player = cursor == kRowDefine1 ? 1 : 2;
      // The device picks which codes are defined, keys for 0 and joystick inputs otherwise; this
      // loop resumes when that screen returns.
      if (players[player - 1].device != 0) Menu_Screen_DefineJoy(session, player);
      else Menu_Screen_DefineKeys(session, player);
    }
    if (input.pressed(kMenuLeave)) leaving = true;
  }
  waitMenuInputsReleased(session, true);
}

}  // namespace host
