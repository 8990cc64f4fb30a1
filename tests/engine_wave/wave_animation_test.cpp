// The wave animation file: reading, refusing, writing back, sampling between keys.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/wave/wave_animation.h"
#include "engine/wave/wave_shapes.h"

using namespace vx::wave;

namespace {

// Tests the text format of wave animations in both directions and the sampling between its keys.
// Animations built in code are written, parsed and compared; hand-made texts then try the parser
// with loose spacing and with one fault at a time. Parsing yields an ok flag, an error text and
// the animation, so tests assert ok before they use the points. The span returned here only points
// into the string, which must outlive its use.
std::span<const uint8_t> bytesOf(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// A small valid file: 11 rows, lip at row 2, face z falling by 5 a row.
std::string smallFile(const std::string& keys = "") {
  std::string text = "VXWAVE 1\nrows 11 lip 2\n";
  // Each row is a z and y pair. Only the lip row gets a height, and it is stored negated, so h =
  // 10 becomes y -10.
  auto key = [](float t, float h) {
    std::string k = "key " + std::to_string(t) + "\n";
    for (int r = 0; r < 11; ++r)
      k += std::to_string(40 - 5 * r) + " " + std::to_string(r == 2 ? -h : 0.0f) + "\n";
    return k;
  };
  // Given keys replace the two default ones at times 0 and 1; the header stays valid, so a test
  // can break the keys alone.
  return text + (keys.empty() ? key(0.0f, 10.0f) + key(1.0f, 30.0f) : keys);
}

}  // namespace

TEST(WaveAnimationFile, WrittenAnimationsReadBackExactly) {
  for (const WaveAnimation& built : {rideAnimation(), catchAnimation(), flatAnimation()}) {
    std::string text = writeWaveAnimation(built);
    ParsedAnimation parsed = parseWaveAnimation(bytesOf(text));
    ASSERT_TRUE(parsed.ok) << parsed.error;
    EXPECT_EQ(parsed.animation.rows, built.rows);
    EXPECT_EQ(parsed.animation.lip, built.lip);
    EXPECT_EQ(parsed.animation.times, built.times);
    ASSERT_EQ(parsed.animation.points.size(), built.points.size());
    for (size_t i = 0; i < built.points.size(); ++i) {
      // Compared without tolerance: the writer must print enough digits for each float to come
      // back unchanged.
      EXPECT_EQ(parsed.animation.points[i].z, built.points[i].z) << i;
      EXPECT_EQ(parsed.animation.points[i].y, built.points[i].y) << i;
    }
  }
}

TEST(WaveAnimationFile, BuiltAnimationsKeepTheFormatRules) {
  EXPECT_EQ(validateWaveAnimation(rideAnimation()), "");
  EXPECT_EQ(validateWaveAnimation(catchAnimation()), "");
  EXPECT_EQ(validateWaveAnimation(flatAnimation()), "");
}

TEST(WaveAnimationFile, CommentsAndLooseWhitespaceAreAccepted) {
  std::string text = "VXWAVE 1 # the ride\r\n  rows 11\tlip 2\n# keys follow\nkey +0\n";
  for (int r = 0; r < 11; ++r) text += std::to_string(40 - 5 * r) + "   -1.5e0 # row\n";
  ParsedAnimation parsed = parseWaveAnimation(bytesOf(text));
  ASSERT_TRUE(parsed.ok) << parsed.error;
  // Row 3 stands for the rest; it also shows that a signed number with an exponent is read.
  EXPECT_EQ(parsed.animation.points[3].y, -1.5f);
}

TEST(WaveAnimationFile, MalformedFilesAreRefusedWithTheReason) {
  std::string rows11;
  for (int r = 0; r < 11; ++r) rows11 += std::to_string(40 - 5 * r) + " 0\n";
  std::string risingFace = "key 0\n";
  // Row 5 jumps back to 40 after row 4 at 20, which breaks the rule that z falls from row to row.
  for (int r = 0; r < 11; ++r) risingFace += std::to_string(r == 5 ? 40 : 40 - 5 * r) + " 0\n";
  // With 11 rows, lip 2 is accepted while 1 and 3 are refused. The row cases count from 0: a key
  // with two rows fails at "row 2", and an x in place of the last number fails at "row 10".
  struct Case {
    const char* name;
    std::string text;
    const char* reason;
  } cases[] = {
      {"no magic", "VXWAV 1\nrows 11 lip 2\n", "VXWAVE"},
      {"empty", "", "VXWAVE"},
      {"other version", "VXWAVE 2\nrows 11 lip 2\n", "version"},
      {"too few rows", "VXWAVE 1\nrows 10 lip 2\n", "rows"},
      {"too many rows", "VXWAVE 1\nrows 257 lip 2\n", "rows"},
      {"lip too early", "VXWAVE 1\nrows 11 lip 1\n", "lip"},
      {"lip too late", "VXWAVE 1\nrows 11 lip 3\n", "lip"},
      {"no keys", "VXWAVE 1\nrows 11 lip 2\n", "no keys"},
      {"short key", smallFile("key 0\n1 2\n3 4\n"), "row 2"},
      {"not a number", smallFile("key 0\n" + rows11.substr(0, rows11.size() - 2) + "x\n"), "row 10"},
      {"infinite", smallFile("key inf\n" + rows11), "phase"},
      {"not a number phase", smallFile("key nan\n" + rows11), "phase"},
      {"huge value", smallFile("key 0\n1e6 0\n" + rows11.substr(rows11.find('\n') + 1)), "row 0"},
      {"phases not rising", smallFile("key 0.5\n" + rows11 + "key 0.5\n" + rows11), "increase"},
      {"face z not falling", smallFile(risingFace), "face z"},
      {"stray word", smallFile("frame 0\n"), "key"},
  };
  for (const Case& c : cases) {
    ParsedAnimation parsed = parseWaveAnimation(bytesOf(c.text));
    EXPECT_FALSE(parsed.ok) << c.name;
    EXPECT_NE(parsed.error.find(c.reason), std::string::npos) << c.name << ": " << parsed.error;
  }
}

TEST(WaveAnimationFile, SampleInterpolatesBetweenKeysAndClampsOutside) {
  ParsedAnimation parsed = parseWaveAnimation(bytesOf(smallFile()));
  ASSERT_TRUE(parsed.ok) << parsed.error;
  struct Case {
    // The lip goes from -10 at time 0 to -30 at time 1, so 0.25 gives -10 - 0.25 * 20 = -15. Times
    // outside take the nearest key, and a NaN time takes the first.
    float t, lipY;
  } cases[] = {{-1.0f, -10.0f}, {0.0f, -10.0f}, {0.25f, -15.0f}, {0.5f, -20.0f},
               {1.0f, -30.0f},  {3.0f, -30.0f}, {std::nanf(""), -10.0f}};
  // sample() gets a bare pointer, so the buffer must have room for one point per row.
  std::vector<ProfilePoint> out(11);
  for (const Case& c : cases) {
    parsed.animation.sample(c.t, out.data());
    EXPECT_FLOAT_EQ(out[2].y, c.lipY) << c.t;
    // Row 2 has z 40 - 5 * 2 = 30 in both keys, so it must not change with time.
    EXPECT_FLOAT_EQ(out[2].z, 30.0f) << c.t;
  }
}
