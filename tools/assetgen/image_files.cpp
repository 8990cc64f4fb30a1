// Image encoders: PNG by the engine's format library, BMP by stb_image_write.
#include "tools/assetgen/image_files.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace assetgen {

namespace {

// The encoder may hand over a file in several pieces, so each call adds its bytes after those
// already in the vector that `context` points to.
void append(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  const auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

vx::formats::Image toImage(const Canvas& c) {
  vx::formats::Image image;
  image.width = c.width();
  image.height = c.height();
  image.rgba = c.rgba();
  return image;
}

Canvas toCanvas(const vx::formats::Image& image) {
  Canvas c(image.width, image.height, {0, 0, 0, 0});
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      // Rows follow one another, four bytes a pixel: in an image 10 wide, pixel (3, 2) starts at
      // byte (2 * 10 + 3) * 4 = 92. `rgba` must hold width * height * 4 bytes, as nothing here
      // checks it.
      const size_t i = (static_cast<size_t>(y) * image.width + x) * 4;
      c.set(x, y, {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2], image.rgba[i + 3]});
    }
  return c;
}

std::vector<uint8_t> encodePng(const Canvas& c) { return vx::formats::encodePng(toImage(c)); }

std::vector<uint8_t> encodeBmp(const Canvas& c) {
  std::vector<uint8_t> rgb;
  rgb.reserve(static_cast<size_t>(c.width()) * c.height() * 3);
  for (size_t i = 0; i < c.rgba().size(); i += 4)
    for (size_t k = 0; k < 3; ++k) rgb.push_back(c.rgba()[i + k]);
  std::vector<uint8_t> out;
  // stb takes R, G, B order and does the format's row flip and byte swap itself, so the pixels go
  // in as they stand.
  stbi_write_bmp_to_func(append, &out, c.width(), c.height(), 3, rgb.data());
  return out;
}

}  // namespace assetgen
