// What a player sees of the ride and what a newcomer can do in it: the real program with the
// shipped data, run headless with a scripted input, and the view probe (plugins/rideview.cpp)
// in place of the crest particles writing the camera, the lead rider and the wave's crest over him each
// ride tick, and player 1's airs. The picture is worked out from those numbers as the engine
// projects (a horizontal field of view of pi/4 on a 4:3 picture, the camera looking from its
// position at its target with no roll), not from pixels.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tests/game/program_fixture.h"

namespace gametest {
namespace {

struct Vec {
  double x, y, z;
};
Vec sub(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec cross(Vec a, Vec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
Vec unit(Vec a) {
  const double l = std::sqrt(dot(a, a));
  return l > 1e-9 ? Vec{a.x / l, a.y / l, a.z / l} : Vec{0, 0, 1};
}

// One ride tick as the probe wrote it.
struct ViewTick {
  int tick = 0, state = 0, camera = 0, surfing = 0, lead = 1;
  Vec pos{}, target{}, rider{};
  double crestY = 0, crestZ = 0;
};

// Where a world point lands in the 640 by 480 picture of the tick's camera; false behind it.
bool project(const ViewTick& v, Vec p, double& px, double& py) {
  const Vec forward = unit(sub(v.target, v.pos));
  const Vec right = unit(cross({0, 1, 0}, forward));
  const Vec down = cross(forward, right);
  const Vec d = sub(p, v.pos);
  const double z = dot(d, forward);
  if (z < 1.0) return false;
  const double t = std::tan(0.785398 / 2);
  px = (1 + dot(d, right) / (t * z)) / 2 * 640;
  py = (1 + dot(d, down) / (t * 0.75 * z)) / 2 * 480;
  return true;
}
bool inPicture(double px, double py) { return px >= 0 && px < 640 && py >= 0 && py < 480; }

// The share of ticks whose crest projects inside the picture and above the rider, and the
// ticks whose rider (a body about 4 units either side of his point) leaves the picture.
struct ViewFigures {
  int ticks = 0, crestSeen = 0;
  std::vector<int> riderOut;
  double share() const { return ticks ? double(crestSeen) / ticks : 0; }
};

class RideView : public Program {
 protected:
  void SetUp() override {
    Program::SetUp();
    std::ifstream in(std::string(GAME_TEST_SOURCE_DIR) + "/data/config/objects.lst");
    std::string list((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The crest particles' object is spawned before every ride (and only hidden): the probe
    // takes its place, so it runs in every ride.
    const size_t at = list.find("\n5 , churnlet.dll");
    ASSERT_NE(at, std::string::npos);
    list.replace(at + 1, list.find('\n', at + 1) - at - 1, "5 , rideview.dll , 3");
    dir.write("objects.lst", list);
    fs::copy_file(std::string(GAME_TEST_PLUGIN_DIR) + "/rideview.so", dir.file("rideview.so"));
  }
  // RIDEVIEW_KEEP_LOG=<file> keeps the last run's debug log, for a look at the numbers (the
  // benchmark line keeps each of its runs, the file name followed by the run's name).
  void keepLog(const std::string& run = "") const {
    if (const char* keep = std::getenv("RIDEVIEW_KEEP_LOG"))
      fs::copy_file(dir.file("rdebug.txt"), keep + run, fs::copy_options::overwrite_existing);
  }
  std::vector<ViewTick> viewTicks() const {
    keepLog();
    std::vector<ViewTick> out;
    for (const std::string& l : debugLog()) {
      ViewTick v;
      if (std::sscanf(l.c_str(), "view %d %d %d %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %d %d",
                      &v.tick, &v.state, &v.camera, &v.pos.x, &v.pos.y, &v.pos.z, &v.target.x,
                      &v.target.y, &v.target.z, &v.rider.x, &v.rider.y, &v.rider.z, &v.crestY,
                      &v.crestZ, &v.surfing, &v.lead) == 16)
        out.push_back(v);
    }
    return out;
  }
  // In a two-player ride the one camera follows whichever rider leads; when the lead passes
  // to the other rider, the camera turns to him at its own pace (a tenth of the way a tick),
  // so the `settle` ticks after a change of lead are not counted.
  static ViewFigures figures(const std::vector<ViewTick>& ticks, int settle = 0) {
    ViewFigures f;
    int lead = 0, changed = -1000000;
    for (const ViewTick& v : ticks) {
      if (v.lead != lead) lead = v.lead, changed = v.tick;
      if (v.tick - changed < settle) continue;
      ++f.ticks;
      double rx = 0, ry = 0, cx = 0, cy = 0;
      bool riderIn = project(v, v.rider, rx, ry) && inPicture(rx, ry);
      for (const Vec d : {Vec{4, 0, 0}, Vec{-4, 0, 0}, Vec{0, -4, 0}, Vec{0, 0, 4}, Vec{0, 0, -4}}) {
        double x = 0, y = 0;
        riderIn = riderIn && project(v, {v.rider.x + d.x, v.rider.y + d.y, v.rider.z + d.z}, x, y) &&
                  inPicture(x, y);
      }
      if (!riderIn) f.riderOut.push_back(v.tick);
      if (riderIn && project(v, {v.rider.x, v.crestY, v.crestZ}, cx, cy) && inPicture(cx, cy) &&
          cy < ry)
        ++f.crestSeen;
    }
    return f;
  }
  struct Airs {
    int launched = 0, landed = 0, wiped = 0;
  };
  Airs airs() const {
    keepLog();
    Airs a;
    for (const std::string& l : debugLog()) {
      int tick = 0;
      char what[16] = {};
      if (std::sscanf(l.c_str(), "air %d %15s", &tick, what) != 2) continue;
      const std::string w = what;
      a.launched += w == "launch", a.landed += w == "landed", a.wiped += w == "wiped";
    }
    return a;
  }
  static constexpr const char* kP2Fire = "0x46";
  // The practice row, Enter through the shack: the ride starts near tick 170.
  static std::string intoPractice() {
    std::string s = taps(20, {kDown, kDown, kEnter});
    for (int t : {80, 105, 130, 155}) s += taps(t, {kEnter});
    return s;
  }
};

// "@t key <vk> down" and up again `hold` ticks later.
std::string hold(int at, const char* key, int ticks) {
  return "@" + std::to_string(at) + " key " + key + " down\n@" + std::to_string(at + ticks) +
         " key " + key + " up\n";
}
std::string quitAt(int tick) {
  return "@" + std::to_string(tick) + " key 0x12 down\n@" + std::to_string(tick) + " key 0x73 down\n";
}

// From the default follow camera the crest over the rider stands above him in the picture in
// nearly every tick, and the rider never leaves it: a practice ride played by the newcomer's
// policy, and a two-player ride in which player 1 plays it and player 2 does nothing (the
// camera follows whichever leads, and is given a second to turn to a new lead).
TEST_F(RideView, DefaultCameraShowsTheCrestAboveTheRiderAndKeepsTheRiderInThePicture) {
  for (const bool versus : {false, true}) {
    SCOPED_TRACE(versus ? "two-player ride" : "practice ride");
    std::string script;
    if (versus) {
      script = taps(20, {kDown, kDown, kDown, kEnter});
      for (int t = 80; t <= 255; t += 25) script += taps(t, {kEnter}) + taps(t + 10, {kP2Fire});
    } else {
      script = intoPractice();
    }
    ASSERT_EQ(run(script + quitAt(1500), "RIDEVIEW_POLICY=newcomer"), 0) << dir.read("stderr.txt") << dir.read("crash.log");
    const std::vector<ViewTick> ticks = viewTicks();
    ASSERT_GT(ticks.size(), 1000u);
    for (const ViewTick& v : ticks) ASSERT_EQ(v.camera, 0) << "tick " << v.tick;
    const ViewFigures f = figures(ticks, versus ? 30 : 0);
    std::printf("%s: crest above the rider in %d of %d ticks, rider out in %zu\n",
                versus ? "two-player" : "practice", f.crestSeen, f.ticks, f.riderOut.size());
    EXPECT_GE(f.share(), 0.9) << f.crestSeen << " of " << f.ticks << " ticks";
    EXPECT_TRUE(f.riderOut.empty()) << f.riderOut.size() << " ticks without the rider, the first "
                                    << (f.riderOut.empty() ? 0 : f.riderOut[0]);
    EXPECT_GT(airs().launched, 5) << "the rider rode the face up to the lip";
  }
}

// F5 moves through the three follow cameras and the tunnel camera; each follow camera keeps
// the rider in the picture once it has settled (they ease toward their place over about a
// second). The tunnel camera takes no value of the data set but the wave's height: it aims
// 14.1 above the wave's back behind the lip, where the rider's world depth taken as a face
// parameter lands, and the rider rides below its picture; it is only cycled through here.
TEST_F(RideView, EveryCameraOfTheCycleShowsTheRider) {
  std::string script = intoPractice();
  for (int at : {600, 1000, 1400}) script += hold(at, "0x74", 4);
  ASSERT_EQ(run(script + quitAt(1800), "RIDEVIEW_POLICY=newcomer"), 0) << dir.read("stderr.txt") << dir.read("crash.log");
  std::vector<ViewTick> byCamera[4];
  int switched = 0, last = -1;
  for (const ViewTick& v : viewTicks()) {
    if (v.camera != last) last = v.camera, switched = v.tick;
    if (v.tick - switched >= 90) byCamera[v.camera].push_back(v);
  }
  for (int c = 0; c < 4; ++c) ASSERT_GT(byCamera[c].size(), 200u) << "camera " << c;
  for (int c = 0; c < 3; ++c) {
    SCOPED_TRACE("camera " + std::to_string(c));
    const ViewFigures f = figures(byCamera[c]);
    EXPECT_TRUE(f.riderOut.empty()) << f.riderOut.size() << " ticks without the rider, the first "
                                    << (f.riderOut.empty() ? 0 : f.riderOut[0]);
  }
}

// The newcomer's policy (plugins/rideview.cpp: ride down, steer up the face, in the air hold
// left with one fire key until the board meets the water) lands at least half of its airs at
// kook, with either fire key: button 0 spins the board, button 1 rolls it.
TEST_F(RideView, NewcomersAirsLandAtLeastHalfTheTimeWithEitherFireKey) {
  for (const char* fire : {"0", "1"}) {
    SCOPED_TRACE(std::string("fire ") + fire);
    ASSERT_EQ(run(intoPractice() + quitAt(2200),
                  std::string("RIDEVIEW_POLICY=newcomer RIDEVIEW_FIRE=") + fire), 0)
        << dir.read("stderr.txt") << dir.read("crash.log");
    const Airs a = airs();
    EXPECT_GE(a.launched, 10);
    EXPECT_GE(2 * a.landed, a.launched) << a.landed << " of " << a.launched << " airs landed";
  }
}

// The first arcade beach at kook: the varied policy (the newcomer's play with the four air
// inputs taken in turn, plugins/rideview.cpp) makes the quota of 300 points in the beach's
// 90 seconds and comes to the well-done screen; a player who does nothing makes none.
TEST_F(RideView, VariedPolicyClearsTheFirstArcadeBeachAtKook) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "a whole arcade wave is too long a run for the sanitizer build";
#endif
  std::string script = taps(20, {kDown, kEnter});
  for (int t = 80; t <= 255; t += 25) script += taps(t, {kEnter});
  for (const char* policy : {"varied", "none"}) {
    SCOPED_TRACE(policy);
    ASSERT_EQ(run(script + quitAt(3200), std::string("RIDEVIEW_POLICY=") + policy), 0)
        << dir.read("stderr.txt") << dir.read("crash.log");
    const std::vector<int> seq = only(states());
    const bool wellDone = std::find(seq.begin(), seq.end(), 49) != seq.end();
    EXPECT_EQ(wellDone, std::string(policy) == "varied");
  }
}

// The benchmark line of docs/benchmarks.md, not a test (disabled; run it with
// --gtest_also_run_disabled_tests): share of airs landed and the points reached on the first
// arcade beach by the newcomer's and the varied policy, at kook and at pro (a save with every
// difficulty unlocked; Right twice on the shack's difficulty stage).
TEST_F(RideView, DISABLED_BenchmarkLine) {
  dir.write("save.val", "3\n8\n6\n4\n");
  for (const char* difficulty : {"kook", "pro"}) {
    for (const char* policy : {"newcomer", "varied"}) {
      std::string script = taps(20, {kDown, kEnter});
      if (std::string(difficulty) == "pro") script += taps(60, {"0x27", "0x27"});
      for (int t = 80; t <= 255; t += 25) script += taps(t, {kEnter});
      ASSERT_EQ(run(script + quitAt(3200), std::string("RIDEVIEW_POLICY=") + policy), 0);
      const Airs a = airs();
      keepLog(std::string(".") + difficulty + "." + policy);
      double points = -1;
      for (const std::string& l : debugLog()) {
        double p1 = 0, p2 = 0;
        int tick = 0;
        if (std::sscanf(l.c_str(), "GAME score %lf %lf tick %d", &p1, &p2, &tick) == 3) {
          points = p1 + 300;  // the scores start at minus the first beach's quota
          break;
        }
      }
      int ridden = -1;  // the difficulty the rider rode at, as its first launch tells
      for (const std::string& l : debugLog())
        if (std::sscanf(l.c_str(), "air %*d launch difficulty %d", &ridden) == 1) break;
      std::printf("%s (rider difficulty %d) %s: %d of %d airs landed, %.0f points of 300\n",
                  difficulty, ridden, policy, a.landed, a.launched, points);
    }
  }
}

}  // namespace
}  // namespace gametest
