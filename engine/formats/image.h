// Images by content (PNG, BMP) to RGBA pixels, and RGBA pixels to PNG.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vx::formats {

struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // rows top to bottom, 4 bytes a pixel
};

// Decodes PNG or BMP (recognised by their first bytes); false with `error` otherwise.
bool decodeImage(const uint8_t* data, size_t size, Image& out, std::string& error);

// The PNG bytes of an RGBA image (rows top to bottom).
std::vector<uint8_t> encodePng(const Image& image);

}  // namespace vx::formats
