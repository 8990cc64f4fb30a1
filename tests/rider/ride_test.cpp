// A rider on the known wave: scripted jumps, and the rules of riding, launching, flying,
// landing and wiping out, each driven frame by frame through the plug-in's entry points.
#include <gtest/gtest.h>

#include <ostream>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "tests/rider/bench.h"

namespace {


constexpr float kPi = 3.14159265f;

TEST(ScriptedJump, SteeringUpTheFaceLaunchesAndLandsClean) {
  Bench bench("zabo");
  RIDERCORE* r = bench.spawn();
  JumpResult jump = scriptedJump(bench, r, false);
  ASSERT_GE(jump.launchFrame, 0) << jump.trace;
  ASSERT_GT(jump.landFrame, jump.launchFrame) << jump.trace;
  EXPECT_EQ(bench.eventCount(EV_OFFTOP), 1);
  EXPECT_EQ(bench.eventCount(EV_BADLAND), 0) << jump.trace;
  EXPECT_EQ(r->State, RS_SURFING);
  EXPECT_GT(r->AirValue, 0.0f) << "it came down below its launch height";
  bench.send(r, RMSG_QUERY, RQ_LAUNCHED);
  EXPECT_EQ(bench.record.InfoResult, 1);
  EXPECT_EQ(bench.fails, 0);
}

// The same jump pitched to about pi/2 in the air fails; the wipe-out lasts 61 frames and
// ends with the wipe-out and prone messages; only arcade and two-player give immunity.
struct BadLandingCase {
  const char* name;
  int playMode;
  int immunity;
};
void PrintTo(const BadLandingCase& c, std::ostream* os) { *os << c.name; }
class BadLanding : public ::testing::TestWithParam<BadLandingCase> {};
TEST_P(BadLanding, WipesOutForSixtyOneFrames) {
  Bench bench("zabo");
  bench.playMode = GetParam().playMode;
  RIDERCORE* r = bench.spawn();
  JumpResult jump = scriptedJump(bench, r, true);
  ASSERT_GT(jump.landFrame, 0) << jump.trace;
  EXPECT_EQ(bench.eventCount(EV_BADLAND), 1) << jump.trace;
  ASSERT_EQ(r->State, RS_WIPEDOUT);
  bench.gameMessages.clear();
  int wipedOutFrames = 0;
  while (r->State == RS_WIPEDOUT && wipedOutFrames < 200) {
    EXPECT_TRUE(bench.gameMessages.empty()) << "before the end of the wipe-out";
    bench.frame();
    ++wipedOutFrames;
  }
  EXPECT_EQ(wipedOutFrames, 61);
  EXPECT_EQ(bench.gameMessages,
            (std::vector<int>{GMSG_WIPEOUT, GMSG_PRONE}));
  EXPECT_EQ(r->ImmuneFrames, GetParam().immunity);
  EXPECT_EQ(r->Yaw, 0.0f);
}
const BadLandingCase kBadLandings[] = {
    {"Practice", PLAY_PRACTICE, 0}, {"Arcade", PLAY_ARCADE, 150},
    {"Contest", PLAY_CONTEST, 0},   {"TwoPlayer", PLAY_2PVS, 150}};
INSTANTIATE_TEST_SUITE_P(Modes, BadLanding, ::testing::ValuesIn(kBadLandings),
                         [](const auto& info) { return std::string(info.param.name); });

// --- launch and flight --------------------------------------------------------------------

// A rider put just past the lip with a given speed launches on the next frame.
RIDERCORE* pastTheLip(Bench& bench, float energy) {
  RIDERCORE* r = bench.spawn();
  r->Energy = energy;
  r->FaceZ = -0.5f;
  return r;
}

struct LaunchSpeedCase {
  const char* name;
  float energy;
  float speed;
};
void PrintTo(const LaunchSpeedCase& c, std::ostream* os) { *os << c.name; }
class LaunchSpeed : public ::testing::TestWithParam<LaunchSpeedCase> {};
TEST_P(LaunchSpeed, IsEightTimesEnergyWithinLimits) {
  Bench bench("ridercore");
  RIDERCORE* r = pastTheLip(bench, GetParam().energy);
  bench.frame();
  ASSERT_EQ(r->InAir, 1);
  EXPECT_EQ(r->FaceZ, 4.0f);
  // The launch frame adds the first gravity step after the launch speed.
  EXPECT_NEAR(r->VertSpeed, -GetParam().speed + 0.25f, 1e-5);
  float before = r->VertSpeed;
  bench.frame();
  EXPECT_NEAR(r->VertSpeed - before, 0.25f, 1e-6) << "gravity per air frame";
}
const LaunchSpeedCase kLaunchSpeeds[] = {
    {"FullSpeed", 0.28f, 2.24f},
    {"SlowGetsTheLeast", 0.05f, 0.5f},
    {"AboveTheUpperLimit", 0.7f, 5.0f},
};
INSTANTIATE_TEST_SUITE_P(Launch, LaunchSpeed, ::testing::ValuesIn(kLaunchSpeeds),
                         [](const auto& info) { return std::string(info.param.name); });

// Whatever vRandom answers, the launch and wipe-out sounds come from the three loaded.
class RandomIndex : public ::testing::TestWithParam<int> {};
TEST_P(RandomIndex, SplashSoundsStayInsideTheirArray) {
  Bench bench("ridercore");
  bench.randomUnbounded = true;
  bench.randomAnswer = GetParam();
  RIDERCORE* r = pastTheLip(bench, 0.28f);
  bench.frame();  // the launch sound
  bench.send(r, RMSG_CRASH);
  bench.frame(3);  // the wipe-out's sound in its second frame
  ASSERT_EQ(bench.soundsPlayed.size(), 2u);
  for (int id : bench.soundsPlayed)
    EXPECT_TRUE(id == r->SplashB[0] || id == r->SplashB[1] || id == r->SplashB[2]) << id;
}
INSTANTIATE_TEST_SUITE_P(Answers, RandomIndex, ::testing::Values(-1, 0, 2, 3, 9, 1000));

struct ClockCase {
  const char* name;
  int seconds;
  bool launches;
};
void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }
class LaunchClock : public ::testing::TestWithParam<ClockCase> {};
TEST_P(LaunchClock, NeedsMoreThanTwoSeconds) {
  Bench bench("ridercore");
  bench.waveSeconds = GetParam().seconds;
  RIDERCORE* r = pastTheLip(bench, 0.28f);
  bench.frame();
  EXPECT_EQ(r->InAir, GetParam().launches ? 1 : 0);
  EXPECT_EQ(bench.eventCount(EV_OFFTOP), GetParam().launches ? 1 : 0);
}
const ClockCase kClocks[] = {
    {"TwoSecondsLeft", 2, false}, {"ThreeSecondsLeft", 3, true}, {"None", 0, false}};
