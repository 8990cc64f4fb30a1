// The trick score table and judges readers: which lines make rows, how the judging weights
// are normalised, and the tables that give no usable weights.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "menuhost/data_lines.h"
#include "menuhost/score_table.h"
#include "tests/menuhost/contest_fixture.h"

namespace {

using menuhost::parseJudges;
using menuhost::parseScoreTable;
using menuhost::ScoreTable;

TEST(ScoreTable, KeywordsInEitherFormAndAnyCaseMakeRowsInFileOrder) {
  ScoreTable t = parseScoreTable(
      "CutBack 1 10 2 20\n"
      "// comment line\n"
      " forward_spin 1 1 1 1\n"          // leading separator: empty first word, skipped
      "AIRROLLSPIN,2;30\t3 40\n"          // any non-word character separates
      "air_roll 4\n"                     // missing words read as 0
      "somethingelse 9 9 9 9\n" +
      fetest::multiplierRows());
  ASSERT_EQ(t.Count, 8);
  EXPECT_EQ(t.Rows[0].Trick, 0);
  EXPECT_EQ(t.Rows[0].PronePoints, 10.0f);
  EXPECT_EQ(t.Rows[0].DropKneeJudging, 2.0f);
  EXPECT_EQ(t.Rows[1].Trick, 9);
  EXPECT_EQ(t.Rows[1].PronePoints, 30.0f);
  EXPECT_EQ(t.Rows[1].DropKneePoints, 40.0f);
  EXPECT_EQ(t.Rows[2].Trick, 3);
  EXPECT_EQ(t.Rows[2].ProneJudging, 4.0f);
  EXPECT_EQ(t.Rows[2].PronePoints, 0.0f);
  EXPECT_EQ(t.Rows[7].Trick, 16);
}

TEST(ScoreTable, SinglesShareTenAndMultiplierRowsScaleTheBestSingleWeight) {
  ScoreTable t = parseScoreTable(
      "cutback 2 0 1 0\nforward_spin 3 0 1 0\nbackward_spin 5 0 2 0\n"
      "double_el_rollo 1.5 0 2 0\ndouble_barrel_roll 1 0 1 0\ndouble_reverse_air 0 0 0 0\n"
      "double_forward_air 2 0 1 0\n"
      "cutback 1 0 1 0\n");  // the last five rows multiply, whatever their keywords
  ASSERT_EQ(t.Count, 8);
  const float prone[8] = {2, 3, 5, 7.5f, 5, 0, 10, 5};
  const float kneel[8] = {2.5f, 2.5f, 5, 10, 5, 0, 5, 5};
  for (int i = 0; i < 8; ++i) {
    EXPECT_FLOAT_EQ(t.Rows[i].ProneWeight, prone[i]) << "row " << i;
    EXPECT_FLOAT_EQ(t.Rows[i].DropKneeWeight, kneel[i]) << "row " << i;
  }
}

TEST(ScoreTable, LastLineWithoutLineEndIsNotRead) {
  ScoreTable t = parseScoreTable("cutback 1 1 1 1\nforward_spin 1 1 1 1");
  EXPECT_EQ(t.Count, 1);
}

struct DegenerateCase {
  const char* name;
  std::string file;
  int rows;
};
void PrintTo(const DegenerateCase& c, std::ostream* os) { *os << c.name; }

class DegenerateScoreTable : public ::testing::TestWithParam<DegenerateCase> {};

// No row is read before the table, and no 0/0 or infinity turns into a weight.
TEST_P(DegenerateScoreTable, WeightsAreFiniteAndRowsStayInTheTable) {
  ScoreTable t = parseScoreTable(GetParam().file);
  EXPECT_EQ(t.Count, GetParam().rows);
  for (int i = 0; i < t.Count; ++i) {
    EXPECT_TRUE(std::isfinite(t.Rows[i].ProneWeight)) << i;
    EXPECT_TRUE(std::isfinite(t.Rows[i].DropKneeWeight)) << i;
  }
}

std::string rows(int n) {
  std::string file;
  for (int i = 0; i < n; ++i) file += "cutback 1 1 1 1\n";
  return file;
}

INSTANTIATE_TEST_SUITE_P(
    Files, DegenerateScoreTable,
    ::testing::Values(DegenerateCase{"Empty", "", 0},
                      DegenerateCase{"ThreeRows", rows(3), 3},
                      DegenerateCase{"FiveRowsAllMultipliers", rows(5), 5},
                      DegenerateCase{"JudgingAddsUpToZero",
                                     "cutback 0 5 0 5\nforward_spin 0 5 0 5\n" +
                                         fetest::multiplierRows(),
                                     7},
                      DegenerateCase{"JudgingCancelsOut",
                                     "cutback 2 5 1 5\nforward_spin -2 5 -1 5\n" +
                                         fetest::multiplierRows(),
                                     7},
                      DegenerateCase{"SixtyRowsKeepFifty", rows(60), 50}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScoreTable, TablesWithoutSingleRowsOrJudgingWeighNothing) {
  for (const std::string& file :
       {rows(4), std::string("cutback 0 5 0 5\n") + fetest::multiplierRows()}) {
    ScoreTable t = parseScoreTable(file);
    for (int i = 0; i < t.Count; ++i) {
      EXPECT_EQ(t.Rows[i].ProneWeight, 0.0f);
      EXPECT_EQ(t.Rows[i].DropKneeWeight, 0.0f);
    }
  }
}

TEST(ScoreTable, FiftyRowsKeptOfMoreAreTheFirstFiftyWithTheirLastFiveMultiplying) {
  std::string file = rows(50) + "forward_spin 9 9 9 9\n";
  ScoreTable t = parseScoreTable(file);
  ASSERT_EQ(t.Count, 50);
  EXPECT_EQ(t.Rows[49].Trick, 0);
  EXPECT_FLOAT_EQ(t.Rows[0].ProneWeight, 10.0f / 45.0f);
  EXPECT_FLOAT_EQ(t.Rows[49].ProneWeight, 10.0f / 45.0f);  // 1 x the best single weight
}

TEST(Judges, KeysCountOnlyExactlyAtTheStartOfALine) {
  auto panel = parseJudges(
      "COMMENT =   -- Big air wins.\n"
      "CUTBACK = 3\n"
      " AIR_ROLL = 4\n"               // not at the start: ignored
      "air_roll_spin = 5\n"           // wrong case: ignored
      "AIR_ROLL_SPIN = 6\n"           // not taken for AIR_ROLL
      "BACK_FLIP = -2\n"              // the minus sign is passed over
      "FRONT_FLIP = 40\n"             // above 15
      "DOUBLE_AIR_ROLL =\n"
      "EL_ROLLO = 7");                // last line without line end: not read
  EXPECT_STREQ(panel.Comment, "Big air wins.");
  const int expected[17] = {3, 0, 0, 0, 0, 0, 0, 0, 0, 6, 2, 15, 0, 0, 0, 0, 0};
  for (int t = 0; t < 17; ++t) EXPECT_EQ(panel.JudgeCounts[t], expected[t]) << "trick " << t;
}

TEST(DataLines, LongLinesArriveInPiecesOfAtMost254Characters) {
  std::string longLine(300, 'x');
  auto lines = menuhost::readDataLines(longLine + "\r\nnext\n", menuhost::LastLine::NeedsEnd);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].size(), 253u);  // a full read loses its last character as a line end
  EXPECT_EQ(lines[1], std::string(46, 'x'));
  EXPECT_EQ(lines[2], "next");
  auto roster = menuhost::readDataLines("a\nlast", menuhost::LastLine::MayLackEnd);
  ASSERT_EQ(roster.size(), 2u);
  EXPECT_EQ(roster[1], "last");
}

}  // namespace
