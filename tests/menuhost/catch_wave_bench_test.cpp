// The catch-wave phase through the loaded library on the real engine's wave surface: a
// paddling player, three computer swimmers and the wave cycling, drawn headless.
#include <set>

#include "tests/menuhost/bench.h"
#include "tests/menuhost/front_end_fixture.h"

namespace {

// Resolves an export of the loaded library by its spelled name and types the pointer from the
// header's declaration, so the name must be declared in a header and `b` must be in scope where
// the macro is used.
#define EXPORT(name) b.fn<decltype(name)>(b.menuhost, #name)

class LoadedCatchWave : public ::testing::Test {
 protected:
  void SetUp() override {
    b.provide("text.val", fetest::languageFile());
    b.provide("rider.bad", "anim idle\n1-2\nanim paddle\n470-490\nanim swim\n300-310\n");
    EXPORT(Menuhost_Init)(640, 480, bench::kText, bench::kShadow, bench::kTitle, bench::kSymbols);
    EXPORT(SQ_STATUS_SetGameMode)(MODE_CONTEST);
    EXPORT(SQ_SCORE_Init)();
  }
  bench::Bench& b = bench::start();
};

TEST_F(LoadedCatchWave, CyclesRunAndEveryAnswerIsACatchResult) {
  CatchWaveParams params{};
  params.WaveId = 10000;
  params.PaddlePower = 1.0f;
  params.ShowHint = 1;
  params.BreakMode = 2;
  EXPORT(CW_Init)(&params);
  std::set<int> answers;
  CatchControls controls{};
  controls.Up = 1;
  for (int tick = 0; tick < 1200; ++tick) {
    answers.insert(EXPORT(CW_Logic)(&controls));
    EXPECT_GE(params.OutStrength, 0.5f);
    EXPECT_LE(params.OutStrength, 1.0f);
    // Logic runs on all 1200 ticks but drawing on every tenth, so 120 frames are recorded and an
    // empty one fails.
    if (tick % 10 == 0) {
      b.beginFrame();
      EXPORT(CW_Draw)();
      const VxFrameRecord& record = b.endFrame();
      EXPECT_GT(record.itemCount, 0);
    }
  }
  for (int a : answers) EXPECT_TRUE(a == CW_RUNNING || a == CW_CAUGHT || a == CW_PLAYERDROPIN ||
                                    a == CW_AIDROPIN) << a;
  // The opponents are numbered 0 to 2, so 3 is one past the last and must be answered with 0.
  EXPECT_EQ(EXPORT(CW_TheyDroppenIn)(3), 0);
  EXPORT(CW_Done)();
  // The second call checks that ending an ended phase does no harm.
  EXPORT(CW_Done)();
}

}  // namespace
