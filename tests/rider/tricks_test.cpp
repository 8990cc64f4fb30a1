// Tricks on the rider bench: the move history of a jump, the air checks read at a clean
// landing, the spins, cutbacks and drop-knee stance on the face, and the dizziness rule.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tests/rider/bench.h"

namespace {

constexpr float kPi = 3.14159265f;

// Control bytes as the history keeps them.
constexpr uint8_t L = 0x01, R = 0x02, U = 0x04, D = 0x08, F1 = 0x10, F0 = 0x20;

struct Entry {
  uint8_t ctl;
  uint8_t held;
};

struct Ev {
  int code, variant;
  bool operator==(const Ev&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Ev& e) {
  return os << "{" << e.code << "," << e.variant << "}";
}

// Events of the bench from `from` on, without their values.
std::vector<Ev> eventsSince(const Bench& bench, size_t from) {
  std::vector<Ev> out;
  for (size_t i = from; i < bench.events.size(); ++i)
    out.push_back({bench.events[i].code, bench.events[i].variant});
  return out;
}

// A rider in the air far above the water, level, on a wave breaking to the left (0x25:
// left is its own key, right the other) or to the right.
RIDERCORE* flying(Bench& bench, int directionSubcode = 1) {
  RIDERCORE* r = bench.spawn(directionSubcode);
  r->FaceZ = 4.0f;
  r->InAir = 1;
  r->AirPhase = 1;
  r->LandCountdown = 0;
  r->DrawY = -1.0e6f;
  r->VertSpeed = 0.0f;
  r->DrawZ = 0.0f;
  return r;
}

// The frame in which a flying rider touches the water with nothing held and lands clean,
// with an air value of 30.
void land(Bench& bench, RIDERCORE* r) {
  bench.controls = [](int) { return Controls{}; };
  r->DrawY = -9.0f;  // just under the water at DrawZ 0 (height -10)
  r->DrawZ = 0.0f;   // each air frame moved it on
  r->VertSpeed = 0.0f;
  r->LaunchY = r->DrawY + 0.25f - 30.0f;  // one gravity step, then 30 below the launch
  r->Pitch = r->PitchTarget = r->Roll() = 0.0f;
  bench.frame();
  ASSERT_EQ(r->InAir, 0) << "the fixture lands";
}

// --- the air checks at a clean landing ----------------------------------------------------

struct AirCase {
  const char* name;
  std::vector<Entry> history;
  std::vector<Ev> events;       // what the landing frame reports
  float value = 30.0f;          // InfoValue of the trick event (the last one)
  bool turnedAbout = false;     // the board half a turn round after landing
  bool dropKnee = false;
  bool wipedOut = false;
  float yaw = 0.0f;             // heading at the landing
  int rollStart = 0;
  float waveTime = 0.4f;
  float airValue = 30.0f;       // DrawY - LaunchY of the landing
};
void PrintTo(const AirCase& c, std::ostream* os) { *os << c.name; }

class AirTrick : public ::testing::TestWithParam<AirCase> {};
TEST_P(AirTrick, IsFoundAtTheLanding) {
  const AirCase& c = GetParam();
  Bench bench("ridercore");
  RIDERCORE* r = flying(bench);
  r->HistCount = uint8_t(c.history.size());
  for (size_t i = 0; i < c.history.size(); ++i)
    r->HistCtl[i] = c.history[i].ctl, r->HistHeld[i] = c.history[i].held;
  r->LastCtl = 0;
  r->DropKnee = c.dropKnee;
  r->Yaw = r->YawTarget = c.yaw;
  r->RollStart = c.rollStart;
  bench.wave.time = c.waveTime;
  size_t before = bench.events.size();
  bench.controls = [](int) { return Controls{}; };
  r->DrawY = -9.0f;
  r->VertSpeed = 0.0f;
  r->LaunchY = r->DrawY + 0.25f - c.airValue;
  bench.frame();
  ASSERT_EQ(r->InAir, 0);
  EXPECT_EQ(eventsSince(bench, before), c.events);
  if (!c.events.empty() && c.events.back().code != EV_HIT) {
    EXPECT_FLOAT_EQ(bench.events.back().value, c.value);
  }
  float yawAfter = c.turnedAbout ? c.yaw + kPi : c.yaw;
  // The frame's easing moves the heading a tenth toward its target; both moved together.
  EXPECT_NEAR(r->YawTarget, yawAfter, 1e-4);
  EXPECT_EQ(r->State == RS_WIPEDOUT, c.wipedOut);
  EXPECT_EQ(r->HistCount, 0) << "the landing empties the history";
}

const float kRolled = 4.7115927f;  // the heading that lets a roll count on a 0x25 wave
const AirCase kAirCases[] = {
    {"ForwardAirAboveTenFrames", {{F0 | R, 11}}, {{EV_FAIR, 0}}},
    {"ForwardAirOfTenIsNothing", {{F0 | R, 10}}, {}},
    {"ForwardAirSumsItsEntries", {{F0 | R, 6}, {U, 3}, {F0 | R | U, 5}}, {{EV_FAIR, 0}}},
    {"ForwardAirTwentyFiveIsSingle", {{F0 | R, 25}}, {{EV_FAIR, 0}}},
    {"ForwardAirAboveTwentyFiveIsDouble", {{F0 | R, 13}, {F0 | R | D, 13}}, {{EV_FAIR, 2}}},
    {"ButtonOneVoidsTheForwardAir", {{F0 | F1 | R, 30}}, {}},
    {"ReverseAirWithTheOwnKey", {{F0 | L, 11}}, {{EV_RAIR, 0}}},
    {"ReverseAirDouble", {{F0 | L, 26}}, {{EV_RAIR, 2}}},
    {"ButtonOneVoidsTheReverseAir", {{F0 | F1 | L, 30}}, {}},
    {"EntriesWithoutControlsAreNotRead", {{0, 200}, {F0 | R, 0}}, {}},
    {"BackFlipAboveTwenty", {{D, 21}}, {{EV_BFLIP, 0}}},
    {"BackFlipCountsButtonOneTwice", {{D | F1, 11}}, {{EV_BFLIP, 0}}},
    {"BackFlipOfTwentyIsNothing", {{D, 20}}, {}},
    {"BackFlipWithThreeMoreRightsTurnsAbout", {{D, 21}, {R, 1}, {R | U, 1}, {R | F0, 1}},
     {{EV_BFLIP, 0}}, 30.0f, true},
    {"BackFlipWithThreeMoreLeftsTurnsAbout", {{L, 1}, {D, 21}, {L | U, 1}, {L | F1, 1}},
     {{EV_BFLIP, 0}}, 30.0f, true},
    {"BackFlipWithTwoMoreRightsDoesNotTurn", {{D, 21}, {R, 1}, {R | U, 1}}, {{EV_BFLIP, 0}}},
    {"FrontFlipAboveTwentyFive", {{U, 26}}, {{EV_FFLIP, 0}}},
    {"FrontFlipCountsButtonOneTwice", {{U | F1, 13}}, {{EV_FFLIP, 0}}},
    {"FrontFlipInDropKneeOnlyHits", {{U, 26}}, {{EV_HIT, 0}}, 0, false, true, true},
    {"ElRollo", {{F1 | L, 11}}, {{EV_ELROLLO, 0}}, 30, false, false, false, kRolled, 1},
    {"ElRolloBig", {{F1 | L, 26}}, {{EV_ELROLLO, 4}}, 30, false, false, false, kRolled, 1},
    {"RollWithoutTheRolledHeadingIsNothing", {{F1 | L, 26}}, {}, 30, false, false, false,
     0.0f, 1},
    {"BarrelRollLateInTheBreak", {{F1 | L, 11}}, {{EV_ELROLLO, 1}}, 30, false, false, false,
     kRolled, 1, 0.5f},
    {"BarrelRollBig", {{F1 | L, 26}}, {{EV_ELROLLO, 3}}, 30, false, false, false, kRolled, 1,
     0.5f},
    {"AirRollStartedLate", {{F1 | L, 11}}, {{EV_AIRROLL, 0}}, 30, false, false, false,
     kRolled, 5},
    {"AirRollBig", {{F1 | L, 26}}, {{EV_AIRROLL, 2}}, 30, false, false, false, kRolled, 5},
    {"ElRolloInDropKneeOnlyHits", {{F1 | L, 11}}, {{EV_HIT, 0}}, 0, false, true, true,
     kRolled, 1},
    {"AirRollInDropKneeOnlyHits", {{F1 | L, 11}}, {{EV_HIT, 0}}, 0, false, true, true,
     kRolled, 5},
    // The air roll spin comes before the reverse air that its second entry would make.
    {"AirRollSpin", {{F1 | L, 11}, {F0 | L, 11}}, {{EV_ARS, 0}}},
    {"AirRollSpinWithoutButtonZero", {{F1 | L, 11}, {L, 21}}, {{EV_ARS, 0}}},
    {"AirRollSpinNeedsMoreThanTenToStart", {{F1 | L, 10}, {F0 | L, 11}}, {{EV_RAIR, 0}}},
    {"AirRollSpinLosesTheOtherKey", {{F1 | L, 11}, {L, 30}, {R, 15}}, {}},
    {"AirRollSpinInDropKneeOnlyHits", {{F1 | L, 11}, {L, 21}}, {{EV_HIT, 0}}, 0, false,
     true, true},
    {"InvertedAirTurnsAbout", {{D | F1, 6}, {L | F1, 6}}, {{EV_INVAIR, 0}}, 30, true},
    {"InvertedAirTheOtherWay", {{D | F1, 6}, {R | F1, 6}}, {{EV_INVAIR, 0}}, 30, true},
    {"InvertedAirNeedsMoreThanFiveToStart", {{D | F1, 5}, {L | F1, 6}}, {}},
    {"InvertedAirInDropKneeDoublesTheValue", {{D | F1, 6}, {L | F1, 6}}, {{EV_INVAIR, 0}},
     60, true, true},
    {"ForwardAirInDropKneeDoublesTheValue", {{F0 | R, 11}}, {{EV_FAIR, 0}}, 60, false, true},
    {"DoubledValueStopsAtAHundred", {{D, 21}}, {{EV_BFLIP, 0}}, 100, false, true, false, 0, 0,
     0.4f, 70},
};
INSTANTIATE_TEST_SUITE_P(Histories, AirTrick, ::testing::ValuesIn(kAirCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the move history through air frames --------------------------------------------------

// Holding one control byte for a number of air frames: the first frame makes the change,
// each further frame counts one held frame, and the count wraps at 256.
struct HoldCase {
  const char* name;
  int frames;
  std::vector<Ev> events;
};
void PrintTo(const HoldCase& c, std::ostream* os) { *os << c.name; }
class HeldInTheAir : public ::testing::TestWithParam<HoldCase> {};
TEST_P(HeldInTheAir, CountsFramesAfterTheChange) {
  Bench bench("ridercore");
  RIDERCORE* r = flying(bench);
  bench.controls = [r](int) {
    r->Energy = 0.2f;  // a long flight would stall and wipe out
    Controls c;
    c.fire0 = 1, c.right = 1;
    return c;
  };
  bench.frame(GetParam().frames);
  ASSERT_EQ(r->InAir, 1);
  size_t before = bench.events.size();
  land(bench, r);
  EXPECT_EQ(eventsSince(bench, before), GetParam().events);
}
const HoldCase kHolds[] = {
    {"ElevenFramesHoldTen", 11, {}},
    {"TwelveFramesMakeAForwardAir", 12, {{EV_FAIR, 0}}},
    {"TwentySevenFramesMakeADouble", 27, {{EV_FAIR, 2}}},
    {"TheCountWrapsAt256", 256 + 12, {{EV_FAIR, 0}}},
};
INSTANTIATE_TEST_SUITE_P(Frames, HeldInTheAir, ::testing::ValuesIn(kHolds),
                         [](const auto& info) { return std::string(info.param.name); });

// Eleven changes in one jump find the history full: the newest ten are kept, and nothing
// is written past the tenth slot into the fields that follow.
TEST(MoveHistory, ElevenChangesKeepTheNewestTenAndTheFieldsAfterIt) {
  Bench bench("ridercore");
  RIDERCORE* r = flying(bench);
  r->ControlWord = 0x5A5A5A00;
  // Twelve distinct control bytes, each held one frame longer than the one before.
  const Controls kinds[12] = {{1, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 0},
                              {0, 0, 0, 1, 0, 0}, {0, 0, 0, 0, 1, 0}, {0, 0, 0, 0, 0, 1},
                              {1, 0, 1, 0, 0, 0}, {0, 1, 1, 0, 0, 0}, {1, 0, 0, 1, 0, 0},
                              {0, 1, 0, 1, 0, 0}, {1, 0, 0, 0, 1, 0}, {0, 1, 0, 0, 1, 0}};
  const uint8_t bytes[12] = {L, R, U, D, F0, F1, L | U, R | U, L | D, R | D, L | F0, R | F0};
  std::vector<int> schedule;
  for (int k = 0; k < 12; ++k)
    for (int n = 0; n <= k; ++n) schedule.push_back(k);
  int start = bench.record.FrameCount;
  bench.controls = [&](int frame) { return kinds[schedule[size_t(frame - start)]]; };
  bench.frame(int(schedule.size()));
  // Changes: nothing -> bytes[0], then eleven more; the entries are the controls before
  // each change: (0, 0), then bytes[k] held k frames for k = 0..10.
  ASSERT_EQ(r->HistCount, 10);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(r->HistCtl[i], bytes[i + 1]) << "entry " << i;
    EXPECT_EQ(r->HistHeld[i], i + 1) << "entry " << i;
  }
  EXPECT_EQ(r->LastCtl, bytes[11]);
  EXPECT_EQ(r->HeldFrames, 11);
  EXPECT_EQ(r->ControlWord & ~0x3F, 0x5A5A5A00) << "only the six control bits change";
  EXPECT_EQ(r->OnFace, 0);
}

// --- spins on the face --------------------------------------------------------------------

struct SpinCase {
  const char* name;
  int direction;  // subcode: 1 is 0x25, 2 is 0x27
  bool left, fire0;
  int frames;     // frames the key is held
  int event;      // reported in the frame after, 0 = none
  int trick;
  float waveTime = 0.4f;
  float value = 60.0f;
};
void PrintTo(const SpinCase& c, std::ostream* os) { *os << c.name; }

// A rider mid-face that stays on the wave however far it turns (the wave's last seconds).
RIDERCORE* onTheFace(Bench& bench, int directionSubcode) {
  bench.difficulty = 0;
  bench.waveSeconds = 1;
  RIDERCORE* r = bench.spawn(directionSubcode);
  r->FaceZ = 4.0f;
  return r;
}

class Spin : public ::testing::TestWithParam<SpinCase> {};
TEST_P(Spin, IsReportedTheFrameAfterTheCounterPasses45) {
  const SpinCase& c = GetParam();
  Bench bench("ridercore");
  bench.wave.time = c.waveTime;
  RIDERCORE* r = onTheFace(bench, c.direction);
  int start = bench.record.FrameCount;
  bench.controls = [&](int frame) {
    Controls k;
    if (frame - start < c.frames) (c.left ? k.left : k.right) = 1, k.fire0 = c.fire0;
    return k;
  };
  bench.frame(c.frames);
  EXPECT_EQ(bench.eventCount(EV_FSPIN) + bench.eventCount(EV_RSPIN), 0) << "not yet";
  bench.frame();
  if (c.event == 0) {
    EXPECT_EQ(bench.eventCount(EV_FSPIN) + bench.eventCount(EV_RSPIN), 0);
    return;
  }
  ASSERT_EQ(bench.eventCount(c.event), 1);
  EXPECT_EQ(r->LastTrick, c.trick);
  EXPECT_FLOAT_EQ(bench.events.back().value, c.value);
  EXPECT_EQ(r->TrickCount, 1) << "spins count toward dizziness";
  EXPECT_EQ(r->State, RS_SURFING);
}
const SpinCase kSpins[] = {
    {"LeftOnARightWaveIsForward", 2, true, false, 46, EV_FSPIN, 2},
    {"LeftWithButtonZeroTakesHalf", 2, true, true, 23, EV_FSPIN, 2},
    {"RightOnARightWaveIsReverse", 2, false, false, 46, EV_RSPIN, 1},
    {"LeftOnALeftWaveIsReverse", 1, true, false, 46, EV_RSPIN, 1},
    {"RightOnALeftWaveIsForward", 1, false, true, 23, EV_FSPIN, 2},
    {"FortyFiveFramesAreNoSpin", 2, true, false, 45, 0, 0},
    {"TwentyTwoWithButtonZeroAreNoSpin", 2, true, true, 22, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Face, Spin, ::testing::ValuesIn(kSpins),
                         [](const auto& info) { return std::string(info.param.name); });

// With button 0 the counter plays a splash at exactly 20; from an odd count it steps over
// 20 and only the spin itself sounds.
TEST(SpinSound, PlaysAtTwentyOnlyWhenTheCounterLandsOnIt) {
  for (int plainFrames : {0, 1}) {
    SCOPED_TRACE(plainFrames ? "from an odd count" : "from zero");
    Bench bench("ridercore");
    RIDERCORE* r = onTheFace(bench, 2);
    int start = bench.record.FrameCount;
    bench.controls = [&](int frame) {
      Controls k;
      k.left = 1;
      k.fire0 = frame - start >= plainFrames;
      return k;
    };
    bench.frame(25);
    ASSERT_EQ(bench.eventCount(EV_FSPIN), 1);
    int splashes = 0;
    for (int id : bench.soundsPlayed)
      splashes += id == r->SplashA[0] || id == r->SplashA[1] || id == r->SplashA[2];
    EXPECT_EQ(splashes, plainFrames ? 1 : 2);
  }
}

// --- cutbacks -----------------------------------------------------------------------------

struct CutCase {
  const char* name;
  int direction;
  bool left, fire0;
  int frames;
  bool reported;
  bool dropKnee = false;
  float waveTime = 0.4f;
  float value = 60.0f;
};
void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }
class Cutback : public ::testing::TestWithParam<CutCase> {};
TEST_P(Cutback, IsReportedWhenTheCounterPassesTen) {
  const CutCase& c = GetParam();
  Bench bench("ridercore");
  bench.wave.time = c.waveTime;
  RIDERCORE* r = onTheFace(bench, c.direction);
  r->DropKnee = c.dropKnee;
  int start = bench.record.FrameCount;
  bench.controls = [&](int frame) {
    Controls k;
    if (frame - start < c.frames) (c.left ? k.left : k.right) = 1, k.down = 1, k.fire0 = c.fire0;
    return k;
  };
  bench.frame(c.frames + 1);
  ASSERT_EQ(bench.eventCount(EV_CUTBACK), c.reported ? 1 : 0);
  if (!c.reported) return;
  EXPECT_EQ(bench.events.back().variant, 0);
  EXPECT_FLOAT_EQ(bench.events.back().value, c.value);
  EXPECT_EQ(r->LastTrick, 11);
  EXPECT_EQ(r->TrickCount, 0) << "cutbacks do not count toward dizziness";
}
const CutCase kCuts[] = {
    {"LeftAndDownElevenFrames", 1, true, false, 11, true},
    {"TenFramesAreNoCutback", 1, true, false, 10, false},
    {"RightAndDownWithButtonZeroTakesHalf", 2, false, true, 6, true},
    {"FiveWithButtonZeroAreNoCutback", 2, false, true, 5, false},
    {"DropKneeDoublesTheValueUpToAHundred", 1, true, false, 11, true, true, 0.4f, 100.0f},
    {"DropKneeDoublesALowValue", 1, true, false, 11, true, true, 0.2f, 80.0f},
};
INSTANTIATE_TEST_SUITE_P(Face, Cutback, ::testing::ValuesIn(kCuts),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the drop-knee stance -----------------------------------------------------------------

struct DropKneeCase {
  const char* name;
  int surfFramesBefore;
  int holdFrames;
  int events;
  uint8_t allowed = 1;
};
void PrintTo(const DropKneeCase& c, std::ostream* os) { *os << c.name; }
class DropKneeStance : public ::testing::TestWithParam<DropKneeCase> {};
TEST_P(DropKneeStance, BeginsAfterBothButtonsAreHeldTwentyFrames) {
  const DropKneeCase& c = GetParam();
  Bench bench("ridercore");
  RIDERCORE* r = onTheFace(bench, 1);
  r->SurfFrames = c.surfFramesBefore;
  r->DropKneeAllowed = c.allowed;
  int start = bench.record.FrameCount;
  bench.controls = [&](int frame) {
    Controls k;
    if (frame - start < c.holdFrames) k.fire0 = k.fire1 = 1;
    return k;
  };
  bench.frame(c.holdFrames + 5);
  EXPECT_EQ(bench.eventCount(EV_DROPKNEE), c.events);
  EXPECT_EQ(r->DropKnee, c.events > 0 ? 1 : 0);
  const int kDropKnee[8] = {370, 360, 350, 330, 420, 410, 380, 400};
  const int kStanding[8] = {60, 80, 40, 1, 220, 240, 200, 260};
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(r->Poses[i], c.events > 0 ? kDropKnee[i] : kStanding[i]) << "pose " << i;
}
const DropKneeCase kDropKnees[] = {
    {"TwentyFramesAreNotEnough", 0, 20, 0},
    {"TheTwentyFirstFrameBeginsIt", 0, 21, 1},
    {"HoldingOnReportsElevenTimes", 0, 60, 11},
    {"OnlyInTheFirstHundredFiftyFrames", 130, 60, 0},
    {"LastFrameOfTheFirstHundredFifty", 129, 21, 1},
    {"NotWhenDisallowed", 0, 60, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Face, DropKneeStance, ::testing::ValuesIn(kDropKnees),
                         [](const auto& info) { return std::string(info.param.name); });

// --- dizziness ----------------------------------------------------------------------------

// The trick window is the board handling (3 on the bench) times 100 frames.
struct DizzyCase {
  const char* name;
  int tricksBefore;
  int windowAge;  // frames since the window opened
  std::vector<Ev> events;
  bool wipedOut;
  int tricksAfter;
};
void PrintTo(const DizzyCase& c, std::ostream* os) { *os << c.name; }
class Dizziness : public ::testing::TestWithParam<DizzyCase> {};
TEST_P(Dizziness, SixTricksInTheWindowWipeOut) {
  const DizzyCase& c = GetParam();
  Bench bench("ridercore");
  bench.record.FrameCount = 1000;
  RIDERCORE* r = flying(bench);
  r->HistCount = 1, r->HistCtl[0] = F0 | R, r->HistHeld[0] = 11;
  r->LastCtl = 0;
  r->TrickCount = c.tricksBefore;
  r->TrickWindowStart = unsigned(1000 - c.windowAge);
  size_t before = bench.events.size();
  land(bench, r);
  EXPECT_EQ(eventsSince(bench, before), c.events);
  EXPECT_EQ(r->State == RS_WIPEDOUT, c.wipedOut);
  EXPECT_EQ(r->TrickCount, c.tricksAfter);
}
const DizzyCase kDizzy[] = {
    {"FifthTrickIsFine", 4, 10, {{EV_FAIR, 0}}, false, 5},
    {"SixthTrickWipesOutAndIsStillReported", 5, 10, {{EV_HIT, 0}, {EV_FAIR, 0}}, true, 0},
    {"SixthTrickAfterTheWindowStartsAfresh", 5, 301, {{EV_FAIR, 0}}, false, 0},
};
INSTANTIATE_TEST_SUITE_P(Window, Dizziness, ::testing::ValuesIn(kDizzy),
                         [](const auto& info) { return std::string(info.param.name); });

// The first trick opens the window at the frame it is found.
TEST(DizzinessWindow, OpensAtTheFirstTrick) {
  Bench bench("ridercore");
  bench.record.FrameCount = 500;
  RIDERCORE* r = flying(bench);
  r->HistCount = 1, r->HistCtl[0] = U, r->HistHeld[0] = 26;
  r->LastCtl = 0;
  r->TrickWindowStart = 7;
  land(bench, r);
  EXPECT_EQ(r->TrickCount, 1);
  EXPECT_EQ(r->TrickWindowStart, 500u);
}

}  // namespace
