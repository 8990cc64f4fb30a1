// The game's own scripts: each reads cleanly in the build that plays it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/anim/anim_fixture.h"

namespace {

std::string readScript(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

TEST(GameScripts, EveryScriptReadsWithoutWarningAndEveryAnimationHasFrames) {
  int scripts = 0;
  for (const auto& entry : std::filesystem::directory_iterator(VORLIX_DATA_ANIM_DIR)) {
    if (entry.path().extension() != ".bad") continue;
    ++scripts;
    auto s = std::make_unique<ANIMSCRIPT>();
    EXPECT_TRUE(s->ParseBadFile(readScript(entry.path())).empty()) << entry.path();
    EXPECT_GE(s->GetAnimCount(), 1) << entry.path();
    for (int n = 1; n <= s->GetAnimCount(); ++n)
      EXPECT_GT(s->Anims[n].GetFrameCount(), 0) << entry.path() << " " << s->GetAnimName(n);
  }
  EXPECT_GT(scripts, 0);
}

#if VORLIX_ANIM_HOST
// The riders ask "player.bad" for "swim" and play it one step a frame from frame 1.
TEST(GameScripts, PlayerScriptHoldsItsSwimPoseOnEveryCall) {
  auto s = parseScript(readScript(std::filesystem::path(VORLIX_DATA_ANIM_DIR) / "player.bad"));
  const int swim = s->GetAnimNumber("swim");
  ASSERT_GT(swim, 0);
  s->SetAnim(swim);
  const int pose = s->Anims[swim].Segments[0].First;
  for (int call = 0; call < 3; ++call) EXPECT_EQ(s->Animate(1), pose) << call;
}
#endif

}  // namespace
