// Trick scoring in the immediate modes, wave judging in the contest, heat totals and the
// checks at the export boundary.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "tests/menuhost/contest_fixture.h"

namespace {

using fetest::Ride;

// Cutback pays 10 prone and 20 drop-knee, forward spin 7 and 9; barrel roll has no row.
const std::string kPointsTable = "cutback 1 10 1 20\nforward_spin 1 7 1 9\n";
constexpr int kCutback = 0, kForwardSpin = 1, kBarrelRoll = 5;

struct Trick {
  bool dropKnee;
  int trick;
  float quality;
  float scoreAfter;
};

struct ArcadeCase {
  const char* name;
  int mode;
  std::vector<Trick> tricks;
};
void PrintTo(const ArcadeCase& c, std::ostream* os) { *os << c.name; }

std::vector<Trick> repeated(int trick, int n, float score) {
  return std::vector<Trick>(size_t(n), Trick{false, trick, 1.0f, score});
}

std::vector<Trick> join(std::initializer_list<std::vector<Trick>> parts) {
  std::vector<Trick> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

class ImmediateScoring : public Ride, public ::testing::WithParamInterface<ArcadeCase> {};

TEST_P(ImmediateScoring, PointsAreDividedByRepeatsAndTheScoreIsCutAfterEveryTrick) {
  mode(GetParam().mode);
  scoreTable(kPointsTable);
  int n = 0;
  for (const Trick& t : GetParam().tricks) {
    if (t.dropKnee) SQ_SetDropKnee(0);
    else SQ_SetProne(0);
    SQ_SCORE_ScoreTrick(0, t.trick, t.quality);
    EXPECT_FLOAT_EQ(SQ_SCORE_GetScore(0), t.scoreAfter) << "after trick " << n;
    ++n;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rides, ImmediateScoring,
    ::testing::Values(
        // 10, 10/3 and 10/5: the score goes 10, 13, 15.
        ArcadeCase{"ThreeCutbacksProne", MODE_ARCADE,
                   {{false, kCutback, 1, 10}, {false, kCutback, 1, 13}, {false, kCutback, 1, 15}}},
        ArcadeCase{"DropKneePoints", MODE_PRACTICE,
                   {{true, kCutback, 1, 20}, {true, kCutback, 1, 26}, {false, kCutback, 1, 28}}},
        ArcadeCase{"QualityScalesAndTheFractionIsLost", MODE_2PVS,
                   {{false, kForwardSpin, 0.55f, 3}, {false, kForwardSpin, 0.9f, 5},
                    {false, kCutback, 0.99f, 14}}},
        ArcadeCase{"TrickWithoutRowScoresNothingAndIsNoRepeat", MODE_ARCADE,
                   {{false, kBarrelRoll, 1, 0}, {false, kCutback, 1, 10},
                    {false, kBarrelRoll, 1, 10}, {false, kForwardSpin, 1, 17}}},
        // The cutback before eleven other tricks is still among the last twelve entries.
        ArcadeCase{"RepeatSeenAcrossElevenOthers", MODE_ARCADE,
                   join({{{false, kCutback, 1, 10}},
                         {{false, kForwardSpin, 1, 17}, {false, kForwardSpin, 1, 19},
                          {false, kForwardSpin, 1, 20}, {false, kForwardSpin, 1, 21}},
                         repeated(kForwardSpin, 7, 21),
                         {{false, kCutback, 1, 24}}})},
        // After twelve others it is not: a thirteenth trick sees only the last twelve.
        ArcadeCase{"NoRepeatAfterTwelveOthers", MODE_ARCADE,
                   join({{{false, kCutback, 1, 10}},
                         {{false, kForwardSpin, 1, 17}, {false, kForwardSpin, 1, 19},
                          {false, kForwardSpin, 1, 20}, {false, kForwardSpin, 1, 21}},
                         repeated(kForwardSpin, 8, 21),
                         {{false, kCutback, 1, 31}}})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Ride, ATrickIsNoRepeatAfterTheWaveEnds) {
  mode(MODE_ARCADE);
  scoreTable(kPointsTable);
  SQ_SCORE_ScoreTrick(0, kCutback, 1.0f);
  SQ_SetDropKnee(0);
  EXPECT_EQ(SQ_NextWave(), 1);
  EXPECT_EQ(player(0).DropKnee, 0);  // every wave starts prone
  SQ_SCORE_ScoreTrick(0, kCutback, 1.0f);
  EXPECT_EQ(SQ_SCORE_GetScore(0), 20.0f);
}

TEST_F(Ride, EachPlayerHasItsOwnHistory) {
  mode(MODE_2PVS);
  scoreTable(kPointsTable);
  SQ_SCORE_ScoreTrick(0, kCutback, 1.0f);
  SQ_SCORE_ScoreTrick(1, kCutback, 1.0f);
  EXPECT_EQ(SQ_SCORE_GetScore(0), 10.0f);
  EXPECT_EQ(SQ_SCORE_GetScore(1), 10.0f);
}

// A full history (999 entries) records nothing more: a later trick still scores, as no
// repeat, since the one before it was not recorded either, and its message still shows.
TEST_F(Ride, AFullHistoryRecordsNothingMoreButTricksStillScore) {
  mode(MODE_ARCADE);
  scoreTable(kPointsTable);
  for (int i = 0; i < 1200; ++i) SQ_SCORE_ScoreTrick(0, kForwardSpin, 1.0f);
  EXPECT_EQ(scoring().History[0].Count, 999);
  float before = SQ_SCORE_GetScore(0);
  SQ_STATUS_ClearTrickMessages();
  SQ_SCORE_ScoreTrick(0, kCutback, 1.0f);
  SQ_SCORE_ScoreTrick(0, kCutback, 1.0f);
  EXPECT_EQ(SQ_SCORE_GetScore(0), before + 10.0f + 10.0f);
  EXPECT_EQ(scoring().History[0].Count, 999);
  EXPECT_EQ(scoring().History[0].Entries[998].Trick, kForwardSpin);
  int queued = 0;
  for (const auto& m : menuhost::state().Status.Queues[0]) queued += m.Active;
  EXPECT_EQ(queued, 2) << "both cutbacks' messages are queued";
}

// An opponent rides another wave only while it has ridden fewer than the player: one level
// with the player or ahead never gains, one behind gains 0 to 2 and sometimes does.
TEST_F(Ride, AnOpponentGainsAWaveOnlyWhileBehindThePlayer) {
  mode(MODE_CONTEST);
  bool behindGained = false;
  for (int round = 0; round < 60; ++round) {
    scoring().WaveIndex = 3;
    const int before[3] = {3, 5, 2};
    std::copy(before, before + 3, scoring().AiWaveCount);
    SQ_NextWave();
    EXPECT_EQ(scoring().AiWaveCount[0], 3) << "level with the player, round " << round;
    EXPECT_EQ(scoring().AiWaveCount[1], 5) << "ahead of the player, round " << round;
    EXPECT_GE(scoring().AiWaveCount[2], 2);
    EXPECT_LE(scoring().AiWaveCount[2], 4);
    behindGained = behindGained || scoring().AiWaveCount[2] > 2;
  }
  EXPECT_TRUE(behindGained);
}

TEST_F(Ride, ScoreInitClearsScoresAndRereadsTheTable) {
  mode(MODE_ARCADE);
  scoreTable(kPointsTable);
  SQ_SCORE_ScoreTrick(0, kCutback, 1.0f);
  player(0).TourScore = 5.0f;
  player(1).WaveScores[3] = 2.0f;
  provide("score.val", "cutback 1 4 1 4\n" + fetest::multiplierRows());
  SQ_SCORE_Init();
  EXPECT_EQ(player(0).Score, 0.0f);
  EXPECT_EQ(player(0).TourScore, 0.0f);
  EXPECT_EQ(player(1).WaveScores[3], 0.0f);
  SQ_SCORE_ScoreTrick(0, kCutback, 1.0f);
  EXPECT_EQ(SQ_SCORE_GetScore(0), 4.0f);  // no repeat: the history was emptied
}

TEST_F(Ride, MissingScoreTableScoresNothing) {
  mode(MODE_ARCADE);
  SQ_SCORE_Init();
  SQ_SCORE_ScoreTrick(0, kCutback, 1.0f);
  EXPECT_EQ(SQ_SCORE_GetScore(0), 0.0f);
}

// --- judging ---------------------------------------------------------------------------------

// Cutback alone among the singles weighs 10 in both stances; forward spin and backward
// spin weigh 5 prone, and 7.5 and 2.5 drop-knee.
const std::string kOneSingle = "cutback 1 0 1 0\n";
const std::string kStanceTable = "forward_spin 1 0 3 0\nbackward_spin 1 0 1 0\n";

class Judging : public Ride {
 protected:
  void contest(const std::string& singles, const std::string& judges, int difficulty = 2) {
    mode(MODE_CONTEST);
    menuhost::state().Shack.Difficulty = difficulty;
    menuhost::state().Shack.Beach = 0;
    provide("j1.val", judges);
    scoreTable(singles);
    menuhost::ReadJudges();
  }
  float judged(std::initializer_list<float> qualities, int trick = kCutback) {
    for (float q : qualities) SQ_SCORE_ScoreTrick(0, trick, q);
    int wave = scoring().WaveIndex;
    SQ_NextWave();
    return player(0).WaveScores[wave];
  }
};

TEST_F(Judging, ContestTricksWaitForTheJudges) {
  contest(kOneSingle, "CUTBACK = 1\n");
  SQ_SCORE_ScoreTrick(0, kCutback, 0.5f);
  EXPECT_EQ(player(0).Score, 0.0f);
  EXPECT_EQ(scoring().History[0].Count, 1);
  EXPECT_FLOAT_EQ(judged({}), 5.0f);
  EXPECT_EQ(scoring().History[0].Count, 0);
}

struct SlotCase {
  const char* name;
  int slots;
  std::vector<float> qualities;  // of cutback, weight 10 at pro
  float wave;
};
void PrintTo(const SlotCase& c, std::ostream* os) { *os << c.name; }

class JudgingSlots : public Judging, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(JudgingSlots, EachTrickEarnsTheAverageOfItsSlots) {
  contest(kOneSingle, "CUTBACK = " + std::to_string(GetParam().slots) + "\n");
  for (float q : GetParam().qualities) SQ_SCORE_ScoreTrick(0, kCutback, q);
  SQ_NextWave();
  EXPECT_FLOAT_EQ(player(0).WaveScores[0], GetParam().wave);
}

INSTANTIATE_TEST_SUITE_P(
    Waves, JudgingSlots,
    ::testing::Values(
        // (4, 0), (6, 0), (6, 5): the 4 is lost.
        SlotCase{"FourSixFiveInTwoSlots", 2, {0.4f, 0.6f, 0.5f}, 5.5f},
        // (4, 0), (6, 0), (6, 3): the value takes the first smaller slot, not the smallest.
        SlotCase{"FourSixThreeInTwoSlots", 2, {0.4f, 0.6f, 0.3f}, 4.5f},
        SlotCase{"UnfilledSlotsCountAsZero", 3, {0.6f}, 2.0f},
        SlotCase{"RepeatsBeyondTheSlotsAddNothing", 1, {0.6f, 0.5f, 0.4f}, 6.0f},
        // Two equal values fill both slots: twice what one alone earns (3.0).
        SlotCase{"EqualValuesFillTwoSlots", 2, {0.6f, 0.6f}, 6.0f},
        SlotCase{"NoSlotsNoScore", 0, {1.0f}, 0.0f},
        SlotCase{"NotANumberNeverScores", 1, {NAN}, 0.0f},
        SlotCase{"AtMostTen", 1, {INFINITY}, 10.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Judging, AWaveAddingUpToMoreThanTenScoresTen) {
  contest(kStanceTable, "FORWARD_SPIN = 1\nBACKWARD_SPIN = 1\n", 0);  // kook: times 2
  SQ_SCORE_ScoreTrick(0, kForwardSpin, 0.75f);                          // 7.5
  SQ_SCORE_ScoreTrick(0, 2, 0.48f);                                      // 4.8
  EXPECT_FLOAT_EQ(judged({}), 10.0f);
}

TEST_F(Judging, DifficultyMultipliesTheJudgedValues) {
  const float expected[4] = {6.0f, 4.5f, 3.0f, 3.0f};  // kook, amateur, pro, any other
  for (int d = 0; d < 4; ++d) {
    contest(kOneSingle, "CUTBACK = 1\n", d);
    EXPECT_FLOAT_EQ(judged({0.3f}), expected[d]) << "difficulty " << d;
  }
}

TEST_F(Judging, TheStanceAtJudgingTimeChoosesTheWeights) {
  contest(kStanceTable, "FORWARD_SPIN = 1\n");
  SQ_SCORE_ScoreTrick(0, kForwardSpin, 1.0f);  // performed prone
  SQ_SetDropKnee(0);
  EXPECT_FLOAT_EQ(judged({}, kForwardSpin), 7.5f);
  EXPECT_FLOAT_EQ(judged({1.0f}, kForwardSpin), 5.0f);  // the wave end set prone again
}

TEST_F(Judging, PlayerTwoIsRecordedButNeverJudged) {
  contest(kOneSingle, "CUTBACK = 1\n");
  SQ_SCORE_ScoreTrick(1, kCutback, 1.0f);
  EXPECT_EQ(scoring().History[1].Count, 1);
  EXPECT_EQ(judged({}), 0.0f);
  EXPECT_EQ(player(1).WaveScores[0], 0.0f);
}

TEST_F(Judging, MissingJudgesScoreEveryWaveZero) {
  contest(kOneSingle, "CUTBACK = 1\n");
  menuhost::state().Shack.Beach = 4;  // j5.val is not there
  menuhost::ReadJudges();
  EXPECT_EQ(judged({1.0f}), 0.0f);
}

// The judges stop at the tenth wave: later waves are ridden but write nowhere.
TEST_F(Judging, WavesAfterTheTenthAreNotJudgedAndTheTotalUsesTenWaves) {
  contest(kOneSingle, "CUTBACK = 1\n");
  for (int w = 0; w < 10; ++w) player(0).WaveScores[w] = w < 2 ? 5.0f - float(w) : 0.0f;
  scoring().WaveIndex = 10;
  // The field after the ten wave scores holds the bits of 10.0: read or written as an
  // eleventh wave, it would change the total or be overwritten.
  player(0).StatusValue = std::bit_cast<int32_t>(10.0f);
  SQ_SCORE_ScoreTrick(0, kCutback, 1.0f);
  EXPECT_EQ(SQ_NextWave(), 11);
  EXPECT_EQ(player(0).StatusValue, std::bit_cast<int32_t>(10.0f));
  EXPECT_EQ(player(0).Score, 9.0f);
}

// --- heat totals -----------------------------------------------------------------------------

TEST_F(Ride, DropInsTakeAwayTheBestRemainingWaves) {
  mode(MODE_CONTEST);
  const float waves[4] = {7, 9, 8, 6};
  std::copy(waves, waves + 4, player(0).WaveScores);
  scoring().WaveIndex = 3;
  menuhost::TotalHeat();
  EXPECT_EQ(player(0).Score, 24.0f);
  const float afterDropIn[4] = {15, 7, 7, 7};  // the fourth drop-in leaves the count at 3
  const int counted[4] = {2, 1, 1, 1};
  for (int d = 0; d < 4; ++d) {
    SQ_CONTEST_DropIn(3);
    EXPECT_EQ(player(0).Score, afterDropIn[d]) << d + 1 << " drop-ins";
    EXPECT_EQ(scoring().CountedWaves, counted[d]);
  }
  EXPECT_EQ(scoring().DropIns[3], 3);
  EXPECT_EQ(scoring().BestWaves[0], 9.0f);
  EXPECT_EQ(scoring().BestWaves[2], 7.0f);
}

TEST_F(Ride, FewerThanThreeScoredWavesLeaveTheMissingRanksZero) {
  mode(MODE_CONTEST);
  player(0).WaveScores[0] = 0.0f;
  player(0).WaveScores[1] = 4.5f;
  scoring().WaveIndex = 1;
  menuhost::TotalHeat();
  EXPECT_EQ(scoring().BestWaves[0], 4.5f);
  EXPECT_EQ(scoring().BestWaves[1], 0.0f);
  EXPECT_EQ(scoring().BestWaves[2], 0.0f);
  EXPECT_EQ(player(0).Score, 4.5f);
}

TEST_F(Ride, ContestScoresAreRoundedDownToQuarterPoints) {
  mode(MODE_CONTEST);
  player(0).Score = 7.9f;
  EXPECT_EQ(SQ_SCORE_GetScore(0), 7.75f);
  EXPECT_EQ(player(0).Score, 7.75f);
  player(0).TourScore = 20.6f;
  EXPECT_EQ(SQ_SCORE_GetTournamentScore(), 20.5f);
  EXPECT_EQ(player(0).TourScore, 20.5f);
  mode(MODE_ARCADE);
  player(0).Score = 7.9f;  // the other modes keep the score as it is
  EXPECT_EQ(SQ_SCORE_GetScore(0), 7.9f);
}

TEST_F(Ride, OpponentsTotalTheirBestThreeRiddenWavesInQuarterPoints) {
  mode(MODE_CONTEST);
  const float prepared[10] = {1.1f, 4.3f, 0.2f, 2.6f, 9.9f, 0, 0, 0, 0, 0};
  std::copy(prepared, prepared + 10, scoring().AiWaveScores[1]);
  scoring().AiWaveCount[1] = 4;  // the 9.9 is not ridden yet
  menuhost::ScoreAiHeats();
  EXPECT_EQ(scoring().AiHeatTotal[1], 8.0f);  // 4.3 + 2.6 + 1.1 = 8.0
  for (int i = 0; i < 12; ++i) menuhost::ContestAiCaughtWave(1);
  EXPECT_EQ(menuhost::ContestAiWaves(1), 10);
  EXPECT_EQ(scoring().AiHeatTotal[1], 16.75f);  // 9.9 + 4.3 + 2.6 = 16.8
  EXPECT_EQ(menuhost::ContestAiWaves(3), 0);
}

TEST_F(Ride, PushedScoresComeBackOnPop) {
  player(0).Score = 12;
  player(1).Score = 30;
  player(0).StatusValue = 40;
  player(1).StatusValue = 60;
  SQ_PushScores();
  player(0).Score = player(1).Score = 0;
  player(0).StatusValue = player(1).StatusValue = 100;
  SQ_PopScores();
  EXPECT_EQ(player(0).Score, 12.0f);
  EXPECT_EQ(player(1).Score, 30.0f);
  EXPECT_EQ(player(0).StatusValue, 40);
  EXPECT_EQ(player(1).StatusValue, 60);
  EXPECT_EQ(SQ_WipeOut(), 0);
}

// Indexes from the game controller out of range change nothing.
TEST_F(Ride, OutOfRangeIndexesAtTheExportsDoNothing) {
  mode(MODE_ARCADE);
  scoreTable(kPointsTable);
  auto& s = menuhost::state();
  menuhost::SelectPlayer players[2];
  int32_t drops[4];
  std::memcpy(players, s.Players, sizeof players);
  std::memcpy(drops, s.Score.DropIns, sizeof drops);
  SQ_SCORE_ScoreTrick(2, kCutback, 1.0f);
  SQ_SCORE_ScoreTrick(-1, kCutback, 1.0f);
  SQ_SCORE_ScoreTrick(0, 17, 1.0f);
  SQ_SCORE_ScoreTrick(0, -1, 1.0f);
  SQ_CONTEST_DropIn(4);
  SQ_CONTEST_DropIn(-1);
  SQ_SetDropKnee(2);
  SQ_SetDropKnee(-1);
  EXPECT_EQ(SQ_SCORE_GetScore(2), 0.0f);
  EXPECT_EQ(SQ_SCORE_GetScore(-7), 0.0f);
  EXPECT_EQ(std::memcmp(players, s.Players, sizeof players), 0);
  EXPECT_EQ(std::memcmp(drops, s.Score.DropIns, sizeof drops), 0);
  EXPECT_EQ(s.Score.History[0].Count + s.Score.History[1].Count, 0);
  for (const auto& queue : s.Status.Queues)
    for (const auto& m : queue) EXPECT_EQ(m.Active, 0);
}

}  // namespace
