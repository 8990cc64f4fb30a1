// Fuzz entry for vertex animations (".vat"): a file is refused or read into tracks that hold
// exactly their frames of vertices, with a frame count an int holds.
#include <cstdlib>
#include <limits>

#include "engine/formats/vat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vx::formats::VertexAnimation v;
  std::string error;
  if (!vx::formats::parseVertexAnimation(data, size, v, error)) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (v.frameCount == 0 || v.frameCount > uint32_t(std::numeric_limits<int>::max())) std::abort();
  for (const auto& t : v.tracks)
    if (t.positions.size() != uint64_t(v.frameCount) * t.vertexCount * 3) std::abort();
  // What is read writes back to the same bytes, up to the end of the last track.
  const std::vector<uint8_t> again = vx::formats::writeVertexAnimation(v);
  if (again.size() > size || !std::equal(again.begin(), again.end(), data)) std::abort();
  return 0;
}
