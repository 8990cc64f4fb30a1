// vorlix.cfg: layout, signed 8-bit values, the fire-button count, and the start-up read
// and options-menu write through the working directory.
#include <gtest/gtest.h>

#include <sstream>

#include "host/config/config.h"
#include "host/config/vorlixcfg.h"
#include "platform/plat/process.h"
#include "tests/host_files/exit_hook.h"
#include "tests/host_files/scratch.h"

namespace {

// Splits at line feeds only, so a carriage return would stay in its line. A line feed at the end
// of the text adds no empty line.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Within each list the values differ, so an exchange of two codes shows up. The lists follow the
// order of the file: device, joystick codes, joystick fire codes, keys, fire keys. The devices 1
// and 16 both lie in the accepted range, and codes such as 186 and 255 are too large for a signed
// 8-bit value.
host::CfgValues sample() {
  host::CfgValues v;
  v.DetailLevel = 2;
  v.SFXVolume = 7;
  v.MusicVolume = 9;
  v.players[0] = {1, {0, 1, 2, 3}, {4, 5, 6, 7, 8, 9, 10, 11}, {37, 39, 38, 40},
                  {186, 18, 65, 66, 67, 68, 69, 70}};
  v.players[1] = {16, {3, 2, 1, 0}, {11, 10, 9, 8, 7, 6, 5, 4}, {65, 68, 87, 83},
                  {200, 201, 202, 203, 204, 205, 206, 255}};
  return v;
}

// Compares only the first fire codes, as many as the file holds, since the rest are not in it.
// With a count of 0 the two fire comparisons cover empty ranges and are true.
bool samePlayer(const host::PlayerCfg& a, const host::PlayerCfg& b, int fire) {
  return a.device == b.device && std::equal(a.joy, a.joy + 4, b.joy) &&
         std::equal(a.keys, a.keys + 4, b.keys) &&
         std::equal(a.joyFire, a.joyFire + fire, b.joyFire) &&
         std::equal(a.fireKeys, a.fireKeys + fire, b.fireKeys);
}

TEST(VorlixCfg, KeyCode186IsWrittenAsMinus70AndReadBackAs186) {
  const std::string text = host::formatCfg(sample(), 2);
  const std::vector<std::string> lines = linesOf(text);
  // 2 headers, 3 values, then player 1: device, 4 joystick codes, 2 fire codes, 4 keys,
  // and its first fire key.
  ASSERT_GT(lines.size(), 16u);
  EXPECT_EQ(lines[0], "VORLIX Config File");
  EXPECT_EQ(lines[16], "-70");
  host::CfgValues back;
  host::parseCfg(lines, 2, back);
  EXPECT_EQ(back.players[0].fireKeys[0], 186);
}

TEST(VorlixCfg, LayoutHoldsTwoHeadersAndEveryValueForEachFireCount) {
  for (int fire : {0, 2, 8}) {
    const std::vector<std::string> lines = linesOf(host::formatCfg(sample(), fire));
    // The total is 23 lines for no fire buttons, 31 for two and 55 for eight.
    EXPECT_EQ(lines.size(), 5u + 2u * (1 + 4 + fire + 4 + fire)) << fire;
    host::CfgValues back;
    host::parseCfg(lines, fire, back);
    EXPECT_EQ(back.DetailLevel, 2);
    EXPECT_EQ(back.SFXVolume, 7);
    EXPECT_EQ(back.MusicVolume, 9);
    EXPECT_TRUE(samePlayer(back.players[0], sample().players[0], fire)) << fire;
    EXPECT_TRUE(samePlayer(back.players[1], sample().players[1], fire)) << fire;
  }
}

TEST(VorlixCfg, FireCodesPastTheCountKeepTheirValues) {
  host::CfgValues v = sample();
  // A default set is read over the sample: the second fire key, 18, is in the file and becomes 0,
  // while the third is not and keeps its 65.
  host::parseCfg(linesOf(host::formatCfg(host::CfgValues{}, 2)), 2, v);
  EXPECT_EQ(v.players[0].fireKeys[1], 0);
  EXPECT_EQ(v.players[0].fireKeys[2], 65);  // not in a two-button file
}

TEST(VorlixCfg, DetailAndVolumesAreHeldToTheirRangesWhereRead) {
  struct Case {
    const char *detail, *sfx, *music;
    int wantDetail, wantSfx, wantMusic;
  } cases[] = {
      {"2", "10", "10", 2, 10, 10},
      {"0", "0", "0", 0, 0, 0},
      {"3", "11", "2147483647", 2, 10, 10},
      {"-1", "-5", "-2147483648", 0, 0, 0},
      {"258", "266", "99999999999", 2, 10, 10},  // never the low 8 bits of a large number
  };
  for (const Case& c : cases) {
    host::CfgValues v;
    // The list stops after the music volume; the players' lines are absent, which the parser
    // accepts.
    host::parseCfg({"VORLIX Config File", "x", c.detail, c.sfx, c.music}, 2, v);
    EXPECT_EQ(v.DetailLevel, c.wantDetail) << c.detail;
    EXPECT_EQ(v.SFXVolume, c.wantSfx) << c.sfx;
    EXPECT_EQ(v.MusicVolume, c.wantMusic) << c.music;
  }
}

TEST(VorlixCfg, ShortFileReadsZeroForMissingLines) {
  // Starting from the full sample shows that a missing line stores 0 and does not leave the old
  // value, unlike a fire code past the count.
  host::CfgValues v = sample();
  host::parseCfg({"VORLIX Config File", "x", "1"}, 2, v);
  EXPECT_EQ(v.DetailLevel, 1);
  EXPECT_EQ(v.SFXVolume, 0);
  EXPECT_EQ(v.players[1].keys[3], 0);
}

TEST(VorlixCfg, ButtonCountIsHeldToFourToTwelve) {
  // The last pair shows that the count is cut to 8 bits before it is held to the range: 264
  // becomes 8, whereas holding 264 itself would give 12.
  const std::pair<int, int> cases[] = {{6, 6}, {4, 4}, {12, 12}, {13, 12}, {0, 4},
                                       {3, 4}, {255, 12}, {256 + 8, 8}};
  for (auto [pads, expected] : cases) EXPECT_EQ(host::clampButtons(pads), expected) << pads;
}

// The settings live in globals of the host, so the fixture saves them before a test and restores
// them afterwards; otherwise one test's read would reach the next.
class CfgFiles : public ScratchDir {
 protected:
  void SetUp() override {
    ScratchDir::SetUp();
    enter();
    saved_ = host::currentCfg();
    savedButtons_ = host::NrOfButtons;
  }
  void TearDown() override {
    host::applyCfg(saved_);
    host::NrOfButtons = savedButtons_;
    ScratchDir::TearDown();
  }
  host::CfgValues saved_;
  uint8_t savedButtons_ = 6;
};

TEST_F(CfgFiles, StartUpReadTakesButtonsFromLanguageAndLeavesGameValCurrent) {
  // The text after the number and the carriage return must not disturb the value. Six buttons less
  // the four directions leave two fire buttons, hence the count 2 given to formatCfg below.
  writeText("language.val", "PADS = 6 ; four directions and two fire buttons\r\n");
  writeText("GAME.VAL", "FIELD_OF_VISION = 60\r\n");
  writeText("vorlix.cfg", host::formatCfg(sample(), 2));
  host::ReadInVorlixCFGValues();
  EXPECT_EQ(host::NrOfButtons, 6);
  // The key stands only in GAME.VAL, so the answer 60 shows that this file, and not language.val,
  // is the one still being searched.
  EXPECT_EQ(host::vGetIntValue("FIELD_OF_VISION ="), 60);
  EXPECT_EQ(host::DetailLevel, 2);
  EXPECT_EQ(host::impdev[0], 1);
  EXPECT_EQ(host::impdev[1], 16);
  EXPECT_EQ(host::p1_firekey[0], 186);
  EXPECT_EQ(host::p2_upkey, 87);
}

TEST_F(CfgFiles, ControllerOutsideZeroToSixteenBecomesKeyboard) {
  writeText("language.val", "PADS = 4\n");
  // The case of the names differs from the other tests on purpose of coverage: game.val and
  // VORLIX.CFG have to be found as well.
  writeText("game.val", "\n");
  host::CfgValues v = sample();
  v.players[0].device = 99;
  v.players[1].device = -3;
  // Four buttons are all directions, so the file is written without fire codes. A count that
  // differed from the one the reader derives would shift the lines after the first joystick codes.
  writeText("VORLIX.CFG", host::formatCfg(v, 0));
  host::ReadInVorlixCFGValues();
  EXPECT_EQ(host::impdev[0], 0);
  EXPECT_EQ(host::impdev[1], 0);
  EXPECT_NE(readText("rdebug.txt").find("controller 99"), std::string::npos);
}

TEST_F(CfgFiles, StartUpReadFindsItsFilesInABankByLiteralNames) {
  // The names reach the bank search as literals; the search upper-cases copies of them.
  writeBank("data.bnk", {{"LANGUAGE.VAL", bytesOf("PADS = 12\r\n")},
                         {"game.val", bytesOf("FIELD_OF_VISION = 45\r\n")},
                         {"Vorlix.Cfg", bytesOf(host::formatCfg(sample(), 8))}});
  host::ReadInVorlixCFGValues();
  EXPECT_EQ(host::NrOfButtons, 12);
  EXPECT_EQ(host::vGetIntValue("FIELD_OF_VISION ="), 45);
  // Twelve buttons give eight fire codes, so the last one is in the file. It is written as -1 and
  // has to come back as 255.
  EXPECT_EQ(host::p2_firekey[7], 255);
}

TEST_F(CfgFiles, MissingCfgEndsTheRunAsAMissingFile) {
  writeText("language.val", "PADS = 6\n");
  writeText("GAME.VAL", "\n");
  // The read ends the run instead of returning, so it is called through exitCodeOf, which hands
  // back the code.
  EXPECT_EQ(exitCodeOf([] { host::ReadInVorlixCFGValues(); }), 2);
  EXPECT_NE(readText("rdebug.txt").find("File [vorlix.cfg] can not be loaded."),
            std::string::npos);
}

TEST_F(CfgFiles, SaveWritesTheWholeFileInPlaceOfTheOld) {
  // The save takes the number of fire codes from this global, 6 - 4 = 2, and the values from the
  // globals that applyCfg fills.
  host::NrOfButtons = 6;
  host::applyCfg(sample());
  writeText("vorlix.cfg", "old");
  host::SaveOutVorlixCFGValues();
  EXPECT_EQ(readText("vorlix.cfg"), host::formatCfg(sample(), 2));
  // Nothing is left beside it.
  int files = 0;
  // Counts the regular files in the folder, so a temporary file left by the save would make it 2.
  for (const auto& e : std::filesystem::directory_iterator(dir_)) files += e.is_regular_file();
  EXPECT_EQ(files, 1);
}

TEST_F(CfgFiles, DamagedFileIsKeptAsBadWhenTheSettingsAreSaved) {
  writeText("language.val", "PADS = 6\n");
  writeText("GAME.VAL", "\n");
  struct Case {
    const char* what;
    std::string bytes;
    bool kept;
  } cases[] = {
      {"cut short", "VORLIX Config File\nx\n1\n5\n", true},
      {"words for numbers", "VORLIX Config File\nx\nhigh\n" + std::string(60, '\n'), true},
      {"whole, then a megabyte of zeros", host::formatCfg(sample(), 2) + std::string(1 << 20, '\0'),
       false},
  };
  for (const Case& c : cases) {
    // Removes the copy of the case before, so that the check below speaks of this case alone.
    std::filesystem::remove(path("vorlix.cfg.bad"));
    writeText("vorlix.cfg", c.bytes);
    // The order matters: the read finds the damage, and the save that follows keeps the old bytes
    // before the new file takes the name.
    host::ReadInVorlixCFGValues();
    host::SaveOutVorlixCFGValues();
    EXPECT_EQ(std::filesystem::exists(path("vorlix.cfg.bad")), c.kept) << c.what;
    if (c.kept) {
      EXPECT_EQ(readText("vorlix.cfg.bad"), c.bytes) << c.what;
    }
    EXPECT_EQ(readText("vorlix.cfg"), host::formatCfg(host::currentCfg(), 2)) << c.what;
  }
  EXPECT_NE(readText("rdebug.txt").find("*vorlix.cfg could not be read whole; the old file is "
                                        "kept as vorlix.cfg.bad"),
            std::string::npos);
}

TEST_F(CfgFiles, HugeMusicVolumeReadsAsTen) {
  writeText("language.val", "PADS = 6\n");
  writeText("GAME.VAL", "\n");
  host::CfgValues v = sample();
  std::string text = host::formatCfg(v, 2);
  // The search includes both line feeds so that only a whole line "9" matches, and the + 1 steps
  // over the first of them. The volume comes before the players' codes, so the first match is the
  // right one.
  text.replace(text.find("\n9\n") + 1, 1, "2147483647");  // the music volume's line
  writeText("vorlix.cfg", text);
  host::ReadInVorlixCFGValues();
  EXPECT_EQ(host::MusicVolume, 10);
}

}  // namespace
