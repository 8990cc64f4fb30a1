// What both list screens share: press edges, font set-up and shadowed text.
#include "tallyreel/press_edges.h"

#include <cstring>

#include "enginebind/vxunit.h"
#include "tallyreel/list_state.h"

namespace tallyreel {

// One PrevControls serves both screens, so an input still held when the screen changes gives no
// new edge in the next one. Held for three calls, a field reads 1, 0, 0.
void TakePressEdges(ListControls& controls) {
  int32_t raw[8], edges[8];
  std::memcpy(raw, &controls, sizeof raw);
  int32_t* prev = state().PrevControls;
  for (int i = 0; i < 7; ++i) edges[i] = (raw[i] != 0 && prev[i] == 0) ? 1 : 0;
  edges[7] = raw[7];
  // The raw values are kept, not the edges: remembered edges would make a held input fire again on
  // every second call.
  std::memcpy(prev, raw, sizeof raw);
  std::memcpy(&controls, edges, sizeof edges);
}

void PrepareFonts(int mainFont, int shadowFont, int titleFont) {
  vxCall(VX_SetMatProperty, vxCall(VX_GetFontMat, mainFont), "blend 1");
  vxCall(VX_SetMatProperty, vxCall(VX_GetFontMat, shadowFont), "blend 2");
  vxCall(VX_SetMatProperty, vxCall(VX_GetFontMat, titleFont), "masked 1");
}

void DrawShadowed(int mainFont, int shadowFont, int x, int y, const char* text) {
  vxCall(VX_AddText, shadowFont, x + 2, y + 2, 1.0f, text);
  vxCall(VX_AddText, mainFont, x, y, 1.0f, text);
}

void ColourFont(int font, float r, float g, float b) {
  vxCall(VX_SetMatColor, vxCall(VX_GetFontMat, font), r, g, b);
}

void DrawTitle(int titleFont, const char* title) {
  if (title == nullptr) return;
  // The measured width centres the title on x 320; a width of 100 starts it at 270.
  int width = vxCall(VX_TextLenFont, title, titleFont);
  vxCall(VX_AddText, titleFont, 320 - width / 2, 18, 1.0f, title);
}

}  // namespace tallyreel
