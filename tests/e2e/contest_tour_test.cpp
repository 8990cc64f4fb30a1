// A whole contest tour of the built game, played headless from the main menu back to it on
// the short-tour test data (tests/e2e/data/short_tour): won through every heat of its four
// beaches to the trophy, and lost in the second heat to the game-over screen. The screens
// it passes come from the game controller's state log, the progress it keeps from save.val.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/e2e/harness.h"

namespace {

using namespace e2e;

// Screen states of the game controller.
constexpr int kB4Shack = 5, kShack = 6, kB4MainMenu = 7, kMainMenu = 8, kCatchWave = 9,
              kPause = 10, kB4Contest = 20, kB4CatchWave = 35, kB4HeatScreen = 36,
              kHeatScreen = 37, kB4TornScreen = 38, kTornScreen = 39, kB4ScoreGirls = 40,
              kScoreGirls = 41, kB4Trophy = 42, kTrophy = 43, kB4YouLost = 44, kYouLost = 45,
              kSponsor = 48;
constexpr int kHeatsAtABeach = 4, kKookBeaches = 4;
constexpr int kTicksPerHeatSecond = 31;  // the heat clock counts 30 down to 0

// The loose files of the test data, copied over the game's own.
const char* const kShortTourFiles[] = {"tournamentm.val", "tournamentf.val", "RNDNUM.DAT"};

// One heat, ended from the pause: its catch-wave phase, the judges and the heat table.
const std::vector<int> kHeat = {kB4CatchWave, kCatchWave, kB4ScoreGirls, kScoreGirls,
                                kB4HeatScreen, kHeatScreen};

// The main menu's contest row, the shack, and the first beach's sponsor screen.
std::vector<int> tourStart() {
  return {kB4MainMenu, kMainMenu, kB4Shack, kShack, kB4Contest, kSponsor};
}

void append(std::vector<int>& to, const std::vector<int>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

// Every heat of every kook beach won: the tour table after each beach's final, the next
// beach's sponsor screen, and the trophy after the last.
std::vector<int> wonTour() {
  std::vector<int> s = tourStart();
  for (int beach = 0; beach < kKookBeaches; ++beach) {
    if (beach > 0) s.push_back(kSponsor);
    for (int heat = 0; heat < kHeatsAtABeach; ++heat) append(s, kHeat);
    append(s, {kB4TornScreen, kTornScreen});
  }
  append(s, {kB4Trophy, kTrophy, kB4MainMenu, kMainMenu});
  return s;
}

// The first heat placed second, which goes on, the second placed third, which ends the tour.
std::vector<int> knockedOutInHeatTwo() {
  std::vector<int> s = tourStart();
  append(s, kHeat);
  append(s, kHeat);
  append(s, {kB4YouLost, kYouLost, kB4MainMenu, kMainMenu});
  return s;
}

// The states without the pauses: a pause and the screen it went back to are left out.
std::vector<int> withoutPauses(const std::vector<int>& states) {
  std::vector<int> out;
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i] == kPause) continue;
    if (i > 0 && states[i - 1] == kPause && !out.empty() && out.back() == states[i]) continue;
    out.push_back(states[i]);
  }
  return out;
}

struct TourCase {
  const char* name;
  bool secondRider;  // the rider right of the first, whose roster is tournamentf.val
  int heats;         // heats played
  int keysUntil;     // the heat keys run to this tick, inside the closing screen
  int closeAt;       // after the main menu is back
  std::vector<int> screens;
  const char* saveVal;  // what save.val holds afterwards; nullptr: none is written
};
void PrintTo(const TourCase& c, std::ostream* os) { *os << c.name; }

