// The WAV reader: walks the RIFF chunks, checks the format chunk, finds the samples.
#include "engine/sound/wav_format.h"

#include <cstring>

namespace vx::sound {

namespace {

// Finds the samples of a WAV file in one pass over its chunks, without copying them. A format
// chunk must come before the data chunk, because the frame size is needed to measure the samples;
// chunks of other kinds are skipped. The first data chunk ends the walk with success, and each
// refusal carries its reason as text.
uint32_t le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

ParsedWav refuse(std::string why) {
  ParsedWav r;
  r.error = std::move(why);
  return r;
}

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;

}  // namespace

ParsedWav parseWav(std::span<const uint8_t> bytes) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return refuse("not a WAV file (no RIFF WAVE header)");

  WavInfo info;
  bool haveFormat = false;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const uint8_t* chunk = bytes.data() + at;
    uint32_t size = le32(chunk + 4);
    size_t body = at + 8;
    // Cannot underflow, as the loop condition leaves at least the 8 header bytes.
    size_t available = bytes.size() - body;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16 || available < 16) return refuse("format chunk too short");
      const uint8_t* f = bytes.data() + body;
      uint16_t tag = le16(f);
      if (tag == kFormatExtensible) {
        // The sub-format's first two bytes name the real format.
        if (size < 40 || available < 40) return refuse("extensible format chunk too short");
        tag = le16(f + 24);
      }
      if (tag != kFormatPcm) return refuse("not integer PCM (format " + std::to_string(tag) + ")");
      info.channels = le16(f + 2);
      // A rate of 2^31 or more turns negative here and fails the range check below.
      info.sampleRate = int(le32(f + 4));
      uint16_t blockAlign = le16(f + 12);
      info.bitsPerSample = le16(f + 14);
      if (info.channels != 1 && info.channels != 2) return refuse("1 or 2 channels only");
      if (info.bitsPerSample != 8 && info.bitsPerSample != 16) return refuse("8 or 16 bits only");
      if (info.sampleRate < 8000 || info.sampleRate > 96000)
        return refuse("sample rate out of range");
      // One frame in bytes: stereo at 16 bits needs 2 * 16 / 8 = 4.
      if (blockAlign != info.channels * info.bitsPerSample / 8) return refuse("bad block align");
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat) return refuse("data before the format chunk");
      size_t frameBytes = size_t(info.channels) * info.bitsPerSample / 8;
      size_t dataBytes = size < available ? size : available;  // a cut file plays what it has
      // Rounds down to whole frames: 10 bytes of 4-byte frames give 2 frames and 8 data bytes. The
      // format checks keep frameBytes above zero.
      info.frames = dataBytes / frameBytes;
      info.dataBytes = size_t(info.frames) * frameBytes;
      info.dataOffset = body;
      ParsedWav r;
      r.ok = true;
      r.info = info;
      return r;
    }
    // Chunks are padded to an even size.
    uint64_t next = uint64_t(body) + size + (size & 1);
    // The sum is 64 bits wide, so a huge chunk size cannot wrap round and send the walk backwards.
    if (next > bytes.size()) break;
    at = size_t(next);
  }
  return refuse(haveFormat ? "no data chunk" : "no format chunk");
}

}  // namespace vx::sound
