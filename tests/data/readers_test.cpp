// The tests' readers keep the traps of the game's readers, on small fixtures, so the census
// fails where the game would misread a file.
#include <gtest/gtest.h>

#include "tests/data/readers.h"

namespace datatest {
namespace {

TEST(ValueLookup, ReadsAsTheHostValueStore) {
  // The expected value is optional so that a key with nothing after it, as in "PADS =5", stays
  // distinct from no matching line. The keys include " =" to keep "PADSX" and "MAX_DUDEZ_damp"
  // from matching.
  const struct {
    const char* file;
    const char* key;
    std::optional<std::string> value;
  } cases[] = {
      {"PADS = 8 ; rows\n", "PADS =", "8 "},          // blanks before ';' stay
      {"/PADS = 3\nPADS = 4\n", "PADS =", "4"},       // '/' lines are comments
      {"pads = 5\n", "PADS =", "5"},                  // any case
      {"PADS =19\n", "PADS =", "9"},                  // one character after the key is dropped
      {"PADS =5\n", "PADS =", ""},
      {"PADS = 6\r\n", "PADS =", "6"},                // CRs are dropped
      {"PADS = 6", "PADS =", "6"},                    // no final line end needed
      {"PADSX = 6\n", "PADS =", std::nullopt},
      {"MAX_DUDEZ_damp = 5.0\nMAX_DUDEZ = 6.5\n", "MAX_DUDEZ =", "6.5"},
  };
  for (const auto& c : cases) EXPECT_EQ(valueLookup(c.file, c.key), c.value) << c.file;
}

TEST(FrontEndLines, LastLineWithoutLineFeedIsLost) {
  EXPECT_EQ(frontEndLines("anim swim\n280"), std::vector<std::string>{"anim swim"});
  EXPECT_EQ(judgeLookup("CUTBACK = -3\n", "CUTBACK ="), "3");  // the minus is skipped
  EXPECT_EQ(judgeLookup("cutback = 3\n", "CUTBACK ="), std::nullopt);
  // The key does match here, but the only line has no line feed and never reaches the lookup.
  EXPECT_EQ(judgeLookup("CUTBACK = 3", "CUTBACK ="), std::nullopt);
}

TEST(IniScan, EmptyLinesMatchNoKeywordAndPrefixesMatch) {
  // The SFX line is there for dsoundOn, which scanIni clears when neither SFX nor MUSIC appears.
  // The blank lines arrive as "\n" and "\r\n", and neither begins like a keyword.
  IniSettings empty = scanIni("SFX\n\nVW = 800\n\r\n");
  EXPECT_FALSE(empty.inWindow) << "an empty line, read with its line end, is no keyword";
  EXPECT_TRUE(empty.dsoundOn);
  EXPECT_TRUE(empty.linesMatchingManyKeywords.empty());
  EXPECT_EQ(empty.width, 800);
  EXPECT_TRUE(scanIni("SFX\nW").inWindow) << "a last line without its line end is a prefix";

  IniSettings lower = scanIni("vw = 800\nWINDOWEDxyz\nP1 = 01\n");
  EXPECT_EQ(lower.width, 640) << "the VW pattern needs capitals";
  EXPECT_TRUE(lower.inWindow);
  EXPECT_EQ(lower.player1Device, 1);
  EXPECT_FALSE(lower.dsoundOn) << "no MUSIC and no SFX: no sound at all";
  EXPECT_FALSE(prescanWindowed("; a comment\nVW = 640\n"));
}

TEST(ScriptParse, ReadsFrameListsAndPlaysCycles) {
  // The list mixes the three forms: a range at the default speed, a single frame with its own
  // speed, and a range that runs backwards. The speed line has to come before the list to apply to
  // it.
  Script script = parseScript("anim idle\ncycle pingpong\nspeed 2\n1-10 12,3 20-15\n", false);
  ASSERT_EQ(script.anims.size(), 1u);
  const auto& segments = script.anims[0].segments;
  ASSERT_EQ(segments.size(), 3u);
  EXPECT_EQ(segments[0].first, 1);
  EXPECT_EQ(segments[0].last, 10);
  EXPECT_EQ(segments[0].speed, 2);
  EXPECT_EQ(segments[1].first, 12);
  EXPECT_EQ(segments[1].speed, 3);
  EXPECT_EQ(segments[2].last, 15);
  EXPECT_EQ(script.anims[0].cycle, 2);

  Animation pingpong{"p", 2, {{1, 5, 1}}};
  // Ten frames make one full swing, with 5 and 1 each shown twice; the last two show the next
  // swing starting.
  EXPECT_EQ(playFrames(pingpong, 12), (std::vector<int>{1, 2, 3, 4, 5, 5, 4, 3, 2, 1, 1, 2}));
  Animation stop{"s", 0, {{1, 3, 1}}};
  EXPECT_EQ(playFrames(stop, 5), (std::vector<int>{1, 2, 3, 3, 3}));
  EXPECT_EQ(hostAnimate({"r", 1, {{1, 20, 1}}}, 1), 2);
  // A last of 0 makes 280 a single frame, so stepping from frame 1 leaves the segment and the loop
  // returns to 280.
  EXPECT_EQ(hostAnimate({"f", 1, {{280, 0, 1}}}, 1), 280);

  EXPECT_EQ(parseScript("name swim\n5\n", true).anims.size(), 0u) << "the host has no name";
  EXPECT_EQ(parseScript("5\nanim a\n", false).warnings, 1);
  // Without withCase the same call would find the animation and answer 1.
  EXPECT_EQ(parseScript("anim Swim\n5\n", true).find("swim", true), 0);
}

TEST(PlacementParse, KeywordsAreExactAndTheEndMarkIsNeeded) {
  // The wrong-case "buoy" is skipped alone, so the real BUOY on the next line still gets its three
  // values. "ROCK " fails on its trailing blank, and the reader goes on to "-END".
  PlacementList list = parsePlacementList("buoy\nBUOY\n30\n0.0\n1.5\nROCK \n-END\n");
  ASSERT_EQ(list.obstacles.size(), 1u);
  EXPECT_EQ(list.obstacles[0].delay, 30);
  EXPECT_DOUBLE_EQ(list.obstacles[0].z, 1.5);
  EXPECT_EQ(list.nearKeywords, (std::vector<std::string>{"buoy", "ROCK "}));
  EXPECT_TRUE(list.ended);
  EXPECT_FALSE(parsePlacementList("FLAG\n1\n0\n0\n-end\n").ended);
  // The obstacle is still stored, with a delay of 0; only badValues tells that "soon" was no
  // number.
  EXPECT_EQ(parsePlacementList("FLAG\nsoon\n0\n0\n-END\n").badValues.size(), 1u);
}

}  // namespace
}  // namespace datatest
