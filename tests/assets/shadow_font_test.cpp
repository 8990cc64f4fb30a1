// The generated text shadow (basefontc) against the text font it is drawn under (basefont):
// the same layout, and for every letter a dark halo round the letter where the text lands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/formats/font.h"
#include "engine/formats/image.h"

namespace {

using vx::formats::FontMetrics;
using vx::formats::Glyph;
using vx::formats::Image;

struct LoadedFont {
  FontMetrics metrics;
  Image atlas;
  int alpha(int x, int y) const { return atlas.rgba[(static_cast<size_t>(y) * atlas.width + x) * 4 + 3]; }
  const uint8_t* rgb(int x, int y) const { return &atlas.rgba[(static_cast<size_t>(y) * atlas.width + x) * 4]; }
};

LoadedFont load(const std::string& font) {
  auto read = [](const std::string& name) {
    std::ifstream in(std::filesystem::path(ASSETS_STAGE) / name, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  LoadedFont f;
  std::string error;
  const std::vector<uint8_t> fnt = read(font + ".fnt");
  EXPECT_TRUE(vx::formats::parseFontMetrics(fnt.data(), fnt.size(), f.metrics, error)) << font << ": " << error;
  const std::vector<uint8_t> png = read(f.metrics.atlas);
  EXPECT_TRUE(vx::formats::decodeImage(png.data(), png.size(), f.atlas, error)) << font << ": " << error;
  return f;
}

class ShadowFont : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    text_ = new LoadedFont(load("basefont"));
    shadow_ = new LoadedFont(load("basefontc"));
  }
  static void TearDownTestSuite() {
    delete text_;
    delete shadow_;
  }
  static LoadedFont* text_;
  static LoadedFont* shadow_;
};
LoadedFont* ShadowFont::text_ = nullptr;
LoadedFont* ShadowFont::shadow_ = nullptr;

// The status and menu texts draw the shadow two layout units down and right of the text at
// scale 1; the font's unit is two atlas pixels.
constexpr int kDrop = 4;
// How far past a letter's edge the shadow stays fully dark and how far it may reach, in atlas
// pixels: 7 and 14 layout units at scale 1.
constexpr int kSolid = 14, kReach = 28;

// The layout the game measures (advances, line height, which codes exist) is the text font's.
TEST_F(ShadowFont, LaysTextOutAsTheTextFont) {
  const FontMetrics &t = text_->metrics, &s = shadow_->metrics;
  EXPECT_EQ(s.unit, t.unit);
  EXPECT_EQ(s.height, t.height);
  for (int c = 0; c < 256; ++c) {
    EXPECT_EQ(s.glyphs[c].present, t.glyphs[c].present) << "code " << c;
    EXPECT_EQ(s.glyphs[c].advance, t.glyphs[c].advance) << "code " << c;
  }
}

// Each glyph's rectangle lies in the atlas, apart from every other (the atlas is sampled with
// filtering, so touching rectangles would bleed into each other), clear at its border (the
// halo fades out inside it instead of being cut off) and black wherever it darkens.
TEST_F(ShadowFont, GlyphsLieApartAndFadeOutInsideTheirRectangles) {
  const LoadedFont& s = *shadow_;
  std::vector<std::pair<int, const Glyph*>> drawn;
  for (int c = 0; c < 256; ++c)
    if (s.metrics.glyphs[c].present && s.metrics.glyphs[c].w > 0) drawn.emplace_back(c, &s.metrics.glyphs[c]);
  ASSERT_GE(drawn.size(), 94u);
  for (const auto& [c, g] : drawn) {
    ASSERT_LE(g->x + g->w, s.atlas.width) << "code " << c;
    ASSERT_LE(g->y + g->h, s.atlas.height) << "code " << c;
    int edgeDark = 0, coloured = 0;
    for (int y = g->y; y < g->y + g->h; ++y)
      for (int x = g->x; x < g->x + g->w; ++x) {
        const bool edge = x == g->x || y == g->y || x == g->x + g->w - 1 || y == g->y + g->h - 1;
        edgeDark += edge && s.alpha(x, y) > 0;
        const uint8_t* p = s.rgb(x, y);
        coloured += s.alpha(x, y) > 0 && (p[0] | p[1] | p[2]) != 0;
      }
    EXPECT_EQ(edgeDark, 0) << "code " << c << ": the halo is cut off at its rectangle";
    EXPECT_EQ(coloured, 0) << "code " << c << ": a shadow pixel that is not black";
    for (const auto& [d, h] : drawn) {
      if (d <= c) continue;
      const bool apart = g->x + g->w < h->x || h->x + h->w < g->x || g->y + g->h < h->y || h->y + h->h < g->y;
      EXPECT_TRUE(apart) << "codes " << c << " and " << d << " touch in the atlas";
    }
  }
}

// Every letter, placed where the game draws it and its shadow at the drop, lies in a halo
// that is fully dark out to kSolid past its ink on every side and reaches as far on the left
// as on the right and above as below: round the letter, not shifted off it.
TEST_F(ShadowFont, EveryLetterSitsInTheMiddleOfADarkHalo) {
  const LoadedFont &t = *text_, &s = *shadow_;
  for (int c = 33; c < 127; ++c) {
    const Glyph& tg = t.metrics.glyphs[c];
    const Glyph& sg = s.metrics.glyphs[c];
    ASSERT_TRUE(tg.present && sg.present) << "code " << c;
    // Pen-relative atlas pixels: the text's ink outline, and the shadow's darkness there.
    const int tx = static_cast<int>(std::lround(tg.xoff)), ty = static_cast<int>(std::lround(tg.yoff));
    const int sx = static_cast<int>(std::lround(sg.xoff)) + kDrop;
    const int sy = static_cast<int>(std::lround(sg.yoff)) + kDrop;
    auto ink = [&](int x, int y) {  // pen-relative
      const int gx = x - tx, gy = y - ty;
      return gx >= 0 && gy >= 0 && gx < tg.w && gy < tg.h && t.alpha(tg.x + gx, tg.y + gy) >= 128;
    };
    auto dark = [&](int x, int y) {  // pen-relative
      const int gx = x - sx, gy = y - sy;
      return gx >= 0 && gy >= 0 && gx < sg.w && gy < sg.h ? s.alpha(sg.x + gx, sg.y + gy) : 0;
    };
    std::vector<std::pair<int, int>> outline;
    int ix0 = 1 << 20, iy0 = 1 << 20, ix1 = -(1 << 20), iy1 = -(1 << 20);
    for (int y = ty; y < ty + tg.h; ++y)
      for (int x = tx; x < tx + tg.w; ++x) {
        if (!ink(x, y)) continue;
        ix0 = std::min(ix0, x), iy0 = std::min(iy0, y), ix1 = std::max(ix1, x), iy1 = std::max(iy1, y);
        if (!ink(x - 1, y) || !ink(x + 1, y) || !ink(x, y - 1) || !ink(x, y + 1)) outline.emplace_back(x, y);
      }
    ASSERT_FALSE(outline.empty()) << "code " << c << " has no ink";
    int light = 0;
    for (const auto& [x, y] : outline)
      for (int dy = -kSolid; dy <= kSolid; ++dy)
        for (int dx = -kSolid; dx <= kSolid; ++dx)
          if (dx * dx + dy * dy <= kSolid * kSolid && dark(x + dx, y + dy) < 250) ++light;
    EXPECT_EQ(light, 0) << "code " << c << ": the halo is not fully dark " << kSolid << " pixels round the letter";
    // How far the halo's darkness reaches past the ink's box on each side.
    int hx0 = 1 << 20, hy0 = 1 << 20, hx1 = -(1 << 20), hy1 = -(1 << 20);
    for (int y = sy; y < sy + sg.h; ++y)
      for (int x = sx; x < sx + sg.w; ++x)
        if (dark(x, y) >= 128)
          hx0 = std::min(hx0, x), hy0 = std::min(hy0, y), hx1 = std::max(hx1, x), hy1 = std::max(hy1, y);
    const int left = ix0 - hx0, right = hx1 - ix1, top = iy0 - hy0, bottom = hy1 - iy1;
    EXPECT_LE(std::abs(left - right), 1) << "code " << c << ": halo " << left << " left, " << right << " right";
    EXPECT_LE(std::abs(top - bottom), 1) << "code " << c << ": halo " << top << " above, " << bottom << " below";
    EXPECT_LE(std::max({left, right, top, bottom}), kReach) << "code " << c << ": the halo spreads too far";
  }
}

}  // namespace
