// The files of the real program, run headless with every real object: a lost arcade run's
// high-score entry writing "QUELMA.HST" and the next run's entry reading it back, and a
// two-player run saved from the end menu into slot 3.
#include "game/hiscore_format.h"
#include "tests/game/program_fixture.h"

namespace gametest {
namespace {

class ResultsProgram : public Program {
 protected:
  void SetUp() override {
    Program::SetUp();
    std::ifstream in(std::string(GAME_TEST_SOURCE_DIR) + "/data/config/objects.lst");
    dir.write("objects.lst",
              std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    // Three-second waves: an arcade beach cannot be won in them.
    for (int b = 1; b <= 8; ++b) {
      char name[32];
      std::snprintf(name, sizeof name, "arcade_%02d.val", b);
      std::ifstream beach(std::string(GAME_TEST_SOURCE_DIR) + "/data/beaches/" + name);
      std::string values((std::istreambuf_iterator<char>(beach)),
                         std::istreambuf_iterator<char>());
      const size_t at = values.find("ARCADE_SECS =");
      ASSERT_NE(at, std::string::npos) << name;
      const size_t end = values.find_first_not_of(" 0123456789", at + 13);
      values.replace(at, end - at, "ARCADE_SECS = 3");
      dir.write(name, values);
    }
  }
  static int entered(const std::vector<std::pair<int, int>>& s, int state) {
    for (const auto& [st, tick] : s)
      if (st == state) return tick;
    return -1;
  }
  HiScoreRows table() const {
    const std::string bytes = dir.read("QUELMA.HST");
    return readHiScoreFile(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  }
};

TEST_F(ResultsProgram, LostArcadeRunEntersItsScoreAndTheNextEntryRereadsTheTable) {
  std::string script = taps(20, {kDown, kEnter});  // arcade
  for (int t = 80; t <= 255; t += 25) script += taps(t, {kEnter});
  script += taps(620, {kEnter});  // accepts the entry's initials
  script += "@700 key 0x12 down\n@700 key 0x73 down\n";
  for (int run = 0; run < 2; ++run) {
    ASSERT_EQ(this->run(script), 0) << dir.read("stderr.txt");
    const auto s = states();
    const std::vector<int> seq = only(s);
    const std::vector<int> expected = {7, 8, 5, 6, 18, 48, 19, 44, 45, 31, 32, 7, 8};
    ASSERT_EQ(seq, expected) << dir.read("rdebug.txt");
    EXPECT_EQ(entered(s, 31) - entered(s, 45), 180) << "the game-over screen's length";
    ASSERT_EQ(fs::file_size(dir.file("QUELMA.HST")), 5200u);
    const HiScoreRows rows = table();
    for (int r = 0; r < kHiScoreRows; ++r)
      EXPECT_STREQ(rows[r].Initials, r <= run ? "AAA" : "---") << "run " << run << " row " << r;
  }
  EXPECT_FALSE(fs::exists(dir.file("crash.log")));
}

TEST_F(ResultsProgram, VersusRunSavedIntoSlotThreeHoldsEveryTick) {
  std::string script = taps(20, {kDown, kDown, kDown, kEnter});  // two-player
  for (int t = 80; t <= 255; t += 25) script += taps(t, {kEnter}) + taps(t + 10, {"0x46"});
  script += taps(700, {kDown, kDown, kEnter});  // the end menu's third row: save
  script += taps(740, {kDown, kDown, "0x11"});  // button 0 on the third slot
  script += "@800 key 0x12 down\n@800 key 0x73 down\n";
  ASSERT_EQ(run(script), 0) << dir.read("stderr.txt");
  const auto s = states();
  const std::vector<int> expected = {7, 8, 5, 6, 22, 23, 42, 43, 46, 47, 27, 28, 46, 47};
  ASSERT_EQ(only(s), expected) << dir.read("rdebug.txt");
  const int ticks = entered(s, 42) - entered(s, 23);
  ASSERT_TRUE(fs::exists(dir.file("replay.3")));
  EXPECT_EQ(fs::file_size(dir.file("replay.3")), 89u + 10u * static_cast<unsigned>(ticks));
  const std::string bytes = dir.read("replay.3");
  EXPECT_EQ(bytes[54], 23) << "the two-player mode";
  EXPECT_FALSE(fs::exists(dir.file("replay.1")));
  EXPECT_FALSE(fs::exists(dir.file("crash.log")));
}

// A whole heat without a caught wave: the clock runs 600 seconds of 31 ticks in the
// catch-wave phase, then the judges, and the last place, left before the table's cue tick,
// still ends the tour.
TEST_F(ResultsProgram, ContestHeatClockRunsOutInTheCatchWavePhaseAndLastPlaceEndsTheTour) {
#if defined(__SANITIZE_ADDRESS__)
  // Nineteen thousand ticks take longer than the run's time limit in the sanitizer build;
  // the in-process contest run covers the same path there.
  GTEST_SKIP() << "too long a run for the sanitizer build";
#endif
  std::string script = taps(20, {kEnter});  // contest
  for (int t = 80; t <= 255; t += 25) script += taps(t, {kEnter});
  // Enter every third tick while the judges' display may end (201..400 ticks after tick
  // 18905): the heat table is left within three ticks of opening, long before its cue tick.
  for (int t = 19100; t <= 19320; t += 3) script += "@" + std::to_string(t) + " tap 0x0D\n";
  script += "@19650 key 0x12 down\n@19650 key 0x73 down\n";
  ASSERT_EQ(run(script), 0) << dir.read("stderr.txt");
  const auto s = states();
  const std::vector<int> expected = {7, 8, 5, 6, 20, 48, 35, 9, 40, 41, 36, 37, 44, 45, 7, 8};
  ASSERT_EQ(only(s), expected) << dir.read("rdebug.txt");
  EXPECT_EQ(entered(s, 40) - entered(s, 9), 600 * 31);
  const int judges = entered(s, 36) - entered(s, 41);
  EXPECT_TRUE(judges >= 201 && judges <= 400) << judges;
  EXPECT_LE(entered(s, 44) - entered(s, 37), 4) << "left before the cue tick";
  EXPECT_EQ(s[14].second - s[13].second, 180) << "the game-over screen, then the main menu";
  EXPECT_FALSE(fs::exists(dir.file("crash.log")));
}

}  // namespace
}  // namespace gametest
