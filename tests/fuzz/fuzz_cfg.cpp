// Fuzz entry for vorlix.cfg: the input read with every count of fire buttons; the detail
// level and the volumes stay in their ranges, and what is read, written out and read again
// must give the same text, which holds the whole layout.
#include <cstdlib>

#include "host/config/vorlixcfg.h"
#include "tests/fuzz/fuzz_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> lines = fuzz::readerLines(data, size);
  for (int fire = 0; fire <= 8; ++fire) {
    host::CfgValues values;
    host::parseCfg(lines, fire, values);
    if (values.DetailLevel > host::kMaxDetail || values.SFXVolume > host::kMaxVolume ||
        values.MusicVolume < 0 || values.MusicVolume > host::kMaxVolume)
      std::abort();
    (void)host::isWholeCfg(lines, fire);
    const std::string text = host::formatCfg(values, fire);
    host::CfgValues again;
    host::parseCfg(fuzz::readerLines(reinterpret_cast<const uint8_t*>(text.data()),
                                     text.size()),
                   fire, again);
    if (host::formatCfg(again, fire) != text) std::abort();
    if (!host::isWholeCfg(fuzz::readerLines(reinterpret_cast<const uint8_t*>(text.data()),
                                            text.size()),
                          fire))
      std::abort();
  }
  return 0;
}
