// Rides of the real program with the real riders, run headless with a scripted input: the
// practice pause, the arcade wave clock, and a two-player run watched again from the end
// menu, where a probe in place of the buoy compares the ride and its replay tick by tick.
#include <regex>

#include "tests/game/program_fixture.h"

namespace gametest {
namespace {

class Ride : public Program {
 protected:
  void SetUp() override {
    Program::SetUp();
    // Every object of the game, with the probe in place of the buoy.
    std::ifstream in(std::string(GAME_TEST_SOURCE_DIR) + "/data/config/objects.lst");
    std::string list((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    list = std::regex_replace(list, std::regex("\\n9 , buoy\\.dll , 3"), "\n9 , rideprobe.dll , 3");
    ASSERT_NE(list.find("rideprobe.dll"), std::string::npos);
    dir.write("objects.lst", list);
    fs::copy_file(std::string(GAME_TEST_PLUGIN_DIR) + "/rideprobe.so", dir.file("rideprobe.so"));
  }
  // Every arcade beach file with a wave of `seconds`.
  void shortWaves(int seconds) {
    for (int b = 1; b <= 8; ++b) {
      char name[32];
      std::snprintf(name, sizeof name, "arcade_%02d.val", b);
      std::ifstream in(std::string(GAME_TEST_SOURCE_DIR) + "/data/beaches/" + name);
      std::string values((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      values = std::regex_replace(values, std::regex("ARCADE_SECS = [0-9]+"),
                                  "ARCADE_SECS = " + std::to_string(seconds));
      dir.write(name, values);
    }
  }
  // The tick at which the controller entered `state` the n-th time (from 0), or -1.
  static int entered(const std::vector<std::pair<int, int>>& s, int state, int n = 0) {
    for (const auto& [st, tick] : s)
      if (st == state && n-- == 0) return tick;
    return -1;
  }
  // The probe's lines of each run, in run order.
  std::vector<std::vector<std::string>> probeRuns() const {
    std::vector<std::vector<std::string>> runs;
    for (const std::string& l : debugLog()) {
      if (l == "probe ride start") {
        if (runs.empty() || !runs.back().empty()) runs.emplace_back();
      } else if (l.rfind("probe ride ", 0) == 0 && !runs.empty()) {
        runs.back().push_back(l);
      }
    }
    return runs;
  }
  static constexpr const char* kEsc = "0x1B";
  static constexpr const char* kP2Fire = "0x46";  // player 2's fire key (F)
};

TEST_F(Ride, PracticePausesResumesAndQuitsToTheMainMenu) {
  std::string script = taps(20, {kDown, kDown, kEnter});  // practice
  script += taps(80, {kEnter}) + taps(105, {kEnter}) + taps(130, {kEnter}) + taps(155, {kEnter});
  script += taps(300, {kEsc, kEnter});               // pause, then resume (its first row)
  script += taps(400, {kEsc, kDown, kDown, kDown, kEnter});  // pause, then quit (its last row)
  script += "@480 key 0x12 down\n@480 key 0x73 down\n";
  ASSERT_EQ(run(script), 0) << dir.read("stderr.txt");
  const auto s = states();
  EXPECT_EQ(only(s), (std::vector<int>{7, 8, 5, 6, 16, 17, 10, 17, 10, 7, 8}));
  EXPECT_FALSE(fs::exists(dir.file("crash.log")));
}

TEST_F(Ride, ArcadeWaveEndsByItsClockAndAShortWaveIsLost) {
  shortWaves(3);
  std::string script = taps(20, {kDown, kEnter});  // arcade
  for (int t = 80; t <= 255; t += 25) script += taps(t, {kEnter});
  script += "@700 key 0x12 down\n@700 key 0x73 down\n";
  ASSERT_EQ(run(script), 0) << dir.read("stderr.txt");
  const auto s = states();
  const std::vector<int> seq = only(s);
  // Set-up, sponsor screen, ride; three seconds cannot make up the beach's quota of at least
  // 300 points, so the wave ends in the game-over screen.
  const std::vector<int> expected = {7, 8, 5, 6, 18, 48, 19, 44, 45};
  ASSERT_GE(seq.size(), expected.size());
  EXPECT_EQ(std::vector<int>(seq.begin(), seq.begin() + 9), expected);
  // The first second of a run lasts 60 ticks, the next two 30 each.
  EXPECT_EQ(entered(s, 44) - entered(s, 19), 120);
  EXPECT_FALSE(fs::exists(dir.file("crash.log")));
}

TEST_F(Ride, VersusReplayGivesTheRidersTheRecordedControlsAndHeadings) {
  shortWaves(3);
  std::string script = taps(20, {kDown, kDown, kDown, kEnter});  // two-player
  for (int t = 80; t <= 255; t += 25) script += taps(t, {kEnter}) + taps(t + 10, {kP2Fire});
  // Both players steer and press during the ride.
  script += "@230 key 0x25 down\n@260 key 0x25 up\n@250 key 0x41 down\n@300 key 0x41 up\n";
  script += "@270 key 0x27 down\n@285 key 0x11 down\n@290 key 0x11 up\n@320 key 0x27 up\n";
  script += "@305 key 0x44 down\n@315 key 0x46 down\n@318 key 0x46 up\n@330 key 0x44 up\n";
  script += taps(700, {kDown, kEnter});  // the end menu's second row: watch the replay
  script += "@1300 key 0x12 down\n@1300 key 0x73 down\n";
  ASSERT_EQ(run(script), 0) << dir.read("stderr.txt");
  const auto s = states();
  const std::vector<int> seq = only(s);
  const std::vector<int> expected = {7, 8, 5, 6, 22, 23, 42, 43, 46, 47, 22, 23, 46, 47};
  ASSERT_EQ(seq, expected) << dir.read("rdebug.txt");
  // The replay rides as long as the run did.
  EXPECT_EQ(entered(s, 46, 1) - entered(s, 23, 1), entered(s, 42) - entered(s, 23));

  // Each run's probe line per ride pass: the controls, then the headings.
  const auto runs = probeRuns();
  ASSERT_EQ(runs.size(), 2u);
  struct Pass {
    std::string controls, kind;
    unsigned yaw[2];
  };
  auto parse = [](const std::vector<std::string>& lines) {
    std::vector<Pass> out;
    for (const std::string& l : lines) {
      char c1[8] = {}, c2[8] = {}, kind[8] = {};
      Pass p{};
      if (std::sscanf(l.c_str(), "probe ride %7s %7s %7s %x %x", c1, c2, kind, &p.yaw[0],
                      &p.yaw[1]) == 5)
        p.controls = std::string(c1) + " " + c2, p.kind = kind, out.push_back(p);
    }
    return out;
  };
  const std::vector<Pass> live = parse(runs[0]), played = parse(runs[1]);
  ASSERT_GT(live.size(), 60u);
  ASSERT_EQ(played.size(), live.size());
  bool p1 = false, p2 = false, turned = false;
  for (size_t k = 0; k < live.size(); ++k) {
    EXPECT_EQ(live[k].kind, "live");
    EXPECT_EQ(played[k].kind, "played");
    EXPECT_EQ(played[k].controls, live[k].controls) << "pass " << k;
    // The record of pass k holds the headings the riders had at the end of pass k - 1.
    if (k > 0) {
      EXPECT_EQ(played[k].yaw[0], live[k - 1].yaw[0]) << "pass " << k;
      EXPECT_EQ(played[k].yaw[1], live[k - 1].yaw[1]) << "pass " << k;
    }
    p1 = p1 || live[k].controls.substr(0, 6) != "000000";
    p2 = p2 || live[k].controls.substr(7) != "000000";
    turned = turned || live[k].yaw[0] != 0;
  }
  EXPECT_TRUE(p1 && p2 && turned) << "the ride had controls and headings to give back";
  EXPECT_FALSE(fs::exists(dir.file("crash.log")));
}

}  // namespace
}  // namespace gametest