INSTANTIATE_TEST_SUITE_P(Launch, LaunchClock, ::testing::ValuesIn(kClocks),
                         [](const auto& info) { return std::string(info.param.name); });

// Flies a launched rider until its landing frame; answers the z of the landing frame's
// collision queries.
std::vector<float> landingScan(Bench& bench, RIDERCORE* r, bool launchOnce = false) {
  bench.frame();
  if (launchOnce) bench.waveSeconds = 0;  // no second launch from the lip after landing
  for (int i = 0; i < 200 && r->InAir; ++i) {
    bench.collideZ.clear();
    bench.frame();
  }
  return bench.collideZ;
}

TEST(LandingScan, ClimbsFromSixTowardTheLip) {
  Bench bench("ridercore");
  // A face whose depth falls steeply: only high up does it reach the rider's depth.
  bench.wave.collide = [](float x, float z, float& wx, float& wy, float& wz) {
    wx = x, wy = -10.0f + 1.5f * z, wz = -10.0f * z;
  };
  RIDERCORE* r = pastTheLip(bench, 0.28f);
  std::vector<float> z = landingScan(bench, r);
  ASSERT_EQ(r->InAir, 0);
  ASSERT_GE(z.size(), 3u);
  // The launch test's query comes first, then the scan from 6.0 in steps of 0.1.
  EXPECT_FLOAT_EQ(z[1], 6.0f);
  EXPECT_NEAR(z[2], 5.9f, 1e-4);
  EXPECT_GT(r->FaceZ, 0.0f);
  EXPECT_LT(r->FaceZ, 6.0f);
}

TEST(LandingScan, EndsAtTheLipWhenTheFaceNeverReachesTheRider) {
  Bench bench("ridercore");
  bench.wave.collide = [](float x, float, float& wx, float& wy, float& wz) {
    wx = x, wy = 0.0f, wz = -1000.0f;
  };
  RIDERCORE* r = pastTheLip(bench, 0.28f);
  std::vector<float> z = landingScan(bench, r, true);
  ASSERT_EQ(r->InAir, 0);
  EXPECT_GE(z.size(), 60u) << "every step from 6.0 up to the lip";
  // The scan stops at or just below 0 (less than one step); the frame's steering then
  // moves it a hair.
  EXPECT_LT(r->FaceZ, 0.01f);
  EXPECT_GT(r->FaceZ, -0.1f);
}

// --- the face tests -----------------------------------------------------------------------

