// What both builds of the .bad reader and player share: the script format and the stepping.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "tests/anim/anim_fixture.h"

// mkdtemp fills in the X characters inside the pattern's own buffer, so dir points into that local
// string and the return copies it out. The working directory changes for the whole process and is
// not put back, so relative paths in whatever runs next resolve here too.
std::string enterScratchDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "animtest.XXXXXX").string();
  const char* dir = mkdtemp(pattern.data());
  EXPECT_NE(dir, nullptr);
  std::filesystem::current_path(dir);
  return dir;
}

namespace {

// The first animation read sits in Anims[1], not Anims[0]. A token without a range is stored with
// Last 0, so "12,3" becomes {12, 0, 3}, while the two ranges take speed 2 from the line above
// them.
TEST(AnimScriptFormat, ExampleGivesNamedPingPongWithSpeeds) {
  auto s = parseScript("anim idle\ncycle pingpong\nspeed 2\n1-10 12,3 20-15\n");
  ASSERT_EQ(s->GetAnimCount(), 1);
  EXPECT_STREQ(s->Anims[1].GetName(), "idle");
  EXPECT_EQ(s->Anims[1].GetCycle(), kCyclePingPong);
  EXPECT_EQ(segmentsOf(s->Anims[1]), (std::vector<Seg>{{1, 10, 2}, {12, 0, 3}, {20, 15, 2}}));
}

// A keyword without a value still sets the field: "fps" alone gives 0. A line that is not
// recognised leaves the starting value of 30, which is how the last two rows tell the cases apart.
TEST(AnimScriptFormat, KeywordValuesStartAtFirstLetterOrDigit) {
  struct Case {
    const char* line;
    int fps;
    const char* mesh;
  } cases[] = {
      {"fps 25\n", 25, ""},       {"fps25\n", 25, ""},    {"fps = 12\n", 12, ""},
      {"fps\n", 0, ""},           {"mesh rider\n", 30, "rider"},
      {"mesh=:board\n", 30, "board"},
      {"Fps 25\n", 30, ""},  // keywords are case-sensitive
      {" fps 25\n", 30, ""},  // and only at the very start of the line
  };
  for (const Case& c : cases) {
    auto s = parseScript(c.line);
    EXPECT_EQ(s->GetFPS(), c.fps) << c.line;
    EXPECT_STREQ(s->Mesh, c.mesh) << c.line;
  }
}

TEST(AnimScriptFormat, SkeletonAndVatAreStored) {
  auto s = parseScript("skeleton bones\nvat v1\n");
  EXPECT_STREQ(s->Skeleton, "bones");
  EXPECT_STREQ(s->Vat, "v1");
}

// A new animation starts with the loop cycle, so the "bounce" and "STOP" rows expect that value to
// be left as it was. Only the start of the value has to match, which is why "stopped" counts as
// "stop".
TEST(AnimScriptFormat, CycleValuesByPrefix) {
  struct Case {
    const char* value;
    int cycle;
  } cases[] = {
      {"stop", kCycleStop},         {"loop", kCycleLoop},
      {"ping pong", kCyclePingPong}, {"pingpong", kCyclePingPong},
      {"ping-pong", kCyclePingPong}, {"rebound", kCyclePingPong},
      {"stopped", kCycleStop},       {"bounce", kCycleLoop},  // unknown: unchanged
      {"STOP", kCycleLoop},
  };
  for (const Case& c : cases) {
    auto s = parseScript(std::string("anim a\ncycle ") + c.value + "\n");
    EXPECT_EQ(s->Anims[1].GetCycle(), c.cycle) << c.value;
  }
}

// The stop cycle given before the first "anim" line must not carry over: the animation that
// follows still starts as a loop.
TEST(AnimScriptFormat, CycleBeforeFirstAnimTouchesNoNamedAnimation) {
  auto s = parseScript("cycle stop\nanim a\n1-3\n");
  EXPECT_EQ(s->Anims[1].GetCycle(), kCycleLoop);
}

// Last 0 means that no range was given, and a missing first number reads as 0, so "-5" gives {0,
// 5, 1}. In "7,8-9" the comma comes first: 8 is the speed and the 9 is not used.
TEST(AnimScriptFormat, FrameTokens) {
  struct Case {
    const char* line;
    std::vector<Seg> segments;
  } cases[] = {
      {"5 \n", {{5, 0, 1}}},  // a trailing blank adds nothing
      {"5\n", {{5, 0, 1}}},
      {"3-9\n", {{3, 9, 1}}},
      {"4,7\n", {{4, 0, 7}}},
      {"4-2,6\n", {{4, 2, 6}}},
      {"4,0\n", {{4, 0, 1}}},  // speed 0 takes the default
      {"1;2 x 3\n", {{1, 0, 1}, {2, 0, 1}, {3, 0, 1}}},
      {"1 - 2\n", {{1, 0, 1}, {2, 0, 1}}},  // a lone hyphen holds no digit
      // Malformed tokens that hold digits give one segment each, read by their first
      // separators.
      {"1-\n", {{1, 0, 1}}},
      {"1 -5\n", {{1, 0, 1}, {0, 5, 1}}},  // a frame line starts with a digit
      {"1,2,3\n", {{1, 0, 2}}},
      {"5-6-7\n", {{5, 6, 1}}},
      {"1,,2\n", {{1, 0, 1}}},
      {"1 ,5\n", {{1, 0, 1}, {0, 0, 5}}},
      {"7,8-9 2-,\n", {{7, 0, 8}, {2, 0, 1}}},
  };
  // The "anim a" line in front gives the frames an animation to land in, always slot 1.
  for (const Case& c : cases) {
    auto s = parseScript(std::string("anim a\n") + c.line);
    EXPECT_EQ(segmentsOf(s->Anims[1]), c.segments) << c.line;
  }
}

// Each segment takes its speed when its line is read, so a later "speed" line does not alter
// earlier ones. The ",9" holds for its own token only, and "speed x7y" reads as 7.
TEST(AnimScriptFormat, DefaultSpeedInForceWhenLineIsRead) {
  auto s = parseScript("anim a\n1\nspeed 4\n2 3,9\nspeed x7y\n4\n");
  EXPECT_EQ(segmentsOf(s->Anims[1]),
            (std::vector<Seg>{{1, 0, 1}, {2, 0, 4}, {3, 0, 9}, {4, 0, 7}}));
  // Every parse starts again from speed 1.
  auto t = parseScript("anim b\n1\n");
  EXPECT_EQ(segmentsOf(t->Anims[1]), (std::vector<Seg>{{1, 0, 1}}));
}

// The last animation number is 49. Each animation's single frame equals its own number, so frame
// 50 turning up in slot 49 shows where the lines after the refused "anim a50" go.
TEST(AnimScriptFormat, FiftiethAnimIsIgnoredAndItsFramesJoinTheFortyNinth) {
  std::string text;
  for (int i = 1; i <= 50; ++i) text += "anim a" + std::to_string(i) + "\n" + std::to_string(i) + "\n";
  auto s = parseScript(text);
  EXPECT_EQ(s->GetAnimCount(), 49);
  EXPECT_STREQ(s->Anims[49].GetName(), "a49");
  EXPECT_EQ(segmentsOf(s->Anims[49]), (std::vector<Seg>{{49, 0, 1}, {50, 0, 1}}));
  EXPECT_EQ(s->GetAnimNumber("a50"), 0);
}

TEST(AnimScriptFormat, SegmentsBeyond256AreDropped) {
  std::string text = "anim a\n";
  for (int line = 0; line < 26; ++line) {  // 260 tokens, ten a line
    // The frames run from 1 to 260 without a gap, so segment i must hold frame i + 1. That lets
    // the check on segment 255 prove that the first 256 were kept and the last four dropped.
    for (int i = 0; i < 10; ++i) text += std::to_string(line * 10 + i + 1) + " ";
    text += "\n";
  }
  auto s = parseScript(text);
  ASSERT_EQ(s->Anims[1].GetFrameCount(), 256);
  EXPECT_EQ(s->Anims[1].Segments[255].First, 256);
}

// A line counts only once its line feed is read, so "anim b" at the very end starts nothing. A
// script therefore has to end with a line feed for its last line to work.
TEST(AnimScriptFormat, LastLineWithoutLineFeedIsNotUsed) {
  auto s = parseScript("anim a\n1-3\nanim b");
  EXPECT_EQ(s->GetAnimCount(), 1);
}

TEST(AnimScriptFormat, CrlfScriptReadsLikeLf) {
  auto lf = parseScript("mesh m\nanim walk\ncycle stop\n1-4 6\n");
  auto crlf = parseScript("mesh m\r\nanim walk\r\ncycle stop\r\n1-4 6\r\n");
  EXPECT_STREQ(crlf->Mesh, "m");
  EXPECT_STREQ(crlf->Anims[1].GetName(), "walk");
  EXPECT_EQ(crlf->Anims[1].GetCycle(), kCycleStop);
  EXPECT_EQ(segmentsOf(crlf->Anims[1]), segmentsOf(lf->Anims[1]));
}

// The second script holds one animation, so a current number of 2 kept from the first would select
// an animation that no longer exists. The last check expects the player to be back on slot 0, and
// the others that the frame rate, mesh and segments return to their starting values.
TEST(AnimScriptFormat, ParseStartsAfresh) {
  auto s = parseScript("fps 12\nmesh m\nanim a\nanim b\n1\n");
  s->SetAnim(2);
  s->ParseBadFile("anim c\n");
  EXPECT_EQ(s->GetFPS(), 30);
  EXPECT_STREQ(s->Mesh, "");
  EXPECT_EQ(s->GetAnimCount(), 1);
  EXPECT_EQ(s->Anims[1].GetFrameCount(), 0);
  EXPECT_EQ(s->GetCurrFrameNr(), s->Anims[0].GetCurrFrameNr());
}

// Oversized input is refused whole; nothing is cut into a buffer or read past it.
TEST(AnimScriptLimits, OversizedInputIsRefused) {
  // Names are tested on both sides of the limit: 31 characters fit and 32 do not. A mesh name that
  // is too long leaves Mesh empty, while an animation name that is too long still starts its
  // animation.
  const std::string name31(31, 'n'), name32(32, 'n');
  const std::string digits(kAnimTokenMax, '1');
  struct Case {
    std::string text;
    int animCount;
    std::vector<Seg> firstAnim;
    const char* mesh;
  } cases[] = {
      {"anim " + name31 + "\n1\n", 1, {{1, 0, 1}}, ""},
      {"anim x\nanim " + name32 + "\n1\n", 2, {}, ""},  // cut: the frames go to it
      {"mesh " + name32 + "\n", 0, {}, ""},
      {"mesh " + name31 + "\n", 0, {}, name31.c_str()},
      {"anim x\n1 " + std::string(kAnimFrameLineMax - 2, ' ') + "\n", 1, {{1, 0, 1}}, ""},
      {"anim x\n1 " + std::string(kAnimFrameLineMax - 1, ' ') + "2\n", 1, {}, ""},
      {"anim x\n" + std::string(300, '1') + "\n2\n", 1, {{2, 0, 1}}, ""},
      {"anim x\n" + digits + "\n", 1, {}, ""},  // 31 ones: fits a token, not an int
      {"anim x\n" + std::string(kAnimTokenMax, '0') + "1 2\n", 1, {{2, 0, 1}}, ""},
      {"anim x\n1 2147483647 2147483648 5-99999999999 3\n", 1,
       {{1, 0, 1}, {2147483647, 0, 1}, {3, 0, 1}}, ""},
      {"anim x\n1-2-3 4,5,6 5-6,99999999999 10\n", 1, {{1, 2, 1}, {4, 0, 5}, {10, 0, 1}}, ""},
      {"mesh " + std::string(300, 'm') + "\nanim y\n", 1, {}, ""},
  };
  // Slot 1 is checked even in rows that read no animation; there it must hold no segments. A
  // refused token drops out alone and its neighbours stay, as in "1 2147483647 2147483648
  // 5-99999999999 3", which keeps 1, 2147483647 and 3.
  for (const Case& c : cases) {
    auto s = parseScript(c.text);
    EXPECT_EQ(s->GetAnimCount(), c.animCount) << c.text;
    EXPECT_EQ(segmentsOf(s->Anims[1]), c.firstAnim) << c.text;
    EXPECT_STREQ(s->Mesh, c.mesh) << c.text;
  }
}

// A name over 31 characters is cut; the animations keep their numbers.
TEST(AnimScriptLimits, LongAnimationNameIsCutAndTheNumberingStays) {
  // The name has 40 characters, nine more than are kept. Were its line dropped instead of cut,
  // "turn" would become number 2 and frames 4-6 would join "idle".
  const std::string longName = std::string(31, 'w') + "-and-more";
  auto s = parseScript("anim idle\nanim " + longName + "\n4-6\nanim turn\n9\n");
  ASSERT_EQ(s->GetAnimCount(), 3);
  EXPECT_EQ(std::string(s->GetAnimName(2)), std::string(31, 'w'));
  EXPECT_EQ(segmentsOf(s->Anims[2]), (std::vector<Seg>{{4, 6, 1}}));
  EXPECT_EQ(s->GetAnimNumber("turn"), 3);
  EXPECT_EQ(segmentsOf(s->Anims[3]), (std::vector<Seg>{{9, 0, 1}}));
}

TEST(AnimScriptLimits, OutOfRangeNumbersLeaveTheSettingAlone) {
  auto s = parseScript("fps 99999999999\nspeed 99999999999\nanim a\n1\n");
  EXPECT_EQ(s->GetFPS(), 30);
  EXPECT_EQ(segmentsOf(s->Anims[1]), (std::vector<Seg>{{1, 0, 1}}));
}

// ---- stepping ----

struct PlayCase {
  const char* name;
  const char* script;  // one animation
  // The length of this list also sets how many steps are played.
  std::vector<int> frames;
};

// Ping-pong shows the frame at each turn twice, as in 4, 5, 5, 4. On the way back both the segment
// order and each segment's direction are reversed: "1-3 7 10-8" ends its forward run with 10, 9, 8
// and returns as 8, 9, 10, 7, 3, 2, 1. The last row ends on the largest int, where adding one to
// find the next frame would overflow.
TEST(AnimStepping, FrameSequencesByCycle) {
  const PlayCase cases[] = {
      {"loop", "anim a\n1-5\n", {1, 2, 3, 4, 5, 1, 2}},
      {"stop", "anim a\ncycle stop\n1-5\n", {1, 2, 3, 4, 5, 5, 5, 5}},
      {"pingpong one segment", "anim a\ncycle pingpong\n1-5\n",
       {1, 2, 3, 4, 5, 5, 4, 3, 2, 1, 1, 2}},
      {"pingpong mixed", "anim a\ncycle pingpong\n1-3 7 10-8\n",
       {1, 2, 3, 7, 10, 9, 8, 8, 9, 10, 7, 3, 2, 1, 1, 2}},
      {"descending", "anim a\n9-6\n", {9, 8, 7, 6, 9}},
      {"single frames each show once", "anim a\n4 8 6\n", {4, 8, 6, 4, 8}},
      {"stop on single frame", "anim a\ncycle stop\n3 5\n", {3, 5, 5, 5}},
      {"no segments stays on 0", "anim walk\n", {0, 0, 0}},
      {"no segments, stop", "anim walk\ncycle stop\n", {0, 0}},
      {"largest frame does not wrap", "anim a\n2147483646-2147483647\n",
       {2147483646, 2147483647, 2147483646}},
  };
  for (const PlayCase& c : cases) {
    auto s = parseScript(c.script);
    EXPECT_EQ(playFrames(s->Anims[1], int(c.frames.size())), c.frames) << c.name;
  }
}

TEST(AnimStepping, ResetStartsAtFirstSegment) {
  auto s = parseScript("anim a\n3-6 9\n");
  ANIMATION& a = s->Anims[1];
  playFrames(a, 5);
  a.Reset();
  EXPECT_EQ(a.GetCurrFrameNr(), 3);
  EXPECT_EQ(a.CurSegment, 0);
}

// Frame 1 is a segment of its own, so a single step already moves on to 2-3 and its speed of 6.
TEST(AnimStepping, SpeedFollowsCurrentSegment) {
  auto s = parseScript("anim a\n1,4 2-3,6\n");
  ANIMATION& a = s->Anims[1];
  a.Reset();
  EXPECT_EQ(a.GetSpeed(), 4);
  a.NextFrame();
  EXPECT_EQ(a.GetSpeed(), 6);
}

TEST(AnimScriptPlayer, SetAnimOutsideTheTableIsIgnored) {
  auto s = parseScript("anim a\n1-3\n");
  s->SetAnim(1);
  // The slots run from 0 to 49, so 50 is the first number past the end.
  for (int n : {-1, 50, 1000}) {
    s->SetAnim(n);
    EXPECT_EQ(s->CurAnim, 1) << n;
  }
}

// Number 4 is a slot within the table but lies beyond the three animations read, so the range is
// judged by the count and not by the table size.
TEST(AnimScriptPlayer, GetAnimNameOutOfRangeGivesErrorText) {
  auto s = parseScript("anim a\nanim b\nanim c\n");
  EXPECT_STREQ(s->GetAnimName(2), "b");
  EXPECT_STREQ(s->GetAnimName(50), "ERROR: animnr 50 does not exist");
  EXPECT_STREQ(s->GetAnimName(4), "ERROR: animnr 4 does not exist");
  EXPECT_STREQ(s->GetAnimName(-2), "ERROR: animnr -2 does not exist");
}

// Zero is both the answer for an unknown name and a slot that can be set. Passing a failed lookup
// straight on to SetAnim therefore shows frame 0 and reports no error.
TEST(AnimScriptPlayer, UnknownNameGivesZeroAndSlotZeroIsEmpty) {
  auto s = parseScript("anim a\n1-3\n");
  EXPECT_EQ(s->GetAnimNumber("nothing"), 0);
  s->SetAnim(0);
  EXPECT_EQ(s->GetCurrFrameNr(), 0);
}

}  // namespace
