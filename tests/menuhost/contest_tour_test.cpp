// The contest tour: the roster, the opponents of a heat, the placings and knock-outs, the
// unlocks of a finished stop, the results screens and a seeded run of a whole tour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "menuhost/judging.h"
#include "menuhost/roster.h"
#include "menuhost/text_helpers.h"
#include "tests/menuhost/contest_fixture.h"

namespace {

using fetest::Ride;
using menuhost::parseRoster;

// --- roster file -----------------------------------------------------------------------------

TEST(Roster, RecordsStartAtNameLinesInAnyCase) {
  // Each NAME line opens a record and the lines after it fill that record. Blanks and tabs at the
  // end and the carriage return are dropped, while the blanks inside a name stay.
  auto r = parseRoster(
      "NICKNAME Before\n"                      // before the first NAME: ignored
      "name Ann Marie Lee  \t\n"
      "Nickname Annie\r\n"
      "COUNTRY Far Isles\n"
      "NAME Bo\n"
      "COUNTRY Near");                         // the last line needs no line end
  ASSERT_EQ(r.Count, 2);
  EXPECT_STREQ(r.Riders[0].Name, "Ann Marie Lee");
  EXPECT_STREQ(r.Riders[0].Alias, "Annie");
  EXPECT_STREQ(r.Riders[0].Country, "Far Isles");
  EXPECT_STREQ(r.Riders[1].Name, "Bo");
  // A record without a NICKNAME line keeps an empty nickname and does not inherit the one before
  // it.
  EXPECT_STREQ(r.Riders[1].Alias, "");
  EXPECT_STREQ(r.Riders[1].Country, "Near");
}

// Both texts are 200 characters long and are cut at 127. The nickname is checked too, because the
// part cut from the name must not run into the field or the line after it.
TEST(Roster, TextsKeep127Characters) {
  std::string longName(200, 'n');
  auto r = parseRoster("NAME " + longName + "\nNICKNAME " + longName + "\n");
  EXPECT_EQ(std::string(r.Riders[0].Name), std::string(127, 'n'));
  EXPECT_EQ(std::string(r.Riders[0].Alias), std::string(127, 'n'));
}

TEST(Roster, ANineteenthNameKeepsEighteenRecordsUntouched) {
  auto names = fetest::eighteenNames();
  names.push_back("Extra Rider");
  // The file gives the extra rider the nickname nick18. With no record open for it, the line must
  // not fall back on the last one and replace nick17.
  auto r = parseRoster(fetest::rosterFile(names));
  EXPECT_EQ(r.Count, 18);
  EXPECT_STREQ(r.Riders[17].Name, "Rider R17");
  EXPECT_STREQ(r.Riders[17].Alias, "nick17");  // the extra rider's nickname went nowhere
}

TEST(Roster, BasePointLinesNeedAllFourValuesAndAStopFromOneToEight) {
  auto r = parseRoster(
      "Kook 1 = 1.5 2 3\n"
      "Amateur 8 = 4 5 6\n"
      "Pro 3 = 7 8\n"          // three values: ignored
      "Pro 9 = 1 1 1\n"        // no stop 9
      "Pro 0 = 1 1 1\n"
      "kook 2 = 9 9 9\n"       // the difficulty words are spelled exactly
      "Pro 2=10 11 12\n");
  // The points are indexed by stop less one, then difficulty (Kook 0, Amateur 1, Pro 2), then
  // place on the line. "Amateur 8 = 4 5 6" thus puts its 5 at [7][1][1].
  EXPECT_EQ(r.BasePoints[0][0][0], 1.5f);
  EXPECT_EQ(r.BasePoints[0][0][2], 3.0f);
  EXPECT_EQ(r.BasePoints[7][1][1], 5.0f);
  // A line that is too short stores none of its values: the 7 in "Pro 3 = 7 8" leaves this at
  // zero.
  EXPECT_EQ(r.BasePoints[2][2][0], 0.0f);
  EXPECT_EQ(r.BasePoints[1][0][0], 0.0f);
  EXPECT_EQ(r.BasePoints[1][2][2], 12.0f);
}

// --- opponents and placings --------------------------------------------------------------------

class Tour : public Ride {
 protected:
  void SetUp() override {
    Ride::SetUp();
    mode(MODE_CONTEST);
  }
  // The file has to be in place before ReadRoster looks for it. `character` is the record the
  // player takes, and `points` are base point lines added after the eighteen riders.
  void roster(int character, const std::string& points = "") {
    provide("tournamentm.val", fetest::rosterFile(fetest::eighteenNames(), points));
    menuhost::ReadRoster(character, "tournamentm.val");
  }
  // The stop is looked up anew at each call, so it follows CurrentStop; a reference kept from
  // before a change of stop still names the old one.
  static const menuhost::TourStop& stop() { return tour().Stops[tour().CurrentStop]; }
};

TEST_F(Tour, ThePlayersOwnRecordIsOutFromTheStart) {
  // Character 25 is past the eighteen records and is held to the last, 17. Marking that record as
  // out is what keeps the player from being drawn as an opponent.
  roster(25);
  EXPECT_EQ(tour().PlayerRosterIndex, 17);
  EXPECT_EQ(tour().Riders[17].Out, 1);
  EXPECT_STREQ(tour().Riders[3].Name, "Rider D3");
  roster(4);
  EXPECT_EQ(tour().Riders[17].Out, 0);  // a new roster starts afresh
  EXPECT_EQ(tour().Riders[4].Out, 1);
}

// poolSize counts records from the start of the roster and includes the player's own when it lies
// among them. It is 2 * stop + 4, one more if the character is below that number, and at most 18.
struct PoolCase {
  int stop;
  int character;
  int poolSize;
};

class OpponentPool : public Tour, public ::testing::WithParamInterface<PoolCase> {};

// Over many seeds the opponents come from exactly the pool, never the player.
TEST_P(OpponentPool, OpponentsAreDrawnFromAPoolGrowingWithTheStop) {
  const PoolCase& c = GetParam();
  roster(c.character);
  std::set<int> seen;
  for (unsigned seed = 1; seed < 400; ++seed) {
    // A new seed for each draw makes the picks independent of one another, and a failing one can
    // be repeated from the seed in its message.
    menuhost::SeedRandom(seed);
    menuhost::PickOpponents(c.stop, 2);
    const int* o = stop().Opponents;
    EXPECT_TRUE(o[0] != o[1] && o[0] != o[2] && o[1] != o[2]) << "seed " << seed;
    seen.insert(o, o + 3);
  }
  std::set<int> pool;
  for (int i = 0; i < c.poolSize; ++i)
    if (i != c.character) pool.insert(i);
  // Equality tests both directions: nobody outside the pool was ever drawn, and everybody in it
  // came up at least once over the 399 seeds.
  EXPECT_EQ(seen, pool);
}

// At stop 0 the pool is 4: character 2 lies inside, so a fifth record makes up for it, while
// character 4 is just outside and adds none. Stop 1 with character 5 gives 6 + 1 = 7. Stops 7 and
// 12 would give 19 and 28 and are held to 18.
INSTANTIATE_TEST_SUITE_P(Stops, OpponentPool,
                         ::testing::Values(PoolCase{0, 10, 4}, PoolCase{0, 2, 5},
                                           PoolCase{0, 4, 4}, PoolCase{1, 5, 7},
                                           PoolCase{3, 9, 11}, PoolCase{7, 0, 18},
                                           PoolCase{12, 17, 18}));

// Knocked-out riders leave a small pool without three riders: the heat is filled from the
// rest of the roster, never with a rider out of the tour, twice, or the player.
TEST_F(Tour, AnExhaustedPoolFallsBackToRidersStillInTheTour) {
  // The pool at stop 0 is records 0 to 3. With three of them out just record 3 is left, so two of
  // the three opponents have to come from further down the roster, where the player's own record
  // 10 must still be skipped.
  roster(10);
  tour().Riders[0].Out = tour().Riders[1].Out = tour().Riders[2].Out = 1;
  for (unsigned seed = 1; seed < 200; ++seed) {
    menuhost::SeedRandom(seed);
    menuhost::PickOpponents(0, 0);
    std::set<int> chosen(stop().Opponents, stop().Opponents + 3);
    EXPECT_EQ(chosen.size(), 3u);
    for (int o : chosen) {
      EXPECT_EQ(tour().Riders[o].Out, 0) << "seed " << seed;
      EXPECT_NE(o, 10);
    }
  }
}

TEST_F(Tour, AwardsAreBasePointsAndTenthsClampedAndCredited) {
  roster(10, "Kook 1 = 5 -3 29.95\nPro 1 = 1 2 3\n");
  menuhost::SeedRandom(7);
  // Difficulty 0 selects the Kook line, so the Pro line for the same stop must have no effect.
  menuhost::PickOpponents(0, 0);
  const auto& here = stop();
  EXPECT_GE(here.AwardPoints[0], 5.0f);
  EXPECT_LE(here.AwardPoints[0], 5.9f + 1e-5f);
  EXPECT_LE(here.AwardPoints[1], 0.6f + 1e-5f);  // -3 plus at most 0.9 clamps at 0
  EXPECT_GE(here.AwardPoints[1], 0.0f);
  // 29.95 with tenths added can reach 30.85, and an award stops at 30.
  EXPECT_LE(here.AwardPoints[2], 30.0f);
  // The riders start with no points, so after one pick the tour points are the award itself.
  for (int j = 0; j < 3; ++j)
    EXPECT_EQ(tour().Riders[here.Opponents[j]].TourPoints, here.AwardPoints[j]);
}

// `out` is given in the order of the opponents, not of their points, and `credited` is the total
// after it has been held between 0 and 30.
struct RankCase {
  const char* name;
  float heatTotal;
  float awards[3];
  int placing;
  int out[3];
  float credited;
};
// GoogleTest finds this function through the type of its argument and prints the name of a case
// instead of its raw bytes.
void PrintTo(const RankCase& c, std::ostream* os) { *os << c.name; }

class Ranking : public Tour, public ::testing::WithParamInterface<RankCase> {};

TEST_P(Ranking, PlacingCountsOpponentsAboveAndKnocksOutTheTwoWeakest) {
  const RankCase& c = GetParam();
  // The player takes record 17, well clear of the opponents 4 to 6, so its own mark as out cannot
  // be mistaken for a knock-out.
  roster(17);
  tour().CurrentStop = 2;
  auto& here = tour().Stops[2];
  for (int j = 0; j < 3; ++j) {
    here.Opponents[j] = 4 + j;
    here.AwardPoints[j] = c.awards[j];
  }
  // The placing is 1 plus the number of opponents with strictly more points, and just a first or
  // second place knocks anyone out.
  EXPECT_EQ(menuhost::RankPlayer(c.heatTotal), c.placing);
  for (int j = 0; j < 3; ++j) EXPECT_EQ(tour().Riders[4 + j].Out, c.out[j]) << "opponent " << j;
  EXPECT_EQ(here.PlayerPoints, c.credited);
  EXPECT_EQ(tour().Riders[17].TourPoints, c.credited);
}

// In the first case 11 alone is above 9.5, so the placing is 2, and the two lowest, 4 and 9.5, go
// out. The placing uses the credited points: 31.5 counts as 30, which an award of 30 does not
// beat. A total that is not a finite number counts as 0 and is ranked as such.
INSTANTIATE_TEST_SUITE_P(
    Heats, Ranking,
    ::testing::Values(
        RankCase{"EqualScoreDoesNotPutThePlayerBehind", 9.5f, {9.5f, 11.0f, 4.0f}, 2, {1, 0, 1}, 9.5f},
        RankCase{"WinnerKnocksOutTheTwoLowest", 20.0f, {3.0f, 12.0f, 5.0f}, 1, {1, 0, 1}, 20.0f},
        RankCase{"EqualLowestGoEarlierFirst", 10.0f, {6.0f, 6.0f, 6.0f}, 1, {1, 1, 0}, 10.0f},
        RankCase{"ThirdPlaceKnocksOutNobody", 5.0f, {9.0f, 6.0f, 4.0f}, 3, {0, 0, 0}, 5.0f},
        RankCase{"LastPlace", 0.0f, {1.0f, 2.0f, 3.0f}, 4, {0, 0, 0}, 0.0f},
        RankCase{"TotalAboveThirtyIsCreditedAsThirty", 31.5f, {29.0f, 30.0f, 1.0f}, 1, {1, 0, 1}, 30.0f},
        RankCase{"NegativeTotalIsCreditedAsZero", -4.0f, {0.0f, 1.0f, 1.0f}, 3, {0, 0, 0}, 0.0f},
        RankCase{"NotANumberIsCreditedAsZero", NAN, {0.5f, 0.0f, 0.0f}, 2, {0, 1, 1}, 0.0f},
        RankCase{"InfinityIsCreditedAsZero", INFINITY, {0.5f, 2.0f, 0.0f}, 3, {0, 0, 0}, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Tour, AfterHeatTotalsTheHeatRanksAndClearsTheDropIns) {
  roster(17);
  tour().CurrentStop = 0;
  auto& here = tour().Stops[0];
  const float awards[3] = {9.5f, 11.0f, 4.0f};
  for (int j = 0; j < 3; ++j) {
    here.Opponents[j] = j;
    here.AwardPoints[j] = awards[j];
  }
  const float waves[3] = {3.0f, 4.0f, 2.5f};
  // The waves add up to 3 + 4 + 2.5 = 9.5, level with the first opponent and behind the second,
  // which makes the player second.
  std::copy(waves, waves + 3, player(0).WaveScores);
  scoring().WaveIndex = 3;
  scoring().DropIns[0] = 2;
  EXPECT_EQ(SQ_TOURNAMENT_AfterHeat(), 2);
  EXPECT_EQ(player(0).Score, 9.5f);
  for (int d : scoring().DropIns) EXPECT_EQ(d, 0);
}

// --- heat preparation --------------------------------------------------------------------------

TEST_F(Tour, BeforeHeatPreparesWavesWhoseBestThreeMakeTheTourPoints) {
  roster(17, "Pro 1 = 12 3.3 0\n");
  menuhost::state().Shack.Difficulty = 2;
  tour().Riders[5].TourPoints = 40.0f;  // met before: its waves scale to its grown total
  // The score, wave and index set here stand for what an earlier heat left behind; preparing the
  // next one has to clear all three.
  player(0).Score = 5.0f;
  player(0).WaveScores[2] = 3.0f;
  scoring().WaveIndex = 4;
  for (unsigned seed = 1; seed < 60; ++seed) {
    menuhost::SeedRandom(seed);
    // Each preparation credits its awards to the opponents, so without this reset their points
    // would grow from seed to seed.
    for (int i = 0; i < 18; ++i) tour().Riders[i].TourPoints = i == 5 ? 40.0f : 0.0f;
    SQ_TOURNAMENT_BeforeHeat(0);
    EXPECT_EQ(player(0).Score, 0.0f);
    EXPECT_EQ(player(0).WaveScores[2], 0.0f);
    EXPECT_EQ(scoring().WaveIndex, 0);
    for (int k = 0; k < 3; ++k) {
      // The target is read after the preparation because the new award is already part of it.
      float target = tour().Riders[stop().Opponents[k]].TourPoints;
      float best[3];
      // All ten prepared scores are searched although AiWaveCount is still 0: the scores exist
      // from the start, and the count tells how many of them have been ridden.
      menuhost::bestThree(scoring().AiWaveScores[k], 10, best);
      EXPECT_NEAR(best[0] + best[1] + best[2], target, 1e-3f) << "seed " << seed;
      EXPECT_EQ(scoring().AiWaveCount[k], 0);
    }
  }
}

TEST_F(Tour, HeatTableOrdersOpponentsAndPlayerByTotal) {
  // The player's row takes its name from this language text and not from the roster, where record
  // 2 is called Rider C2.
  startWithText(fetest::languageFile({{{3, 2}, "Player Two Names"}}));
  roster(2);
  tour().CurrentStop = 1;
  const int opponents[3] = {6, 0, 9};
  std::copy(opponents, opponents + 3, tour().Stops[1].Opponents);
  // The totals belong to the opponents in the order of their slots, so the leader with 9.25 is the
  // second slot, Rider A0. Its wave count must move to the top row with it.
  const float totals[3] = {4.5f, 9.25f, 1.0f};
  std::copy(totals, totals + 3, scoring().AiHeatTotal);
  scoring().AiWaveCount[1] = 3;
  scoring().WaveIndex = 2;
  player(0).Score = 6.0f;
  menuhost::BuildHeatTable();
  const char* names[4] = {"Rider A0", "Player Two Names", "Rider G6", "Rider J9"};
  const float expected[4] = {9.25f, 6.0f, 4.5f, 1.0f};
  for (int i = 0; i < 4; ++i) {
    EXPECT_STREQ(tour().Heat[i].Name, names[i]);
    EXPECT_EQ(tour().Heat[i].Total, expected[i]);
    EXPECT_EQ(tour().Heat[i].IsPlayer, i == 1 ? 1 : 0);
  }
  EXPECT_EQ(tour().Heat[0].Waves, 3);
  EXPECT_EQ(tour().Heat[1].Waves, 2);
}

// --- a whole tour ------------------------------------------------------------------------------

std::string basePoints() {
  // The lines give each stop points of its own, all above zero. Stop 3 becomes "Pro 3 = 7 8 6": 4
  // + 3, then 9 less 3 / 2 in whole numbers, then 6 plus a remainder of 0.
  std::string lines;
  for (int n = 1; n <= 8; ++n)
    lines += "Pro " + std::to_string(n) + " = " + std::to_string(4 + n) + " " +
             std::to_string(9 - n / 2) + " " + std::to_string(6 + n % 3) + "\n";
  return lines;
}

// Three beaches of four heats, ten waves each with the player's tricks judged, as the game
// drives them: every heat's opponents are three different riders, never the player, never
// a rider knocked out while three others remain in the tour, and each opponent's best three
// prepared waves make its tour points.
TEST_F(Tour, SeededContestOverThreeBeachesKeepsTheHeatsSound) {
  // The files come first because the calls below read them: the score table has to be there for
  // SQ_SCORE_Init and the roster for ReadRoster.
  provide("score.val", "cutback 1 10 1 10\nforward_spin 1 10 1 10\n" + fetest::multiplierRows());
  for (int j = 1; j <= 3; ++j) provide("j" + std::to_string(j) + ".val", "CUTBACK = 2\nFORWARD_SPIN = 2\n");
  SQ_SCORE_Init();
  roster(3, basePoints());
  menuhost::state().Shack.Difficulty = 2;
  menuhost::state().Shack.Beach = 0;
  // One seed serves the whole run. Picks, prepared waves and the player's tricks all draw from the
  // same stream, so an added draw anywhere changes everything after it.
  menuhost::SeedRandom(2024);
  int knockOuts = 0;
  for (int beach = 0; beach < 3; ++beach) {
    for (int heat = 0; heat < 4; ++heat) {
      // Riders still in the tour, and of them those in this heat's pool: with four of them
      // in the pool every pick finds one there.
      int poolSize = std::min(2 * heat + 4 + (3 < 2 * heat + 4 ? 1 : 0), 18);
      // Both counts are taken before the heat is prepared, so they describe the roster the pick
      // had to work with. The player's own record is marked as out and is in neither.
      int inTour = 0, inPool = 0;
      for (int i = 0; i < 18; ++i) {
        inTour += tour().Riders[i].Out == 0;
        inPool += tour().Riders[i].Out == 0 && i < poolSize;
      }
      SQ_TOURNAMENT_BeforeHeat(heat);
      const int* o = stop().Opponents;
      std::set<int> chosen(o, o + 3);
      ASSERT_EQ(chosen.size(), 3u) << "beach " << beach << " heat " << heat;
      for (int k = 0; k < 3; ++k) {
        EXPECT_NE(o[k], 3);
        // Twelve heats can each knock out two riders, more than the seventeen others there are.
        // Once fewer than three remain, a heat cannot be filled without bringing one back, so the
        // check is dropped.
        if (inTour >= 3) {
          EXPECT_EQ(tour().Riders[o[k]].Out, 0);
        }
        if (inPool >= 4) {
          EXPECT_LT(o[k], poolSize);
        }
        float best[3];
        menuhost::bestThree(scoring().AiWaveScores[k], 10, best);
        EXPECT_NEAR(best[0] + best[1] + best[2], tour().Riders[o[k]].TourPoints, 1e-3f);
      }
      // The preparation sets the opponents' counts to zero, so the comparison starts afresh with
      // each heat.
      int previous[3] = {0, 0, 0};
      for (int wave = 0; wave < 10; ++wave) {
        // A wave has from 0 to 3 tricks, so waves without any score are part of the run.
        int tricks = menuhost::NextRandom() % 4;
        for (int t = 0; t < tricks; ++t)
          SQ_SCORE_ScoreTrick(0, menuhost::NextRandom() % 2, float(menuhost::NextRandom() % 100) / 100.0f);
        EXPECT_EQ(SQ_NextWave(), wave + 1);
        for (int k = 0; k < 3; ++k) {
          EXPECT_GE(scoring().AiWaveCount[k], previous[k]);
          EXPECT_LE(scoring().AiWaveCount[k], 10);
          previous[k] = scoring().AiWaveCount[k];
          float best[3];
          // Here just the waves ridden so far are searched, unlike the check of all ten above. The
          // total is put through the same quarterDown as the expected value, so the two can be
          // compared exactly.
          menuhost::bestThree(scoring().AiWaveScores[k], scoring().AiWaveCount[k], best);
          EXPECT_EQ(scoring().AiHeatTotal[k], menuhost::quarterDown(best[0] + best[1] + best[2]));
        }
      }
      int outBefore = 0;
      for (int i = 0; i < 18; ++i) outBefore += tour().Riders[i].Out;
      int placing = SQ_TOURNAMENT_AfterHeat();
      ASSERT_GE(placing, 1);
      ASSERT_LE(placing, 4);
      int outAfter = 0;
      for (int i = 0; i < 18; ++i) outAfter += tour().Riders[i].Out;
      // A first or second place may add fewer than two knock-outs if an opponent was out already,
      // so they are summed over the run and not checked heat by heat. A lower placing must leave
      // the roster as it was.
      if (placing <= 2) knockOuts += outAfter - outBefore;
      else EXPECT_EQ(outAfter, outBefore);
      EXPECT_TRUE(std::isfinite(tour().Riders[3].TourPoints));
    }
    // A tour at difficulty 2 is complete after the eighth beach, so none of these three ends it.
    EXPECT_EQ(SQ_NextBeach(), 0);
    EXPECT_EQ(menuhost::state().Shack.Beach, beach + 1);
  }
  EXPECT_GT(knockOuts, 0);  // the run did meet knock-outs
}

// --- the next beach and its unlocks ------------------------------------------------------------

struct BeachCase {
  // `beach` counts from 0 and is the beach just finished. The four unlocks are difficulties,
  // riders, boards and beaches, `complete` is the expected return value, and `saved` tells whether
  // save.val has to be written.
  const char* name;
  int mode, difficulty, beach;
  menuhost::Unlocks before, after;
  int complete;
  bool saved;
};
void PrintTo(const BeachCase& c, std::ostream* os) { *os << c.name; }

class NextBeach : public Ride, public ::testing::WithParamInterface<BeachCase> {};

TEST_P(NextBeach, CompletingTheHardestTourUnlocksAndSaves) {
  const BeachCase& c = GetParam();
  mode(c.mode);
  auto& s = menuhost::state();
  s.Shack.Difficulty = c.difficulty;
  s.Shack.Beach = c.beach;
  s.Unlocked = c.before;
  EXPECT_EQ(SQ_NextBeach(), c.complete);
  // In two-player versus the beach stays where it is; in the other modes it moves on even when the
  // tour is complete.
  EXPECT_EQ(s.Shack.Beach, c.mode == MODE_2PVS ? c.beach : c.beach + 1);
  EXPECT_EQ(s.Unlocked.Difficulties, c.after.Difficulties);
  EXPECT_EQ(s.Unlocked.Riders, c.after.Riders);
  EXPECT_EQ(s.Unlocked.Boards, c.after.Boards);
  EXPECT_EQ(s.Unlocked.Beaches, c.after.Beaches);
  bool written = std::filesystem::exists(dir.file("save.val"));
  // Saving does not follow from a change alone. One of the cases completes the hardest tour with
  // nothing left to gain and still expects the file.
  EXPECT_EQ(written, c.saved);
  if (written) {
    EXPECT_EQ(dir.read("save.val"), menuhost::formatSaveData(c.after));
  }
}

// The tours end at beach 3, 5 and 7 for difficulties 0, 1 and 2. The next beach must be open:
// moving on from 4 to 5 takes six beaches, so 4 becomes 6, while moving from 1 to 2 takes three
// and four are open already. Kook completion offers nine riders, but a player who has eleven keeps
// them.
INSTANTIATE_TEST_SUITE_P(
    Stops, NextBeach,
    ::testing::Values(
        BeachCase{"ContestKookTourComplete", MODE_CONTEST, 0, 3, {1, 8, 6, 4}, {2, 9, 6, 5}, 1, true},
        BeachCase{"ContestAmateurTourComplete", MODE_CONTEST, 1, 5, {2, 9, 6, 6}, {3, 10, 6, 7}, 1, true},
        BeachCase{"ContestProTourGivesTheLastBoard", MODE_CONTEST, 2, 7, {3, 10, 9, 8}, {3, 11, 10, 8}, 1, true},
        BeachCase{"ContestProTourWithoutTheNinthBoard", MODE_CONTEST, 2, 7, {3, 11, 7, 8}, {3, 11, 7, 8}, 1, true},
        BeachCase{"RidersNeverGoDown", MODE_CONTEST, 0, 3, {1, 11, 6, 8}, {2, 11, 6, 8}, 1, true},
        BeachCase{"EasierTourThanTheHardestUnlocksNoMore", MODE_CONTEST, 0, 3, {2, 8, 6, 8}, {2, 8, 6, 8}, 1, false},
        BeachCase{"EasierTourStillUnlocksTheBeach", MODE_CONTEST, 0, 3, {2, 8, 6, 4}, {2, 8, 6, 5}, 1, true},
        BeachCase{"MidTourNoNewBeach", MODE_CONTEST, 2, 1, {1, 8, 6, 4}, {1, 8, 6, 4}, 0, false},
        BeachCase{"MidTourNewBeach", MODE_CONTEST, 2, 4, {1, 8, 6, 4}, {1, 8, 6, 6}, 0, true},
        BeachCase{"ArcadeKookRunGivesBoards", MODE_ARCADE, 0, 3, {1, 8, 6, 8}, {2, 8, 7, 8}, 1, true},
        BeachCase{"ArcadeProRunWithAllRidersGivesTheLastBoard", MODE_ARCADE, 2, 7, {3, 11, 9, 8}, {3, 11, 10, 8}, 1, true},
        BeachCase{"ArcadeProRunWithoutAllRiders", MODE_ARCADE, 2, 7, {3, 10, 6, 8}, {3, 10, 9, 8}, 1, true},
        BeachCase{"PracticeCompletesADifficulty", MODE_PRACTICE, 0, 3, {1, 8, 6, 8}, {2, 8, 6, 8}, 1, true},
        BeachCase{"TwoPlayerVersusStaysAtItsBeach", MODE_2PVS, 0, 3, {1, 8, 6, 4}, {1, 8, 6, 4}, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Ride, NextBeachCreditsTheHeatAndStartsProneWithEmptyQueues) {
  mode(MODE_CONTEST);
  auto& s = menuhost::state();
  s.Shack.Difficulty = 1;
  s.Shack.Beach = 1;
  // With all eight beaches open, moving on has none to unlock.
  s.Unlocked.Beaches = 8;
  player(0).Score = 7.5f;
  player(0).TourScore = 10.0f;
  SQ_SetDropKnee(0);
  SQ_SetDropKnee(1);
  menuhost::QueueTrickMessage(0, "Spin");
  SQ_NextBeach();
  // The heat's 7.5 is added to the 10 of the heats before and does not replace it.
  EXPECT_EQ(player(0).TourScore, 17.5f);
  EXPECT_EQ(player(0).DropKnee + player(1).DropKnee, 0);
  EXPECT_EQ(s.Status.Queues[0][9].Active, 0);
  // "15.24: 3/6", 10 units a character in the text font.
  EXPECT_STREQ(s.Tour.TourLabel, "15.24: 3/6");
  // The label has ten characters, so 100 units; with 20 more and the scale of 0.7 it takes 84,
  // which puts it at x 556.
  EXPECT_EQ(s.Tour.TourLabelX, 640 - int((100 + 20) * 0.7f));
}

// --- results screens ---------------------------------------------------------------------------

class Results : public Tour {
 protected:
  // Stop 1 of a roster whose names are not all two words; the player is record 2.
  void heat(float playerPoints, const float awards[3]) {
    // The points are written straight into the stop instead of being drawn by PickOpponents, which
    // would add random tenths and make the exact order and texts below impossible to state.
    std::vector<std::string> names = fetest::eighteenNames();
    names[0] = "Ann Marie Lee";
    names[2] = "Me";
    provide("tournamentm.val", fetest::rosterFile(names));
    menuhost::ReadRoster(2, "tournamentm.val");
    tour().CurrentStop = 1;
    tour().HeatStop = 1;
    auto& here = tour().Stops[1];
    const int opponents[3] = {0, 5, 7};
    for (int j = 0; j < 3; ++j) {
      here.Opponents[j] = opponents[j];
      here.AwardPoints[j] = awards[j];
    }
    here.PlayerPoints = playerPoints;
  }
  // The rows drawn at one x, top to bottom.
  static std::vector<fake::TextItem> column(int x, int fromY) {
    std::vector<fake::TextItem> out;
    for (const auto& t : rows())
      if (t.x == x && t.y >= fromY) out.push_back(t);
    return out;
  }
};

// The rows follow the points the placing compares, the player first among equal points, and
// the placing's row is the yellow one. 9.46 is written and shown as 9.50 like the award of
// 9.5, but it is less: the placing says 3 and the player's row is the third.
TEST_F(Results, HeatResultsOrderByThePointsThePlacingComparesAndMarkThePlacing) {
  struct Case {
    float player;
    int placing;
    const char* order[4];
  } cases[] = {
      {9.5f, 2, {"Rider F5", "Me", "Ann Marie Lee", "Rider H7"}},
      {9.46f, 3, {"Rider F5", "Ann Marie Lee", "Me", "Rider H7"}},
  };
  const float awards[3] = {9.5f, 11.0f, 4.0f};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.player);
    // The engine keeps the texts of earlier draws, so without this the second case would find
    // eight rows.
    fake::engine().texts.clear();
    heat(c.player, awards);
    SQ_TOURNAMENT_DrawHeatResults(c.placing);
    auto names = column(130, 185);
    ASSERT_EQ(names.size(), 4u);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(names[i].text, c.order[i]);
      EXPECT_EQ(names[i].y, 185 + 42 * i);
      // Yellow is the colour without its blue part, so blue tells the marked row from the white
      // ones.
      EXPECT_EQ(names[i].b, i == c.placing - 1 ? 0.0f : 1.0f) << "row " << i;
    }
    auto points = column(470, 185);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[0].text, "11.00");
    EXPECT_EQ(points[1].text, "9.50");
    EXPECT_EQ(points[2].text, "9.50");
  }
}

TEST_F(Results, HeatResultsShowPointsAsWrittenRoundedToQuarterPoints) {
  const float awards[3] = {9.97f, 4.12f, 2.0f};  // written 10.0 and 4.1
  heat(0.0f, awards);
  SQ_TOURNAMENT_DrawHeatResults(4);
  auto points = column(470, 185);
  ASSERT_EQ(points.size(), 4u);
  // 9.97 is first written with one decimal as 10.0 and 4.12 as 4.1; the quarter points are taken
  // from those, which gives 10.00 and 4.00.
  EXPECT_EQ(points[0].text, "10.00");
  EXPECT_EQ(points[1].text, "4.00");
}

TEST_F(Results, ThePlayersRowBlinksWithThePulse) {
  const float awards[3] = {1.0f, 2.0f, 3.0f};
  heat(10.0f, awards);
  int framesWithout = 0, framesWith = 0;
  for (int frame = 0; frame < 40; ++frame) {
    // Just the texts of this frame may be searched, or the name from an earlier frame would hide a
    // blink.
    fake::engine().texts.clear();
    SQ_TOURNAMENT_DrawHeatResults(1);
    bool drawn = fake::engine().find(fetest::kText, "Me") != nullptr;
    (drawn ? framesWith : framesWithout) += 1;
    // The pulse is read after the draw. The row has to be there from 0.2 upwards and missing
    // below, and the 40 frames must contain both.
    EXPECT_EQ(drawn, tour().HeatPulse >= 0.2f);
  }
  EXPECT_GT(framesWith, 0);
  EXPECT_GT(framesWithout, 0);
}

TEST_F(Results, TourTableListsEveryRiderByPointsWithNameAndCountry) {
  const float awards[3] = {0, 0, 0};
  heat(0.0f, awards);
  tour().Riders[0].TourPoints = 25.04f;
  tour().Riders[2].TourPoints = 12.0f;
  tour().Riders[9].TourPoints = 30.0f;
  // The pulse is set by hand so that the count of 18 names does not depend on where the blinking
  // of the player's row happens to stand.
  tour().TourPulse = 5.0f;
  tour().TourPulseDown = 0;
  SQ_TOURNAMENT_DrawTournamentResults();
  auto names = column(100, 70);
  ASSERT_EQ(names.size(), 18u);
  EXPECT_EQ(names[0].text, "Rider J9");
  EXPECT_EQ(names[1].text, "Ann Marie Lee");
  EXPECT_EQ(names[2].text, "Me");
  EXPECT_EQ(names[2].b, 0.0f);
  // The rows are 20 apart, so the third one is at 70 + 2 * 20.
  EXPECT_EQ(names[2].y, 70 + 40);
  auto countries = column(370, 70);
  // The country follows its rider through the sorting: record 0 is in the second row and brings
  // land0 with it.
  EXPECT_EQ(countries[1].text, "land0");
  auto points = column(540, 70);
  EXPECT_EQ(points[1].text, "25.00");
}

TEST_F(Results, ScreensLoadTheirBackgroundAndEndOnAFirePress) {
  SQ_TOURNAMENT_DrawHeatInit();
  SQ_TOURNAMENT_Main();
  EXPECT_EQ(menuhost::state().ScreenId, 5);
  EXPECT_EQ(SQ_TOURNAMENT_Finished(), 0);
  // Finished stays 0 until Main has run with the button down, so the press has to come before the
  // next Main.
  hold({menuhost::kFire1});
  SQ_TOURNAMENT_Main();
  EXPECT_EQ(SQ_TOURNAMENT_Finished(), 1);
  SQ_TOURNAMENT_DrawTournamentInit();
  // The button is let go before the second screen runs, so the press that ended the first is not
  // held over into it.
  hold({});
  SQ_TOURNAMENT_Main();
  EXPECT_EQ(menuhost::state().ScreenId, 6);
  // The list is compared whole: Main must not load anything again, and the heat picture has to be
  // erased from slot 0 before the tour picture is loaded there.
  const std::vector<std::string> calls = {"loadbkg 0 heat.bmp", "erasebkg 0",
                                          "loadbkg 0 tournament.bmp"};
  EXPECT_EQ(overlay::record().calls, calls);
}

}  // namespace
