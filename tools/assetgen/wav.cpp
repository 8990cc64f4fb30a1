// WAV encoding and decoding for the generator and its tests.
#include "tools/assetgen/wav.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace assetgen {

namespace {

// Turns float waves into 16-bit samples and samples into WAV bytes, and reads WAV bytes back into
// samples. Numbers are written and read byte by byte, low byte first, so the result does not
// depend on the machine's byte order. The get helpers check no bounds: decodeWav has to make sure
// the bytes are there before it calls them.
void put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}
void putTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

uint32_t get16(std::span<const uint8_t> b, size_t at) { return b[at] | (b[at + 1] << 8); }
uint32_t get32(std::span<const uint8_t> b, size_t at) {
  return get16(b, at) | (get16(b, at + 2) << 16);
}

std::optional<Pcm> refuse(std::string* why, const char* reason) {
  if (why) *why = reason;
  return std::nullopt;
}

}  // namespace

Pcm toPcm(const std::vector<float>& wave, int rate) {
  Pcm pcm;
  pcm.rate = rate;
  pcm.samples.reserve(wave.size());
  for (float s : wave) {
    // Clipping comes first because a larger value would not fit in int16_t. Full scale is 32767
    // both ways, so -1 gives -32767.
    float c = std::clamp(s, -1.0f, 1.0f);
    pcm.samples.push_back(static_cast<int16_t>(std::lround(c * 32767.0f)));
  }
  return pcm;
}

std::vector<uint8_t> encodeWav(const Pcm& pcm) {
  const uint32_t dataBytes = static_cast<uint32_t>(pcm.samples.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  putTag(out, "RIFF");
  // Counts everything after the first 8 bytes: 36 of header plus the samples. One second at 22050
  // Hz has 44100 data bytes, so 44136 goes here.
  put32(out, 36 + dataBytes);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, static_cast<uint32_t>(pcm.rate));
  put32(out, static_cast<uint32_t>(pcm.rate) * 2);
  put16(out, 2);
  put16(out, 16);
  putTag(out, "data");
  put32(out, dataBytes);
  for (int16_t s : pcm.samples) put16(out, static_cast<uint16_t>(s));
  return out;
}

std::optional<Pcm> decodeWav(std::span<const uint8_t> b, std::string* why) {
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 ||
      std::memcmp(b.data() + 8, "WAVE", 4) != 0)
    return refuse(why, "not a RIFF WAVE file");
  int channels = 0, bits = 0;
  uint32_t rate = 0;
  bool haveFormat = false;
  size_t at = 12;
  while (at + 8 <= b.size()) {
    const uint32_t size = get32(b, at + 4);
    const size_t body = at + 8;
    const size_t avail = b.size() - body;
    if (std::memcmp(b.data() + at, "fmt ", 4) == 0) {
      // Both tests are needed: size is what the chunk claims, avail is what the file holds, and
      // the fields below reach 16 bytes in.
      if (size < 16 || avail < 16) return refuse(why, "format chunk too short");
      if (get16(b, body) != 1) return refuse(why, "not PCM");
      channels = static_cast<int>(get16(b, body + 2));
      rate = get32(b, body + 4);
      bits = static_cast<int>(get16(b, body + 14));
      if (channels < 1 || channels > 2) return refuse(why, "only mono or stereo");
      if (bits != 8 && bits != 16) return refuse(why, "only 8- or 16-bit samples");
      if (rate < 1000 || rate > 192000) return refuse(why, "implausible sample rate");
      haveFormat = true;
    } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
      if (!haveFormat) return refuse(why, "data before format");
      const size_t bytes = std::min<size_t>(size, avail);
      const size_t frame = static_cast<size_t>(channels) * (bits / 8);
      // Rounds down, which drops a cut-off last frame: 7 bytes of 16-bit stereo make 1 frame.
      const size_t frames = bytes / frame;
      Pcm pcm;
      pcm.rate = static_cast<int>(rate);
      pcm.samples.reserve(frames);
      for (size_t f = 0; f < frames; ++f) {
        int sum = 0;
        for (int c = 0; c < channels; ++c) {
          const size_t p = body + f * frame + static_cast<size_t>(c) * (bits / 8);
          // 8-bit samples are unsigned around 128, so 0 becomes -32768 and 255 becomes 32512. The
          // sum is an int, so two loud channels cannot overflow before the division.
          sum += bits == 16 ? static_cast<int16_t>(get16(b, p)) : (b[p] - 128) * 256;
        }
        pcm.samples.push_back(static_cast<int16_t>(sum / channels));
      }
      return pcm;
    }
    if (size > avail) break;
    // Chunks are padded to an even length, so one of 5 bytes takes up 6.
    at = body + size + (size & 1);
  }
  return refuse(why, haveFormat ? "no data chunk" : "no format chunk");
}

}  // namespace assetgen
