// Fuzz entry for models and skeletons (glTF binary): a file is refused or read into a model
// whose every index stays inside it and whose key times the engine can sample.
#include <cmath>
#include <cstdlib>

#include "engine/formats/model.h"

// A refusal must give a reason and leave no nodes or meshes behind; an accepted model has its
// indices, array sizes and key times checked.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vx::formats::Model m;
  std::string error;
  if (!vx::formats::parseModel(data, size, m, error)) {
    if (error.empty() || !m.nodes.empty() || !m.meshes.empty()) std::abort();
    return 0;
  }
  // A parent comes before its children, which rules out cycles; node 0 can only have -1, no
  // parent.
  for (size_t n = 0; n < m.nodes.size(); ++n)
    if (m.nodes[n].parent >= int(n) || m.nodes[n].parent < -1 ||
        m.nodes[n].mesh >= int(m.meshes.size()) || m.nodes[n].mesh < -1)
      std::abort();
  for (const auto& mesh : m.meshes)
    for (const auto& part : mesh.parts) {
      const size_t count = part.positions.size() / 3;
      if (part.positions.size() % 3 || part.material >= int(m.materials.size())) std::abort();
      // Optional arrays are empty or cover every vertex: 4 vertices need 12 normals, 8 uvs and 16
      // colors.
      if (!part.normals.empty() && part.normals.size() != count * 3) std::abort();
      if (!part.uvs.empty() && part.uvs.size() != count * 2) std::abort();
      if (!part.colors.empty() && part.colors.size() != count * 4) std::abort();
      if (part.indices.size() % 3) std::abort();
      for (uint32_t i : part.indices)
        if (i >= count) std::abort();
    }
  for (const auto& c : m.channels) {
    if (c.node < 0 || c.node >= int(m.nodes.size()) || c.times.empty()) std::abort();
    // Five keys need 20 values for a rotation, 15 otherwise.
    if (c.values.size() != c.times.size() * (c.path == vx::formats::Channel::Rotation ? 4 : 3))
      std::abort();
    // Times may repeat but not go back, and times 30 must fit a 32-bit int, about 71.5 million at
    // most.
    for (size_t i = 0; i < c.times.size(); ++i)
      if (!std::isfinite(c.times[i]) || std::fabs(c.times[i]) * 30 > 2147483647.0 ||
          (i > 0 && c.times[i] < c.times[i - 1]))
        std::abort();
  }
  return 0;
}
