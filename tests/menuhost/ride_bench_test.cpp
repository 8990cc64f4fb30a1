// A ride and a contest wave through the loaded front-end library and the real engine: the
// score table and judges found by the file callback, the overlay drawn by the engine.
#include <string>

#include "tests/menuhost/bench.h"
#include "tests/menuhost/front_end_fixture.h"

namespace {

#define EXPORT(name) b.fn<decltype(name)>(b.menuhost, #name)

class LoadedRide : public ::testing::Test {
 protected:
  void SetUp() override {
    b.provide("text.val", fetest::languageFile({{{14, 0}, "CUTBACK"}}));
    b.provide("score.val",
              "cutback 1 10 1 20\n"
              "double_el_rollo 1 50 1 50\ndouble_barrel_roll 1 50 1 50\n"
              "double_reverse_air 1 50 1 50\ndouble_forward_air 1 50 1 50\n"
              "double_air_roll 1 50 1 50\n");
    b.provide("j1.val", "CUTBACK = 2\n");
    EXPORT(Menuhost_Init)(640, 480, bench::kText, bench::kShadow, bench::kTitle, bench::kSymbols);
  }
  bench::Bench& b = bench::start();
};

TEST_F(LoadedRide, ArcadeTricksScoreAndTheirNamesAreDrawn) {
  EXPORT(SQ_STATUS_SetGameMode)(MODE_ARCADE);
  EXPORT(SQ_SCORE_Init)();
  EXPORT(SQ_STATUS_Init)();
  for (float expected : {10.0f, 13.0f, 15.0f}) {
    EXPORT(SQ_SCORE_ScoreTrick)(0, 0, 1.0f);
    EXPECT_EQ(EXPORT(SQ_SCORE_GetScore)(0), expected);
  }
  EXPORT(SQ_STATUS_Main)(0, 50, 0, 0);
  b.beginFrame();
  EXPORT(SQ_STATUS_Draw)(120);
  const VxFrameRecord& record = b.endFrame();
  auto titles = bench::textsInFont(record, bench::kTitle);
  ASSERT_FALSE(titles.empty());
  EXPECT_STREQ(titles[0]->text, "CUTBACK");  // the first of the three shows at once
  bool scoreDrawn = false;
  for (const VxRecordItem* t : bench::textsInFont(record, bench::kText))
    scoreDrawn |= std::string(t->text) == "15";
  EXPECT_TRUE(scoreDrawn);
  EXPORT(SQ_NextWave)();
}

TEST_F(LoadedRide, ContestWaveIsJudgedAtItsEnd) {
  EXPORT(SQ_STATUS_SetGameMode)(MODE_CONTEST);
  EXPORT(SQ_SCORE_Init)();
  EXPORT(SQ_TOURNAMENT_BeforeHeat)(0);
  for (float q : {0.2f, 0.3f, 0.25f}) EXPORT(SQ_SCORE_ScoreTrick)(0, 0, q);
  EXPECT_EQ(EXPORT(SQ_SCORE_GetScore)(0), 0.0f);
  EXPECT_EQ(EXPORT(SQ_NextWave)(), 1);
  // The library starts at kook, whose judging doubles: 4, 6 and 5 in two slots give 5.5.
  EXPECT_EQ(EXPORT(SQ_SCORE_GetScore)(0), 5.5f);
}

}  // namespace
