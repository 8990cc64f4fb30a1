// Fuzz entry for the bank reader: the input is a whole bank; every member it lists is
// extracted, and a fixed name is searched for.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "host/files/bank.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  host::MemoryBank bank(data, size);
  // Members are capped so one input cannot ask for gigabytes of output.
  constexpr uint64_t kMaxMember = 1 << 20;
  for (const host::_HEADER& record : host::listBank(bank)) {
    if (std::optional<std::string> name = host::recordName(record)) {
      (void)host::extractMember(bank, *name, kMaxMember);
    }
  }
  (void)host::extractMember(bank, "game.val", kMaxMember);
  return 0;
}
