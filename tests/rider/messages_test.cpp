// The rider's messages and queries, each with the mailbox fields it reads and writes.
#include <gtest/gtest.h>

#include <ostream>
#include <cstring>
#include <functional>
#include <vector>

#include "tests/rider/bench.h"

namespace {


using Step = std::function<void(Bench&, RIDERCORE*)>;

// One row of the table: before prepares the rider or the mailbox, the message goes out with a and
// b, and expect checks the same bench and rider. Because both steps receive the bench, a case can
// pass input in mailbox fields and read answers from them.
struct MessageCase {
  const char* name;
  // May be nullptr when the state left by SetUp is enough. The expect step has no such check, so
  // each row must supply one.
  Step before;
  int message, a, b;
  Step expect;
};
// GoogleTest finds this overload by argument type and prints the case name in its output instead
// of the raw bytes of the struct.
void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

// A rider set up as the game does, after one frozen frame in which it found the pool.
class RiderMessages : public ::testing::TestWithParam<MessageCase> {
 protected:
  // The order matters: the frame runs between freeze and unfreeze, so the rider gets a frame
  // without its surfing logic moving it on. The two lists are cleared last, so that the cases
  // count only what their own message causes.
  void SetUp() override {
    rider = bench.spawn();
    bench.send(rider, RMSG_FREEZE);
    bench.frame();
    bench.send(rider, RMSG_UNFREEZE);
    bench.events.clear();
    bench.gameMessages.clear();
  }
  // GoogleTest builds a new fixture for each case, so no mailbox value, event or rider carries
  // over from one row to the next.
  Bench bench{"zabo"};
  RIDERCORE* rider = nullptr;
};

// Runs one row. Besides the row's own checks, every message here must return nullptr and leave the
// bench's fail count at zero.
TEST_P(RiderMessages, TakesEffect) {
  const MessageCase& c = GetParam();
  if (c.before) c.before(bench, rider);
  EXPECT_EQ(bench.send(rider, c.message, c.a, c.b), nullptr);
  c.expect(bench, rider);
  EXPECT_EQ(bench.fails, 0);
}

// Energies in the table are easiest to read as shares of this: 0.14 is 50 percent, 0.084 is 30
// percent, and 0.1399 is about 49.96 percent, which EnergyPercentIsTruncated expects as 49.
const float kMax = 0.28f;  // MaxEnergy

// Asks the rider for its meshes and returns the first id. The query overwrites InfoResult and
// InfoResult2, so check any earlier answer in those fields before calling this.
int SkinMeshOf(Bench& b, RIDERCORE* r) {
  b.send(r, RMSG_QUERY, RQ_MESHES);
  return b.record.InfoResult;
}

// Each row holds name, before, message, a, b and expect, in that order. The name becomes part of
// the test name, so it must be unique and made of letters and digits.
const MessageCase kMessages[] = {
    {"ResetPutsRiderBackOnTheLip",
     [](Bench& b, RIDERCORE* r) {
       b.direction = 0x27;
       // The grace period is counted from this frame: 500 plus 60 frames gives the 560 expected in
       // GraceUntil.
       b.record.FrameCount = 500;
       // The fields start at values that differ from the ones expected after the reset, so a field
       // the reset skipped would fail its check.
       r->Energy = 0.2f, r->FaceZ = 3.0f, r->Yaw = 1.0f, r->YawTarget = 1.0f;
       r->PitchTarget = 1.0f, r->LandCount = 3, r->TrickCount = 2, r->SpinIndex = 9;
       r->Poses[0] = 370, r->WavePos = 1234.0f, r->SpinLeft = 30.0f;
     },
     RMSG_RESET, 1, 0,
     [](Bench& b, RIDERCORE* r) {
       // 0.28 x 0.3 = 0.084, so a reset rider starts with 30 percent of the maximum energy rather
       // than a full or empty store.
       EXPECT_FLOAT_EQ(r->Energy, kMax * 0.3f);
       EXPECT_EQ(r->FaceZ, 0.0f);
       EXPECT_EQ(r->Yaw, 0.0f);
       EXPECT_EQ(r->PitchTarget, 0.0f);
       EXPECT_EQ(r->LandCount, 0);
       EXPECT_EQ(r->TrickCount, 0);
       EXPECT_EQ(r->SpinIndex, 0);
       EXPECT_EQ(r->SpinLeft, 0.0f);
       EXPECT_EQ(r->Poses[0], 60);
       // The value comes from the bench's direction, set to 0x27 above, and not from the message's
       // arguments.
       EXPECT_EQ(r->Direction, 0x27);
       EXPECT_EQ(r->GraceUntil, 560u);
       EXPECT_EQ(r->WavePos, 1234.0f) << "the reset leaves WavePos to message 4";
       EXPECT_EQ(b.gameMessageCount(GMSG_RESET), 1);
     }},
    {"PlaybackQueryAnswersZero", [](Bench& b, RIDERCORE*) { b.record.InfoValue = 5.0f; },
     RMSG_PLAYBACKQUERY, 1, 0,
     [](Bench& b, RIDERCORE*) { EXPECT_EQ(b.record.InfoValue, 0.0f); }},
    {"DirectionLeftStartsFromTheRightEnd",
     [](Bench&, RIDERCORE* r) { r->State = RS_WIPEDOUT; }, RMSG_DIRECTION, 1, 0,
     [](Bench&, RIDERCORE* r) {
       EXPECT_EQ(r->Direction, 0x25);
       // Direction and start position go together: sub-code 1 gives 0x25 and 4868, sub-code 2
       // gives 0x27 and 100. Both also bring a wiped-out rider back to surfing.
       EXPECT_EQ(r->WavePos, 4868.0f);
       EXPECT_EQ(r->State, RS_SURFING);
     }},
    {"DirectionRightStartsFromTheLeftEnd",
     [](Bench&, RIDERCORE* r) { r->State = RS_WIPEDOUT; }, RMSG_DIRECTION, 2, 0,
     [](Bench&, RIDERCORE* r) {
       EXPECT_EQ(r->Direction, 0x27);
       EXPECT_EQ(r->WavePos, 100.0f);
       EXPECT_EQ(r->State, RS_SURFING);
     }},
    {"EnergyPercentIsTruncated", [](Bench&, RIDERCORE* r) { r->Energy = 0.1399f; },
     RMSG_ENERGYPCT, 0, 0, [](Bench& b, RIDERCORE*) { EXPECT_EQ(b.record.InfoResult, 49); }},
    {"TuningReadsEveryKeyOfTheValueFile",
     [](Bench& b, RIDERCORE*) {
       // Keys must match the text in full, including the underscores, the mixed case and the
       // trailing space and equals sign. No key for LRSDiv is listed, which is what the check for
       // 0 relies on.
       b.values = {{"__GRAVITY =", 0.5},           {"__MAX_CRASH_TIME =", 30},
                   {"__TRIGGERSPLASHTIME =", 7},   {"__PLAYER_DEC_SPEED =", 0.003},
                   {"__DudeDrawZInAirSpeed =", 2.7}, {"MAX_DUDEZ =", 7.0},
                   {"__XADD_DIV =", 3.0},          {"MAX_DUDEZ_damp =", 4.0},
                   {"__BOARD_CRASH_HEIGHT =", 6},  {"__newzd1 =", 2.0},
                   {"__newzd2 =", 2.0}};
     },
     RMSG_LOADTUNING, 0, 0,
     [](Bench& b, RIDERCORE* r) {
       const RiderTuning& t = r->Tuning;
       EXPECT_FLOAT_EQ(t.Gravity, 0.5f);
       EXPECT_EQ(t.MaxCrashTime, 30);
       EXPECT_EQ(t.TriggerSplashTime, 7.0f);
       // 0.003 in the file becomes 0.006 in the tuning, so code using the field must not double it
       // again.
       EXPECT_FLOAT_EQ(t.PlayerDecSpeed, 0.006f) << "stored doubled";
       EXPECT_EQ(t.DrawZInAirSpeed, 2) << "stored truncated";
       EXPECT_EQ(t.MaxDudeZ, 7.0f);
       EXPECT_EQ(t.LRSDiv, 0.0f) << "a missing key reads 0";
       EXPECT_FLOAT_EQ(t.CurtainTime, 0.63f) << "keyless values keep their defaults";
       EXPECT_FLOAT_EQ(t.MaxEnergy, 0.28f);
       EXPECT_FLOAT_EQ(t.DropTime, 0.45f);
       // Reading the tuning must stay silent in the debug log, even with a key absent.
       EXPECT_TRUE(b.debugLines.empty());
     }},
    {"BoardOneLoadsItsModelAndAnimation", nullptr, RMSG_LOADBOARD, 1, 3,
     [](Bench& b, RIDERCORE* r) {
       EXPECT_EQ(b.models.back(), "board_01.3df");
       // Calling back() on an empty vector is undefined, so this must stop the step first. ASSERT
       // returns only from this lambda; TakesEffect then still checks the fail count.
       ASSERT_FALSE(b.animations.empty());
       EXPECT_EQ(b.animations.back().mesh, r->BoardMesh);
       EXPECT_EQ(b.animations.back().file, "boader.ase");
       EXPECT_EQ(b.animations.back().vat, "board_01.vat");
     }},
    {"AnyOtherBoardIsBoardTwo", nullptr, RMSG_LOADBOARD, 7, 3,
     [](Bench& b, RIDERCORE*) { EXPECT_EQ(b.models.back(), "board_02.3df"); }},
    {"ControlSetTwoReadsPlayerTwo", nullptr, RMSG_CONTROLSET, 2, 0,
     [](Bench&, RIDERCORE* r) { EXPECT_EQ(r->ControlSet, 2); }},
    {"WaveXJumpsWithSubcode99",
     [](Bench& b, RIDERCORE* r) { r->WaveX = 10.0f, b.record.InfoValue = 50.0f; }, RMSG_WAVEX,
     99, 0, [](Bench&, RIDERCORE* r) { EXPECT_EQ(r->WaveX, 50.0f); }},
    {"WaveXEasesATenth",
     [](Bench& b, RIDERCORE* r) { r->WaveX = 10.0f, b.record.InfoValue = 50.0f; }, RMSG_WAVEX,
     1, 0, [](Bench&, RIDERCORE* r) { EXPECT_FLOAT_EQ(r->WaveX, 14.0f); }},
    {"WaveXZeroIsTakenAtOnce",
     [](Bench& b, RIDERCORE* r) { r->WaveX = 10.0f, b.record.InfoValue = 0.0f; }, RMSG_WAVEX,
     1, 0, [](Bench&, RIDERCORE* r) { EXPECT_EQ(r->WaveX, 0.0f); }},
    {"StatusAnswersProgressAndEnergy",
     [](Bench&, RIDERCORE* r) { r->Progress = 12.5f, r->Energy = 0.14f; }, RMSG_STATUS, 0, 0,
     [](Bench& b, RIDERCORE*) {
       EXPECT_EQ(b.record.InfoResult, 0);
       EXPECT_EQ(b.record.InfoResult2, 0);
       EXPECT_EQ(b.record.InfoValue, 12.5f);
       // 0.14 / 0.28 gives 50: the energy is answered as a percentage, while the progress in
       // InfoValue is passed on unscaled.
       EXPECT_EQ(b.record.InfoResult3, 50);
     }},
    {"SetEnergyIsAFractionOfTheMaximum", [](Bench& b, RIDERCORE*) { b.record.InfoValue = 0.5f; },
     RMSG_SETENERGY, 0, 0, [](Bench&, RIDERCORE* r) { EXPECT_FLOAT_EQ(r->Energy, 0.14f); }},
    {"ScaleEnergyMultiplies",
     [](Bench& b, RIDERCORE* r) { r->Energy = 0.1f, b.record.InfoValue = 2.0f; },
     RMSG_SCALEENERGY, 0, 0, [](Bench&, RIDERCORE* r) { EXPECT_FLOAT_EQ(r->Energy, 0.2f); }},
    {"CrashWipesOutWithDamageAndAHit", [](Bench& b, RIDERCORE* r) { r->Energy = 0.084f; b.difficulty = 1; },
     RMSG_CRASH, 0, 0,
     [](Bench& b, RIDERCORE* r) {
       EXPECT_EQ(r->State, RS_WIPEDOUT);
       EXPECT_EQ(b.eventCount(EV_HIT), 1);
       // Together with the line above this means the hit is the only event a crash raises.
       EXPECT_EQ(b.events.size(), 1u);
       // 0.084 x 300 is 25.2, times 5 x 0.1 gives 12.6, and the floor makes it 12.
       EXPECT_EQ(r->BoardDamage, 12) << "floor(0.084 x 300 x durability 5 x 0.1)";
       EXPECT_EQ(r->CrashCount, 1);
       // The bounce is checked as a range from -4 to -1, not as one exact value.
       EXPECT_LE(r->BoardBounce, -1.0f);
       EXPECT_GE(r->BoardBounce, -4.0f);
     }},
    {"CrashWhileImmuneDoesNothing", [](Bench&, RIDERCORE* r) { r->ImmuneFrames = 10; },
     RMSG_CRASH, 0, 0,
     [](Bench& b, RIDERCORE* r) {
       EXPECT_EQ(r->State, RS_SURFING);
       EXPECT_TRUE(b.events.empty());
       EXPECT_EQ(r->BoardDamage, 0);
     }},
    {"CrashWhileWipedOutDoesNothing",
     [](Bench&, RIDERCORE* r) { r->State = RS_WIPEDOUT, r->BoardBounce = 7.0f; }, RMSG_CRASH,
     0, 0,
     [](Bench& b, RIDERCORE* r) {
       EXPECT_TRUE(b.events.empty());
       EXPECT_EQ(r->BoardDamage, 0);
       // 7 lies outside the -4 to -1 range a crash sets, so a second crash that restarted the
       // bounce would show here.
       EXPECT_EQ(r->BoardBounce, 7.0f);
     }},
    {"OnFaceAnswersTheLastFrame", [](Bench&, RIDERCORE* r) { r->OnFace = 1; }, RMSG_ONFACE, 0,
     0, [](Bench& b, RIDERCORE*) { EXPECT_EQ(b.record.InfoResult, 1); }},
    {"EnergyPercentSet", [](Bench& b, RIDERCORE*) { b.record.InfoResult = 50; },
     RMSG_ENERGYPCTSET, 0, 0, [](Bench&, RIDERCORE* r) { EXPECT_FLOAT_EQ(r->Energy, 0.14f); }},
    {"EaseZMovesAFifth",
     [](Bench& b, RIDERCORE* r) { r->DrawZ = 0.0f, b.record.InfoResult = 10; }, RMSG_EASEZ, 0,
     0, [](Bench&, RIDERCORE* r) { EXPECT_FLOAT_EQ(r->DrawZ, 2.0f); }},
    {"SpinIndexSet", [](Bench& b, RIDERCORE*) { b.record.InfoResult = 17; }, RMSG_SPININDEX, 0,
     0, [](Bench&, RIDERCORE* r) { EXPECT_EQ(r->SpinIndex, 17); }},
    {"SetYawSetsBothAngles", [](Bench& b, RIDERCORE*) { b.record.InfoValue = 1.25f; },
     RMSG_SETYAW, 0, 0,
     [](Bench&, RIDERCORE* r) {
       EXPECT_EQ(r->Yaw, 1.25f);
       EXPECT_EQ(r->YawTarget, 1.25f);
     }},
    {"FreezeStopsTheLogic", nullptr, RMSG_FREEZE, 0, 0,
     [](Bench& b, RIDERCORE* r) {
       // The step runs after the message, so these are the values at the moment of freezing; five
       // more frames must leave them alone.
       int frames = r->SurfFrames;
       float z = r->FaceZ;
       b.frame(5);
       EXPECT_EQ(r->SurfFrames, frames);
       EXPECT_EQ(r->FaceZ, z);
     }},
    {"UnfreezeRunsTheLogicAgain", [](Bench& b, RIDERCORE* r) { b.send(r, RMSG_FREEZE); },
     RMSG_UNFREEZE, 0, 0,
     [](Bench& b, RIDERCORE* r) {
       // SetUp leaves the rider running, so the before step freezes it again to give this message
       // something to undo. The counter then rises by one per frame.
       int frames = r->SurfFrames;
       b.frame(5);
       EXPECT_EQ(r->SurfFrames, frames + 5);
     }},
    {"PrimeAnimatesBothMeshes", [](Bench& b, RIDERCORE*) { b.meshCalls.clear(); },
     RMSG_PRIMEANIM, 0, 0,
     [](Bench& b, RIDERCORE* r) {
       // Compares the whole list, so it demands exactly two calls, with the skin mesh before the
       // board.
       EXPECT_EQ(b.meshCalls, (std::vector<int>{SkinMeshOf(b, r), r->BoardMesh}));
     }},
    {"StatsFromTheMailbox",
     [](Bench& b, RIDERCORE*) {
       // The numbers differ from field to field, so two stats read from swapped mailbox fields
       // would be noticed.
       b.record.InfoResult = 3, b.record.InfoResult2 = 4, b.record.InfoValue = 0.5f;
       b.record.InfoResult3 = 2, b.record.InfoResult4 = 6, b.record.InfoResult5 = 8;
       b.record.InfoValue2 = 2.5f;
     },
     RMSG_STATS, 0, 0,
     [](Bench&, RIDERCORE* r) {
       // The window is stored as a hundred times the mailbox number: 3 gives 300 here, and 2 gives
       // the trick window of 200 below.
       EXPECT_EQ(r->LandWindow, 300);
       EXPECT_EQ(r->Durability, 4);
       // The factor is not stored as sent: 0.5 becomes 0.8. The next case covers the upper limit,
       // where 0.9 ends at 1.
       EXPECT_FLOAT_EQ(r->SpeedFactor, 0.8f);
       EXPECT_EQ(r->TrickWindow, 200);
       EXPECT_EQ(r->Fear, 6);
       EXPECT_EQ(r->Strength, 8);
       EXPECT_EQ(r->Endurance, 2.5f);
     }},
    {"StatsSpeedFactorIsAtMostOne", [](Bench& b, RIDERCORE*) { b.record.InfoValue = 0.9f; },
     RMSG_STATS, 0, 0, [](Bench&, RIDERCORE* r) { EXPECT_EQ(r->SpeedFactor, 1.0f); }},
    {"StatsDurabilityZeroIsTakenAsOne", [](Bench& b, RIDERCORE*) { b.record.InfoResult2 = 0; },
     RMSG_STATS, 0, 0, [](Bench&, RIDERCORE* r) { EXPECT_EQ(r->Durability, 1); }},
    {"ScaleSteerRaisesPastOneAfterStats",
     [](Bench& b, RIDERCORE* r) {
       b.record.InfoValue = 0.9f;
       b.send(r, RMSG_STATS);
       // Must come after the stats message, because both messages read InfoValue. Stats limit the
       // factor to 1, and scaling that by 1.5 gives 1.5, so the limit does not apply to this
       // message.
       b.record.InfoValue = 1.5f;
     },
     RMSG_SCALESTEER, 0, 0, [](Bench&, RIDERCORE* r) { EXPECT_FLOAT_EQ(r->SpeedFactor, 1.5f); }},
    {"ClearFatigue", [](Bench&, RIDERCORE* r) { r->BoardDamage = 40, r->SurfFrames = 100; },
     RMSG_CLEARFATIGUE, 0, 0,
     [](Bench&, RIDERCORE* r) {
       EXPECT_EQ(r->BoardDamage, 0);
       EXPECT_EQ(r->SurfFrames, 0);
     }},
    {"KillFlagsTheRiderAndForgetsTheBinding", nullptr, MSG_KILL, 0, 0,
     [](Bench& b, RIDERCORE* r) {
       EXPECT_EQ(b.killed, std::vector<void*>{r});
       // The count is taken after the kill and before the new spawn. One further load shows that
       // the next rider binds the engine again instead of reusing the old binding.
       int binds = b.loadDllCalls;
       b.spawnBare();
       EXPECT_EQ(b.loadDllCalls, binds + 1);
     }},
};

std::string caseName(const ::testing::TestParamInfo<MessageCase>& info) {
  return info.param.name;
}
INSTANTIATE_TEST_SUITE_P(Messages, RiderMessages, ::testing::ValuesIn(kMessages), caseName);

// Messages without an effect, and sub-codes a message does not list, change nothing: not
// the rider, not the mailbox.
struct InertCase {
  const char* name;
  int message, a;
};
void PrintTo(const InertCase& c, std::ostream* os) { *os << c.name; }
// The last row is a query number rather than a message; kQueries tests the same 17 for what it
// leaves in the mailbox.
const InertCase kInert[] = {
    {"Five", 5, 0},          {"Nine", 9, 0},           {"TwentyFive", 25, 0},
    {"ResetSubcodeTwo", RMSG_RESET, 2}, {"DirectionSubcodeThree", RMSG_DIRECTION, 3},
    {"PlaybackQuerySubcodeTwo", RMSG_PLAYBACKQUERY, 2}, {"Unlisted", 4242, 1},
    {"QuerySeventeen", RMSG_QUERY, 17},
};
// Does not use the RiderMessages fixture, so the game messages of the spawn are not cleared and
// the test must count them.
class RiderInert : public ::testing::TestWithParam<InertCase> {};
TEST_P(RiderInert, ChangesNothing) {
  Bench bench("zabo");
  RIDERCORE* r = bench.spawn();
  r->State = RS_WIPEDOUT;  // message 4 would make it surf
  // Non-zero values make it visible if a message clears a field as well as if it fills one.
  bench.record.InfoValue = 3.5f, bench.record.InfoResult = 77, bench.record.InfoPtr = r;
  // Copies the rider byte by byte, up to one past its end, so that a change to any of its own
  // fields is caught without listing them. It must follow the State assignment, or that would
  // count as a change. Data the rider merely points to is not compared.
  std::vector<char> before(reinterpret_cast<char*>(r), reinterpret_cast<char*>(r + 1));
  // A copy by value, since the bench's record itself may be written by the message.
  _globals mailbox = bench.record;
  bench.send(r, GetParam().message, GetParam().a);
  EXPECT_EQ(std::memcmp(before.data(), r, sizeof(RIDERCORE)), 0);
  EXPECT_EQ(bench.record.InfoValue, mailbox.InfoValue);
  EXPECT_EQ(bench.record.InfoValue2, mailbox.InfoValue2);
  EXPECT_EQ(bench.record.InfoResult, mailbox.InfoResult);
  EXPECT_EQ(bench.record.InfoResult2, mailbox.InfoResult2);
  EXPECT_EQ(bench.record.InfoPtr, mailbox.InfoPtr);
  EXPECT_TRUE(bench.gameMessages.size() == 1) << "only the set-up's reset";
}
INSTANTIATE_TEST_SUITE_P(Messages, RiderInert, ::testing::ValuesIn(kInert),
                         [](const auto& info) { return std::string(info.param.name); });

// Queries (message 1): each answers from its field into its mailbox field.
struct QueryCase {
  const char* name;
  int query;
  Step expect;
};
void PrintTo(const QueryCase& c, std::ostream* os) { *os << c.name; }
class RiderQueries : public ::testing::TestWithParam<QueryCase> {};
TEST_P(RiderQueries, Answers) {
  Bench bench("zabo");
  RIDERCORE* r = bench.spawn();
  // Nearly every field gets its own number, so an answer taken from the wrong field fails. No
  // frame runs between here and the query, so the rider's logic cannot overwrite them.
  r->WavePos = 11.0f, r->SurfacePos[0] = 12.0f, r->DrawY = 13.0f, r->DrawZ = 14.0f;
  r->TexSpeed = -1.5f, r->Yaw = 0.75f, r->WaveTime = 0.4f, r->Progress = 99.0f;
  r->BoardDamage = 33, r->Energy = 0.2f, r->SpinIndex = 200, r->Direction = 0x27;
  // -7 marks a field as unanswered. It tells a query that writes 0, such as Unset, from one that
  // writes nothing.
  bench.record.InfoValue = bench.record.InfoValue2 = -7.0f;
  bench.record.InfoResult = bench.record.InfoResult2 = -7;
  bench.send(r, RMSG_QUERY, GetParam().query);
  GetParam().expect(bench, r);
}
// These two macros build the expect step for queries with a single answer, one for float answers
// and one for integers. They are undefined after the table.
#define VALUE_IS(v) [](Bench& b, RIDERCORE*) { EXPECT_FLOAT_EQ(b.record.InfoValue, v); }
#define RESULT_IS(v) [](Bench& b, RIDERCORE*) { EXPECT_EQ(b.record.InfoResult, v); }
const QueryCase kQueries[] = {
    {"WavePos", RQ_WAVEPOS, VALUE_IS(11.0f)},
    {"X", RQ_X, VALUE_IS(12.0f)},
    {"Y", RQ_Y, VALUE_IS(13.0f)},
    {"Z", RQ_Z, VALUE_IS(14.0f)},
    {"TexSpeed", RQ_TEXSPEED, VALUE_IS(-1.5f)},
    {"Scale", RQ_SCALE, VALUE_IS(1.0f)},
    {"Unset", RQ_UNSET, VALUE_IS(0.0f)},
    {"Yaw", RQ_YAW, VALUE_IS(0.75f)},
    {"Direction", RQ_DIRECTION, RESULT_IS(0x27)},
    {"WaveTime", RQ_WAVETIME, VALUE_IS(0.4f)},
    {"Position", RQ_POSITION,
     [](Bench& b, RIDERCORE*) {
       EXPECT_EQ(b.record.InfoValue, 12.0f);
       EXPECT_EQ(b.record.InfoValue2, 13.0f);
       EXPECT_EQ(b.record.InfoValue3, 14.0f);
       // Both fields carry 14, the number given to DrawZ.
       EXPECT_EQ(b.record.InfoValue4, 14.0f);
       EXPECT_EQ(b.record.InfoResult, RS_SURFING);
     }},
    {"Progress", RQ_PROGRESS, VALUE_IS(99.0f)},
    {"Damage", RQ_DAMAGE, RESULT_IS(33)},
    {"Energy", RQ_ENERGY,
     [](Bench& b, RIDERCORE*) {
       EXPECT_EQ(b.record.InfoValue, 0.2f);
       // 200 is the number Answers puts into SpinIndex.
       EXPECT_EQ(b.record.InfoResult, 200);
     }},
    {"LaunchedAnswersOnce", RQ_LAUNCHED,
     [](Bench& b, RIDERCORE* r) {
       EXPECT_EQ(b.record.InfoResult, 0) << "no launch yet";
       // Answers has already sent the query once, with no launch pending. Setting the flag now
       // lets the next query report 1, and that read clears it, so a second reader would get 0.
       r->Launched = 1;
       b.send(r, RMSG_QUERY, RQ_LAUNCHED);
       EXPECT_EQ(b.record.InfoResult, 1);
       b.send(r, RMSG_QUERY, RQ_LAUNCHED);
       EXPECT_EQ(b.record.InfoResult, 0);
     }},
    {"Meshes", RQ_MESHES,
     [](Bench& b, RIDERCORE* r) {
       EXPECT_NE(b.record.InfoResult, 0);
       EXPECT_EQ(b.record.InfoResult2, r->BoardMesh);
     }},
    {"UnlistedWritesNothing", 17,
     [](Bench& b, RIDERCORE*) {
       EXPECT_EQ(b.record.InfoValue, -7.0f);
       EXPECT_EQ(b.record.InfoResult, -7);
     }},
};
#undef VALUE_IS
#undef RESULT_IS
// A generic lambda names the cases because caseName accepts only MessageCase.
INSTANTIATE_TEST_SUITE_P(Queries, RiderQueries, ::testing::ValuesIn(kQueries),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
