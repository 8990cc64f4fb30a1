// Fuzz entry for the INI reader: the input is a whole vorlix98.INI.
#include <cstdlib>

#include "host/config/ini.h"
#include "tests/fuzz/fuzz_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzz::text(data, size);
  for (const std::string& line : host::iniLines(text))
    if (line.size() > 254) std::abort();  // pieces of at most 253 and a line feed
  host::IniSettings settings;
  host::parseIni(text, settings);
  return 0;
}
