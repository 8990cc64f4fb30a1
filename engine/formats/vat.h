// Vertex animations (".vat"): per-frame mesh positions for named nodes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vx::formats {

struct VatTrack {
  std::string node;              // the node whose mesh this moves
  uint32_t vertexCount = 0;
  std::vector<float> positions;  // frames x vertexCount x 3, mesh-local
};

struct VertexAnimation {
  uint32_t frameCount = 1;
  std::vector<VatTrack> tracks;
};

std::vector<uint8_t> writeVertexAnimation(const VertexAnimation& vat);

// False with `error` set when the bytes are not a whole vertex animation.
bool parseVertexAnimation(const uint8_t* data, size_t size, VertexAnimation& out,
                          std::string& error);

}  // namespace vx::formats
