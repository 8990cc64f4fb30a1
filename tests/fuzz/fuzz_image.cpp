// Fuzz entry for images (PNG and BMP by content): an image is refused or decoded to exactly
// its width times height RGBA pixels.
#include <cstdlib>

#include "engine/formats/image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vx::formats::Image image;
  std::string error;
  if (!vx::formats::decodeImage(data, size, image, error)) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != size_t(image.width) * image.height * 4)
    std::abort();
  return 0;
}
