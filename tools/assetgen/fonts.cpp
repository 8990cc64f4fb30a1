// The game's four fonts, each a metrics file "<font>.fnt" and its atlas "<font>.png": text
// (basefont), its shadow (basefontc, the same glyphs in a wide dark halo, so that the text it
// sits under reads on bright ground), titles (basefontd) and the symbols (basefontb: cursors, buttons,
// arrows, volume steps and statistic bars drawn here, letters from the text font).
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/formats/font.h"
#include "tools/assetgen/assets.h"
#include "tools/assetgen/image_files.h"

namespace assetgen {

namespace {

using vx::formats::FontMetrics;
using vx::formats::Glyph;

// Atlas pixels per layout unit: the layout is the 640 by 480 screen, the atlas twice as fine.
constexpr float kUnit = 2.0f;
constexpr float kTextPixels = 48.0f;   // 24 layout units a line
constexpr float kTitlePixels = 64.0f;  // 32 layout units a line

std::vector<int> printable() {
  std::vector<int> codes;
  for (int c = 32; c < 127; ++c) codes.push_back(c);
  return codes;
}

struct Font {
  FontMetrics metrics;
  Canvas atlas{1, 1};
};

Font fromTrueType(const Typeface& face, float pixels, const std::vector<int>& codes,
                  const std::string& atlasName, int pad = 1) {
  Font f;
  vx::formats::Image image;
  if (!vx::formats::buildFontAtlas(face.bytes(), pixels, kUnit, codes, atlasName, f.metrics, image, pad))
    throw std::runtime_error("the font atlas builder cannot read the font");
  f.atlas = toCanvas(image);
  return f;
}

Asset metricsFile(const std::string& font, std::function<Font(const Sources&)> make) {
  return {font + ".fnt", [=](const Sources& s) {
            const std::string text = vx::formats::writeFontMetrics(make(s).metrics);
            return Bytes(text.begin(), text.end());
          }};
}
Asset atlasFile(const std::string& font, std::function<Font(const Sources&)> make) {
  return {font + ".png", [=](const Sources& s) { return encodePng(make(s).atlas); }};
}

Font textFont(const Sources& s, const std::string& atlas, int pad = 1) {
  return fromTrueType(s.sans, kTextPixels, printable(), atlas, pad);
}

// The shadow's halo round each letter, in atlas pixels: fully dark out to kHaloSolid from the
// letter's edge, fading out by kHaloReach. The texts over the ride lie on a lit sky and green
// hills; red and yellow ink reads on them only over a nearly black ground, and the halo must
// still hold that at the smallest scale the status texts use (0.7).
constexpr int kHaloSolid = 18;  // 9 layout units at scale 1
constexpr int kHaloReach = 21;
// The shadow is drawn two layout units down and right of its text (at scale 1); its glyphs sit
// that much up and left, so the halo lies round the letters.
constexpr float kShadowDrop = 2 * kUnit;

// The halo of one glyph of `atlas`, row by row in a rectangle `reach` wider than the glyph's on
// each side: the darkness of each pixel by its distance to the nearest pixel at least half
// covered, and never less than the glyph's own coverage there.
std::vector<uint8_t> halo(const Canvas& atlas, const Glyph& g, int solid, int reach) {
  const int w = g.w + 2 * reach, h = g.h + 2 * reach;
  std::vector<uint8_t> out(static_cast<size_t>(w) * h, 0);
  auto cover = [&](int x, int y) {  // glyph coordinates; nothing outside the glyph
    return x < 0 || y < 0 || x >= g.w || y >= g.h ? 0 : atlas.at(g.x + x, g.y + y).a;
  };
  // Only the covered pixels on the letter's outline can be nearest to a pixel outside it.
  std::vector<std::pair<int, int>> edge;
  for (int y = 0; y < g.h; ++y)
    for (int x = 0; x < g.w; ++x)
      if (cover(x, y) >= 128 && (cover(x - 1, y) < 128 || cover(x + 1, y) < 128 ||
                                 cover(x, y - 1) < 128 || cover(x, y + 1) < 128))
        edge.emplace_back(x, y);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int gx = x - reach, gy = y - reach;
      double a = cover(gx, gy) / 255.0;
      if (a < 1) {
        int best = reach * reach * 4 + 1;
        for (const auto& [ex, ey] : edge)
          best = std::min(best, (ex - gx) * (ex - gx) + (ey - gy) * (ey - gy));
        const double d = std::sqrt(best);
        const double t = std::clamp((reach - d) / std::max(1, reach - solid), 0.0, 1.0);
        a = std::max(a, t * t * (3 - 2 * t));  // smooth fall-off from solid to nothing
      }
      out[static_cast<size_t>(y) * w + x] = static_cast<uint8_t>(std::lround(a * 255));
    }
  return out;
}

// The shadow: the text font's glyphs, each wrapped in a dark halo, in black: the shadow darkens
// what lies under it by its colour where it covers, so a white glyph would leave the picture as
// it was. Advances and the line height are the text font's own, so a shadow drawn under a text
// lays out as it does; each glyph rectangle is wider by the halo's reach and placed so that the
// halo centres on the letter drawn over it.
Font shadowFont(const Sources& s) {
  const int solid = kHaloSolid, reach = kHaloReach;
  // Rectangles twice the reach apart (and from the edges), so each grows by it without touching.
  const Font text = textFont(s, "basefontc.png", 2 * reach + 2);
  Font f;
  f.metrics = text.metrics;
  f.atlas = Canvas(text.atlas.width(), text.atlas.height(), {0, 0, 0, 0});
  for (Glyph& g : f.metrics.glyphs) {
    if (!g.present || g.w <= 0 || g.h <= 0) continue;
    const std::vector<uint8_t> dark = halo(text.atlas, g, solid, reach);
    g.x -= reach, g.y -= reach, g.w += 2 * reach, g.h += 2 * reach;
    for (int y = 0; y < g.h; ++y)
      for (int x = 0; x < g.w; ++x)
        f.atlas.set(g.x + x, g.y + y, {0, 0, 0, dark[static_cast<size_t>(y) * g.w + x]});
    g.xoff -= reach + kShadowDrop;
    g.yoff -= reach + kShadowDrop;
  }
  return f;
}

Font titleFont(const Sources& s) {
  return fromTrueType(s.bold, kTitlePixels, printable(), "basefontd.png");
}

// --- the symbols ---------------------------------------------------------------------------

constexpr int kCell = 48;  // symbol cells are one text line high and as wide

// A white canvas, transparent where nothing is drawn, for one symbol.
Canvas cell() { return Canvas(kCell, kCell, {255, 255, 255, 0}); }
const Color kInk{255, 255, 255, 255};

// Takes away the coverage of `text` from a drawn shape, so the digit shows as a hole.
void cutText(Canvas& c, const Typeface& face, const std::string& text, double px) {
  const double x = (kCell - face.measure(text, px)) / 2;
  face.raster(text, x, kCell / 2.0 + px * 0.36, px, [&](int gx, int gy, double cover) {
    if (gx < 0 || gy < 0 || gx >= kCell || gy >= kCell) return;
    Color p = c.at(gx, gy);
    p.a = static_cast<uint8_t>(std::lround(p.a * (1 - cover)));
    c.set(gx, gy, p);
  });
}

struct Symbol {
  int code;
  Canvas picture;
  float advance;  // atlas pixels
};

std::vector<Symbol> symbols(const Sources& s) {
  std::vector<Symbol> out;
  const double m = kCell / 2.0;
  // Volume steps 1..10 ('!'..'*'): bars that grow from the baseline, drawn 14 layout units
  // apart; the statistic rows repeat one of them, so each is also a bar segment.
  for (int i = 0; i < 10; ++i) {
    Canvas c = cell();
    const int h = 14 + 3 * i;
    c.rect(4, 40 - h, 20, h, kInk);
    out.push_back({33 + i, c, 26});
  }
  {  // '+': volume 0, an empty step.
    Canvas c = cell();
    c.frame(4, 26, 20, 14, 2, kInk);
    out.push_back({'+', c, 26});
  }
  {  // '.': the menu cursor, pointing right at its row.
    Canvas c = cell();
    c.polygon({8, 8, 40, m, 8, 40}, kInk);
    out.push_back({'.', c, kCell});
  }
  {  // 'C': the key-definition cursor, an open pointer.
    Canvas c = cell();
    c.polygon({6, 6, 42, m, 6, 42, 6, 33, 26, m, 6, 15}, kInk);
    out.push_back({'C', c, kCell});
  }
  // 'H' button 0 and 'G' button 1: round buttons with their number cut out, counted from 1
  // as the controls screens and the README name them (FIRE 1 and FIRE 2).
  for (const auto& [code, label] : {std::pair{'H', "1"}, std::pair{'G', "2"}}) {
    Canvas c = cell();
    c.disc(m, m, 21, kInk, 1.5);
    cutText(c, s.bold, label, 30);
    out.push_back({code, c, kCell});
  }
  // 'I' up, 'J' down, 'K' and 'L' the two directions: solid arrow heads.
  const std::vector<std::pair<int, std::vector<double>>> arrows = {
      {'I', {m, 6, 42, 40, 6, 40}}, {'J', {6, 8, 42, 8, m, 42}},
      {'K', {40, 6, 40, 42, 6, m}}, {'L', {8, 6, 8, 42, 42, m}}};
  for (const auto& [code, points] : arrows) {
    Canvas c = cell();
    c.polygon(points, kInk);
    out.push_back({code, c, kCell});
  }
  return out;
}

// The symbol font: the text font's letters in the top of the atlas, the drawn symbols in a
// row below, replacing the letters of the same codes.
Font symbolFont(const Sources& s) {
  std::vector<Symbol> drawn = symbols(s);
  std::vector<int> codes;
  for (int c : printable()) {
    bool isSymbol = false;
    for (const Symbol& d : drawn) isSymbol |= d.code == c;
    if (!isSymbol) codes.push_back(c);
  }
  Font letters = fromTrueType(s.sans, kTextPixels, codes, "basefontb.png");
  const int perRow = std::max(1, letters.atlas.width() / kCell);
  const int rows = (static_cast<int>(drawn.size()) + perRow - 1) / perRow;
  Font f;
  f.metrics = letters.metrics;
  f.atlas = Canvas(letters.atlas.width(), letters.atlas.height() + rows * kCell, {255, 255, 255, 0});
  for (int y = 0; y < letters.atlas.height(); ++y)
    for (int x = 0; x < letters.atlas.width(); ++x) f.atlas.set(x, y, letters.atlas.at(x, y));
  for (size_t i = 0; i < drawn.size(); ++i) {
    const int ox = static_cast<int>(i % perRow) * kCell;
    const int oy = letters.atlas.height() + static_cast<int>(i / perRow) * kCell;
    for (int y = 0; y < kCell; ++y)
      for (int x = 0; x < kCell; ++x) f.atlas.set(ox + x, oy + y, drawn[i].picture.at(x, y));
    Glyph& g = f.metrics.glyphs[drawn[i].code];
    g = Glyph{true, ox, oy, kCell, kCell, 0.0f, 0.0f, drawn[i].advance};
  }
  return f;
}

}  // namespace

void addFonts(std::vector<Asset>& out) {
  auto text = [](const Sources& s) { return textFont(s, "basefont.png"); };
  const std::vector<std::pair<std::string, std::function<Font(const Sources&)>>> fonts = {
      {"basefont", text}, {"basefontc", shadowFont}, {"basefontd", titleFont}, {"basefontb", symbolFont}};
  for (const auto& [name, make] : fonts) {
    out.push_back(metricsFile(name, make));
    out.push_back(atlasFile(name, make));
  }
}

}  // namespace assetgen
