// The rider on the engine's own ride wave: the scripted jump launches off the lip, flies,
// and lands on the face or wipes out, as it does on the known wave.
#include <gtest/gtest.h>

#include "tests/rider/bench.h"

namespace {

TEST(EngineWave, ScriptedJumpLandsClean) {
  Bench bench("zabo");
  useEngineWave(bench, 0.4f);
  RIDERCORE* r = bench.spawn();
  JumpResult jump = scriptedJump(bench, r, false);
  ASSERT_GE(jump.launchFrame, 0) << jump.trace;
  ASSERT_GT(jump.landFrame, jump.launchFrame) << jump.trace;
  EXPECT_EQ(bench.eventCount(EV_OFFTOP), 1);
  EXPECT_EQ(bench.eventCount(EV_BADLAND), 0) << jump.trace;
  EXPECT_EQ(r->State, RS_SURFING);
  EXPECT_GT(r->FaceZ, 0.0f) << "landed on the face";
  EXPECT_LE(r->FaceZ, 6.0f);
}

TEST(EngineWave, ScriptedJumpPitchedToAQuarterTurnWipesOut) {
  Bench bench("zabo");
  useEngineWave(bench, 0.4f);
  RIDERCORE* r = bench.spawn();
  JumpResult jump = scriptedJump(bench, r, true);
  ASSERT_GT(jump.landFrame, 0) << jump.trace;
  EXPECT_EQ(bench.eventCount(EV_BADLAND), 1) << jump.trace;
  EXPECT_EQ(r->State, RS_WIPEDOUT);
  bench.frame(61);
  EXPECT_EQ(r->State, RS_SURFING);
  EXPECT_EQ(bench.gameMessageCount(GMSG_PRONE), 1);
}

}  // namespace
