// Fuzz entry for the object list reader: the input is a whole objects.lst.
#include <cstdlib>

#include "host/objects.h"
#include "tests/fuzz/fuzz_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const host::ObjectList list = host::parseObjectList(fuzz::text(data, size));
  // Every entry and every refused line names a line of the input.
  const int lineCount = static_cast<int>(fuzz::readerLines(data, size).size());
  for (const host::ProtoLine& e : list.entries)
    if (e.line < 1 || e.line > lineCount) std::abort();
  for (int line : list.unreadable)
    if (line < 1 || line > lineCount) std::abort();
  return 0;
}