struct BackwardsCase {
  const char* name;
  int difficulty;
  int limit;
};
void PrintTo(const BackwardsCase& c, std::ostream* os) { *os << c.name; }
class FacingBackwards : public ::testing::TestWithParam<BackwardsCase> {};
TEST_P(FacingBackwards, WipesOutOneFramePastTheLimit) {
  Bench bench("ridercore");
  bench.difficulty = GetParam().difficulty;
  RIDERCORE* r = bench.spawn(1);  // 0x25: backwards is a yaw near pi/2
  r->FaceZ = 3.0f;                 // mid-face: a yaw across the face keeps it there
  bench.record.InfoValue = kPi / 2.0f;
  bench.send(r, RMSG_SETYAW);
  bench.frame(GetParam().limit);
  EXPECT_EQ(bench.eventCount(EV_BACKWARDS), 0);
  EXPECT_EQ(r->State, RS_SURFING);
  bench.frame();
  EXPECT_EQ(bench.eventCount(EV_BACKWARDS), 1);
  EXPECT_EQ(r->State, RS_WIPEDOUT);
}
const BackwardsCase kBackwards[] = {{"Kook", 0, 40}, {"Amateur", 1, 20}, {"Pro", 2, 10}};
INSTANTIATE_TEST_SUITE_P(Difficulty, FacingBackwards, ::testing::ValuesIn(kBackwards),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FacingBackwards, AlongTheThresholdIsNotBackwards) {
  Bench bench("ridercore");
  bench.difficulty = 2;
  RIDERCORE* r = bench.spawn(1);
  r->FaceZ = 3.0f;
  // cos(yaw - pi/2) just below 0.8: about 36.9 degrees off backwards, and a little more.
  bench.record.InfoValue = kPi / 2.0f - std::acos(0.8f) - 0.01f;
  bench.send(r, RMSG_SETYAW);
  bench.frame(30);
  EXPECT_EQ(bench.eventCount(EV_BACKWARDS), 0);
}

struct CurtainCase {
  const char* name;
  int difficulty;
  bool hits;
};
void PrintTo(const CurtainCase& c, std::ostream* os) { *os << c.name; }
class Curtain : public ::testing::TestWithParam<CurtainCase> {};
TEST_P(Curtain, HitsDeepInTheBreakExceptAtKook) {
  Bench bench("ridercore");
  bench.difficulty = GetParam().difficulty;
  bench.wave.time = 0.7f;
  RIDERCORE* r = bench.spawn();
  r->FaceZ = 6.0f;
  bench.frame(30);
  EXPECT_EQ(bench.eventCount(EV_BADLAND), GetParam().hits ? 1 : 0);
  EXPECT_EQ(r->State == RS_WIPEDOUT, GetParam().hits);
}
const CurtainCase kCurtains[] = {{"Kook", 0, false}, {"Amateur", 1, true}, {"Pro", 2, true}};
INSTANTIATE_TEST_SUITE_P(Difficulty, Curtain, ::testing::ValuesIn(kCurtains),
                         [](const auto& info) { return std::string(info.param.name); });

// A stall is reported as the hit of a forced wipe-out on its 61st frame, and only with
// no immunity.
TEST(Stall, SixtyOneSlowFramesGiveTheHitEvent) {
  Bench bench("ridercore");
  RIDERCORE* r = bench.spawn(2);  // 0x27: a yaw of pi/2 runs along the wave, not backwards
  r->FaceZ = 3.0f;
  bench.record.InfoValue = kPi / 2.0f;
  bench.send(r, RMSG_SETYAW);
  r->Energy = 0.005f;
  bench.frame(60);
  EXPECT_EQ(bench.eventCount(EV_HIT), 0);
  bench.frame();
  EXPECT_EQ(bench.eventCount(EV_HIT), 1);
  EXPECT_EQ(r->State, RS_WIPEDOUT);
}

TEST(Stall, ImmunityStopsTheCount) {
  Bench bench("ridercore");
  RIDERCORE* r = bench.spawn(2);
  r->FaceZ = 3.0f;
  bench.record.InfoValue = kPi / 2.0f;
  bench.send(r, RMSG_SETYAW);
  r->Energy = 0.005f;
  r->ImmuneFrames = 100;
  bench.frame(90);
  EXPECT_EQ(bench.eventCount(EV_HIT), 0);
  EXPECT_EQ(r->State, RS_SURFING);
}

// --- the roll check -------------------------------------------------------------------------

