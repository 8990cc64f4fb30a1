// Saved progress: the four counters read with their defaults and limits, written back into
// place.
#include <filesystem>

#include "menuhost/save_data.h"
#include "tests/menuhost/front_end_fixture.h"

namespace {

using menuhost::Unlocks;
using fetest::FrontEnd;

// Checks saved progress at two levels. The first tests hand strings straight to the parser, the
// wholeness check and the formatter; the later ones go through Menuhost_LoadGameData and
// Menuhost_SaveGameData with real files in the test's directory, sharing the counters in
// menuhost::state(). Loading also decides how the next save treats the old file, so the order of
// load and save matters in the tests with damaged files.
struct SaveCase {
  const char* name;
  const char* file;
  Unlocks expected;
};
void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

class SaveDataParse : public ::testing::TestWithParam<SaveCase> {};

TEST_P(SaveDataParse, CountersAreReadAndClamped) {
  Unlocks got = menuhost::parseSaveData(GetParam().file);
  const Unlocks& want = GetParam().expected;
  EXPECT_EQ(got.Difficulties, want.Difficulties);
  EXPECT_EQ(got.Riders, want.Riders);
  EXPECT_EQ(got.Boards, want.Boards);
  EXPECT_EQ(got.Beaches, want.Beaches);
}

// A value above its limit is cut to the limit, so 99 riders become 11, but one below 1 takes the
// default: -5 boards become 6, while 1 board stays 1. Text without a leading number counts as 0
// and also gives the default. Of "\t4 5" only the 4 is read.
INSTANTIATE_TEST_SUITE_P(
    Files, SaveDataParse,
    ::testing::Values(
        SaveCase{"OutOfRangeValues", "0\r\n99\r\n-5\r\n7\r\n", {1, 11, 6, 7}},
        SaveCase{"Maxima", "3\n11\n10\n8\n", {3, 11, 10, 8}},
        SaveCase{"EmptyFileGivesDefaults", "", {1, 8, 6, 4}},
        SaveCase{"MissingLinesKeepDefaults", "2\r\n", {2, 8, 6, 4}},
        SaveCase{"NoLineEndOnLastLine", "2\n9\n7\n5", {2, 9, 7, 5}},
        SaveCase{"DecimalConversionRules", "  +2x\nabc\n\t4 5\n-0\n", {2, 8, 4, 4}},
        SaveCase{"HugeNumbersSaturate", "99999999999999\n-99999999999999\n1\n1\n",
                 {3, 8, 1, 1}}),
    [](const auto& info) { return info.param.name; });

// Wholeness is about form, not range: 0, 99 and -5 pass because each line is a number, while "abc"
// or a missing fourth line fails.
TEST(SaveDataWhole, OnlyFourNumberLinesAreWhole) {
  struct Case {
    const char* bytes;
    bool whole;
  } cases[] = {
      {"1\n8\n6\n4\n", true},       {"0\r\n99\r\n-5\r\n7\r\n", true},
      {"2\n9\n7\n5", true},          {"1\n8\n6\n4\n" "\0\0\0", true},
      {"", false},                   {"2\r\n", false},
      {"1\n8\nabc\n4\n", false},     {"1\n8\n6\n", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(menuhost::isWholeSaveData(c.bytes), c.whole) << c.bytes;
  // The length is given explicitly so that the string really holds the 1048576 zero bytes.
  const std::string trailing = std::string("3\n11\n10\n8\n") + std::string(1 << 20, '\0');
  EXPECT_TRUE(menuhost::isWholeSaveData(trailing));
}

TEST(SaveDataFormat, WrittenCountersReadBackUnchanged) {
  // Each value differs from its default and its limit, so a lost or swapped line cannot go
  // unnoticed.
  Unlocks u{2, 10, 9, 5};
  Unlocks back = menuhost::parseSaveData(menuhost::formatSaveData(u));
  EXPECT_EQ(back.Difficulties, 2);
  EXPECT_EQ(back.Riders, 10);
  EXPECT_EQ(back.Boards, 9);
  EXPECT_EQ(back.Beaches, 5);
}

using SaveFile = FrontEnd;

TEST_F(SaveFile, MissingFileGivesFreshDefaults) {
  // The counters start at their limits, so the defaults read below must come from the load.
  menuhost::state().Unlocked = {3, 11, 10, 8};
  Menuhost_LoadGameData();
  const Unlocks& u = menuhost::state().Unlocked;
  EXPECT_EQ(u.Difficulties, 1);
  EXPECT_EQ(u.Riders, 8);
  EXPECT_EQ(u.Boards, 6);
  EXPECT_EQ(u.Beaches, 4);
}

TEST_F(SaveFile, LoadThroughEngineClampsValues) {
  provide("save.val", "0\r\n99\r\n-5\r\n7\r\n");
  Menuhost_LoadGameData();
  const Unlocks& u = menuhost::state().Unlocked;
  EXPECT_EQ(u.Difficulties, 1);
  EXPECT_EQ(u.Riders, 11);
  EXPECT_EQ(u.Boards, 6);
  EXPECT_EQ(u.Beaches, 7);
}

TEST_F(SaveFile, SaveThenLoadRoundTrips) {
  menuhost::state().Unlocked = {2, 9, 7, 6};
  Menuhost_SaveGameData();
  ASSERT_TRUE(std::filesystem::exists(dir.file("save.val")));
  // The test engine finds files through its own table, so the file just written has to be entered
  // there before it can be loaded.
  fake::engine().files["save.val"] = dir.file("save.val");
  menuhost::state().Unlocked = {};
  Menuhost_LoadGameData();
  const Unlocks& u = menuhost::state().Unlocked;
  EXPECT_EQ(u.Difficulties, 2);
  EXPECT_EQ(u.Riders, 9);
  EXPECT_EQ(u.Boards, 7);
  EXPECT_EQ(u.Beaches, 6);
}

TEST_F(SaveFile, WriteReplacesTheFileInsteadOfWritingIntoIt) {
  // A second name for the old file keeps the old bytes only when the new file was written
  // elsewhere and renamed into place.
  dir.write("save.val", "1\n8\n6\n4\n");
  std::filesystem::create_hard_link(dir.file("save.val"), dir.file("old.val"));
  menuhost::state().Unlocked = {3, 11, 10, 8};
  Menuhost_SaveGameData();
  EXPECT_EQ(dir.read("save.val"), "3\n11\n10\n8\n");
  EXPECT_EQ(dir.read("old.val"), "1\n8\n6\n4\n");
  // Only the two known names may remain, so a temporary file left by the save fails the test.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    EXPECT_TRUE(entry.path().filename() == "save.val" || entry.path().filename() == "old.val")
        << "left behind: " << entry.path();
}

TEST_F(SaveFile, DamagedFileIsKeptAsBadBeforeItIsReplaced) {
  dir.write("save.val", "garbage\n");
  provide("save.val", "garbage\n");
  // The load is what notices the damage. The save after it then keeps the old bytes under the .bad
  // name before it writes the new counters.
  Menuhost_LoadGameData();
  menuhost::state().Unlocked = {2, 9, 7, 6};
  Menuhost_SaveGameData();
  EXPECT_EQ(dir.read("save.val.bad"), "garbage\n");
  EXPECT_EQ(dir.read("save.val"), "2\n9\n7\n6\n");
  EXPECT_NE(dir.read("debug.txt").find("*save.val could not be read whole; the old file is kept "
                                       "as save.val.bad"),
            std::string::npos);
}

TEST_F(SaveFile, FourGoodLinesThenAMegabyteOfZerosReadAndAreNotKept) {
  const std::string bytes = std::string("3\n11\n10\n8\n") + std::string(1 << 20, '\0');
  dir.write("save.val", bytes);
  provide("save.val", bytes);
  Menuhost_LoadGameData();
  EXPECT_EQ(menuhost::state().Unlocked.Riders, 11);
  // Zeros after four good lines still count as whole, so this save replaces the file without
  // keeping a copy.
  Menuhost_SaveGameData();
  EXPECT_FALSE(std::filesystem::exists(dir.file("save.val.bad")));
}

TEST_F(SaveFile, FailedSaveIsLogged) {
  // The two saves fail differently: before any load the write itself fails, and after the load the
  // save gives up because the old entry cannot be kept.
  std::filesystem::create_directory(dir.file("save.val"));  // nothing can be written there
  menuhost::state().Unlocked = {2, 9, 7, 6};
  Menuhost_SaveGameData();
  EXPECT_NE(dir.read("debug.txt").find("*Couldn't write save.val; the progress is kept until "
                                       "the game ends"),
            std::string::npos);
  // Loaded from there, it is no file that can be kept, and is left alone.
  Menuhost_LoadGameData();
  Menuhost_SaveGameData();
  EXPECT_NE(dir.read("debug.txt").find("*save.val could not be read and cannot be kept; the "
                                       "progress is not saved"),
            std::string::npos);
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("save.val")));
}

// The save finds a name that differs only in case and writes under it, so no second file in lower
// case appears beside it.
TEST_F(SaveFile, ExistingCaseVariantIsReplaced) {
  dir.write("SAVE.VAL", "1\n8\n6\n4\n");
  menuhost::state().Unlocked = {2, 8, 6, 4};
  Menuhost_SaveGameData();
  EXPECT_EQ(dir.read("SAVE.VAL"), "2\n8\n6\n4\n");
  EXPECT_FALSE(std::filesystem::exists(dir.file("save.val")));
}

}  // namespace
