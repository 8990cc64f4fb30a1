// Font metrics ("<font>.fnt", text) and the atlas builder that makes them from a TrueType font.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/formats/image.h"

namespace vx::formats {

struct Glyph {
  bool present = false;
  int x = 0, y = 0, w = 0, h = 0;  // rectangle in the atlas, pixels
  float xoff = 0, yoff = 0;        // top-left relative to the pen and the cell top, pixels
  float advance = 0;               // pen movement, pixels
};

struct FontMetrics {
  std::string atlas;     // atlas image file name
  float unit = 1;        // atlas pixels per layout unit
  float height = 24;     // cell height at scale 1, layout units
  Glyph glyphs[256];
};

std::string writeFontMetrics(const FontMetrics& font);

// False with `error` set when the text is not font metrics.
bool parseFontMetrics(const uint8_t* data, size_t size, FontMetrics& out, std::string& error);

// Rasterises `codes` of a TrueType font at `pixelHeight` atlas pixels a cell into a white
// atlas with coverage in alpha; `unit` atlas pixels make one layout unit. Glyph rectangles
// lie `pad` pixels apart and from the atlas edges. False on a negative `pad` or a font
// stb_truetype cannot read.
bool buildFontAtlas(const std::vector<uint8_t>& ttf, float pixelHeight, float unit,
                    const std::vector<int>& codes, const std::string& atlasName,
                    FontMetrics& metrics, Image& atlas, int pad = 1);

}  // namespace vx::formats
