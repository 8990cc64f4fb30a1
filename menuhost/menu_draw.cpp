// Drawing the text menus in the 640 by 480 layout: rows centred at x = 320, the highlighted
// one yellow with the cursor glyph, the end-of-round title and the trick list's key glyphs.
#include <iterator>
#include <string>

#include "menuhost/api/menuhost.h"
#include "enginebind/vxunit.h"
#include "menuhost/menus.h"
#include "menuhost/module_state.h"
#include "menuhost/text_helpers.h"

namespace menuhost {

namespace {

// The two key-glyph strings of each trick-list row, in the symbol font: G and H the two
// buttons, I and J up and down, K and L the two directions (swapped between the columns).
constexpr const char* kKeyGlyphs[16][2] = {
    {"HK", "HL"},         {"HL", "HK"},         {"GL", "GK"}, {"HK", "HL"},
    {"HL", "HK"},         {"GJ", "GJ"},         {"GI", "GI"}, {"GL", "GK"},
    {"GL", "GK"},         {"GL  HK", "GK  HL"}, {"GJ  GL", "GJ  GK"}, {"GL", "GK"},
    {"GL", "GK"},         {"HL", "HK"},         {"HK", "HL"}, {"GL", "GK"},
};

void colourFont(int font, float r, float g, float b) {
  vxCall(VX_SetMatColorA, vxCall(VX_GetFontMat, font), r, g, b, 1.0f);
}

// Half the scaled width of a text, truncated as the highlight box truncates it.
int halfScaledWidth(const char* text, int font, float scale) {
  return int(float(vxCall(VX_TextLenFont, text, font)) * scale) / 2;
}

// One menu row, centred; the highlighted row in yellow with the cursor glyph beside it.
void drawRow(const char* text, bool highlighted, float scale, int y) {
  const ModuleState& s = state();
  colourFont(s.FontText, 1.0f, 1.0f, highlighted ? 0.0f : 1.0f);
  int x = 320 - halfScaledWidth(text, s.FontText, scale);
  DrawShadowText(x, y, scale, text, s.FontText, s.FontShadow);
  if (highlighted && s.DriverId == 0) {
    colourFont(s.FontSymbols, 1.0f, 1.0f, 1.0f);
    vxCall(VX_AddText, s.FontSymbols, x - 20, y + 15, 1.0f, ".");
  }
}

// The rows of a menu laid out 40 apart around y = 260 at scale 1.6.
template <class RowTextOf>
void drawSmallRows(int count, int cursor, RowTextOf rowText) {
  for (int i = 0; i < count; ++i)
    drawRow(rowText(i), i == cursor, 1.6f, 260 - (count * 40) / 2 + 40 * i);
}

// The end-of-round title: the arcade text, or who won the two-player round.
const char* finishTitle() {
  const ModuleState& s = state();
  const auto& messages = s.Text.Messages;
  if (s.GameMode == MODE_ARCADE) return messages[4];
  if (s.GameMode != MODE_2PVS) return nullptr;
  const SelectPlayer& p0 = s.Players[0];
  const SelectPlayer& p1 = s.Players[1];
  if (p0.StatusValue == 100) return messages[2];
  if (p1.StatusValue == 100) return messages[1];
  if (p0.Score > p1.Score) return messages[1];
  if (p0.Score < p1.Score) return messages[2];
  return messages[23];
}

}  // namespace

}  // namespace menuhost

using namespace menuhost;

VORLIX_EXPORT void SQ_MENU_Draw() {
  const ModuleState& s = state();
  if (s.Menu.OptionsOpen) {
    SQ_OPTIONS_Draw();
    return;
  }
  int count = s.Menu.MenuCount;
  for (int i = 0; i < count; ++i)
    drawRow(RowText(s.Text.MainMenuText, 6, i), i == s.Menu.MenuCursor, 2.0f,
            240 - (count * 48) / 2 + 48 * i);
}

VORLIX_EXPORT void SQ_OPTIONS_Draw() {
  const ModuleState& s = state();
  drawSmallRows(s.Menu.MenuCount, s.Menu.MenuCursor,
                [&](int i) { return RowText(s.Text.OptionsMenuText, 4, i); });
}

VORLIX_EXPORT void SQ_PAUSE_Draw() {
  const ModuleState& s = state();
  vxCall(VX_SetCameraZoom, 1.0f, 1.0f);
  vxCall(VX_Enable, 2);
  drawSmallRows(s.Menu.PauseCount, s.Menu.PauseCursor, PauseRowText);
}

VORLIX_EXPORT void SQ_FINISH_Draw() {
  const ModuleState& s = state();
  drawSmallRows(s.Menu.MenuCount, s.Menu.MenuCursor, FinishRowText);
  if (const char* title = finishTitle()) {
    std::string capitals = UpperCopy(title);
    colourFont(s.FontTitle, 1.0f, 1.0f, 1.0f);
    int w = vxCall(VX_TextLenFont, capitals.c_str(), s.FontTitle);
    vxCall(VX_AddText, s.FontTitle, 320 - w / 2, 60, 1.0f, capitals.c_str());
  }
}

VORLIX_EXPORT void SQ_TRICKLIST_Draw() {
  const ModuleState& s = state();
  const auto& messages = s.Text.Messages;
  constexpr int kRows = 16, kPitch = 22;
  constexpr int y0 = 240 - (kRows * kPitch) / 2;
  colourFont(s.FontSymbols, 1.0f, 1.0f, 1.0f);
  colourFont(s.FontText, 1.0f, 1.0f, 0.0f);
  const int headerX[] = {30, 380, 530};
  for (int i = 0; i < 3; ++i)
    DrawShadowText(headerX[i], y0 - kPitch, 0.7f, messages[5 + i], s.FontText, s.FontShadow);
  for (int i = 0; i < kRows; ++i) {
    int y = y0 + kPitch * i;
    colourFont(s.FontText, 1.0f, 1.0f, 1.0f);
    DrawShadowText(30, y, 0.9f, s.Text.TrickListText[i], s.FontText, s.FontShadow);
    vxCall(VX_AddText, s.FontSymbols, 400, y, 0.5f, kKeyGlyphs[i][0]);
    vxCall(VX_AddText, s.FontSymbols, 530, y, 0.5f, kKeyGlyphs[i][1]);
  }
  int footerY = y0 + kRows * kPitch + 30;
  colourFont(s.FontText, 0.0f, 1.0f, 0.0f);
  int w = vxCall(VX_TextLenFont, messages[15], s.FontText);
  int x = 320 - (24 - int(float(w) * -0.9f)) / 2;
  vxCall(VX_AddText, s.FontSymbols, x, footerY, 0.7f, "G");
  DrawShadowText(x + 40, footerY, 0.7f, messages[15], s.FontText, s.FontShadow);
}
