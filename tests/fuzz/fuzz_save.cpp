// Fuzz entry for the saved progress save.val: every counter read stays in its range, and
// the text written for them reads back to the same counters.
#include <cstdlib>

#include "menuhost/save_data.h"
#include "tests/fuzz/fuzz_lines.h"

namespace {
bool inRange(const menuhost::Unlocks& u) {
  return u.Difficulties >= 1 && u.Difficulties <= 3 && u.Riders >= 1 && u.Riders <= 11 &&
         u.Boards >= 1 && u.Boards <= 10 && u.Beaches >= 1 && u.Beaches <= 8;
}
bool same(const menuhost::Unlocks& a, const menuhost::Unlocks& b) {
  return a.Difficulties == b.Difficulties && a.Riders == b.Riders && a.Boards == b.Boards &&
         a.Beaches == b.Beaches;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const menuhost::Unlocks u = menuhost::parseSaveData(fuzz::text(data, size));
  if (!inRange(u)) std::abort();
  if (!same(menuhost::parseSaveData(menuhost::formatSaveData(u)), u)) std::abort();
  (void)menuhost::isWholeSaveData(fuzz::text(data, size));
  if (!menuhost::isWholeSaveData(menuhost::formatSaveData(u))) std::abort();
  return 0;
}
