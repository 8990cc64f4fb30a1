// Fuzz entry for the high-score file reader: the input is a whole "QUELMA.HST"; every row
// read must be terminated, finite and of a known difficulty.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "game/hiscore_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  bool whole = false;
  const HiScoreRows rows = readHiScoreFile(data, size, &whole);
  if (whole && size < kHiScoreFileSize) std::abort();
  for (const _HiScore& r : rows) {
    if (std::memchr(r.Beach, 0, sizeof r.Beach) == nullptr ||
        std::memchr(r.Initials, 0, sizeof r.Initials) == nullptr || !std::isfinite(r.Score) ||
        r.Difficulty < 0 || r.Difficulty > 2)
      std::abort();
  }
  const std::vector<uint8_t> written = writeHiScoreFile(rows);
  if (written.size() != kHiScoreFileSize) std::abort();
  // What was read whole is written back byte for byte as far as the layout goes.
  bool again = false;
  (void)readHiScoreFile(written.data(), written.size(), &again);
  if (whole && !again) std::abort();
  return 0;
}
