// Painting operations and the TrueType text reader behind Canvas::text.
#include "tools/assetgen/canvas.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

#include "tools/assetgen/rng.h"

namespace assetgen {

// Paints into a flat RGBA buffer, four bytes a pixel in row order, and turns font outlines into
// coverage for the same buffer. Gradients and noise replace pixels through set, while shapes and
// text go through blend, which weighs the colour by coverage and alpha; both drop pixels outside
// the canvas, so callers may draw over the edges. Text runs from Canvas::text to Typeface::raster,
// which calls back into blend for each covered pixel. A Typeface must be loaded before it can
// measure or draw.
Color mix(Color a, Color b, double t) {
  // Callers rely on this clamp: radialGradient passes values above 1 for pixels beyond its radius
  // and gets the plain outer colour.
  t = std::clamp(t, 0.0, 1.0);
  auto m = [t](uint8_t x, uint8_t y) {
    return static_cast<uint8_t>(std::lround(x + (y - x) * t));
  };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

Canvas::Canvas(int width, int height, Color fill)
    : w_(width), h_(height), px_(static_cast<size_t>(width) * height * 4) {
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) set(x, y, fill);
}

// Unlike set, this does no range check, so the caller must pass a pixel inside the canvas.
Color Canvas::at(int x, int y) const {
  const size_t i = (static_cast<size_t>(y) * w_ + x) * 4;
  return {px_[i], px_[i + 1], px_[i + 2], px_[i + 3]};
}

void Canvas::set(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  const size_t i = (static_cast<size_t>(y) * w_ + x) * 4;
  px_[i] = c.r;
  px_[i + 1] = c.g;
  px_[i + 2] = c.b;
  px_[i + 3] = c.a;
}

// Alpha is stored unmultiplied, so the weighted sum is divided by the resulting alpha. White at
// cover 0.5 over opaque black gives a = 0.5, oa = 1 and channels of 127.5, rounded to 128.
void Canvas::blend(int x, int y, Color c, double cover) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  const double a = std::clamp(cover, 0.0, 1.0) * c.a / 255.0;
  // Besides saving work, this keeps oa above zero; a clear colour over a clear pixel would
  // otherwise divide by zero.
  if (a <= 0) return;
  const Color d = at(x, y);
  const double da = d.a / 255.0;
  const double oa = a + da * (1 - a);
  auto ch = [&](uint8_t s, uint8_t t) {
    return static_cast<uint8_t>(std::lround((s * a + t * da * (1 - a)) / oa));
  };
  set(x, y, {ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), static_cast<uint8_t>(std::lround(oa * 255))});
}

void Canvas::verticalGradient(Color top, Color bottom) {
  for (int y = 0; y < h_; ++y) {
    // Dividing by h_ - 1 makes the last row exactly `bottom`; a canvas one row high gets `top`.
    const Color c = mix(top, bottom, h_ > 1 ? static_cast<double>(y) / (h_ - 1) : 0.0);
    for (int x = 0; x < w_; ++x) set(x, y, c);
  }
}

void Canvas::radialGradient(double cx, double cy, double radius, Color inner, Color outer) {
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x)
      set(x, y, mix(inner, outer, std::hypot(x + 0.5 - cx, y + 0.5 - cy) / radius));
}

void Canvas::noise(uint64_t seed, double amount, int cell) {
  cell = std::max(1, cell);
  // Two extra points cover the part cell at the end and its right or lower neighbour. With width
  // 10 and cell 4, x = 9 lies in cell 2 and reads points 2 and 3 of 4.
  const int gw = w_ / cell + 2, gh = h_ / cell + 2;
  std::vector<double> grid(static_cast<size_t>(gw) * gh);
  Rng rng(seed);
  for (double& g : grid) g = rng.signedUnit();
  auto lattice = [&](int gx, int gy) { return grid[static_cast<size_t>(gy) * gw + gx]; };
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      const double fx = static_cast<double>(x) / cell, fy = static_cast<double>(y) / cell;
      const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
      const double tx = fx - ix, ty = fy - iy;
      // The smoothed weights have zero slope at both ends of a cell, so the lattice lines don't
      // show as creases.
      const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
      const double v = (lattice(ix, iy) * (1 - sx) + lattice(ix + 1, iy) * sx) * (1 - sy) +
                       (lattice(ix, iy + 1) * (1 - sx) + lattice(ix + 1, iy + 1) * sx) * sy;
      Color c = at(x, y);
      auto shade = [&](uint8_t ch) {
        return static_cast<uint8_t>(std::clamp(std::lround(ch * (1.0 + amount * v)), 0L, 255L));
      };
      set(x, y, {shade(c.r), shade(c.g), shade(c.b), c.a});
    }
}

