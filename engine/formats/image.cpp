// Image decoding and PNG encoding. The stb implementations here are static, so a tool that
// links this library may still compile its own copy.
#include "engine/formats/image.h"

#include <algorithm>
#include <cstdlib>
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
// The decoder copies zero bytes to or from a null pointer in places (the first of several
// empty IDAT chunks), which memcpy does not allow; its copies go through this instead.
static void* stbCopy(void* to, const void* from, size_t n) {
  return n ? std::memcpy(to, from, n) : to;
}
#define memcpy stbCopy
#include <stb/stb_image.h>
#undef memcpy
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace vx::formats {

namespace {

uint32_t le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

// A BMP's pixels are stored as they are (no compression is read): a file shorter than the
// rows its header announces is cut short. Checked before decoding, which would otherwise
// make and fill an image of the announced size from a header alone.
bool bmpHoldsItsRows(const uint8_t* data, size_t size) {
  if (size < 30) return false;
  const uint32_t headerSize = le32(data + 14);
  uint64_t w = 0, h = 0, bits = 0;
  if (headerSize == 12) {  // the oldest header: 16-bit sizes
    w = le16(data + 18), h = le16(data + 20), bits = le16(data + 24);
  } else {
    w = uint64_t(std::abs(int64_t(int32_t(le32(data + 18)))));
    h = uint64_t(std::abs(int64_t(int32_t(le32(data + 22)))));
    bits = le16(data + 28);
  }
  const uint64_t rowBytes = (w * bits + 31) / 32 * 4;
  const uint64_t start = std::max<uint64_t>(le32(data + 10), 14 + uint64_t(headerSize));
  return start <= size && h <= (size - start) / std::max<uint64_t>(rowBytes, 1);
}

uint32_t be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]; }

// Every PNG chunk up to the end chunk lies inside the file: the decoder would otherwise
// reserve what a chunk's length announces before finding the bytes are not there.
bool pngChunksFit(const uint8_t* data, size_t size) {
  size_t at = 8;
  while (size - at >= 8) {
    const uint32_t length = be32(data + at);
    if (length > size - at - 8) return false;
    if (std::memcmp(data + at + 4, "IEND", 4) == 0) return true;
    if (size - at - 8 - length < 4) return false;  // the chunk's CRC
    at += 12 + size_t(length);
  }
  return true;
}

}  // namespace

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
  if (bmp && !bmpHoldsItsRows(data, size)) {
    error = "BMP cut short of the rows its header gives";
    return false;
  }
  if (png && !pngChunksFit(data, size)) {
    error = "PNG chunk runs past the end of the file";
    return false;
  }
  int w = 0, h = 0, comps = 0;
  stbi_uc* pixels = stbi_load_from_memory(data, int(size), &w, &h, &comps, 4);
  if (!pixels) {
    error = std::string("unreadable image: ") + stbi_failure_reason();
    return false;
  }
  if (w <= 0 || h <= 0) {  // the BMP decoder takes a height of 0
    stbi_image_free(pixels);
    error = "image without pixels";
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
