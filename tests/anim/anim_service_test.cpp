// The animation-script services of the real host: registry, file lookup, temp copy.
#include "tests/host/hostfixture.h"

#include "host/anim/animservices.h"

namespace {

// Runs the host's script services as the game calls them, on files written into the fixture's
// directory. A load copies the script into temp and returns a number, which the other calls take
// to find an animation, select it and step it. A failed load ends the run, which shows here as a
// thrown ExitCalled. The numbering test needs a table in which nothing was loaded before.
class AnimServices : public hosttest::HostFixture {};

TEST_F(AnimServices, SecondLoadOfANameSharesTheScriptAndReadsNoFile) {
  dir_.write("player.bad", "anim paddle\n1-20\n");
  const int first = host::vAS_Load("player.bad");
  EXPECT_TRUE(std::filesystem::exists(dir_.file("temp/player.bad")));
  std::filesystem::remove(dir_.file("player.bad"));  // a second read would end the run
  EXPECT_EQ(host::vAS_Load("player.bad"), first);
  EXPECT_EQ(host::vAS_Load("PLAYER.BAD"), first);  // the registry ignores case
  const int paddle = host::vAS_GetAnim(first, "paddle");
  ASSERT_EQ(paddle, 1);
  host::vAS_SetAnim(first, paddle);
  for (int call = 0; call < 3; ++call) EXPECT_EQ(host::vAS_Animate(first, 1), 2);
  // Animation names, unlike file names, must match in case; 0 means not found.
  EXPECT_EQ(host::vAS_GetAnim(first, "Paddle"), 0);
}

TEST_F(AnimServices, TwoScriptsAreNumberedZeroAndOne) {
  dir_.write("a.bad", "anim walk\n1\n");
  dir_.write("b.bad", "anim swim\n2\n");
  EXPECT_EQ(host::vAS_Load("a.bad"), 0);
  EXPECT_EQ(host::vAS_Load("b.bad"), 1);
  EXPECT_EQ(host::vAS_GetAnim(0, "swim"), 0);
  EXPECT_EQ(host::vAS_GetAnim(1, "swim"), 1);
}

TEST_F(AnimServices, MissingScriptEndsTheRunWithFileNotFound) {
  try {
    host::vAS_Load("absent.bad");
    FAIL() << "the run should have ended";
  } catch (const hosttest::ExitCalled& exit) {
    EXPECT_EQ(exit.code, 2);
  }
  EXPECT_NE(dir_.read("crash.log").find("absent.bad"), std::string::npos);
}

TEST_F(AnimServices, NameReachingOutsideTempEndsTheRunLikeAMissingFile) {
  dir_.write("x.bad", "anim walk\n1\n");
  // x.bad does exist where temp/../x.bad would lead, so it is the name that gets refused, not an
  // absent file.
  for (const char* name : {"../x.bad", "/tmp/x.bad"}) {
    try {
      host::vAS_Load(name);
      FAIL() << name << ": the run should have ended";
    } catch (const hosttest::ExitCalled& exit) {
      EXPECT_EQ(exit.code, 2) << name;
    }
  }
}

}  // namespace
