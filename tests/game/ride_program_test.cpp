// Rides of the real program with the real riders, run headless with a scripted input: the
// practice pause, the arcade wave clock, and a two-player run watched again from the end
// menu, where a probe in place of the buoy compares the ride and its replay tick by tick.
#include <stb/stb_image.h>

#include "tests/game/program_fixture.h"

namespace gametest {
namespace {

// The text with the line that starts with `key` made `line`.
std::string withLine(std::string text, const std::string& key, const std::string& line) {
  const size_t at = text.find("\n" + key);
  if (at == std::string::npos) return text;
  const size_t end = text.find('\n', at + 1);
  return text.replace(at + 1, (end == std::string::npos ? text.size() : end) - at - 1, line);
}

class Ride : public Program {
 protected:
  void SetUp() override {
    Program::SetUp();
    // Every object of the game, with the probe in place of the buoy.
    std::ifstream in(std::string(GAME_TEST_SOURCE_DIR) + "/data/config/objects.lst");
    std::string list((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    list = withLine(list, "9 , buoy.dll", "9 , rideprobe.dll , 3");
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
      values = withLine(values, "ARCADE_SECS =", "ARCADE_SECS = " + std::to_string(seconds));
      ASSERT_NE(values.find("ARCADE_SECS = " + std::to_string(seconds)), std::string::npos);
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

// The player's part in a window: the practice row, then Enter in the shack until the ride
// starts, four seconds of riding, Alt+F4 (again while the game still runs). Each step waits
// for the state the log shows; each key is held long enough for a loaded machine's slowest
// frames to see it.
constexpr const char* kPracticeDriver = R"(./vorlix98 &
pid=$!
press() { xdotool keydown "$1"; sleep 0.6; xdotool keyup "$1"; sleep 0.6; }
entered() { grep -q "GAME state $1 " rdebug.txt 2>/dev/null; }
waitfor() { for i in $(seq 1 600); do entered "$1" && return 0; sleep 0.2; done; kill $pid; exit 3; }
waitfor 8
sleep 1
press Down; press Down; press Return
waitfor 6
for i in $(seq 1 40); do entered 17 && break; press Return; done
waitfor 17
sleep 4
for i in 1 2 3 4 5; do
  xdotool keydown alt keydown F4; sleep 1; xdotool keyup F4 keyup alt; sleep 2
  kill -0 $pid 2>/dev/null || break
done
wait $pid
)";

TEST_F(Ride, WindowShowsTheWaveTheRiderAndTheStatusDuringAPracticeRide) {
  if (std::system("command -v xdotool > /dev/null 2>&1") != 0)
    GTEST_SKIP() << "no xdotool to play the player's part";
  std::string shots;
  for (int flip = 30; flip <= 6000; flip += 15)
    shots += (shots.empty() ? "" : ",") + std::to_string(flip) + ":shot_" + std::to_string(flip) + ".png";
  const int code = runInWindow("VORLIX_GAME_STATE_LOG=1 VORLIX_SCREENSHOT=" + shots, kPracticeDriver);
  if (code == -2) GTEST_SKIP() << "no xvfb-run for a virtual display";
  ASSERT_EQ(code, 0) << dir.read("stderr.txt") << dir.read("rdebug.txt");
  ASSERT_EQ(only(states()), (std::vector<int>{7, 8, 5, 6, 16, 17}));
  int last = 0;  // the last frame written: seconds into the ride
  for (const auto& e : fs::directory_iterator(dir.path())) {
    int flip = 0;
    if (std::sscanf(e.path().filename().c_str(), "shot_%d.png", &flip) == 1) last = std::max(last, flip);
  }
  ASSERT_GT(last, 0);
  int w = 0, h = 0, n = 0;
  uint8_t* pixels = stbi_load(dir.file("shot_" + std::to_string(last) + ".png").c_str(), &w, &h, &n, 3);
  ASSERT_NE(pixels, nullptr);
  ASSERT_EQ(w, 640);
  ASSERT_EQ(h, 480);
  auto count = [&](int x0, int y0, int x1, int y1, auto is) {
    int c = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) c += is(pixels + (size_t(y) * w + x) * 3);
    return c;
  };
  // The sea's blue-green, the rider's orange suit, the energy bar's green.
  auto sea = [](const uint8_t* p) { return p[2] > p[0] + 40 && p[1] > p[0] + 30; };
  auto suit = [](const uint8_t* p) { return p[0] > 170 && p[1] > 60 && p[1] < 170 && p[2] < 90; };
  auto bar = [](const uint8_t* p) { return p[1] > 120 && p[0] < 100 && p[1] > p[2]; };
  EXPECT_GT(count(0, 0, 640, 480, sea), 640 * 480 / 3) << "the wave fills much of the frame";
  // The follow camera stands out at sea, so that the face and the crest show behind the
  // rider: he takes a few hundred pixels of the frame.
  EXPECT_GT(count(0, 0, 640, 480, suit), 150) << "the rider is on the wave";
  EXPECT_GT(count(60, 440, 200, 480, bar), 20) << "the status display's energy bar";
  stbi_image_free(pixels);
}

}  // namespace
}  // namespace gametest