void Canvas::stripes(double angle, double width, Color c) {
  const double ca = std::cos(angle), sa = std::sin(angle);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      // The distance is measured along `angle`, so the bands run across it. At angle 0 and width
      // 4, x 0 to 3 is painted and 4 to 7 is left; floor keeps the bands even where the distance
      // is negative.
      const double d = (x * ca + y * sa) / width;
      if (static_cast<long>(std::floor(d)) % 2 == 0) blend(x, y, c);
    }
}

void Canvas::rect(int x, int y, int w, int h, Color c) {
  for (int j = std::max(0, y); j < std::min(h_, y + h); ++j)
    for (int i = std::max(0, x); i < std::min(w_, x + w); ++i) blend(i, j, c);
}

void Canvas::frame(int x, int y, int w, int h, int t, Color c) {
  rect(x, y, w, t, c);
  rect(x, y + h - t, w, t, c);
  // The sides leave out the rows already painted by the top and bottom bars, so a translucent
  // colour isn't laid twice in the corners.
  rect(x, y + t, t, h - 2 * t, c);
  rect(x + w - t, y + t, t, h - 2 * t, c);
}

void Canvas::disc(double cx, double cy, double r, Color c, double soft) {
  const double reach = r + soft + 1;
  for (int y = std::max(0, static_cast<int>(cy - reach)); y < std::min(h_, static_cast<int>(cy + reach) + 1); ++y)
    for (int x = std::max(0, static_cast<int>(cx - reach)); x < std::min(w_, static_cast<int>(cx + reach) + 1); ++x) {
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      // The fall-off is centred on the radius. With r = 10 and soft = 2, cover is 1 at distance 9,
      // 0.5 at 10 and 0 at 11.
      const double cover = soft > 0 ? std::clamp((r + soft * 0.5 - d) / soft, 0.0, 1.0) : (d <= r ? 1.0 : 0.0);
      if (cover > 0) blend(x, y, c, cover);
    }
}

void Canvas::ring(double cx, double cy, double r, double t, Color c) {
  const double reach = r + t + 1;
  for (int y = std::max(0, static_cast<int>(cy - reach)); y < std::min(h_, static_cast<int>(cy + reach) + 1); ++y)
    for (int x = std::max(0, static_cast<int>(cx - reach)); x < std::min(w_, static_cast<int>(cx + reach) + 1); ++x) {
      const double d = std::fabs(std::hypot(x + 0.5 - cx, y + 0.5 - cy) - r);
      // The band straddles r, half its thickness on each side, with one pixel of fade. For t = 2,
      // cover is 1 up to 0.5 from the circle, 0.5 at 1 and 0 at 1.5.
      const double cover = std::clamp(t * 0.5 + 0.5 - d, 0.0, 1.0);
      if (cover > 0) blend(x, y, c, cover);
    }
}

// Each row is sampled at its pixel centres: the crossings with all edges are sorted, and the spans
// between successive pairs are filled.
void Canvas::polygon(const std::vector<double>& xy, Color c) {
  const size_t n = xy.size() / 2;
  if (n < 3) return;
  for (int y = 0; y < h_; ++y) {
    const double sy = y + 0.5;
    std::vector<double> cuts;
    for (size_t i = 0; i < n; ++i) {
      const double x0 = xy[2 * i], y0 = xy[2 * i + 1];
      const double x1 = xy[2 * ((i + 1) % n)], y1 = xy[2 * ((i + 1) % n) + 1];
      // Testing both ends with the same `<=` counts a corner lying on the sample line
      // consistently, keeps the number of cuts even, and skips level edges, whose y1 - y0 would be
      // zero.
      if ((y0 <= sy) != (y1 <= sy)) cuts.push_back(x0 + (sy - y0) / (y1 - y0) * (x1 - x0));
    }
    std::sort(cuts.begin(), cuts.end());
    // A pixel belongs to a span if its centre is at or after the left cut and before the right
    // one. Cuts at 2.0 and 5.0 paint pixels 2, 3 and 4, so spans that share a cut don't overlap.
    for (size_t k = 0; k + 1 < cuts.size(); k += 2)
      for (int x = std::max(0, static_cast<int>(std::ceil(cuts[k] - 0.5)));
           x < std::min(w_, static_cast<int>(std::ceil(cuts[k + 1] - 0.5))); ++x)
        blend(x, y, c);
  }
}

