// Image decoding and PNG encoding. The stb implementations here are static, so a tool that
// links this library may still compile its own copy.
#include "engine/formats/image.h"

#include <cstring>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_BMP
#define STBI_NO_STDIO
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace vx::formats {

bool decodeImage(const uint8_t* data, size_t size, Image& out, std::string& error) {
  out = Image{};
  bool png = size >= 8 && std::memcmp(data, "\x89PNG\r\n\x1a\n", 8) == 0;
  bool bmp = size >= 2 && data[0] == 'B' && data[1] == 'M';
  if (!png && !bmp) {
    error = "not a PNG or BMP image";
    return false;
  }
  if (size > 0x7fffffff) {
    error = "image too large";
    return false;
  }
  int w = 0, h = 0, comps = 0;
  stbi_uc* pixels = stbi_load_from_memory(data, int(size), &w, &h, &comps, 4);
  if (!pixels) {
    error = std::string("unreadable image: ") + stbi_failure_reason();
    return false;
  }
  out.width = w;
  out.height = h;
  out.rgba.assign(pixels, pixels + size_t(w) * h * 4);
  stbi_image_free(pixels);
  return true;
}

std::vector<uint8_t> encodePng(const Image& image) {
  std::vector<uint8_t> out;
  stbi_write_png_to_func(
      [](void* context, void* bytes, int size) {
        auto* v = static_cast<std::vector<uint8_t>*>(context);
        v->insert(v->end(), static_cast<uint8_t*>(bytes), static_cast<uint8_t*>(bytes) + size);
      },
      &out, image.width, image.height, 4, image.rgba.data(), image.width * 4);
  return out;
}

}  // namespace vx::formats
