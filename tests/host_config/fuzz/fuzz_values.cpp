// Fuzz entry for the value-file reader: the input is a whole value file, looked up with
// the keys the game uses and with keys taken from its own lines.
#include <cstddef>
#include <cstdint>
#include <string>

#include "host/config/strpack.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  host::STRPACK pack;
  pack.LoadFromBytes(data, size);
  static const char* const kKeys[] = {"PADS =", "FIELD_OF_VISION =", "VORLIX_MENU_KEY =", "",
                                      "x"};
  for (const char* key : kKeys) (void)host::lookupValue(pack, key);
  for (int i = 0; i < pack.Count() && i < 8; ++i) {
    const std::string& line = pack.Get(i);
    (void)host::lookupValue(pack, line.substr(0, line.find('=') + 1));
  }
  return 0;
}
