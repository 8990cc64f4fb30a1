// Fuzz entry for the bank reader: the input is a whole bank; every member it lists is
// extracted, and a fixed name is searched for, with the game's own bound on member sizes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "host/files/bank.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  host::MemoryBank bank(data, size);
  const std::optional<host::BankDirectory> directory = host::BankDirectory::read(bank);
  if (!directory) return 0;
  for (const host::_HEADER& record : host::listBank(bank)) {
    if (std::optional<std::string> name = host::recordName(record)) {
      (void)directory->extract(bank, *name);
    }
  }
  (void)directory->extract(bank, "game.val");
  return 0;
}
