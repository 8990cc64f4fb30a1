// The host program's build of the .bad player: only "anim", no warnings, names compared with
// regard to case, and an Animate that takes a frame and answers the frame after its step.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/anim/anim_fixture.h"

namespace {

TEST(AnimHostBuild, OnlyAnimStartsAnAnimation) {
  auto s = parseScript("name wave\n1-2\nanim paddle\n3\n");
  ASSERT_EQ(s->GetAnimCount(), 1);
  EXPECT_STREQ(s->GetAnimName(1), "paddle");
}

// The text gathers input that is refused or cut: frames before any animation, a token with two
// hyphens, a line of 300 characters, a name of 40 and too many segments. The returned text must
// still be empty. "1-2-3" counts as the one segment of the first animation.
TEST(AnimHostBuild, ParseCollectsNoWarnings) {
  std::string text = "1-3\nanim a\n1-2-3\n" + std::string(300, 'x') + "\nanim " +
                     std::string(40, 'n') + "\n";
  // These 258 segments go to the animation with the cut name, two more than it can hold.
  for (int i = 1; i <= 258; ++i) text += std::to_string(i) + "\n";
  auto s = std::make_unique<ANIMSCRIPT>();
  EXPECT_TRUE(s->ParseBadFile(text).empty());
  EXPECT_EQ(s->Anims[1].GetFrameCount(), 1);
  EXPECT_EQ(s->Anims[2].GetFrameCount(), 256);  // the long name, cut
}

TEST(AnimHostBuild, NamesMatchWithRegardToCase) {
  auto s = parseScript("anim Idle\nanim idle\n");
  EXPECT_EQ(s->GetAnimNumber("Idle"), 1);
  EXPECT_EQ(s->GetAnimNumber("idle"), 2);
  EXPECT_EQ(s->GetAnimNumber("IDLE"), 0);
}

// A positive argument sets the frame before the step, so passing 1 on every call answers 2 each
// time and never advances. Frame 7 lies past the end of 1-3, so its step goes on to the next
// segment, 8, and the following call loops to 1.
TEST(AnimHostBuild, AnimateWithFrameSetsThenStepsAndAnswersFrameAfter) {
  struct Case {
    const char* name;
    const char* script;
    std::vector<int> frameArgs;
    std::vector<int> results;
  } cases[] = {
      {"frame 1 on 1-20 always 2", "anim a\n1-20\n", {1, 1, 1, 1}, {2, 2, 2, 2}},
      {"frame 0 just steps", "anim a\n1-3\n", {0, 0, 0, 0}, {2, 3, 1, 2}},
      {"negative frame just steps", "anim a\n1-3\n", {-5, 0}, {2, 3}},
      {"frame past the segment finishes it", "anim a\n1-3 8\n", {7, 0}, {8, 1}},
      {"frame on a stop animation", "anim a\ncycle stop\n1-3\n", {3, 0}, {3, 3}},
  };
  for (const Case& c : cases) {
    auto s = parseScript(c.script);
    s->SetAnim(1);
    std::vector<int> results;
    for (int frame : c.frameArgs) results.push_back(s->Animate(frame));
    EXPECT_EQ(results, c.results) << c.name;
  }
}

// The paths are relative, so the fresh directory has to be entered first; it also ensures that a
// debug.txt found at the end can only come from this load.
TEST(AnimHostLoad, OpensTheGivenPathWithBackslashes) {
  enterScratchDirectory();
  std::filesystem::create_directory("temp");
  std::ofstream("temp/player.bad") << "1\nanim surf\n1-4\n";
  auto s = std::make_unique<ANIMSCRIPT>();
  s->Load("temp\\player.bad");
  EXPECT_EQ(s->GetAnimNumber("surf"), 1);
  EXPECT_FALSE(std::filesystem::exists("debug.txt"));
}

}  // namespace
