// Fuzz entry for the high-score file reader: the input is a whole "QUELMA.HST"; every row
// read must be terminated, finite and of a known difficulty.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "game/hiscore_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const HiScoreRows rows = readHiScoreFile(data, size);
  for (const _HiScore& r : rows) {
    if (std::memchr(r.Beach, 0, sizeof r.Beach) == nullptr ||
        std::memchr(r.Initials, 0, sizeof r.Initials) == nullptr || !std::isfinite(r.Score) ||
        r.Difficulty < 0 || r.Difficulty > 2)
      std::abort();
  }
  if (writeHiScoreFile(rows).size() != kHiScoreFileSize) std::abort();
  return 0;
}
