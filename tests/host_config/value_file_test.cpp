// Value files: the line store and the key lookup rules.
#include <gtest/gtest.h>

#include <string>

#include "host/config/config.h"
#include "host/config/strpack.h"

namespace {

// Passes pointer and length, so the text needs no closing NUL and an empty string gives a size of
// 0.
host::STRPACK packOf(const std::string& text) {
  host::STRPACK p;
  p.LoadFromBytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  return p;
}

// One file text and one key, with the expected text and the integer read from that text; asInt is
// 0 when the value is empty or does not start with a number.
struct LookupCase {
  const char* name;
  std::string file;
  std::string key;
  std::string value;
  int asInt;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LookupCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }

class ValueLookup : public testing::TestWithParam<LookupCase> {};

TEST_P(ValueLookup, Reads) {
  const LookupCase& c = GetParam();
  // The vGet functions take no pack and read the global GAMEVALUES, so each case replaces it
  // before looking anything up.
  host::GAMEVALUES = packOf(c.file);
  EXPECT_EQ(host::lookupValue(host::GAMEVALUES, c.key), c.value);
  EXPECT_EQ(host::vGetStrValue(c.key.c_str()), c.value);
  EXPECT_EQ(host::vGetIntValue(c.key.c_str()), c.asInt);
}

// The value starts one character after the key, whatever that character is. "PADS = 3" loses the
// blank and gives "3"; "LEVEL =19" loses the 1 and gives "9". A semicolon ends the value, but the
// blank before it stays, hence "8 ". "PADS =" does not match "PADSX = 4" because the fifth
// characters differ.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValueLookup,
    testing::Values(
        LookupCase{"SlashLineIsACommentEvenBeforeAKey", "/PADS = 8\nPADS = 3\n", "PADS =", "3",
                   3},
        LookupCase{"SlashCommentAloneLeavesTheKeyMissing", "/PADS = 8\n", "PADS =", "", 0},
        LookupCase{"SemicolonStartsAComment", "PADS = 8 ; eight pads\n", "PADS =", "8 ", 8},
        LookupCase{"KeyInLowerCaseMatches", "pads = 5\n", "PADS =", "5", 5},
        LookupCase{"CharacterAfterTheKeyIsAlwaysDropped", "LEVEL =19\n", "LEVEL =", "9", 9},
        LookupCase{"SingleDigitRightAfterTheKeyIsLost", "LEVEL =7\n", "LEVEL =", "", 0},
        LookupCase{"LineEndingRightAfterTheKeyIsEmpty", "LEVEL =\n", "LEVEL =", "", 0},
        LookupCase{"FirstMatchingLineWins", "A = 1\nA = 2\n", "A =", "1", 1},
        LookupCase{"CarriageReturnsAreDropped", "A = 1\r\nB = 2\r\n", "B =", "2", 2},
        LookupCase{"LastLineWithoutLineFeedCounts", "A = 1\nB = 22", "B =", "22", 22},
        LookupCase{"KeyNeverMatchesALongerKey", "PADSX = 4\nPADS = 6\n", "PADS =", "6", 6},
        LookupCase{"MissingKeyIsEmptyAndZero", "A = 1\n", "B =", "", 0},
        LookupCase{"LongValueIsCutTo99Characters", "T = " + std::string(150, 'x') + "\n", "T =",
                   std::string(99, 'x'), 0}),
    [](const testing::TestParamInfo<LookupCase>& info) { return info.param.name; });

TEST(ValueFile, FloatValueReadsWithAPoint) {
  host::GAMEVALUES = packOf("FIELD_OF_VISION = 1.25 ; radians\n");
  // 1.25 is exact in binary, so the comparison holds without a tolerance.
  EXPECT_DOUBLE_EQ(host::vGetFloatValue("FIELD_OF_VISION ="), 1.25);
}

TEST(ValueFile, HoldsAtMost500Lines) {
  std::string text;
  for (int i = 1; i <= 600; ++i) text += "K" + std::to_string(i) + " = " + std::to_string(i) + "\n";
  const host::STRPACK p = packOf(text);
  EXPECT_EQ(p.Count(), 500);
  EXPECT_EQ(host::lookupValue(p, "K500 ="), "500");
  EXPECT_EQ(host::lookupValue(p, "K501 ="), "");
}

// The two blank lines take indices 0 and 1, so "A = 1" is at 2. The last line feed starts no
// fourth line, and an index outside the range, negative ones included, gives an empty string.
TEST(ValueFile, EmptyLinesAreLinesToo) {
  const host::STRPACK p = packOf("\n\nA = 1\n");
  EXPECT_EQ(p.Count(), 3);
  EXPECT_EQ(p.Get(2), "A = 1");
  EXPECT_EQ(p.Get(3), "");
  EXPECT_EQ(p.Get(-1), "");
}

// LoadFromBytes replaces the lines already held instead of adding to them, so a key that only the
// first file had reads as 0 afterwards.
TEST(ValueFile, LoadingAnotherFileHidesTheFirstOnesKeys) {
  host::GAMEVALUES = packOf("FIELD_OF_VISION = 60\n");
  EXPECT_EQ(host::vGetIntValue("FIELD_OF_VISION ="), 60);
  const std::string beach = "WAVE = 3\n";
  host::GAMEVALUES.LoadFromBytes(reinterpret_cast<const uint8_t*>(beach.data()), beach.size());
  EXPECT_EQ(host::vGetIntValue("FIELD_OF_VISION ="), 0);
  EXPECT_EQ(host::vGetIntValue("WAVE ="), 3);
}

struct PrefixCase {
  const char* a;
  const char* b;
  int expected;
};

// Comparison stops at the end of the shorter text, so the result is the same with the arguments
// swapped and an empty text matches anything. "windowed\n" matches because the keyword ends before
// the line feed is reached.
TEST(CompStrI, IsAPrefixTestIgnoringCaseEitherWay) {
  const PrefixCase cases[] = {
      {"WINDOWED", "WINDOWED", 1}, {"windowed\n", "WINDOWED", 1}, {"WINDOWEDX", "WINDOWED", 1},
      {"WIN", "WINDOWED", 1},      {"", "SFX", 1},                {"SFX", "", 1},
      {"SFY", "SFX", 0},           {"\n", "SFX", 0},
  };
  for (const PrefixCase& c : cases) {
    EXPECT_EQ(host::CompStrI(c.a, c.b), c.expected) << '"' << c.a << "\" vs \"" << c.b << '"';
  }
}

// X and Y differ at index 255, just past the limit, and go unnoticed. The extra "B" in front moves
// the difference to index 0, where it counts.
TEST(CompStrI, ComparesAtMost255CharactersOfLongTexts) {
  const std::string a = std::string(255, 'A') + "X";
  const std::string b = std::string(255, 'a') + "Y";
  EXPECT_EQ(host::CompStrI(a.c_str(), b.c_str()), 1);
  EXPECT_EQ(host::CompStrI(("B" + a).c_str(), b.c_str()), 0);
}

}  // namespace
