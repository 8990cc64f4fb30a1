// Reads the header of a WAV file (RIFF, integer PCM): layout and length of its samples.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace vx::sound {

struct WavInfo {
  int channels = 0;         // 1 or 2
  int sampleRate = 0;       // samples a second
  int bitsPerSample = 0;    // 8 or 16
  size_t dataOffset = 0;    // where the samples start in the file
  size_t dataBytes = 0;     // whole frames only
  uint64_t frames = 0;      // samples per channel

  // The clip's length in milliseconds, rounded up so that a clip never ends early.
  uint32_t durationMs() const {
    return sampleRate ? uint32_t((frames * 1000 + uint64_t(sampleRate) - 1) / uint64_t(sampleRate)) : 0;
  }
};

struct ParsedWav {
  bool ok = false;
  std::string error;
  WavInfo info;
};

// Pure: bytes in, the clip's layout or a refusal out.
ParsedWav parseWav(std::span<const uint8_t> bytes);

}  // namespace vx::sound
