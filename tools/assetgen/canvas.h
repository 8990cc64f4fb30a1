// A picture being painted: RGBA pixels with the few operations every generated image is
// made of (gradients, noise, stripes, discs, rectangles, polygons, text).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

class Typeface;

struct Color {
  uint8_t r = 0, g = 0, b = 0, a = 255;
};

Color mix(Color a, Color b, double t);

class Canvas {
 public:
  Canvas(int width, int height, Color fill = {0, 0, 0, 255});

  int width() const { return w_; }
  int height() const { return h_; }
  const std::vector<uint8_t>& rgba() const { return px_; }
  Color at(int x, int y) const;

  // Paints `c` over the pixel with coverage `cover` (0..1), "source over".
  void blend(int x, int y, Color c, double cover = 1.0);
  // Sets a pixel, alpha included.
  void set(int x, int y, Color c);

  void verticalGradient(Color top, Color bottom);
  void radialGradient(double cx, double cy, double radius, Color inner, Color outer);
  // Brightens and darkens every pixel by up to `amount` (0..1) of value noise with cells of
  // `cell` pixels; `seed` picks the pattern.
  void noise(uint64_t seed, double amount, int cell);
  // Bands of `width` pixels at `angle` radians, every other one painted with `c`.
  void stripes(double angle, double width, Color c);
  void rect(int x, int y, int w, int h, Color c);
  void frame(int x, int y, int w, int h, int thickness, Color c);
  // A filled disc with an anti-aliased edge; `soft` pixels of fall-off (0 for a hard edge).
  void disc(double cx, double cy, double r, Color c, double soft = 1.0);
  void ring(double cx, double cy, double r, double thickness, Color c);
  // A filled polygon (even-odd rule), points as x, y pairs.
  void polygon(const std::vector<double>& xy, Color c);
  // Text with its baseline at y; align 0 left of x, 1 centred on x, 2 right of x.
  void text(const Typeface& face, const std::string& s, double x, double y, double pixelHeight,
            Color c, int align = 0);

 private:
  int w_, h_;
  std::vector<uint8_t> px_;
};

// A TrueType font read from a file, for drawing text into canvases.
class Typeface {
 public:
  Typeface() = default;
  // The reader points into the font bytes; a move keeps them where they are, a copy would not.
  Typeface(const Typeface&) = delete;
  Typeface& operator=(const Typeface&) = delete;
  Typeface(Typeface&&) = default;
  Typeface& operator=(Typeface&&) = default;
  // Empty when the file cannot be read or is not a font.
  static bool load(const std::string& path, Typeface& out, std::string* why);
  const std::vector<uint8_t>& bytes() const { return ttf_; }
  // Width of `s` in pixels at `pixelHeight`.
  double measure(const std::string& s, double pixelHeight) const;
  // Calls paint(x, y, coverage) for every covered pixel of `s` with its baseline at (x, y).
  template <typename Paint>
  void raster(const std::string& s, double x, double y, double pixelHeight, Paint&& paint) const;

 private:
  struct Bitmap {
    int w = 0, h = 0, x0 = 0, y0 = 0;
    std::vector<uint8_t> cover;
  };
  Bitmap glyph(int code, double pixelHeight) const;
  double advance(int code, int next, double pixelHeight) const;
  std::vector<uint8_t> ttf_;
  std::vector<uint8_t> info_;  // the font reader's state, opaque here
};

template <typename Paint>
void Typeface::raster(const std::string& s, double x, double y, double pixelHeight,
                      Paint&& paint) const {
  double pen = x;
  for (size_t i = 0; i < s.size(); ++i) {
    const int code = static_cast<uint8_t>(s[i]);
    const int next = i + 1 < s.size() ? static_cast<uint8_t>(s[i + 1]) : 0;
    const Bitmap g = glyph(code, pixelHeight);
    const int ox = static_cast<int>(pen + 0.5) + g.x0, oy = static_cast<int>(y + 0.5) + g.y0;
    for (int gy = 0; gy < g.h; ++gy)
      for (int gx = 0; gx < g.w; ++gx)
        if (const uint8_t c = g.cover[static_cast<size_t>(gy * g.w + gx)])
          paint(ox + gx, oy + gy, c / 255.0);
    pen += advance(code, next, pixelHeight);
  }
}

}  // namespace assetgen
