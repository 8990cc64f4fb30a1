// The shared text and number helpers the other screens of the front end read files with.
#include "menuhost/text_helpers.h"
#include "tests/menuhost/front_end_fixture.h"

namespace {

// Words are numbered from 1, and an empty expected word means there is no text at that place.
struct WordCase {
  const char* line;
  int n;
  const char* word;
};
void PrintTo(const WordCase& c, std::ostream* os) { *os << '"' << c.line << "\" " << c.n; }

class NthWord : public ::testing::TestWithParam<WordCase> {};

// A separator ends a word even when the word is empty: the leading space in " SPIN 10 20 1.5 4"
// makes word 1 empty and SPIN word 2. A comma separates as a space does.
TEST_P(NthWord, WordsAreCountedFromTheStartOfTheLine) {
  EXPECT_EQ(menuhost::NthWord(GetParam().line, GetParam().n), GetParam().word);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, NthWord,
    ::testing::Values(WordCase{"SPIN 10 20 1.5 4", 1, "SPIN"},
                      WordCase{"SPIN 10 20 1.5 4", 4, "1.5"},
                      WordCase{"SPIN 10 20 1.5 4", 5, "4"},
                      WordCase{"SPIN 10 20 1.5 4", 6, ""},
                      WordCase{" SPIN 10 20 1.5 4", 1, ""},
                      WordCase{" SPIN 10 20 1.5 4", 2, "SPIN"},
                      WordCase{"air_roll,3", 2, "3"},
                      WordCase{"", 1, ""}));

TEST(TextHelpers, CaseCopiesTouchOnlyLetters) {
  EXPECT_EQ(menuhost::UpperCopy("Tie 1-1!"), "TIE 1-1!");
  EXPECT_EQ(menuhost::LowerCopy("Tie 1-1!"), "tie 1-1!");
}

// The number is the length of the key: from offset 4 in "NAME =  Pipe 2" the blanks and the equals
// sign are skipped up to the P. An offset beyond the end of the line gives an empty value.
TEST(TextHelpers, ValueAfterKeyStartsAtTheFirstLetterOrDigit) {
  EXPECT_EQ(menuhost::ValueAfterKey("NAME =  Pipe 2", 4), "Pipe 2");
  EXPECT_EQ(menuhost::ValueAfterKey("NAME =   ", 4), "");
  EXPECT_EQ(menuhost::ValueAfterKey("ab", 10), "");
}

TEST(TextHelpers, LineEndCuttersNeverUnderrun) {
  // b is shorter than a two-character line end and c has nothing to cut, so both must come back
  // unchanged.
  std::string a = "x\r\n", b = "x", c = "";
  menuhost::CutLineEnd2(a);
  menuhost::CutLineEnd2(b);
  menuhost::CutLineEnd1(c);
  EXPECT_EQ(a, "x");
  EXPECT_EQ(b, "x");
  EXPECT_EQ(c, "");
  std::string d = "value \t\r\n";
  menuhost::TrimRight(d);
  EXPECT_EQ(d, "value");
}

TEST(TextHelpers, RandomUpToStaysInRangeAndZeroGivesZero) {
  menuhost::SeedRandom(7);
  EXPECT_EQ(menuhost::RandomUpTo(0), 0);
  // Indexed by the result itself, so slot 0 stays unused. The range checks are ASSERTs because a
  // value outside 1 to 3 must end the test before it becomes an index.
  bool seen[4] = {};
  for (int i = 0; i < 200; ++i) {
    int r = menuhost::RandomUpTo(3);
    ASSERT_GE(r, 1);
    ASSERT_LE(r, 3);
    seen[r] = true;
  }
  EXPECT_TRUE(seen[1] && seen[2] && seen[3]);
}

TEST(TextHelpers, GeneratorFollowsItsRecurrence) {
  // state = state * 214013 + 2531011; the result is bits 16 to 30.
  menuhost::SeedRandom(1);
  // 1 * 214013 + 2531011 = 2745024, which shifted right by 16 bits is 41.
  EXPECT_EQ(menuhost::NextRandom(), 41);
  EXPECT_EQ(menuhost::NextRandom(), 18467);
  EXPECT_EQ(menuhost::NextRandom(), 6334);
}

}  // namespace

namespace {

using fetest::FrontEnd;

using DrawingHelpers = FrontEnd;

TEST_F(DrawingHelpers, ShadowOffsetComesFromTheVerticalScale) {
  menuhost::DrawShadowText2(100, 50, 1.2f, 1.6f, "hi", fetest::kText, fetest::kShadow);
  const fake::TextItem* shadow = fake::engine().find(fetest::kShadow, "hi");
  const fake::TextItem* text = fake::engine().find(fetest::kText, "hi");
  ASSERT_NE(shadow, nullptr);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(shadow->x, 103);
  EXPECT_EQ(shadow->y, 53);
  EXPECT_FLOAT_EQ(text->scale, 1.2f);
  EXPECT_FLOAT_EQ(text->scaleY, 1.6f);
  // Emptied so that the count below covers just the next call, where shadow colour 0 leaves the
  // text alone.
  fake::engine().texts.clear();
  menuhost::DrawShadowText(10, 10, 0.9f, "no", fetest::kText, 0);
  EXPECT_EQ(fake::engine().texts.size(), 1u);
}

TEST_F(DrawingHelpers, DebugLogStartsAfreshWithBannerThenAppends) {
  dir.write("debug.txt", "an earlier run\n");
  menuhost::DebugLog("first %d\n", 1);
  menuhost::DebugLog("second\n");
  std::string log = dir.read("debug.txt");
  // rfind from position 0 can match only at the start, so this tests a prefix.
  EXPECT_EQ(log.rfind("MENUHOST OUTPUT\nBuild Date : ", 0), 0u) << log;
  EXPECT_EQ(log.find("an earlier run"), std::string::npos);
  EXPECT_NE(log.find("\n\nfirst 1\nsecond\n"), std::string::npos) << log;
}

}  // namespace
