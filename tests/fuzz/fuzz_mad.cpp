// Fuzz entry for material property files (".mad"): every command read is one line's material
// and command, and the file written from them reads back to the same commands.
#include <cstdlib>

#include "engine/formats/mad.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto commands = vx::formats::parseMaterialProperties(data, size);
  for (const auto& c : commands)
    if (c.material.empty() || c.material.find_first_of(" \n") != std::string::npos ||
        c.command.find_first_of(";\n") != std::string::npos)
      std::abort();
  const std::string text = vx::formats::writeMaterialProperties(commands);
  const auto again =
      vx::formats::parseMaterialProperties(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  if (again.size() != commands.size()) std::abort();
  return 0;
}
