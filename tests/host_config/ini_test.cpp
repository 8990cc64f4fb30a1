// The INI file: keyword prefixes, device digits, the size patterns and the sound rule.
#include <gtest/gtest.h>

#include <string>

#include "enginebind/vxunit.h"
#include "host/config/config.h"
#include "host/config/ini.h"
#include "host/hoststate.h"
#include "tests/host_files/exit_hook.h"
#include "tests/host_files/scratch.h"

namespace {

using host::IniSettings;

// Starts from a fresh IniSettings, so a field that no line of the text sets shows its initial
// value. Nothing here touches a file or the engine hooks; the IniFile tests below cover those.
IniSettings parse(const std::string& text) {
  IniSettings s;
  host::parseIni(text, s);
  return s;
}

TEST(Ini, EmptyFileGivesTheSoundDefaultsAndNoSound) {
  const IniSettings s = parse("");
  EXPECT_EQ(s.DSoundOn, 0);  // neither music nor effects: sound output off
  EXPECT_EQ(s.MusicOn, 0);
  EXPECT_EQ(s.SFXOn, 0);
  // ASSERT rather than EXPECT, because the next line indexes element 0.
  ASSERT_EQ(s.engineStates.size(), 1u);
  EXPECT_EQ(s.engineStates[0], std::make_pair(true, 6));
}

// A blank line reaches the keyword test with its line feed still on it. That matters because a
// truly empty text counts as a prefix of any keyword, while "\n" already differs at the first
// character.
TEST(Ini, EmptyLinesAndCommentsMatchNoKeyword) {
  const IniSettings s = parse("\n;WINDOWED\n\r\n;SFX\n");
  EXPECT_EQ(s.InWindow, 0);
  EXPECT_EQ(s.SFXOn, 0);
  EXPECT_EQ(s.engineStates.size(), 1u);
}

TEST(Ini, KeywordsMatchByPrefixIgnoringCase) {
  const IniSettings s = parse("windowedmode\nSFX\nMUSIC\nTRIPPLE\nSRENDER\n3dsound\nMIPMAP\n"
                              "BILINEAR\n");
  EXPECT_EQ(s.InWindow, 1);
  EXPECT_EQ(s.SFXOn, 1);
  EXPECT_EQ(s.MusicOn, 1);
  EXPECT_EQ(s.DSoundOn, 1);
  EXPECT_EQ(s.TrippleBuffer, 1);
  EXPECT_EQ(s.SoftwareRender, 1);
  EXPECT_EQ(s.Sound3DOn, 1);
  // Vector equality checks order and length too: state 6 is switched on first and, with BILINEAR
  // present, off again as the last entry.
  const std::vector<std::pair<bool, int>> expected = {
      {true, 6}, {true, 19}, {true, 11}, {true, 12}, {true, 22}, {false, 6}};
  EXPECT_EQ(s.engineStates, expected);
}

TEST(Ini, ShortLineMatchesEveryKeywordItStarts) {
  // "S" at the end of the file (no line feed) starts both "SFX" and "SRENDER".
  const IniSettings s = parse("MUSIC\nS");
  // With "S\n" neither would be set, since the line feed would be compared with the keyword's
  // second letter.
  EXPECT_EQ(s.SFXOn, 1);
  EXPECT_EQ(s.SoftwareRender, 1);
}

// SFX without DSOUND_OFF turns DSoundOn to 1, as the file test below shows; here the explicit
// switch wins and SFXOn still keeps its own value.
TEST(Ini, DsoundOffHoldsEvenWithEffectsOn) {
  const IniSettings s = parse("DSOUND_OFF\nSFX\n");
  EXPECT_EQ(s.DSoundOn, 0);
  EXPECT_EQ(s.SFXOn, 1);
}

struct DeviceCase {
  const char* line;
  int32_t impdev, music, hardware;
};

// Both characters at the digit positions must be digits: "12" gives 12, while "1" followed by a
// line feed, "x1" and "1-" leave the field as it was.
TEST(Ini, DeviceDigitsAreReadOnlyWhenTheLineHoldsThem) {
  const DeviceCase cases[] = {
      {"P1 = 01\n", 1, 0, 0},  {"P1 = 12\n", 12, 0, 0}, {"MD = 03\n", 0, 3, 0},
      {"HW = 99\n", 0, 0, 99}, {"P1\n", 0, 0, 0},       {"P1 = 1\n", 0, 0, 0},
      {"P1 = x1\n", 0, 0, 0},  {"P1 = 1-\n", 0, 0, 0},
  };
  for (const DeviceCase& c : cases) {
    IniSettings s;
    // Set to 0 by hand so that a line which is not read shows up as 0, whatever the field starts
    // with.
    s.impdev0 = 0;
    host::parseIni(c.line, s);
    EXPECT_EQ(s.impdev0, c.impdev) << c.line;
    EXPECT_EQ(s.DSMusDev, c.music) << c.line;
    EXPECT_EQ(s.DDHWDev, c.hardware) << c.line;
  }
}

struct SizeCase {
  const char* text;
  int32_t width, height;
};

// 640 by 480 is what remains when no pattern matches. Width and height are read independently:
// "VW=1024" alone changes the width and keeps 480.
TEST(Ini, RenderSizeFollowsThePatternExactly) {
  const SizeCase cases[] = {
      {"VW = 800\nVH = 600\n", 800, 600},
      {"VW=1024\n", 1024, 480},         // blanks in the pattern match none too
      {"vw = 800\nvh = 600\n", 640, 480},  // keyword test passes, pattern letters do not
      {"VW = wide\n", 640, 480},
  };
  for (const SizeCase& c : cases) {
    const IniSettings s = parse(c.text);
    EXPECT_EQ(s.RenderWidth, c.width) << c.text;
    EXPECT_EQ(s.RenderHeight, c.height) << c.text;
  }
}

// The 253 semicolons fill the first piece exactly, so the second starts at "WINDOWED" and is
// matched as a line of its own, although in the file it is the tail of a comment.
TEST(Ini, LongLinesComeInPiecesOf253) {
  const std::string text = std::string(253, ';') + "WINDOWED\n";
  const std::vector<std::string> lines = host::iniLines(text);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1], "WINDOWED\n");
  EXPECT_EQ(parse(text).InWindow, 1);
}

