// The two control definition screens: one key, or one joystick input, per control. Row r
// defines left, right, up, down, then fire r - 4.
#include <algorithm>
#include <cstdio>

#include "host/menus/keynames.h"
#include "host/menus/screens.h"

namespace host {
namespace {

constexpr uint8_t kBeingDefined = 255;
constexpr int kJoystickDevices = 16, kJoystickButtons = 32;

struct DefineTexts {
  std::string title;
  std::vector<std::string> labels;
};

DefineTexts readTexts(MenuPorts& p, int player) {
  p.loadValueFile("language.val");
  char key[32];
  std::snprintf(key, sizeof key, "DEFINE PLAYER %d =", player);
  DefineTexts t{menuText(p, key), {}};
  // The rows must fit the screen's nine and the player's controls.
  const int rows = std::clamp(p.intValue("PADS ="), 0, kDefineRowsMax);
  for (int r = 1; r <= rows; ++r) {
    std::snprintf(key, sizeof key, "PAD_%02d =", r);
    t.labels.push_back(menuText(p, key));
  }
  p.loadValueFile("GAME.VAL");
  return t;
}

// What a definition screen asks of its kind of control.
struct DefineKind {
  const char* traceLabel;
  const char* cursor;
  bool leaveOnEscapeOnly;
  uint8_t (PlayerSetup::*codes)[kControlsPerPlayer];
};

// The key held now with the highest code, Enter never; -1 when none.
int heldKey(MenuPorts& p) {
  int found = -1;
  for (int code = 0; code <= 254; ++code)
    if (code != 13 && p.keyDown(code)) found = code;
  return found;
}

// The stick direction (0-3) or else the lowest button (4 + b) held on joystick j; -1 when
// none, or when j is no device of the joystick layer.
int heldJoystickInput(MenuPorts& p, int j) {
  p.pollJoysticks();
  if (j < 0 || j >= kJoystickDevices) return -1;
  if (p.stickLeft(j)) return 0;
  if (p.stickRight(j)) return 1;
  if (p.stickUp(j)) return 2;
  if (p.stickDown(j)) return 3;
  for (int b = 0; b < kJoystickButtons; ++b)
    if (p.stickButton(j, b)) return 4 + b;
  return -1;
}

void defineScreen(MenuSession& session, int player, const DefineKind& kind) {
  MenuPorts& p = session.ports;
  MenuTrace trace(p, kind.traceLabel);
  PlayerSetup& setup = session.settings.players[player == 1 ? 0 : 1];
  uint8_t* codes = setup.*kind.codes;
  const bool keys = kind.codes == &PlayerSetup::keys;

  const DefineTexts t = readTexts(p, player);
  const int rowCount = int(t.labels.size());
  waitMenuInputsReleased(session, true);
  clearMenuScreen(p);
  const int w = widestLabel(p, t.labels);

  MenuInput input(kind.leaveOnEscapeOnly);
  int cursor = 0;
  int defining = -1;          // the row awaiting its input
  uint8_t previousCode = 0;   // its code before, put back if the run ends meanwhile
  bool leaving = false;
  while (!leaving && nextMenuFrame(session)) {
    std::vector<MenuRow> rows;
    for (int r = 0; r < rowCount; ++r) {
      if (keys) {
        MenuTrace name(p, "VORLIX::GetKeyStr");
        GetKeyStr(codes[r]);
      } else {
        GetJoyStr(codes[r]);
      }
      rows.push_back({t.labels[r], newkeystr});
    }
    drawMenu(p, t.title, rows, cursor, w, {0.8f, kind.cursor});

    input.read(p);  // also while defining, so an input held then acts only once released
    if (defining >= 0) {
      const int code = keys ? heldKey(p) : heldJoystickInput(p, setup.device - 1);
      if (code >= 0) {
        codes[defining] = uint8_t(code);
        defining = -1;
      }
      continue;
    }
    cursor = moveMenuCursor(input, cursor, rowCount);
    if (input.pressed(kMenuSelect) && rowCount > 0) {
      defining = cursor;
      previousCode = codes[cursor];
      codes[cursor] = kBeingDefined;
    }
    if (input.pressed(kMenuLeave)) leaving = true;
  }
  if (defining >= 0) codes[defining] = previousCode;
  waitMenuInputsReleased(session, true);
}

}  // namespace

void Menu_Screen_DefineKeys(MenuSession& session, int player) {
  defineScreen(session, player,
               {"VORLIX::Menu_Screen_DefineKeys", "C", true, &PlayerSetup::keys});
}

void Menu_Screen_DefineJoy(MenuSession& session, int player) {
  defineScreen(session, player,
               {"VORLIX::Menu_Screen_DefineJoy", ".", false, &PlayerSetup::joy});
}

}  // namespace host
