// The ".sol" scene-list check: entries logged, the end marker required.
#include <gtest/gtest.h>

#include "host/level/solfile.h"

namespace {

// Hands scene lists to checkSolFile as lines and compares its report: whether the end marker was
// reached, and which debug lines came out. The list here is complete with two entries; one test
// uses it whole, another cuts it short. An entry is an O_ line, a position, a rotation and then
// properties up to a line such as "--". Without the marker, the last debug line names the file and
// the number of lines read.
const std::vector<std::string> kTwoEntries = {
    "scene header",
    "O_pier01\"x\" more",
    "[1.5,2,-3]",
    "#Quat(0,0.5,0,1)",
    "colour=red",
    "no equals here",
    "--",
    "between entries",
    "O_buoy",
    "[0,0,0]",
    "#Quat(1,0,0,0)",
    "--end of buoy",
    "*_END",
};

TEST(SolFile, EntriesAreLoggedAndEndMarkerCompletes) {
  host::SolReport report = host::checkSolFile(kTwoEntries, "beach.sol");
  EXPECT_TRUE(report.complete);
  // Thirteen lines give five debug lines: a property without '=' is not logged, nor are the header
  // and the text between entries.
  EXPECT_EQ(report.debugLines, (std::vector<std::string>{
                                   "pos = 1.500000 2.000000 -3.000000",
                                   "rot = 0.000000 0.500000 0.000000 1.000000",
                                   "extra = colour=red",
                                   "pos = 0.000000 0.000000 0.000000",
                                   "rot = 1.000000 0.000000 0.000000 0.000000",
                               }));
}

TEST(SolFile, ListsThatStopBeforeTheEndMarkerFail) {
  // n is also the number the message must show: cut(12) drops just the "*_END" line and expects
  // [12]. It must not exceed the thirteen lines there are.
  auto cut = [](size_t n) { return std::vector<std::string>(kTwoEntries.begin(), kTwoEntries.begin() + n); };
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    const char* lastLine;
  } cases[] = {
      {"empty file", {}, "Error in SOL file beach.sol [0]"},
      {"no entry at all", {"a", "b"}, "Error in SOL file beach.sol [2]"},
      {"inside an entry's properties", cut(5), "Error in SOL file beach.sol [5]"},
      {"before the position", cut(2), "Error in SOL file beach.sol [2]"},
      {"after the last entry, no marker", cut(12), "Error in SOL file beach.sol [12]"},
  };
  for (const Case& c : cases) {
    host::SolReport report = host::checkSolFile(c.lines, "beach.sol");
    EXPECT_FALSE(report.complete) << c.name;
    // back() must not be called on an empty vector, so this check has to stop the test first.
    ASSERT_FALSE(report.debugLines.empty()) << c.name;
    EXPECT_EQ(report.debugLines.back(), c.lastLine) << c.name;
  }
}

// In the middle row O_obj ends the list and is not taken as an entry, so no position is logged. In
// the last row "more" has 'o' second, the lines run out, and the one debug line is the error.
TEST(SolFile, EndMarkerNeedsUnderscoreAsSecondCharacter) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    bool complete;
    size_t debugLines;
  } cases[] = {
      {"marker first", {"X_END"}, true, 0},
      // "_END" elsewhere ends the list at the next line with '_' second, unread.
      {"marker later", {"the_END", "O_obj", "[1,2,3]"}, true, 0},
      {"marker text alone is not enough", {"the_END", "more"}, false, 1},
  };
  for (const Case& c : cases) {
    host::SolReport report = host::checkSolFile(c.lines, "s.sol");
    EXPECT_EQ(report.complete, c.complete) << c.name;
    EXPECT_EQ(report.debugLines.size(), c.debugLines) << c.name;
  }
}

TEST(SolFile, UnreadablePlacementIsReportedNotInvented) {
  host::SolReport report =
      host::checkSolFile({"O_rock", "[a,b,c]", "Quat", " -", "X_END"}, "s.sol");
  // Bad values do not stop the check: each is reported with its line number, counted from 1, in
  // place of a pos or rot line, and reading goes on to the marker.
  EXPECT_TRUE(report.complete);
  EXPECT_EQ(report.debugLines, (std::vector<std::string>{"SOL line 2: bad position",
                                                         "SOL line 3: bad rotation"}));
}

}  // namespace