struct RollCase {
  const char* name;
  int difficulty;
  bool afterGrace;
  bool facingAgainst;
  int stuckBefore;
  bool crashes;
};
void PrintTo(const RollCase& c, std::ostream* os) { *os << c.name; }
class RollTooFar : public ::testing::TestWithParam<RollCase> {};
TEST_P(RollTooFar, PushesDownOrWipesOut) {
  const RollCase& c = GetParam();
  Bench bench("zabo");
  bench.difficulty = c.difficulty;
  bench.wave.time = 0.6f;  // the limit is 3.6 down the face
  RIDERCORE* r = bench.spawn(1);
  if (c.afterGrace) bench.record.FrameCount = int(r->GraceUntil);
  bench.record.InfoValue = c.facingAgainst ? kPi / 2.0f : 0.0f;
  bench.send(r, RMSG_SETYAW);
  r->FaceZ = 1.0f;
  r->StuckFrames = c.stuckBefore;
  bench.frame();
  EXPECT_EQ(r->State == RS_WIPEDOUT, c.crashes);
  if (!c.crashes) {
    EXPECT_EQ(r->StuckFrames, c.stuckBefore + 1);
    EXPECT_GE(r->FaceZ, 3.6f) << "pushed to the limit, then steered on";
  }
}
const RollCase kRolls[] = {
    {"KookIsPushedDown", 0, true, false, 0, false},
    {"KookFacingAgainstTheWaveWipesOut", 0, true, true, 0, true},
    {"KookStuckMoreThan90FramesWipesOut", 0, true, false, 91, true},
    {"KookStuck90FramesIsPushedOnceMore", 0, true, false, 90, false},
    {"AmateurInTheGraceIsPushedDown", 1, false, false, 0, false},
    {"AmateurAfterTheGraceWipesOut", 1, true, false, 0, true},
    {"ProAfterTheGraceWipesOut", 2, true, false, 0, true},
};
INSTANTIATE_TEST_SUITE_P(Rules, RollTooFar, ::testing::ValuesIn(kRolls),
                         [](const auto& info) { return std::string(info.param.name); });

// --- value-file divisors of 0 ---------------------------------------------------------------

class ZeroDivisor : public ::testing::TestWithParam<const char*> {};
TEST_P(ZeroDivisor, IsTakenAsOneAndReported) {
  Bench bench("ridercore");
  RIDERCORE* r = bench.spawn();
  bench.values = {{"MAX_DUDEZ =", 6.5},   {"__newzd1 =", 4.0},       {"__newzd2 =", 1.5},
                  {"__zddelta =", 10.0},  {"MAX_DUDEZ_damp =", 5.0}, {"__XADD_DIV =", 2.0},
                  {"__BOARD_CRASH_HEIGHT =", 4}, {"__GRAVITY =", 0.25},
                  {"__MAX_CRASH_TIME =", 60}, {"__PLAYER_END_WAVETIME =", 1.0},
                  {"__PLAYER_START_WAVETIME =", 0.25}, {"__YBOUNCE_MUL =", 8.0},
                  {"__YBOUNCE_MINCAP =", 0.5}, {"__YBOUNCE_MAXCAP =", 5.0}};
  bench.values[GetParam()] = 0;
  bench.send(r, RMSG_LOADTUNING);
  bench.controls = [](int frame) {
    Controls c;
    c.fire0 = frame < 5;  // carving divides by "__newzd1 ="
    return c;
  };
  ASSERT_EQ(bench.debugLines.size(), 1u);
  EXPECT_NE(bench.debugLines[0].find(GetParam()), std::string::npos);
  // A ride past the bottom of the face, along the wave and into a backwards wipe-out uses
  // every divisor; nothing may turn into infinity or NaN.
  r->FaceZ = 7.5f;
  bench.frame(5);
  bench.record.InfoValue = kPi / 2.0f;
  bench.send(r, RMSG_SETYAW);
  bench.frame(30);
  EXPECT_TRUE(std::isfinite(r->WavePos));
  EXPECT_TRUE(std::isfinite(r->FaceZ));
  EXPECT_TRUE(std::isfinite(r->BoardBounce));
  EXPECT_LE(r->BoardBounce, 0.0f);
  EXPECT_EQ(r->State, RS_WIPEDOUT);
  for (int n : bench.randomRanges) EXPECT_GE(n, 1) << "an empty random range";
}
INSTANTIATE_TEST_SUITE_P(Keys, ZeroDivisor,
                         ::testing::Values("__XADD_DIV =", "MAX_DUDEZ_damp =",
                                           "__BOARD_CRASH_HEIGHT =", "__newzd1 =",
                                           "__newzd2 ="),
                         [](const auto& info) {
                           std::string n;
                           for (const char* p = info.param; *p; ++p)
                             if (std::isalnum(static_cast<unsigned char>(*p))) n += *p;
                           return n;
                         });

}  // namespace