// The contest row, the shack (difficulty, rider, board), then every 20 ticks Escape, Down
// and Enter: in the catch-wave phase they open the pause and choose its "end the wave" row,
// which ends the heat at the heat clock's next count; on the heat table and the tour table
// Enter goes on; the judges, sponsor, trophy and game-over screens take no keys.
// From the shack's end on, the clock also jumps a second every sixth tick, as on a machine
// too slow to draw every tick: the logic runs every tick, but only one tick in six is drawn,
// and drawing is most of a headless run's time.
std::string tourScript(const TourCase& c) {
  std::string script = taps(20, {kEnter});
  for (int at = 80; at <= 180; at += 25) script += taps(at, {kEnter});
  if (c.secondRider) script += taps(115, {kRight});  // in the rider stage
  for (int at = 310; at <= c.keysUntil; at += 20) script += taps(at, {kEsc, kDown, kEnter});
  for (int at = 300; at <= c.keysUntil; at += 6)
    script += "@" + std::to_string(at) + " clock +1000\n";
  return script + "@" + std::to_string(c.closeAt) + " window close\n";
}

class PlayContestTour : public ::testing::TestWithParam<TourCase> {};

TEST_P(PlayContestTour, TourRunsFromTheMainMenuThroughItsHeatsBackToTheMainMenu) {
  const TourCase& c = GetParam();
  GameFolder game;
  for (const char* name : kShortTourFiles)
    game.install(std::string(E2E_SHORT_TOUR_DATA) + "/" + name, name);
  ASSERT_FALSE(game.exists("save.val")) << "the fresh progress comes from the bank";

  RunOptions options;
  options.script = tourScript(c);
  options.env = {{"VORLIX_GAME_STATE_LOG", "1"}};
  options.timeoutSeconds = 280;  // a whole tour takes over a minute in a sanitizer build
  const RunResult r = game.run(options);
  ASSERT_FALSE(r.timedOut);
  EXPECT_EQ(r.exitCode, 0) << r.err;

  const auto states = gameStates(game.readLines("rdebug.txt"));
  const std::vector<int> seq = statesOnly(states);
  EXPECT_EQ(withoutPauses(seq), c.screens) << game.read("rdebug.txt");
  // Every pause was opened from the catch-wave phase and went back into it, and the heat
  // ended at the heat clock's next count after its last pause.
  int heatsEnded = 0;
  for (size_t i = 2; i + 1 < states.size(); ++i) {
    if (seq[i] == kPause) {
      EXPECT_EQ(seq[i - 1], kCatchWave) << "pause at tick " << states[i].second;
      EXPECT_EQ(seq[i + 1], kCatchWave) << "pause at tick " << states[i].second;
    }
    if (seq[i] == kB4ScoreGirls && seq[i - 1] == kCatchWave && seq[i - 2] == kPause) {
      ++heatsEnded;
      EXPECT_LE(states[i].second - states[i - 1].second, kTicksPerHeatSecond)
          << "heat ended at tick " << states[i].second;
    }
  }
  EXPECT_EQ(heatsEnded, c.heats);

  if (c.saveVal) {
    ASSERT_TRUE(game.exists("save.val"));
    EXPECT_EQ(game.read("save.val"), c.saveVal);
  } else {
    EXPECT_FALSE(game.exists("save.val")) << game.read("save.val");
  }
  EXPECT_FALSE(game.exists("crash.log")) << game.read("crash.log");
  EXPECT_EQ(game.readLines("rdebug.txt").back(), "Vorlix terminated by user.");
}

INSTANTIATE_TEST_SUITE_P(
    Tours, PlayContestTour,
    ::testing::Values(
        // The kook tour completed as the hardest difficulty so far: the amateur difficulty
        // and a ninth rider unlock, and the beach after the last one reached, the fifth.
        TourCase{"WonToTheTrophy", false, kHeatsAtABeach * kKookBeaches, 5090, 5400,
                 wonTour(), "2\n9\n6\n5\n"},
        // Nothing is unlocked by a tour that ends at its first beach.
        TourCase{"KnockedOutInTheSecondHeat", true, 2, 930, 1150, knockedOutInHeatTwo(),
                 nullptr}),
    [](const ::testing::TestParamInfo<TourCase>& info) { return std::string(info.param.name); });

}  // namespace
