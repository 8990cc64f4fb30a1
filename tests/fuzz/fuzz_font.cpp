// Fuzz entry for font metrics ("<font>.fnt"): metrics are refused or hold an atlas name, a
// positive unit and glyph rectangles whose corners the engine can add up.
#include <cstdlib>

#include "engine/formats/font.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vx::formats::FontMetrics m;
  std::string error;
  if (!vx::formats::parseFontMetrics(data, size, m, error)) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (m.atlas.empty() || !(m.unit > 0)) std::abort();
  for (const auto& g : m.glyphs) {
    if (!g.present) continue;
    if (g.x < 0 || g.y < 0 || g.w < 0 || g.h < 0) std::abort();
    if (int64_t(g.x) + g.w > 65536 || int64_t(g.y) + g.h > 65536) std::abort();
  }
  return 0;
}
