// Fuzz entry for the language text table text.val: every slot stays a terminated text of
// at most 63 characters.
#include <cstdlib>
#include <cstring>
#include <memory>

#include "menuhost/language_text.h"
#include "tests/fuzz/fuzz_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto table =
      std::make_unique<menuhost::LanguageText>(menuhost::parseLanguageText(fuzz::text(data, size)));
  const auto* slots = reinterpret_cast<const menuhost::TextSlot*>(table.get());
  const size_t count = sizeof(menuhost::LanguageText) / sizeof(menuhost::TextSlot);
  for (size_t i = 0; i < count; ++i)
    if (std::memchr(slots[i], '\0', sizeof(menuhost::TextSlot)) == nullptr) std::abort();
  return 0;
}
