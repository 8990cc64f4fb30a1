// Arcade runs of the built game: a won beach saved into a slot, watched from the end menu and
// loaded again in the next run, each ride reaching the score of the ride that recorded it;
// and a lost run's high-score entry shown in the table the main menu opens.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/hiscore_format.h"
#include "game/replay_format.h"
#include "tests/e2e/arcade.h"
#include "tests/e2e/harness.h"

namespace {

using namespace e2e;

constexpr int kB4MainMenu = 7, kMainMenu = 8;

// Five-second waves and tricks paying twenty times their points: spins through the wave win
// the first beach.
constexpr int kWaveSeconds = 5;
constexpr int kRideTicks = 60 + 30 * (kWaveSeconds - 1);  // the first second lasts 60 ticks

// The won beach's end menu (tick 603): save (its third row) into slot 3 (two rows down,
// button 0), watch (its second row), then back to the main menu (its last row). The sponsor
// screen and the waits between run late.
std::string wonBeachSavedAndWatched() {
  return intoTheArcadeRide() + lateTicks(190, 300) +
         spins(kArcadeRideTick + 7, kArcadeRideTick + kRideTicks) + lateTicks(506, 606) +
         taps(616, {kDown, kDown, kEnter}) + taps(656, {kDown, kDown, kCtrl}) +
         lateTicks(671, 711) + taps(716, {kDown, kEnter}) +
         taps(916, {kDown, kDown, kDown, kDown, kEnter}) + "@976 window close\n";
}

// The main menu's options (row 4), load replay (row 2), slot 3 (two rows down, button 0).
std::string loadSlotThree() {
  return taps(20, {kDown, kDown, kDown, kDown, kEnter, kDown, kDown, kEnter}) +
         taps(60, {kDown, kDown, kCtrl}) + "@300 window close\n";
}

TEST(PlayArcade, WonBeachSavedWatchedAndLoadedReachesTheRidesScore) {
  GameFolder game;
  shortArcadeWaves(game, kWaveSeconds);
  richerTricks(game, 20);
  RunResult r = game.run(withStateLog(wonBeachSavedAndWatched()));
  ASSERT_FALSE(r.timedOut);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  auto debug = game.readLines("rdebug.txt");
  auto states = gameStates(debug);
  // The ride, the won beach, the end menu; the save and the menu again; the watch, which
  // rides without the sponsor screen, and the menu again; the main menu.
  const std::vector<int> expected = {kB4MainMenu, kMainMenu,   5,          6,
                                     kB4Arcade,   kSponsor,    kArcadeRide, kB4WellDone,
                                     kWellDone,   kB4EndMenu,  kEndMenu,    kB4SaveReplay,
                                     kSaveReplay, kB4EndMenu,  kEndMenu,    kB4Arcade,
                                     kArcadeRide, kB4EndMenu,  kEndMenu,    kB4MainMenu,
                                     kMainMenu};
  ASSERT_EQ(statesOnly(states), expected) << game.read("rdebug.txt");
  EXPECT_EQ(enteredAt(states, kB4WellDone) - enteredAt(states, kArcadeRide), kRideTicks);
  // The watch rides as long as the ride did.
  EXPECT_EQ(enteredAt(states, kB4EndMenu, 2) - enteredAt(states, kArcadeRide, 1), kRideTicks);
  const std::vector<RideScore> scores = rideScores(debug);
  ASSERT_EQ(scores.size(), 2u) << game.read("rdebug.txt");
  const double won = scores[0].player[0];
  EXPECT_GE(won, 0) << "the ride met the quota: the beach was won";
  EXPECT_EQ(scores[1].player[0], won) << "the watch paid the tricks as the ride did";

  // Slot 3 holds the ride: one player's records of every tick, the arcade mode, the beach.
  ASSERT_TRUE(game.exists("replay.3"));
  const std::string saved = game.read("replay.3");
  EXPECT_EQ(saved.size(), kReplayHeaderSize + 5u * kRideTicks);
  EXPECT_EQ(saved[kReplayModeOffset], kArcadeRide);
  EXPECT_EQ(saved.substr(0, 6), std::string("NORTH\0", 6));
  for (int slot : {1, 2, 4, 5, 6, 7, 8, 9, 10})
    EXPECT_FALSE(game.exists("replay." + std::to_string(slot))) << slot;
  EXPECT_FALSE(game.exists("QUELMA.HST")) << "a won beach left by the end menu enters no score";
  EXPECT_FALSE(game.exists("crash.log")) << game.read("crash.log");

  // The next run loads the slot: the replay rides straight away and ends in the main menu.
  game.remove("rdebug.txt");
  r = game.run(withStateLog(loadSlotThree()));
  ASSERT_FALSE(r.timedOut);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  debug = game.readLines("rdebug.txt");
  states = gameStates(debug);
  ASSERT_EQ(statesOnly(states),
            (std::vector<int>{kB4MainMenu, kMainMenu, kB4LoadReplay, kLoadReplay, kB4Arcade,
                              kArcadeRide, kB4MainMenu, kMainMenu}))
      << game.read("rdebug.txt");
  EXPECT_EQ(enteredAt(states, kB4MainMenu, 1) - enteredAt(states, kArcadeRide), kRideTicks);
  const std::vector<RideScore> loaded = rideScores(debug);
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(loaded[0].player[0], won) << "the loaded replay paid the tricks as the ride did";
  EXPECT_EQ(game.read("replay.3"), saved) << "loading changes no slot";
  EXPECT_FALSE(game.exists("crash.log")) << game.read("crash.log");
}

// The texts the menu probe wrote ("probe text <x> <y> <text>") at their layout places.
struct Text {
  int x, y;
  std::string text;
};
std::vector<Text> probeTexts(const std::vector<std::string>& debugLog) {
  std::vector<Text> texts;
  for (const std::string& line : debugLog) {
    Text t{};
    int used = 0;
    if (std::sscanf(line.c_str(), "probe text %d %d %n", &t.x, &t.y, &used) == 2 && used > 0)
      texts.push_back({t.x, t.y, line.substr(static_cast<size_t>(used))});
  }
  return texts;
}
std::string textAt(const std::vector<Text>& texts, int x, int y) {
  for (const Text& t : texts)
    if (t.x == x && t.y == y) return t.text;
  return "(none)";
}

TEST(PlayArcade, LostRunsEntryIsShownInTheHighScoreTable) {
  GameFolder game;
  installMenuProbe(game);
  shortArcadeWaves(game, 3);  // three seconds cannot meet the quota
  // The game-over screen runs late; the entry opens at tick 605 with "AAA": Z, Q and X are
  // typed, Enter accepts. The main menu's options (row 4), high scores (row 1); the probe
  // writes the table's texts at tick 720, Enter leaves the table.
  std::string script = intoTheArcadeRide() + lateTicks(430, 600) + taps(620, {'Z', 'Q', 'X'}) +
                       taps(640, {kEnter}) +
                       taps(670, {kDown, kDown, kDown, kDown, kEnter, kDown, kEnter}) +
                       taps(740, {kEnter}) + "@770 window close\n";
  RunOptions options = withStateLog(script);
  options.env.emplace_back("GAMEPROBE_TEXTS_AT", "720");
  const RunResult r = game.run(options);
  ASSERT_FALSE(r.timedOut);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  const auto debug = game.readLines("rdebug.txt");
  const auto states = gameStates(debug);
  ASSERT_EQ(statesOnly(states),
            (std::vector<int>{kB4MainMenu, kMainMenu, 5, 6, kB4Arcade, kSponsor, kArcadeRide,
                              kB4GameOver, kGameOver, kB4EnterHiScore, kEnterHiScore,
                              kB4MainMenu, kMainMenu, kB4ShowHiScore, kShowHiScore,
                              kB4MainMenu, kMainMenu}))
      << game.read("rdebug.txt");
  ASSERT_LT(enteredAt(states, kShowHiScore), 720);
  ASSERT_GT(enteredAt(states, kB4MainMenu, 2), 720) << "the probe looked at another screen";

  // The table's first row (y 80): the three initials one by one, the beach, the score; the
  // next row is still empty.
  const std::vector<Text> texts = probeTexts(debug);
  ASSERT_TRUE(contains(debug, "probe texts done")) << game.read("rdebug.txt");
  EXPECT_EQ(textAt(texts, 105, 80), "Z");
  EXPECT_EQ(textAt(texts, 129, 80), "Q");
  EXPECT_EQ(textAt(texts, 153, 80), "X");
  EXPECT_EQ(textAt(texts, 224, 80), "NORTH");
  EXPECT_EQ(textAt(texts, 480, 80), "0000");
  EXPECT_EQ(textAt(texts, 105, 116), "-");
  // The file holds what the table showed.
  ASSERT_TRUE(game.exists("QUELMA.HST"));
  const std::string bytes = game.read("QUELMA.HST");
  const HiScoreRows rows =
      readHiScoreFile(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  EXPECT_STREQ(rows[0].Initials, "ZQX");
  EXPECT_STREQ(rows[1].Initials, "---");
  EXPECT_FALSE(game.exists("crash.log")) << game.read("crash.log");
}

}  // namespace
