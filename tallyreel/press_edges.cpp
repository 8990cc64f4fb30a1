// What both list screens share: press edges, font set-up and shadowed text.
#include "tallyreel/press_edges.h"

#include <cstring>

#include "menuhost/engine_calls.h"
#include "tallyreel/list_state.h"

namespace tallyreel {

void TakePressEdges(ListControls& controls) {
  int32_t raw[8], edges[8];
  std::memcpy(raw, &controls, sizeof raw);
  int32_t* prev = state().PrevControls;
  for (int i = 0; i < 7; ++i) edges[i] = (raw[i] != 0 && prev[i] == 0) ? 1 : 0;
  edges[7] = raw[7];
  std::memcpy(prev, raw, sizeof raw);
  std::memcpy(&controls, edges, sizeof edges);
}

void PrepareFonts(int mainFont, int shadowFont, int titleFont) {
  setMatProperty(vx(VX_GetFontMat, mainFont), "blend 1");
  setMatProperty(vx(VX_GetFontMat, shadowFont), "blend 2");
  setMatProperty(vx(VX_GetFontMat, titleFont), "masked 1");
}

void DrawShadowed(int mainFont, int shadowFont, int x, int y, const char* text) {
  addText(shadowFont, x + 2, y + 2, 1.0f, text);
  addText(mainFont, x, y, 1.0f, text);
}

void ColourFont(int font, float r, float g, float b) {
  vx(VX_SetMatColor, vx(VX_GetFontMat, font), r, g, b);
}

void DrawTitle(int titleFont, const char* title) {
  if (title == nullptr) return;
  addText(titleFont, 320 - textWidth(title, titleFont) / 2, 18, 1.0f, title);
}

}  // namespace tallyreel
