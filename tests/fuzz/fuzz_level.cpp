// Fuzz entry for the level files: the input read as a ".lev" settings file and as a
// ".sol" scene list.
#include <cmath>
#include <cstdlib>
#include <variant>

#include "host/level/levfile.h"
#include "host/level/solfile.h"
#include "tests/fuzz/fuzz_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> lines = fuzz::readerLines(data, size);
  const host::LevPlan plan = host::parseLevFile(lines);
  for (const host::LevAction& action : plan.actions) {
    if (const auto* m = std::get_if<host::LevMaterialCommand>(&action))
      if (m->material.size() > host::kLevMaterialNameMax) std::abort();
  }
  (void)host::checkSolFile(lines, "fuzz.sol");
  return 0;
}