// At namespace scope because the hooks set in SetUp are lambdas without captures and can reach
// nothing local to the fixture.
std::vector<std::string> engineCalls;

class IniFile : public ScratchDir {
 protected:
  void SetUp() override {
    ScratchDir::SetUp();
    enter();
    // A bare file name, so it is resolved against the working directory, which is why enter()
    // comes first.
    std::snprintf(host::sINIFile, sizeof host::sINIFile, "%s", "VORLIX98.INI");
    engineCalls.clear();
    VX_Enable = [](int s) { engineCalls.push_back("on " + std::to_string(s)); };
    VX_Disable = [](int s) { engineCalls.push_back("off " + std::to_string(s)); };
  }
  void TearDown() override {
    VX_Enable = nullptr;
    VX_Disable = nullptr;
    ScratchDir::TearDown();
  }
};

// The file is written in lower case while sINIFile holds upper case, so the lookup must ignore
// case even where the file system does not.
TEST_F(IniFile, SettingsAndEngineStatesComeFromTheFile) {
  writeText("vorlix98.ini", "; written by the set-up program\r\nWINDOWED\r\nSFX\r\n"
                            "P1 = 02\r\nVW = 800\r\nVH = 600\r\nBILINEAR\r\n");
  host::GetDetailsfromINI();
  EXPECT_EQ(host::InWindow, 1);
  EXPECT_EQ(host::SFXOn, 1);
  EXPECT_EQ(host::DSoundOn, 1);
  EXPECT_EQ(host::impdev[0], 2);
  EXPECT_EQ(host::RenderWidth, 800);
  EXPECT_EQ(host::RenderHeight, 600);
  EXPECT_EQ(engineCalls, (std::vector<std::string>{"on 6", "on 19", "off 6"}));
  // These are globals of the host and outlive the test, so they are put back for tests run later
  // in the same process.
  host::impdev[0] = 0;
  host::InWindow = 0;
  host::SFXOn = 0;
}

TEST_F(IniFile, DeviceAboveSixteenIsTakenAsKeyboard) {
  writeText("VORLIX98.INI", "P1 = 42\n");
  host::GetDetailsfromINI();
  EXPECT_EQ(host::impdev[0], 0);
}

// No INI file is written here, so the lookup in the scratch folder fails. The call has to end the
// run, hence exitCodeOf; both logs are read afterwards.
TEST_F(IniFile, MissingFileEndsTheRunWithCause1) {
  EXPECT_EQ(exitCodeOf([] { host::GetDetailsfromINI(); }), 1);
  EXPECT_NE(readText("rdebug.txt").find("INI file VORLIX98.INI does not exist."),
            std::string::npos);
  EXPECT_NE(readText("crash.log").find(" > GPAF: (VORLIX98.INI)"), std::string::npos);
}

}  // namespace
