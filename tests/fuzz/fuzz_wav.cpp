// Fuzz entry for sounds (WAV): a clip is refused or its samples lie inside the file in whole
// frames of a layout the mixer plays.
#include <cstdlib>

#include "engine/sound/wav_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const vx::sound::ParsedWav wav = vx::sound::parseWav({data, size});
  if (!wav.ok) {
    if (wav.error.empty()) std::abort();
    return 0;
  }
  const vx::sound::WavInfo& w = wav.info;
  if (w.channels < 1 || w.channels > 2 || (w.bitsPerSample != 8 && w.bitsPerSample != 16))
    std::abort();
  if (w.dataOffset > size || w.dataBytes > size - w.dataOffset) std::abort();
  if (w.dataBytes != w.frames * w.channels * (w.bitsPerSample / 8)) std::abort();
  (void)w.durationMs();
  return 0;
}