namespace {

// --- turning, spinning and speed, one frame at a time ----------------------------------

struct TurnCase {
  const char* name;
  bool inAir;
  Controls held;
  float yaw, roll, pitch;  // changes of YawTarget, Roll and PitchTarget in one frame
};
void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }
class Turning : public ::testing::TestWithParam<TurnCase> {};
TEST_P(Turning, OneFrameOfControls) {
  const TurnCase& c = GetParam();
  Bench bench("ridercore");
  RIDERCORE* r = bench.spawn(2);
  if (c.inAir) {
    r->FaceZ = -0.5f;
    bench.frame();  // launched
    ASSERT_EQ(r->InAir, 1);
  } else {
    r->FaceZ = 3.0f;
  }
  float yaw = r->YawTarget, roll = r->Roll(), pitch = r->PitchTarget;
  bench.controls = [&c](int) { return c.held; };
  bench.frame();
  EXPECT_NEAR(r->YawTarget - yaw, c.yaw, 1e-5);
  EXPECT_NEAR(r->Roll() - roll, c.roll, 1e-5);
  if (c.inAir) {
    EXPECT_NEAR(r->PitchTarget - pitch, c.pitch, 1e-5);
  }
}
constexpr float P = 3.14159265f;
Controls held(int l, int r, int u, int d, int f0, int f1) { return {l, r, u, d, f0, f1}; }
const TurnCase kTurns[] = {
    // On the face a turn key steers by pi/25 and rolls by pi/64; button 0 spins pi/16 more.
    {"FaceLeft", false, held(1, 0, 0, 0, 0, 0), P / 25, -P / 64, 0},
    {"FaceRight", false, held(0, 1, 0, 0, 0, 0), -P / 25, P / 64, 0},
    {"FaceLeftSpin", false, held(1, 0, 0, 0, 1, 0), P / 16 + P / 25, -P / 64, 0},
    {"FaceRightSpin", false, held(0, 1, 0, 0, 1, 0), -P / 16 - P / 25, P / 64, 0},
    // In the air: button 0 spins, button 1 rolls, up and down pitch.
    {"AirLeftSpin", true, held(1, 0, 0, 0, 1, 0), P / 8, 0, 0},
    {"AirRightSpin", true, held(0, 1, 0, 0, 1, 0), -P / 8, 0, 0},
    {"AirLeftRoll", true, held(1, 0, 0, 0, 0, 1), 0, -P / 8, 0},
    {"AirRightRoll", true, held(0, 1, 0, 0, 0, 1), 0, P / 8, 0},
    {"AirLeftUp", true, held(1, 0, 1, 0, 0, 0), 0, 0, P / 64},
    {"AirRightDown", true, held(0, 1, 0, 1, 0, 0), 0, 0, -P / 64},
    {"AirDown", true, held(0, 0, 0, 1, 0, 0), 0, 0, P / 35},
    {"AirDownButtonOne", true, held(0, 0, 0, 1, 0, 1), 0, 0, P / 35 + P / 16},
    {"AirUp", true, held(0, 0, 1, 0, 0, 0), 0, 0, -P / 64},
    {"AirUpButtonOne", true, held(0, 0, 1, 0, 0, 1), 0, 0, -P / 64 - P / 16},
};
INSTANTIATE_TEST_SUITE_P(Controls, Turning, ::testing::ValuesIn(kTurns),
                         [](const auto& info) { return std::string(info.param.name); });

struct SpinWrapCase {
  const char* name;
  Controls held;
  int before, after;
};
void PrintTo(const SpinWrapCase& c, std::ostream* os) { *os << c.name; }
class SpinIndexWrap : public ::testing::TestWithParam<SpinWrapCase> {};
TEST_P(SpinIndexWrap, StaysWithin0To255) {
  Bench bench("ridercore");
  RIDERCORE* r = bench.spawn(2);
  r->FaceZ = 3.0f;
  r->SpinIndex = GetParam().before;
  bench.controls = [](int) { return GetParam().held; };
  bench.frame();
  EXPECT_EQ(r->SpinIndex, GetParam().after);
}
const SpinWrapCase kSpinWraps[] = {
    {"LeftSpinWrapsToZero", held(1, 0, 0, 0, 1, 0), 255, 0},
    {"RightSpinWrapsTo255", held(0, 1, 0, 0, 1, 0), 0, 255},
    {"LeftWithoutButtonKeepsIt", held(1, 0, 0, 0, 0, 0), 255, 255},
};
INSTANTIATE_TEST_SUITE_P(Controls, SpinIndexWrap, ::testing::ValuesIn(kSpinWraps),
                         [](const auto& info) { return std::string(info.param.name); });

