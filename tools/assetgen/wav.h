// Sounds in memory and as WAV files: 16-bit PCM, mono, the rate the game plays its clips at.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace assetgen {

inline constexpr int kSoundRate = 22050;

struct Pcm {
  int rate = kSoundRate;
  std::vector<int16_t> samples;  // mono
  double seconds() const { return rate > 0 ? static_cast<double>(samples.size()) / rate : 0.0; }
};

// Floating-point samples in [-1, 1] to 16-bit, clipped.
Pcm toPcm(const std::vector<float>& wave, int rate = kSoundRate);

// A canonical 44-byte-header RIFF WAVE file.
std::vector<uint8_t> encodeWav(const Pcm& pcm);

// Reads a RIFF WAVE file of 8- or 16-bit PCM, mono or stereo (stereo is mixed down),
// skipping chunks it does not know. A data size past the end of the file (as programs that
// write to a pipe leave it) is cut to what is there. Nothing, with the reason in `why`, for
// anything else.
std::optional<Pcm> decodeWav(std::span<const uint8_t> bytes, std::string* why = nullptr);

}  // namespace assetgen
