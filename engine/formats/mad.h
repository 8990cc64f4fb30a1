// Material property files (".mad"): lines "material command;".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vx::formats {

struct MaterialCommand {
  std::string material;
  std::string command;
};

// Every well-formed line up to a "*" line; malformed lines are skipped, as the game's own
// "-MATCMD-" blocks skip them.
std::vector<MaterialCommand> parseMaterialProperties(const uint8_t* data, size_t size);

std::string writeMaterialProperties(const std::vector<MaterialCommand>& commands);

}  // namespace vx::formats