// Energy over one frame: riding costs 0.0001, flying 0.001, nothing at 0.01 or below;
// braking with down costs up to 0.002 more.
struct SpeedCase {
  const char* name;
  float energy;
  Controls held;
  float yaw;
  bool inAir;
  float change;
};
void PrintTo(const SpeedCase& c, std::ostream* os) { *os << c.name; }
class Speed : public ::testing::TestWithParam<SpeedCase> {};
TEST_P(Speed, ChangesOverOneFrame) {
  const SpeedCase& c = GetParam();
  Bench bench("ridercore");
  RIDERCORE* r = bench.spawn(2);
  if (c.inAir) {
    r->FaceZ = -0.5f;
    bench.frame();
  } else {
    r->FaceZ = r->PrevFaceZ = 3.0f;  // no move down the face, no gain
  }
  // Yaw pi/2 on a 0x27 wave runs along it: no step across the face, no gain.
  bench.record.InfoValue = c.yaw;
  bench.send(r, RMSG_SETYAW);
  r->Energy = c.energy;
  bench.controls = [&c](int) { return c.held; };
  bench.frame();
  EXPECT_NEAR(r->Energy - c.energy, c.change, 1e-6);
}
const SpeedCase kSpeeds[] = {
    {"RidingCostsATenThousandth", 0.2f, {}, P / 2, false, -0.0001f},
    {"NothingAtOneHundredth", 0.01f, {}, P / 2, false, 0.0f},
    {"FlyingCostsAThousandth", 0.2f, {}, P / 2, true, -0.001f},
    {"BrakingAcrossTheWave", 0.2f, held(0, 0, 0, 1, 0, 0), P / 2, false, -0.0021f},
    {"CarvingCostsAThousandthMore", 0.2f, held(0, 0, 0, 0, 1, 0), P / 2, false, -0.0011f},
    {"CarvingHasNoFloor", 0.0005f, held(0, 0, 0, 0, 1, 0), P / 2, false, -0.001f},
};
INSTANTIATE_TEST_SUITE_P(Rules, Speed, ::testing::ValuesIn(kSpeeds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Speed, RidingDownTheFaceGains) {
  Bench bench("ridercore");
  RIDERCORE* r = bench.spawn(2);
  r->FaceZ = 1.0f;
  r->Energy = 0.1f;
  bench.frame();  // the first step down the face; the gain shows in the next frame
  float before = r->Energy;
  bench.frame();
  EXPECT_NEAR(r->Energy - before, 0.001428f * r->SpeedFactor - 0.0001f, 1e-6);
}

// Travel along the wave only between the start and end wave times of the tuning.
struct AlongCase {
  const char* name;
  float waveTime;
  bool moves;
};
void PrintTo(const AlongCase& c, std::ostream* os) { *os << c.name; }
class AlongTheWave : public ::testing::TestWithParam<AlongCase> {};
TEST_P(AlongTheWave, WavePosAdvancesByEnergyAndWaveTime) {
  Bench bench("ridercore");
  bench.wave.time = GetParam().waveTime;
  RIDERCORE* r = bench.spawn(2);
  r->FaceZ = r->PrevFaceZ = 3.0f;
  bench.record.InfoValue = P / 2;
  bench.send(r, RMSG_SETYAW);
  r->Energy = 0.2f;
  float before = r->WavePos;
  bench.frame();
  float energy = 0.2f;  // the speed step comes before the travel: 0.0001 less
  float expected = GetParam().moves
                       ? (energy - 0.0001f - 0.14f) + GetParam().waveTime / 2.0f
                       : 0.0f;
  EXPECT_NEAR(r->WavePos - before, expected, 1e-3);
}
const AlongCase kAlong[] = {
    {"BeforeTheStartTime", 0.25f, false},
    {"Riding", 0.4f, true},
    {"AtTheEndTime", 1.0f, false},
};
INSTANTIATE_TEST_SUITE_P(Rules, AlongTheWave, ::testing::ValuesIn(kAlong),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Steering across the face in one frame: cos(yaw) / 1.5, or / 4 less 0.1 with button 0,
// times the speed factor, limited where the face runs deeper than 10 per step, and a
// fifth of any excess past the bottom pulled back.
struct SteerCase {
  const char* name;
  float yaw;
  int fire0;
  float speedScale;  // message 30
  float faceZ;
  float after;
};
void PrintTo(const SteerCase& c, std::ostream* os) { *os << c.name; }
class Steering : public ::testing::TestWithParam<SteerCase> {};
TEST_P(Steering, MovesAcrossTheFace) {
  const SteerCase& c = GetParam();
  Bench bench("ridercore");
  RIDERCORE* r = bench.spawn(2);
  bench.record.InfoValue = c.yaw;
  bench.send(r, RMSG_SETYAW);
  bench.record.InfoValue = c.speedScale;
  bench.send(r, RMSG_SCALESTEER);
  r->FaceZ = r->PrevFaceZ = c.faceZ;
  bench.controls = [&c](int) {
    Controls k;
    k.fire0 = c.fire0;
    return k;
  };
  bench.frame();
  EXPECT_NEAR(r->FaceZ, c.after, 1e-4);
}
const SteerCase kSteers[] = {
    {"DownTheFace", 0.0f, 0, 1.0f, 1.0f, 1.0f + 1.0f / 1.5f},
    {"CarvingWithButtonZero", 0.0f, 1, 1.0f, 1.0f, 1.0f + 0.25f - 0.1f},
    {"UpTheFace", P, 0, 1.0f, 3.0f, 3.0f - 1.0f / 1.5f},
    {"HalfSpeedFactor", 0.0f, 0, 0.5f, 1.0f, 1.0f + 0.5f / 1.5f},
    // The known wave is 2 deep per unit: from 4.5 a full step would reach depth 10.33.
    {"LimitedOnADeepFace", 0.0f, 0, 1.0f, 4.5f, 4.5f + (1.0f / 1.5f) * 10.0f / (2.0f * (4.5f + 1.0f / 1.5f))},
    {"PulledBackPastTheBottom", P / 2, 0, 1.0f, 8.0f, 8.0f + (6.5f - 8.0f) / 5.0f},
};
INSTANTIATE_TEST_SUITE_P(Rules, Steering, ::testing::ValuesIn(kSteers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Landings: the sixth within the landing window fails even when clean; a failed landing
// is damage and a counted crash only above kook.
struct LandingCase {
  const char* name;
  int difficulty;
  int landsBefore;
  bool fails;
  int damage;
  int crashes;
};
void PrintTo(const LandingCase& c, std::ostream* os) { *os << c.name; }
class Landing : public ::testing::TestWithParam<LandingCase> {};
TEST_P(Landing, CountsTowardTheWindow) {
  const LandingCase& c = GetParam();
  Bench bench("ridercore");
  bench.difficulty = c.difficulty;
  RIDERCORE* r = bench.spawn(2);
  r->FaceZ = -0.5f;
  bench.frame();  // launched level
  ASSERT_EQ(r->InAir, 1);
  r->LaunchY = -50.0f;  // a high jump: this flight lands near height 0, 50 below it
  r->LandCount = c.landsBefore;
  r->LandWindowStart = unsigned(bench.record.FrameCount);
  for (int i = 0; i < 100 && r->InAir; ++i) bench.frame();
  ASSERT_EQ(r->InAir, 0);
  EXPECT_EQ(bench.eventCount(EV_BADLAND), c.fails ? 1 : 0);
  EXPECT_EQ(r->State == RS_WIPEDOUT, c.fails);
  EXPECT_EQ(r->BoardDamage, c.damage) << "(DrawY - LaunchY) / durability 5";
  EXPECT_EQ(r->CrashCount, c.crashes);
  EXPECT_EQ(r->LandCount, c.fails ? 0 : c.landsBefore + 1);
}
const LandingCase kLandings[] = {
    {"FifthLandingIsClean", 1, 4, false, 0, 0},
    {"SixthLandingFails", 1, 5, true, 10, 1},
    {"SixthLandingAtKookCountsNothing", 0, 5, true, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Rules, Landing, ::testing::ValuesIn(kLandings),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A frozen host stops the rider's logic, but it still announces itself and takes the
// game's difficulty and mode every frame.
TEST(FrozenHost, StopsTheLogicButNotTheAnnouncement) {
  Bench bench("ridercore");
  RIDERCORE* r = bench.spawn(2);
  r->FaceZ = 3.0f;
  bench.record.GameState = GS_FROZEN;
  bench.difficulty = 2;
  bench.playMode = PLAY_ARCADE;
  bench.frame(10);
  EXPECT_EQ(r->SurfFrames, 0);
  EXPECT_EQ(r->FaceZ, 3.0f);
  EXPECT_EQ(r->Difficulty, 2);
  EXPECT_EQ(r->PlayMode, PLAY_ARCADE);
  bench.record.GameState = GS_RUN;
  bench.frame();
  EXPECT_EQ(r->SurfFrames, 1);
}

}  // namespace

namespace {

// After a wipe-out, in the air or on the face, the rider is back on the face and brakes
// with down at once: a wipe-out in the air must not leave the landing countdown running.
struct BrakeCase {
  const char* name;
  bool inAir;
};
void PrintTo(const BrakeCase& c, std::ostream* os) { *os << c.name; }
class BrakeAfterWipeOut : public ::testing::TestWithParam<BrakeCase> {};
TEST_P(BrakeAfterWipeOut, DownBrakesOnTheFirstFrameBack) {
  Bench bench("ridercore");
  RIDERCORE* r = bench.spawn(2);
  r->FaceZ = GetParam().inAir ? -0.5f : 3.0f;
  bench.frame();
  ASSERT_EQ(r->InAir, GetParam().inAir ? 1 : 0);
  bench.send(r, RMSG_CRASH);
  ASSERT_EQ(r->State, RS_WIPEDOUT);
  for (int i = 0; i < 200 && r->State == RS_WIPEDOUT; ++i) bench.frame();
  ASSERT_EQ(r->State, RS_SURFING);
  EXPECT_EQ(r->LandCountdown, 0);
  // Along a 0x27 wave, no step across the face: only the braking and the riding cost.
  r->FaceZ = r->PrevFaceZ = 3.0f;
  bench.record.InfoValue = kPi / 2.0f;
  bench.send(r, RMSG_SETYAW);
  r->Energy = 0.2f;
  bench.controls = [](int) {
    Controls c;
    c.down = 1;
    return c;
  };
  bench.frame();
  EXPECT_NEAR(r->Energy, 0.2f - 0.002f - 0.0001f, 1e-6);
}
const BrakeCase kBrakes[] = {{"OnTheFace", false}, {"InTheAir", true}};
INSTANTIATE_TEST_SUITE_P(Rules, BrakeAfterWipeOut, ::testing::ValuesIn(kBrakes),
                         [](const auto& info) { return std::string(info.param.name); });

// A high landing frightens a rider whose Fear is below the air height in tens: at
// amateur one draw in ten of the second random row fails it, at pro one in five; a
// height in tens equal to Fear, or kook, draws nothing.
struct FearCase {
  const char* name;
  int difficulty;
  int fear;
  int draw;   // what vRandom2 answers
  int range;  // the range it is asked for, 0: not asked
  bool fails;
};
void PrintTo(const FearCase& c, std::ostream* os) { *os << c.name; }
class Fear : public ::testing::TestWithParam<FearCase> {};
TEST_P(Fear, HighLandingOnTheSecondRow) {
  const FearCase& c = GetParam();
  Bench bench("ridercore");
  bench.difficulty = c.difficulty;
  bench.fear = c.fear;
  bench.randomAnswer = c.draw;
  RIDERCORE* r = bench.spawn(2);
  r->FaceZ = -0.5f;
  bench.frame();  // launched level
  ASSERT_EQ(r->InAir, 1);
  r->LaunchY = -1000.0f;  // the air value is held to 100: ten tens
  bench.random2Calls.clear();
  for (int i = 0; i < 100 && r->InAir; ++i) bench.frame();
  ASSERT_EQ(r->InAir, 0);
  EXPECT_EQ(bench.eventCount(EV_BADLAND), c.fails ? 1 : 0);
  EXPECT_EQ(r->State == RS_WIPEDOUT, c.fails);
  if (c.range == 0) {
    EXPECT_TRUE(bench.random2Calls.empty());
  } else {
    ASSERT_EQ(bench.random2Calls.size(), 1u);
    EXPECT_EQ(bench.random2Calls[0].row, 2);
    EXPECT_EQ(bench.random2Calls[0].n, c.range);
  }
}
const FearCase kFears[] = {
    {"AmateurAboveFearDrawsOne", 1, 9, 1, 10, true},
    {"AmateurAboveFearOtherDraw", 1, 9, 0, 10, false},
    {"HeightEqualToFearIsNoFright", 1, 10, 1, 0, false},
    {"ProAboveFearDrawsOne", 2, 9, 1, 5, true},
    {"KookHasNoFear", 0, 0, 1, 0, false},
};
INSTANTIATE_TEST_SUITE_P(Rules, Fear, ::testing::ValuesIn(kFears),
                         [](const auto& info) { return std::string(info.param.name); });

// A flight lands in its seventh frame below the water surface, however long it stayed
// above it; the six before prime the landing splash.
TEST(Flight, LandsInTheSeventhFrameUnderTheSurface) {
  Bench bench("ridercore");
  bool under = false;
  bench.wave.heightUnder = [&under](float, float) { return under ? -1.0e6f : 1.0e6f; };
  RIDERCORE* r = bench.spawn(2);
  r->FaceZ = -0.5f;
  bench.frame(5);  // launched, and four frames above the water
  ASSERT_EQ(r->InAir, 1);
  under = true;
  for (int i = 1; i <= 6; ++i) {
    bench.frame();
    ASSERT_EQ(r->InAir, 1) << "landed in frame " << i << " under the surface";
    EXPECT_EQ(r->SplashFrames, 5);
    EXPECT_EQ(r->LandCountdown, 7 - i);
  }
  bench.frame();
  EXPECT_EQ(r->InAir, 0);
  EXPECT_EQ(r->LandCountdown, 0);
}

}  // namespace
