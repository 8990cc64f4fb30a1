// Canvases as image files: PNG for textures and atlases, 24-bit BMP for backgrounds.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/assetgen/canvas.h"

namespace assetgen {

std::vector<uint8_t> encodePng(const Canvas& canvas);
// 24-bit, bottom-up; alpha is dropped (a background is opaque).
std::vector<uint8_t> encodeBmp(const Canvas& canvas);

}  // namespace assetgen
