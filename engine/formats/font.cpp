// Font metrics text and the TrueType atlas builder.
#include "engine/formats/font.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace vx::formats {

namespace {
// Bounds what the parser accepts; buildFontAtlas stops at 4096. With x 65000, a width of 536
// passes and 537 is refused.
constexpr int kMaxAtlasSide = 65536;
}  // namespace

// The header goes first because parseFontMetrics refuses anything else there. Names are read back
// as one word, so an atlas name must hold no space or '#'.
std::string writeFontMetrics(const FontMetrics& font) {
  std::ostringstream out;
  out << "vxfont 1\n";
  out << "atlas " << font.atlas << "\n";
  out << "unit " << font.unit << "\n";
  out << "height " << font.height << "\n";
  for (int c = 0; c < 256; ++c) {
    const Glyph& g = font.glyphs[c];
    // A glyph left out here reads back with its defaults, so its advance is 0 and it adds nothing
    // to a text's width.
    if (!g.present) continue;
    out << "glyph " << c << ' ' << g.x << ' ' << g.y << ' ' << g.w << ' ' << g.h << ' '
        << g.xoff << ' ' << g.yoff << ' ' << g.advance << "\n";
  }
  return out.str();
}

bool parseFontMetrics(const uint8_t* data, size_t size, FontMetrics& out, std::string& error) {
  // Clears what an earlier parse left. After a failure the result may be partly filled.
  out = FontMetrics{};
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::string line;
  bool header = false;
  while (std::getline(in, line)) {
    // Cut before splitting into words, so a line holding only a comment has no key and is skipped,
    // even ahead of the header.
    if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    std::string key;
    if (!(words >> key)) continue;
    if (!header) {
      int version = 0;
      if (key != "vxfont" || !(words >> version) || version != 1) {
        error = "not font metrics";
        return false;
      }
      header = true;
    } else if (key == "atlas") {
      words >> out.atlas;
    } else if (key == "unit") {
      // advanceWidth divides by the unit, so zero must not get through.
      if (!(words >> out.unit) || !(out.unit > 0)) {
        error = "font unit must be positive";
        return false;
      }
    } else if (key == "height") {
      words >> out.height;
    } else if (key == "glyph") {
      int code = -1;
      Glyph g;
      // The rectangle lies in an atlas of at most 65536 pixels a side, so its corners add up.
      if (!(words >> code >> g.x >> g.y >> g.w >> g.h >> g.xoff >> g.yoff >> g.advance) ||
          code < 0 || code > 255 || g.x < 0 || g.y < 0 || g.w < 0 || g.h < 0 ||
          g.x > kMaxAtlasSide - g.w || g.y > kMaxAtlasSide - g.h) {
        error = "bad glyph line: " + line;
        return false;
      }
      g.present = true;
      // Stored only once the whole line has passed; a repeated code replaces the earlier glyph.
      out.glyphs[code] = g;
    }
  }
  if (!header) {
    error = "not font metrics";
    return false;
  }
  if (out.atlas.empty()) {
    error = "font metrics name no atlas";
    return false;
  }
  return true;
}

bool buildFontAtlas(const std::vector<uint8_t>& ttf, float pixelHeight, float unit,
                    const std::vector<int>& codes, const std::string& atlasName,
                    FontMetrics& metrics, Image& atlas, int pad) {
  metrics = FontMetrics{};
  if (pad < 0) return false;
  stbtt_fontinfo info;
  // The font info keeps pointing into the ttf bytes, so they must stay unchanged until the last
  // glyph is drawn.
  if (ttf.empty() || !stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0)))
    return false;
  float scale = stbtt_ScaleForPixelHeight(&info, pixelHeight);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  metrics.atlas = atlasName;
  metrics.unit = unit;
  // For example, 32 pixels at 2 pixels a unit give a height of 16.
  metrics.height = pixelHeight / unit;

  // Shelf packing into a square atlas that grows until everything fits.
  for (int side = 128; side <= 4096; side *= 2) {
    atlas.width = atlas.height = side;
    atlas.rgba.assign(size_t(side) * side * 4, 0);
    // Colour is white even where alpha is 0, so filtering at a glyph's edge does not blend in
    // black.
    for (size_t i = 0; i < atlas.rgba.size(); i += 4) atlas.rgba[i] = atlas.rgba[i + 1] =
        atlas.rgba[i + 2] = 255;
    int penX = pad, penY = pad, shelf = 0;
    bool fits = true;
    for (int code : codes) {
      if (code < 0 || code > 255) continue;
      int x0, y0, x1, y1, advance, bearing;
      stbtt_GetCodepointBitmapBox(&info, code, scale, scale, &x0, &y0, &x1, &y1);
      stbtt_GetCodepointHMetrics(&info, code, &advance, &bearing);
      int w = x1 - x0, h = y1 - y0;
      // Starts a new shelf below the tallest glyph of this one. With side 128 and pad 1, a glyph 8
      // wide fits at 119 but wraps at 120.
      if (penX + w + pad > side) penX = pad, penY += shelf + pad, shelf = 0;
      if (penY + h + pad > side) {
        fits = false;
        // Leaves the glyph loop only; the next side clears the atlas and places everything again.
        break;
      }
      // An empty box, such as a space's, still gets a one-byte buffer; it draws nothing but keeps
      // its advance.
      std::vector<uint8_t> coverage(size_t(std::max(w, 1)) * std::max(h, 1));
      if (w > 0 && h > 0)
        stbtt_MakeCodepointBitmap(&info, coverage.data(), w, h, w, scale, scale, code);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          atlas.rgba[(size_t(penY + y) * side + penX + x) * 4 + 3] = coverage[size_t(y) * w + x];
      Glyph& g = metrics.glyphs[code];
      g.present = true;
      g.x = penX, g.y = penY, g.w = w, g.h = h;
      g.xoff = float(x0);
      // The box is measured from the baseline, negative upwards; adding the ascent counts from the
      // cell top. An ascent of 24 and a y0 of -18 give 6.
      g.yoff = std::round(ascent * scale) + float(y0);
      // Rounds to quarter pixels: 7.3 becomes 7.25.
      g.advance = std::round(advance * scale * 4) / 4;
      penX += w + pad;
      shelf = std::max(shelf, h);
    }
    if (fits) return true;
  }
  return false;
}

}  // namespace vx::formats
