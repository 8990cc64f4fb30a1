// The front-end library's build of the .bad player: warnings, "name", the end flag and the
// Animate that answers the frame before its step.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/anim/anim_fixture.h"

namespace {

// Feeds short .bad scripts to ANIMSCRIPT and checks what parsing, lookup and stepping give back.
// Most tests build a script from text with parseScript, pick an animation with SetAnim or
// SetAnimByName, then call Animate and read the state it leaves, so the order of those calls
// matters. The two load tests call Load in a scratch directory instead, where debug.txt takes the
// warnings and readText fetches it whole.
std::string readText(const char* path) {
  std::ifstream in(path);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

TEST(AnimLibraryBuild, WarningsForFramesWithoutAnimAndSurplusOrBadInput) {
  std::string surplus = "anim a\n";
  // Of the 258 entries 256 fit; 257 and 258 are surplus and give one warning apiece.
  for (int i = 1; i <= 258; ++i) surplus += std::to_string(i) + "\n";
  struct Case {
    std::string text;
    AnimWarnings warnings;
  } cases[] = {
      {"1-3\nanim a\n1-3\n",
       {"WARNING: Can't assign anim frames with no anim name created\n"}},
      {surplus, {"WARNING: exceeded FRAMEMAX\n", "WARNING: exceeded FRAMEMAX\n"}},
      {"anim " + std::string(32, 'n') + "\n", {"WARNING: anim name too long\n"}},
      {"anim a\n1-2-3 ,4\n", {}},  // malformed tokens still give their segments
      {"anim a\n1,99999999999\n", {"WARNING: bad frame token\n"}},
      {"anim a\n" + std::string(240, '1') + "\n", {"WARNING: frame line too long\n"}},
      {std::string(255, 'x') + "\n", {"WARNING: script line too long\n"}},
      {"fps 99999999999\n", {"WARNING: number out of range\n"}},
      {"anim a\ncycle stop\n1-3 5,2\n", {}},
  };
  for (const Case& c : cases) {
    // A new script for each case keeps the animations of one text from affecting the warnings of
    // the next.
    ANIMSCRIPT* s = new ANIMSCRIPT;
    EXPECT_EQ(s->ParseBadFile(c.text), c.warnings) << c.text.substr(0, 40);
    delete s;
  }
}

TEST(AnimLibraryBuild, NameKeywordStartsAnAnimation) {
  auto s = parseScript("name wave\n1-2\nanim paddle\n3\n");
  ASSERT_EQ(s->GetAnimCount(), 2);
  EXPECT_STREQ(s->GetAnimName(1), "wave");
}

TEST(AnimLibraryBuild, NamesMatchWithoutRegardToCase) {
  auto s = parseScript("anim Idle\nanim idle\nanim WALK\n");
  EXPECT_EQ(s->GetAnimNumber("IDLE"), 1);  // the first of that name
  // Both idle entries keep a number of their own, so WALK is 3, not 2.
  EXPECT_EQ(s->GetAnimNumber("walk"), 3);
  EXPECT_EQ(s->GetAnimNumber("wal"), 0);
}

TEST(AnimLibraryBuild, AnimateAnswersFrameBeforeStepAndRefreshesSpeed) {
  auto s = parseScript("anim a\nanim b\n4-5,3 9,8\n");
  s->SetAnim(2);
  EXPECT_EQ(s->GetSpeed(), 3);
  std::vector<int> frames, speeds;
  for (int i = 0; i < 4; ++i) {
    // The speed is read after the step, so it belongs to the frame that comes next: the call that
    // answers 5 has already moved on to 9 and leaves speed 8. The call that answers 9 wraps round
    // to 4 and leaves 3.
    frames.push_back(s->Animate());
    speeds.push_back(s->GetSpeed());
  }
  EXPECT_EQ(frames, (std::vector<int>{4, 5, 9, 4}));
  EXPECT_EQ(speeds, (std::vector<int>{3, 8, 3, 3}));
}

TEST(AnimLibraryBuild, StopAnimationEndsWhenItFirstShowsItsLastFrame) {
  auto s = parseScript("anim a\ncycle stop\n1-3\n");
  s->SetAnim(1);
  std::vector<std::pair<int, int>> seen;  // frame, ended
  for (int i = 0; i < 5; ++i) {
    int frame = s->Animate();
    seen.push_back({frame, s->HasEnded()});
  }
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {3, 1}, {3, 1}, {3, 1}}));
  // Choosing the same animation again rewinds it and clears the end flag; without this a stopped
  // animation would stay on frame 3.
  s->SetAnim(1);
  EXPECT_EQ(s->HasEnded(), 0);
  EXPECT_EQ(s->Animate(), 1);
}

