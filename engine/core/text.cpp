// Fonts and texts: metrics and atlases through the file callback, widths in the 640 by 480
// layout, and text items in the queue.
#include <cmath>

#include "engine/core/core.h"
#include "platform/plat/export.h"

namespace vx {

namespace {

const Font* fontAt(int id) {
  return id >= 0 && id < kFontSlots && core().fonts[id].loaded ? &core().fonts[id] : nullptr;
}

void addText(int font, float x, float y, float sx, float sy, const char* text) {
  const Font* f = fontAt(font);
  if (!f || !text) return;
  Item& it = beginItem(VXR_TEXT, font);
  it.x = x, it.y = y, it.sx = sx, it.sy = sy;
  it.text = text;
  it.onScreen = true;
  addMaterialSnapshot(it, f->material);
}

float advanceWidth(const formats::FontMetrics& m, const char* text) {
  float w = 0;
  for (const char* p = text; *p; ++p) w += m.glyphs[uint8_t(*p)].advance;
  return w / m.unit;
}

}  // namespace

float textWidth(int font, const char* text) {
  const Font* f = fontAt(font);
  return f && text ? advanceWidth(f->metrics, text) : 0;
}

}  // namespace vx

using namespace vx;

VORLIX_EXPORT void VX_CreateFont(int id, char* name) {
  if (id < 0 || id >= kFontSlots || !name) return;
  Font f;
  f.material = findOrAddMaterial(name);
  std::string metricsName = std::string(name) + ".fnt";
  std::vector<uint8_t> bytes;
  std::string error;
  if (loadFile(metricsName.c_str(), bytes, true)) {
    if (!formats::parseFontMetrics(bytes.data(), bytes.size(), f.metrics, error)) {
      engineError("%s: %s", metricsName.c_str(), error.c_str());
    } else if (loadFile(f.metrics.atlas.c_str(), bytes, true)) {
      auto t = makeTexture(bytes.data(), bytes.size(), f.metrics.atlas.c_str());
      Material& m = core().materials[f.material];
      if (t) m.texture = t;
      m.defined = true;
      f.loaded = true;
    }
  }
  core().fonts[id] = f;
}

VORLIX_EXPORT int VX_GetFontMat(int font) {
  return font >= 0 && font < kFontSlots ? core().fonts[font].material : 0;
}

// (x, y) is the top-left in the 640 by 480 layout; the colour is the font material's now.
VORLIX_EXPORT void VX_AddText(int font, int x, int y, float scale, char* text) {
  addText(font, float(x), float(y), scale, scale, text);
}

VORLIX_EXPORT void VX_AddText2(int font, int x, int y, float sx, float sy, char* text) {
  addText(font, float(x), float(y), sx, sy, text);
}

// The advance width at scale 1, in layout units.
VORLIX_EXPORT int VX_TextLenFont(char* text, int font) {
  return int(std::lround(textWidth(font, text)));
}
