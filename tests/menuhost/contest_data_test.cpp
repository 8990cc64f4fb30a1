// The shipped contest data read by the front end's own readers: every trick has its row
// and its judges, and each roster fills its eighteen records and every stop's base points.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "menuhost/roster.h"
#include "menuhost/score_table.h"

namespace {

// A shipped data file, from the data set's sources (the installed set packs them in a bank).
std::optional<std::string> gameFile(const std::string& name) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(VORLIX_DATA_DIR)) {
    if (entry.path().filename() != name) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return std::nullopt;
}

TEST(ContestData, ScoreTableHasEveryTrickOnceWithTheDoublesLast) {
  auto bytes = gameFile("score.val");
  ASSERT_TRUE(bytes) << "score.val is not shipped";
  auto table = menuhost::parseScoreTable(*bytes);
  ASSERT_EQ(table.Count, 17);
  float prone = 0, kneel = 0;
  for (int i = 0; i < 17; ++i) {
    EXPECT_EQ(table.Rows[i].Trick, i);
    EXPECT_GT(table.Rows[i].PronePoints, 0.0f) << i;
    if (i < 12) {
      prone += table.Rows[i].ProneWeight;
      kneel += table.Rows[i].DropKneeWeight;
    }
  }
  EXPECT_NEAR(prone, 10.0f, 1e-4f);
  EXPECT_NEAR(kneel, 10.0f, 1e-4f);
}

TEST(ContestData, EveryBeachHasJudgesForTheTricks) {
  for (int beach = 1; beach <= 8; ++beach) {
    auto bytes = gameFile("j" + std::to_string(beach) + ".val");
    ASSERT_TRUE(bytes) << "judges are not shipped";
    auto judges = menuhost::parseJudges(*bytes);
    int slots = 0;
    for (int count : judges.JudgeCounts) slots += count;
    EXPECT_GT(slots, 0) << "beach " << beach;
  }
}

TEST(ContestData, RostersFillEighteenRecordsAndEveryStop) {
  for (const char* name : {"tournamentm.val", "tournamentf.val"}) {
    auto bytes = gameFile(name);
    ASSERT_TRUE(bytes) << name << " is not shipped";
    auto roster = menuhost::parseRoster(*bytes);
    EXPECT_EQ(roster.Count, 18) << name;
    for (int i = 0; i < roster.Count; ++i) EXPECT_STRNE(roster.Riders[i].Name, "") << name << i;
    for (int stop = 0; stop < 8; ++stop)
      for (int d = 0; d < 3; ++d)
        for (int j = 0; j < 3; ++j)
          EXPECT_GT(roster.BasePoints[stop][d][j], 0.0f) << name << " stop " << stop + 1;
  }
}

}  // namespace
