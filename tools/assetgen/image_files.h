// Canvases as image files: PNG for textures and atlases (the engine's writer), 24-bit BMP
// for backgrounds.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/formats/image.h"
#include "tools/assetgen/canvas.h"

namespace assetgen {

vx::formats::Image toImage(const Canvas& canvas);
Canvas toCanvas(const vx::formats::Image& image);

std::vector<uint8_t> encodePng(const Canvas& canvas);
// 24-bit, bottom-up; alpha is dropped (a background is opaque).
std::vector<uint8_t> encodeBmp(const Canvas& canvas);

}  // namespace assetgen
