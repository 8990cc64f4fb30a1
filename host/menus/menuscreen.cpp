// The settings screens' shared loop steps and layout (see menuscreen.h).
#include "host/menus/menuscreen.h"

#include <algorithm>

#include "platform/plat/vk.h"

namespace host {
namespace {

// Engine fonts as loaded at start-up.
constexpr int kFontTitle = 5, kFontText = 6, kFontShadow = 4, kFontSymbols = 7;
constexpr int kTextMax = 49;
constexpr int kVolumeMax = 10;

// Button numbers count from 0, so player 1's second button leaves and the first selects.
bool leaveHeld(MenuPorts& p) { return p.keyDown(vk::Escape) || p.joyFire(1, 1); }
bool selectHeld(MenuPorts& p) { return p.keyDown(vk::Return) || p.joyFire(1, 0); }

}  // namespace

std::string menuText(MenuPorts& ports, const char* key) {
  std::string text = ports.stringValue(key);
  if (text.size() > size_t(kTextMax)) text.resize(kTextMax);
  return text;
}

// Compares this frame's state with the last one: an input held for three frames reads as pressed,
// then not, then not. A new object has nothing held, so an input already down at its first read
// counts as a press.
void MenuInput::read(MenuPorts& p) {
  const bool now[kMenuKeys] = {
      p.keyDown(vk::Up) || p.joyUp(1),
      p.keyDown(vk::Down) || p.joyDown(1),
      p.keyDown(vk::Left) || p.joyLeft(1),
      p.keyDown(vk::Right) || p.joyRight(1),
      selectHeld(p),
      p.keyDown(vk::Escape) || (!escapeOnly_ && p.joyFire(1, 1)),
  };
  for (int k = 0; k < kMenuKeys; ++k) {
    pressed_[k] = now[k] && !held_[k];
    held_[k] = now[k];
  }
}

bool nextMenuFrame(MenuSession& session) {
  // Once the end is noted, no more sleeping or message handling happens, so nested screens unwind
  // without delay and the quit request below is made once per session.
  if (session.runEnding) return false;
  MenuPorts& p = session.ports;
  p.waitFrame();
  if (!p.pumpMessages() || (p.keyDown(vk::Menu) && p.keyDown(vk::F4))) {
    session.runEnding = true;
    p.requestQuit();
    return false;
  }
  return true;
}

void waitMenuInputsReleased(MenuSession& session, bool alsoSelect) {
  MenuPorts& p = session.ports;
  // The return on a failed step matters: with the run ending, a key still held down would
  // otherwise keep this loop spinning.
  while (leaveHeld(p) || (alsoSelect && selectHeld(p)))
    if (!nextMenuFrame(session)) return;
}

void clearMenuScreen(MenuPorts& ports) {
  for (int i = 0; i < 6; ++i) {
    ports.clearBlack();
    ports.flip();
  }
}

int widestLabel(MenuPorts& ports, const std::vector<std::string>& labels) {
  int widest = 0;
  for (const std::string& label : labels) widest = std::max(widest, ports.textWidth(label.c_str(), kFontText));
  return widest;
}

// Every label starts at x = 400 - w, and the shadow copies sit 2 to the right and 2 below. The
// engine's object list is emptied first, so only this frame's texts are drawn.
void drawMenu(MenuPorts& p, const std::string& title, const std::vector<MenuRow>& rows,
              int cursor, int w, const MenuLook& look) {
  const float s = look.scale;
  p.drawBackground();
  p.clearObjects();
  p.addText(kFontTitle, 10, 10, s, title.c_str());
  for (size_t i = 0; i < rows.size(); ++i) {
    const MenuRow& row = rows[i];
    const int y = 100 + 30 * int(i);
    p.addText(kFontShadow, 402 - w, y + 2, s, row.label.c_str());
    p.addText(kFontText, 400 - w, y, s, row.label.c_str());
    // An empty bar still shows one "+"; a negative volume means the row has no bar and falls
    // through to its text value.
    if (row.volume == 0) {
      p.addText(kFontSymbols, 410, y, s, "+");
    } else if (row.volume > 0) {
      for (int g = 0; g < std::min(row.volume, kVolumeMax); ++g) {
        // Each step has its own glyph, from character 33 up: volume 3 draws characters 33, 34 and
        // 35 at x = 410, 424 and 438.
        const char glyph[2] = {char(33 + g), '\0'};
        p.addText(kFontSymbols, 410 + 14 * g, y, s, glyph);
      }
    } else if (!row.value.empty()) {
      p.addText(kFontShadow, 412, y + 2, s, row.value.c_str());
      p.addText(kFontText, 410, y, s, row.value.c_str());
    }
  }
  if (!rows.empty()) p.addText(kFontSymbols, 380 - w, 100 + 30 * cursor, s, look.cursor);
  p.drawObjects();
  p.flip();
}

int moveMenuCursor(const MenuInput& input, int cursor, int rows) {
  if (rows <= 0) return 0;
  // Adding rows - 1 instead of subtracting 1 keeps the remainder from going negative: with 6 rows,
  // up from 0 gives 5 % 6 = 5.
  if (input.pressed(kMenuUp)) cursor = (cursor + rows - 1) % rows;
  if (input.pressed(kMenuDown)) cursor = (cursor + 1) % rows;
  return cursor;
}

}  // namespace host
