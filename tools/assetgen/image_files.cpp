// Image encoders, by stb_image_write.
#include "tools/assetgen/image_files.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace assetgen {

namespace {

void append(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  const auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::vector<uint8_t> encodePng(const Canvas& c) {
  std::vector<uint8_t> out;
  stbi_write_png_to_func(append, &out, c.width(), c.height(), 4, c.rgba().data(), c.width() * 4);
  return out;
}

std::vector<uint8_t> encodeBmp(const Canvas& c) {
  std::vector<uint8_t> rgb;
  rgb.reserve(static_cast<size_t>(c.width()) * c.height() * 3);
  for (size_t i = 0; i < c.rgba().size(); i += 4)
    rgb.insert(rgb.end(), c.rgba().begin() + static_cast<long>(i), c.rgba().begin() + static_cast<long>(i) + 3);
  std::vector<uint8_t> out;
  stbi_write_bmp_to_func(append, &out, c.width(), c.height(), 3, rgb.data());
  return out;
}

}  // namespace assetgen
