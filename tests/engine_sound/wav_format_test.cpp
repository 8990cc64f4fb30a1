// The WAV reader: what it accepts, what it refuses and the clip length it measures.
#include <gtest/gtest.h>

#include "engine/sound/wav_format.h"
#include "tests/engine_sound/wav_fixture.h"

using vx::sound::parseWav;
using wavfixture::WavLayout;

// Feeds the WAV reader files built in memory and checks what it reports. Accepted layouts must
// give the right frame count, length and data size, refused ones an error that names the cause,
// and files cut at each early length must not lead it past the end. The fixture's defaults
// describe a valid 100 ms clip, so most cases change just the fields they are about.
TEST(WavFormat, AcceptedLayoutsGiveFramesAndLength) {
  struct Case {
    const char* name;
    WavLayout layout;
    // In the cut-short case the header claims 1 << 30 bytes but 4410 are there, so the reader
    // counts the 2205 real frames. In the partial case a stereo frame takes 4 bytes, so 39 bytes
    // hold 9 whole frames.
    uint64_t frames;
    uint32_t ms;
  } cases[] = {
      {"mono 16-bit", WavLayout{}, 2205, 100},
      {"stereo 16-bit", WavLayout{.channels = 2, .rate = 44100, .frames = 44100}, 44100, 1000},
      {"mono 8-bit", WavLayout{.rate = 8000, .bits = 8, .frames = 4000}, 4000, 500},
      {"length rounds up", WavLayout{.rate = 22050, .frames = 1}, 1, 1},
      {"empty clip", WavLayout{.frames = 0}, 0, 0},
      {"chunk before the format", WavLayout{.extraChunk = "LIST"}, 2205, 100},
      {"data cut short", WavLayout{.frames = 2205, .claimedData = 1 << 30}, 2205, 100},
      {"partial frame ignored", WavLayout{.channels = 2, .frames = 10, .claimedData = 39}, 9, 1},
  };
  for (const Case& c : cases) {
    vx::sound::ParsedWav w = parseWav(wavfixture::make(c.layout));
    ASSERT_TRUE(w.ok) << c.name << ": " << w.error;
    EXPECT_EQ(w.info.frames, c.frames) << c.name;
    EXPECT_EQ(w.info.durationMs(), c.ms) << c.name;
    // The size covers whole frames only: 36 bytes, not 39, for the partial frame case.
    EXPECT_EQ(w.info.dataBytes, c.frames * c.layout.channels * c.layout.bits / 8) << c.name;
  }
}

TEST(WavFormat, RefusedFilesSayWhy) {
  struct Case {
    const char* name;
    std::vector<uint8_t> file;
    // A fragment the error must contain. A missing format chunk and a late one share a reason,
    // because in both the data chunk is met first.
    const char* reason;
  } cases[] = {
      {"not RIFF", {'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, "RIFF"},
      {"too short", {'R', 'I', 'F', 'F'}, "RIFF"},
      {"float samples", wavfixture::make({.format = 3, .bits = 32}), "PCM"},
      {"compressed", wavfixture::make({.format = 2}), "PCM"},
      {"three channels", wavfixture::make({.channels = 3}), "channels"},
      {"24 bits", wavfixture::make({.bits = 24}), "bits"},
      {"odd rate", wavfixture::make({.rate = 100}), "rate"},
      {"bad block align", wavfixture::make({.blockAlign = 7}), "align"},
      {"no format chunk", wavfixture::make({.fmtChunk = false}), "data before"},
      {"data before format", wavfixture::make({.dataFirst = true}), "data before"},
  };
  for (const Case& c : cases) {
    vx::sound::ParsedWav w = parseWav(c.file);
    EXPECT_FALSE(w.ok) << c.name;
    EXPECT_NE(w.error.find(c.reason), std::string::npos) << c.name << ": " << w.error;
  }
}

TEST(WavFormat, TruncatedHeadersNeverReadPastTheEnd) {
  std::vector<uint8_t> whole = wavfixture::make({});
  // The headers take 44 bytes, so these cuts fall at every position inside them and in the first
  // samples.
  for (size_t n = 0; n < 60; ++n) {
    std::vector<uint8_t> cut(whole.begin(), whole.begin() + n);
    vx::sound::ParsedWav w = parseWav(cut);  // the sanitizer build checks every read
    if (w.ok) {
      EXPECT_LE(w.info.dataOffset + w.info.dataBytes, n);
    }
  }
}
