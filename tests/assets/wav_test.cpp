// WAV encoding and decoding: what the generator writes is what the game's loader reads, and
// broken files are refused rather than read as noise.
#include <gtest/gtest.h>

#include <cstring>

#include "tools/assetgen/wav.h"

using namespace assetgen;

namespace {

std::vector<uint8_t> bytesOf(std::initializer_list<const char*> parts, std::vector<uint8_t> tail = {}) {
  std::vector<uint8_t> out;
  for (const char* p : parts)
    for (size_t i = 0; i < std::strlen(p); ++i) out.push_back(static_cast<uint8_t>(p[i]));
  for (uint8_t t : tail) out.push_back(t);
  return out;
}

// A hand-made header: format tag, channels, rate, bits, then a data chunk claiming `claim`
// bytes and holding `data`.
std::vector<uint8_t> handMade(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits,
                              uint32_t claim, std::vector<uint8_t> data) {
  std::vector<uint8_t> b;
  auto p16 = [&](uint32_t v) { b.push_back(v & 0xFF); b.push_back((v >> 8) & 0xFF); };
  auto p32 = [&](uint32_t v) { p16(v & 0xFFFF); p16(v >> 16); };
  auto tag4 = [&](const char* t) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(t[i]));
  };
  tag4("RIFF"); p32(0); tag4("WAVE");
  tag4("LIST"); p32(3); for (uint8_t c : {'a', 'b', 'c', '\0'}) b.push_back(c);  // odd chunk, padded
  tag4("fmt "); p32(16); p16(tag); p16(channels); p32(rate);
  p32(rate * channels * bits / 8); p16(channels * bits / 8); p16(bits);
  tag4("data"); p32(claim);
  for (uint8_t d : data) b.push_back(d);
  return b;
}

}  // namespace

TEST(Wav, WrittenSamplesReadBackExactly) {
  Pcm pcm;
  pcm.samples = {0, 1, -1, 32767, -32768, 1234, -4321};
  const std::vector<uint8_t> file = encodeWav(pcm);
  ASSERT_EQ(file.size(), 44u + 2 * pcm.samples.size());
  std::string why;
  const auto back = decodeWav(file, &why);
  ASSERT_TRUE(back) << why;
  EXPECT_EQ(back->rate, kSoundRate);
  EXPECT_EQ(back->samples, pcm.samples);
}

TEST(Wav, FloatSamplesAreClippedNotWrapped) {
  const Pcm pcm = toPcm({2.0f, -2.0f, 0.5f});
  EXPECT_EQ(pcm.samples, (std::vector<int16_t>{32767, -32767, 16384}));
}

TEST(Wav, ReadsOtherLayoutsItMayBeGiven) {
  // Stereo 16-bit is mixed down; 8-bit is unsigned around 128; a size past the end of the
  // file (as a program writing to a pipe leaves it) is cut to what is there.
  const auto stereo = decodeWav(handMade(1, 2, 22050, 16, 8, {0x10, 0, 0x30, 0, 0xF0, 0xFF, 0x10, 0}));
  ASSERT_TRUE(stereo);
  EXPECT_EQ(stereo->samples, (std::vector<int16_t>{0x20, 0}));
  const auto eight = decodeWav(handMade(1, 1, 11025, 8, 2, {128, 255}));
  ASSERT_TRUE(eight);
  EXPECT_EQ(eight->rate, 11025);
  EXPECT_EQ(eight->samples, (std::vector<int16_t>{0, 127 * 256}));
  const auto cut = decodeWav(handMade(1, 1, 22050, 16, 0x7FFFFFFF, {1, 0, 2, 0, 3}));
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->samples, (std::vector<int16_t>{1, 2}));
}

TEST(Wav, RefusesWhatIsNotPlainPcm) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {
      {"empty", {}},
      {"not RIFF", bytesOf({"RIFX\0\0\0\0WAVE"})},
      {"float samples", handMade(3, 1, 22050, 16, 2, {0, 0})},
      {"24-bit", handMade(1, 1, 22050, 24, 3, {0, 0, 0})},
      {"six channels", handMade(1, 6, 22050, 16, 12, std::vector<uint8_t>(12))},
      {"rate zero", handMade(1, 1, 0, 16, 2, {0, 0})},
      {"no data", bytesOf({"RIFF\4\0\0\0WAVE"})},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_FALSE(decodeWav(c.bytes, &why)) << c.what;
    EXPECT_FALSE(why.empty()) << c.what;
  }
}
