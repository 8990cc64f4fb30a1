// Fuzz entry for the arcade placement lists (k%d.arcade, a%d.arcade, p%d.arcade): the input
// is a whole list, read through the host's line reader as the game reads it (past the end
// of the file the reader answers empty lines for ever), its numbers taken as the game takes
// them. Every record names a known obstacle and the list ends.
#include <cstdlib>
#include <string>
#include <vector>

#include "game/arcade_list.h"
#include "tests/fuzz/fuzz_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> lines = fuzz::readerLines(data, size);
  size_t next = 0;
  size_t reads = 0;
  int records = 0;
  const ArcadeListEnd end = readArcadeList(
      [&]() -> const char* {
        ++reads;
        return next < lines.size() ? lines[next++].c_str() : "";
      },
      [&](int prototype, const char* delay, const char* y, const char* z) {
        bool known = false;
        for (const ArcadeKeyword& k : kArcadeKeywords) known = known || k.prototype == prototype;
        if (!known) std::abort();
        (void)std::strtol(delay, nullptr, 10);
        (void)std::strtod(y, nullptr);
        (void)std::strtod(z, nullptr);
        ++records;
      });
  // Each line is read once, and the end of the file shows within its run of empty lines.
  if (reads > lines.size() + kBlankLinesAtEnd + 4) std::abort();
  if (end == ArcadeListEnd::EndLine && records * 4 > static_cast<int>(lines.size())) std::abort();
  return 0;
}