void Canvas::text(const Typeface& face, const std::string& s, double x, double y,
                  double pixelHeight, Color c, int align) {
  if (align) x -= face.measure(s, pixelHeight) * (align == 1 ? 0.5 : 1.0);
  face.raster(s, x, y, pixelHeight, [&](int px, int py, double cover) { blend(px, py, c, cover); });
}

// --- Typeface ------------------------------------------------------------------------------

bool Typeface::load(const std::string& path, Typeface& out, std::string* why) {
  std::ifstream in(path, std::ios::binary);
  // The bytes must be in their final place before stbtt_InitFont, because the reader state keeps a
  // pointer to them.
  out.ttf_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  out.info_.assign(sizeof(stbtt_fontinfo), 0);
  auto* info = reinterpret_cast<stbtt_fontinfo*>(out.info_.data());
  // The empty test comes first so that the font calls never read from an empty buffer.
  if (out.ttf_.empty() || !stbtt_InitFont(info, out.ttf_.data(), stbtt_GetFontOffsetForIndex(out.ttf_.data(), 0))) {
    if (why) *why = "cannot read the font " + path;
    return false;
  }
  return true;
}

Typeface::Bitmap Typeface::glyph(int code, double pixelHeight) const {
  const auto* info = reinterpret_cast<const stbtt_fontinfo*>(info_.data());
  const float scale = stbtt_ScaleForPixelHeight(info, static_cast<float>(pixelHeight));
  Bitmap b;
  int x0, y0, x1, y1;
  // The box is relative to the pen position on the baseline with y pointing down, so y0 is
  // negative for a glyph that rises above it; raster adds x0 and y0 to place the bitmap.
  stbtt_GetCodepointBitmapBox(info, code, scale, scale, &x0, &y0, &x1, &y1);
  b.w = std::max(0, x1 - x0);
  b.h = std::max(0, y1 - y0);
  b.x0 = x0;
  b.y0 = y0;
  b.cover.assign(static_cast<size_t>(b.w) * b.h, 0);
  // A space has no outline and returns an empty bitmap; raster paints nothing but still moves the
  // pen by its advance.
  if (b.w > 0 && b.h > 0)
    stbtt_MakeCodepointBitmap(info, b.cover.data(), b.w, b.h, b.w, scale, scale, code);
  return b;
}

double Typeface::advance(int code, int next, double pixelHeight) const {
  const auto* info = reinterpret_cast<const stbtt_fontinfo*>(info_.data());
  const float scale = stbtt_ScaleForPixelHeight(info, static_cast<float>(pixelHeight));
  int adv = 0, lsb = 0;
  stbtt_GetCodepointHMetrics(info, code, &adv, &lsb);
  // A `next` of 0 marks the last character, which has no pair to kern with.
  const int kern = next ? stbtt_GetCodepointKernAdvance(info, code, next) : 0;
  return (adv + kern) * scale;
}

double Typeface::measure(const std::string& s, double pixelHeight) const {
  double w = 0;
  // Each byte is one character code, and the cast keeps bytes above 127 from turning negative. The
  // sum uses the same advances as raster, so aligned text ends where it was measured.
  for (size_t i = 0; i < s.size(); ++i)
    w += advance(static_cast<uint8_t>(s[i]), i + 1 < s.size() ? static_cast<uint8_t>(s[i + 1]) : 0, pixelHeight);
  return w;
}

}  // namespace assetgen
