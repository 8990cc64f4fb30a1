// The shared text and number helpers the other screens of the front end read files with.
#include "menuhost/text_helpers.h"
#include "tests/menuhost/front_end_fixture.h"

namespace {

struct WordCase {
  const char* line;
  int n;
  const char* word;
};
void PrintTo(const WordCase& c, std::ostream* os) { *os << '"' << c.line << "\" " << c.n; }

class NthWord : public ::testing::TestWithParam<WordCase> {};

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

TEST(TextHelpers, ValueAfterKeyStartsAtTheFirstLetterOrDigit) {
  EXPECT_EQ(menuhost::ValueAfterKey("NAME =  Pipe 2", 4), "Pipe 2");
  EXPECT_EQ(menuhost::ValueAfterKey("NAME =   ", 4), "");
  EXPECT_EQ(menuhost::ValueAfterKey("ab", 10), "");
}

TEST(TextHelpers, LineEndCuttersNeverUnderrun) {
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
  EXPECT_EQ(menuhost::NextRandom(), 41);
  EXPECT_EQ(menuhost::NextRandom(), 18467);
  EXPECT_EQ(menuhost::NextRandom(), 6334);
}

}  // namespace