TEST(AnimLibraryBuild, SetAnimByNameSwitchesOnlyOnAKnownNameButAlwaysClearsEnd) {
  auto s = parseScript("anim a\ncycle stop\n1\nanim b\n7-8\n");
  s->SetAnim(1);
  s->Animate();
  ASSERT_EQ(s->HasEnded(), 1);
  s->SetAnimByName("nope");
  EXPECT_EQ(s->GetCurrAnim(), 1);
  EXPECT_EQ(s->HasEnded(), 0);
  s->SetAnimByName("B");
  EXPECT_EQ(s->GetCurrAnim(), 2);
  EXPECT_STREQ(s->GetCurrAnimName(), "b");
  EXPECT_EQ(s->Animate(), 7);
}

TEST(AnimLibraryBuild, FirstAndLastFrames) {
  auto s = parseScript("anim a\n3-8 12\nanim b\n5 2-9\nanim c\n");
  // First and last go by position in the script, not by size: "5 2-9" starts at 5 although 2 is
  // smaller. An animation without frames (3) and a number without animation (60) both give 0.
  struct Case {
    int anim, first, last;
  } cases[] = {{1, 3, 12}, {2, 5, 9}, {3, 0, 0}, {60, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(s->GetFirstFrame(c.anim), c.first) << c.anim;
    EXPECT_EQ(s->GetLastFrame(c.anim), c.last) << c.anim;
  }
}

// The engine's file lookup hands back the plain file's path.
char* lookupIntoSubfolder(const char* name) {
  // Static, so the returned pointer outlives the call; the next lookup overwrites it.
  static std::string path;
  path = std::string("extracted/") + name;
  return path.data();
}

TEST(AnimLibraryLoad, ReadsThroughLookupAndAppendsWarningsToDebugTxt) {
  enterScratchDirectory();
  std::filesystem::create_directory("extracted");
  // The 5 stands before any anim line and causes the one warning expected below; the \r\n endings
  // must not become part of the name.
  std::ofstream("extracted/shack.bad") << "5\nanim idle\r\n1-4\r\n";
  std::ofstream("debug.txt") << "earlier line\n";
  SetAnimFileLookup(lookupIntoSubfolder);
  auto s = std::make_unique<ANIMSCRIPT>();
  s->Load("shack.bad");
  // The lookup is set for no particular script, so it is taken back before the checks to keep it
  // out of later tests.
  SetAnimFileLookup(nullptr);
  EXPECT_EQ(s->GetAnimNumber("idle"), 1);
  EXPECT_EQ(readText("debug.txt"),
            "earlier line\nWARNING: Can't assign anim frames with no anim name created\n");
}

TEST(AnimLibraryLoad, MissingFileLeavesScriptAsItWasAndReportsNothing) {
  enterScratchDirectory();
  auto s = parseScript("fps 12\nanim keep\n1\n");
  s->Load("absent.bad");
  EXPECT_EQ(s->GetFPS(), 12);
  EXPECT_EQ(s->GetAnimNumber("keep"), 1);
  EXPECT_FALSE(std::filesystem::exists("debug.txt"));
}

}  // namespace
