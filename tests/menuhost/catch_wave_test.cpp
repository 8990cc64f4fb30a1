// The catch-wave phase on a wave the test shapes: take-off, catching, drop-ins, ride-aways,
// respawns, the splash volume and what the phase allocates and frees.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <vector>

#include "menuhost/catch_wave.h"
#include "menuhost/text_helpers.h"
#include "tests/menuhost/shack_fixture.h"

namespace {

using menuhost::CatchSwimmer;
using menuhost::catchPhase;
using menuhost::kFirstComputerSlot;
using menuhost::kPlayerSlot;

constexpr float kPi = std::numbers::pi_v<float>;

class CatchPhaseTest : public fetest::SceneFrontEnd {
 protected:
  // Every test begins from zeroed parameters, with a different number for each mesh and material
  // so that a mixed-up handle shows in a comparison.
  void SetUp() override {
    SceneFrontEnd::SetUp();
    params = CatchWaveParams{};
    params.WaveId = 10000;
    params.RiderMesh = 901;
    params.BoardMesh = 902;
    params.SwimmerMesh = 903;
    params.BuoyMesh = 904;
    params.FrontSurfMat = 905;
    params.BackSurfMat = 906;
    params.PaddlePower = 1.0f;
    // The breaking section at the crest line is x -20 to 20 (right end 22.5).
    eng().crest[1] = 10.0f;
    eng().surface = [](float x, float) { return std::fabs(x) <= 20.0f ? 0.0f : 10.0f; };
  }
  // The phase ends before the engine under it goes. Tests that have called CW_Done themselves
  // reach this call a second time, so CW_Done has to stand being repeated.
  void TearDown() override {
    CW_Done();
    SceneFrontEnd::TearDown();
  }
  // Starts the phase with the opponents' counted waves, on a fixed seed.
  void start(int w0 = 0, int w1 = 0, int w2 = 0, int breakMode = 0) {
    st().Score.AiWaveCount[0] = w0;
    st().Score.AiWaveCount[1] = w1;
    st().Score.AiWaveCount[2] = w2;
    params.BreakMode = breakMode;
    CW_Init(&params);
    menuhost::SeedRandom(7);
  }
  // Sets the wave's phase and lets the draw find the breaking section.
  static void atPhase(float phase) {
    catchPhase().WavePhase = phase;
    CW_Draw();
  }
  // The slot must hold a swimmer: the lookup gives null for an empty one and this dereferences it
  // unchecked. Tests that expect an empty slot ask catchPhase() directly.
  static CatchSwimmer& swimmer(int slot) { return *catchPhase().swimmer(slot); }
  static CatchSwimmer& player() { return swimmer(kPlayerSlot); }
  int logic(CatchControls c = {}) { return CW_Logic(&c); }

  CatchWaveParams params{};
};

TEST_F(CatchPhaseTest, TakesOffOnlyInTheZoneFacingAndMovingShoreward) {
  struct Case {
    const char* name;
    float phase, yaw, velZ, x, z;
    int breakDir;
    int state;
  } cases[] = {
      {"in the zone", 0.5f, 0.0f, -1.0f, 22.5f, -10.0f, 0, 1},
      {"just at phase 0.376", 0.3745f, 0.0f, -1.0f, 22.5f, -10.0f, 0, 1},
      {"before phase 0.376", 0.372f, 0.0f, -1.0f, 22.5f, -10.0f, 0, 0},
      {"facing pi", 0.5f, kPi, -1.0f, 22.5f, -10.0f, 0, 0},
      {"facing 3pi/2", 0.5f, 1.5f * kPi, -1.0f, 22.5f, -10.0f, 0, 0},
      {"facing past 3pi/2", 0.5f, 1.5f * kPi + 0.05f, -1.0f, 22.5f, -10.0f, 0, 1},
      {"still", 0.5f, 0.0f, 0.0f, 22.5f, -10.0f, 0, 0},
      {"moving out", 0.5f, 0.0f, 0.5f, 22.5f, -10.0f, 0, 0},
      {"away from the break's end", 0.5f, 0.0f, -1.0f, 5.0f, -10.0f, 0, 0},
      {"behind the crest", 0.5f, 0.0f, -1.0f, 22.5f, 10.0f, 0, 0},
      {"too far in front", 0.5f, 0.0f, -1.0f, 22.5f, -45.0f, 0, 0},
      {"left end, direction 1", 0.5f, 0.0f, -1.0f, -20.0f, -10.0f, 1, 1},
      {"right end, direction 1", 0.5f, 0.0f, -1.0f, 22.5f, -10.0f, 1, 0},
      {"either end, direction 2", 0.5f, 0.0f, -1.0f, -20.0f, -10.0f, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Ten waves for each opponent keep all three out of the water, so nobody can bump the player
    // out of the place set below.
    start(10, 10, 10);
    // Starting the phase chooses a direction, so the case's own one has to be set afterwards, and
    // before the draw in atPhase.
    catchPhase().BreakDir = c.breakDir;
    atPhase(c.phase);
    CatchSwimmer& p = player();
    p.X = c.x;
    p.Z = c.z;
    p.Yaw = c.yaw;
    p.VelZ = c.velZ;
    logic();
    EXPECT_EQ(p.State, c.state);
    if (c.state == 1) {
      EXPECT_NEAR(p.TakeOffPhase, c.phase + 0.002f, 1e-5);
    }
  }
}

// Both players start one unit short of the line at -115, with enough speed to cross it in a single
// tick. The paddler in state 0 is stopped exactly on it; the rider in state 1 goes through, turns
// to state 2 and is reported as caught.
TEST_F(CatchPhaseTest, PaddlersAreHeldAtTheLineAndRidersCatchThere) {
  struct Case {
    int state;
    float x;  // a paddler away from the break's end cannot take off on the way
    int expectedState;
    int result;
  } cases[] = {{0, 0.0f, 0, CW_RUNNING}, {1, 22.5f, 2, CW_CAUGHT}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    start(10, 10, 10);
    eng().crest[2] = -100.0f;
    atPhase(0.5f);
    CatchSwimmer& p = player();
    p.X = c.x;
    p.Z = -114.0f;
    p.VelZ = -3.0f;
    p.State = c.state;
    EXPECT_EQ(logic(), c.result);
    EXPECT_EQ(p.State, c.expectedState);
    if (c.state == 0) {
      EXPECT_FLOAT_EQ(p.Z, -115.0f);
    } else {
      EXPECT_LT(p.Z, -115.0f);
    }
  }
}

// The player's take-off phase is 0.5 throughout, so 0.4 is earlier and 0.6 later. Direction 2 has
// no fixed breaking side and the heights decide: with a slope of 0.01 an opponent at x -30 lies at
// -0.3 and one at 30 lies at 0.3.
TEST_F(CatchPhaseTest, DropInGoesToWhoeverTookOffFirstOnTheBreakingSide) {
  struct Case {
    const char* name;
    int breakDir;
    float slope;  // the wave rises along x by this much a unit: Y follows X
    float ax, aTakeOff;
    int result, droppedIn;
  } cases[] = {
      {"earlier, breaking side", 0, 0.01f, -30, 0.4f, CW_PLAYERDROPIN, 0},
      {"later, other side", 0, 0.01f, 30, 0.6f, CW_AIDROPIN, 1},
      {"earlier, other side", 0, 0.01f, 30, 0.4f, CW_CAUGHT, 0},
      {"later, breaking side", 0, 0.01f, -30, 0.6f, CW_CAUGHT, 0},
      {"direction 1, earlier", 1, -0.01f, 30, 0.4f, CW_PLAYERDROPIN, 0},
      {"direction 1, later", 1, -0.01f, -30, 0.6f, CW_AIDROPIN, 1},
      {"direction 1, earlier, wrong side", 1, -0.01f, -30, 0.4f, CW_CAUGHT, 0},
      {"direction 2, earlier, lower", 2, 0.01f, -30, 0.4f, CW_PLAYERDROPIN, 0},
      {"direction 2, later, higher", 2, 0.01f, 30, 0.6f, CW_AIDROPIN, 1},
      {"direction 2, earlier, higher", 2, 0.01f, 30, 0.4f, CW_CAUGHT, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start(0, 10, 10);
    catchPhase().BreakDir = c.breakDir;
    float slope = c.slope;
    // The slope is captured by value because the engine asks for heights later, during the ticks.
    eng().surface = [slope](float x, float) { return x * slope; };
    CatchSwimmer& p = player();
    p.State = 2;
    p.Z = -120.0f;
    p.TakeOffPhase = 0.5f;
    CatchSwimmer& ai = swimmer(kFirstComputerSlot);
    ai.State = 2;
    ai.X = c.ax;
    ai.Z = -120.0f;
    ai.TakeOffPhase = c.aTakeOff;
    EXPECT_EQ(logic(), c.result);
    EXPECT_EQ(CW_TheyDroppenIn(0), c.droppedIn);
    // A drop-in is told once a cycle; a plain catch every tick.
    EXPECT_EQ(logic(), c.result == CW_CAUGHT ? CW_CAUGHT : CW_RUNNING);
  }
}

// All three opponents are in the water. The first has the place and phase of a drop-in but is
// still paddling in state 0, so it is passed over. The second drops in on the player and settles
// the cycle, and the third, on whom the player would have dropped in, changes nothing.
TEST_F(CatchPhaseTest, OnlyTheFirstDropInInSlotOrderCounts) {
  start(0, 0, 0);
  eng().surface = [](float x, float) { return x * 0.01f; };
  CatchSwimmer& p = player();
  p.State = 2;
  p.Z = -120.0f;
  p.TakeOffPhase = 0.5f;
  struct Setup {
    int state;
    float x, takeOff;
  } setups[] = {{0, 30, 0.6f}, {2, 30, 0.6f}, {2, -30, 0.4f}};  // paddling, AI drop-in, player drop-in
  for (int j = 0; j < 3; ++j) {
    CatchSwimmer& ai = swimmer(kFirstComputerSlot + j);
    ai.State = setups[j].state;
    ai.X = setups[j].x;
    ai.Z = -120.0f;
    ai.TakeOffPhase = setups[j].takeOff;
  }
  EXPECT_EQ(logic(), CW_AIDROPIN);
  EXPECT_EQ(CW_TheyDroppenIn(0), 0);
  EXPECT_EQ(CW_TheyDroppenIn(1), 1);
  EXPECT_EQ(CW_TheyDroppenIn(2), 0);
}

// Two swimmers are past the line in state 2 at once. The first tick takes away the one in the
// lower slot and counts its wave; the second tick shows that the other has to wait for another
// cycle.
TEST_F(CatchPhaseTest, OneSwimmerRidesAwayPerCycleAndReturnsAfter900Ticks) {
  struct Case {
    int wavesAtReturn;
    bool returns;
  } cases[] = {{0, true}, {10, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wavesAtReturn);
    start(0, 0, 10);
    for (int j = 0; j < 2; ++j) {
      CatchSwimmer& ai = swimmer(kFirstComputerSlot + j);
      ai.State = 2;
      ai.X = -60.0f + 60.0f * float(j);
      ai.Z = -150.0f;
    }
    logic();
    EXPECT_EQ(catchPhase().Objects[kFirstComputerSlot], nullptr);
    ASSERT_NE(catchPhase().Objects[kFirstComputerSlot + 1], nullptr);
    EXPECT_EQ(st().Score.AiWaveCount[0], 1);
    logic();
    EXPECT_NE(catchPhase().Objects[kFirstComputerSlot + 1], nullptr);  // not this cycle
    EXPECT_EQ(st().Score.AiWaveCount[1], 0);

    // The count is changed while the swimmer is away, so it must be looked at again when the time
    // is up: with 10 the slot stays empty.
    st().Score.AiWaveCount[0] = c.wavesAtReturn;
    // Two ticks have run already and this loop adds 898, so after 900 the slot is still empty. The
    // next tick, 900 after the one that removed the swimmer, brings it back.
    for (int t = 2; t < 900; ++t) logic();
    EXPECT_EQ(catchPhase().Objects[kFirstComputerSlot], nullptr);
    logic();
    auto* back = catchPhase().swimmer(kFirstComputerSlot);
    EXPECT_EQ(back != nullptr, c.returns);
    if (back) {
      EXPECT_NEAR(back->Z, -115.0f, 1.0f);
    }
    CW_Done();
  }
}

// Ten is the limit itself: an opponent with nine waves still gets a swimmer and one with ten does
// not.
TEST_F(CatchPhaseTest, OpponentsWithTenWavesLeaveTheirSlotsEmpty) {
  struct Case {
    int waves[3];
    bool present[3];
  } cases[] = {
      {{10, 0, 3}, {false, true, true}},
      {{9, 10, 10}, {true, false, false}},
      {{0, 0, 0}, {true, true, true}},
  };
  for (const Case& c : cases) {
    start(c.waves[0], c.waves[1], c.waves[2]);
    for (int j = 0; j < 3; ++j)
      EXPECT_EQ(catchPhase().Objects[kFirstComputerSlot + j] != nullptr, c.present[j]) << j;
    CW_Done();
  }
}

TEST_F(CatchPhaseTest, OutTakeOffKeepsTheEarliestTakeOff) {
  start(10, 10, 10);
  atPhase(0.5f);
  CatchSwimmer& p = player();
  p.X = 22.5f;
  p.Z = -10.0f;
  p.VelZ = -1.0f;
  logic();
  ASSERT_EQ(p.State, 1);
  p.VelZ = 0.5f;  // turns out to sea: falls back
  logic();
  ASSERT_EQ(p.State, 0);
  // The phase is set without a draw, so the breaking section found at 0.5 still holds. The second
  // take-off then comes at 0.602, while OutTakeOff keeps 0.502 from the first.
  catchPhase().WavePhase = 0.6f;
  // The ticks before moved the player, so it is put back into the zone.
  p.X = 22.5f;
  p.Z = -10.0f;
  p.VelZ = -1.0f;
  logic();
  ASSERT_EQ(p.State, 1);
  EXPECT_NEAR(p.TakeOffPhase, 0.602f, 1e-5);
  EXPECT_NEAR(params.OutTakeOff, 0.502f, 1e-5);
}

// The loudness falls in a straight line from full at z -115 to nothing at z 100, a span of 215. At
// -7.5 the player is 107.5 from the silent end, which is half, so a volume of 80 gives 40. Beyond
// the line, at -200, it stays at full.
TEST_F(CatchPhaseTest, SplashIsLoudAtTheLineAndSilentFarOut) {
  struct Case {
    float z;
    int percent;
  } cases[] = {{-115.0f, 100}, {100.0f, 0}, {-7.5f, 50}, {-200.0f, 100}};
  Menuhost_SetVolume(80);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.z);
    start(10, 10, 10);
    CatchSwimmer& p = player();
    p.Z = c.z;
    p.Yaw = kPi / 2;  // paddles along the line
    p.Frame = 472;
    p.AnimTick = 1;   // the next tick does not step the animation
    // Starting the phase allocates sounds, so the record is emptied here to leave just the calls
    // of the one tick.
    fake::engine().sounds.clear();
    CatchControls up{};
    up.Up = 1;
    logic(up);
    auto volumes = fake::engine().soundCalls("volume");
    ASSERT_EQ(volumes.size(), 1u);
    EXPECT_EQ(volumes[0].value, 80 * c.percent / 100);
    EXPECT_EQ(fake::engine().soundCalls("play").size(), 1u);
    CW_Done();
  }
}

// Cycles are started directly instead of waiting for the wave to run out. The sets are compared
// whole, so mode 2 has to draw each of its three directions at least once in 60 cycles; the seed
// set in start() keeps that from depending on the clock.
TEST_F(CatchPhaseTest, BreakModeChoosesTheBreakDirections) {
  struct Case {
    int mode;
    std::set<int> directions;
  } cases[] = {{0, {0}}, {1, {1}}, {2, {0, 1, 2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    start(10, 10, 10, c.mode);
    std::set<int> seen;
    for (int cycle = 0; cycle < 60; ++cycle) {
      menuhost::StartWaveCycle();
      seen.insert(catchPhase().BreakDir);
      EXPECT_GE(params.OutStrength, 0.5f);
      EXPECT_LE(params.OutStrength, 1.0f);
      EXPECT_GE(catchPhase().RiseColumn, 12);
      EXPECT_LE(catchPhase().RiseColumn, 14);
    }
    EXPECT_EQ(seen, c.directions);
    CW_Done();
  }
}

TEST_F(CatchPhaseTest, InitAndDoneFreeWhatTheyAllocate) {
  auto liveSounds = [] {
    int n = 0;
    // Each allocation counts 1 and each release -1, so the sum is what is still held, provided the
    // record has not been cleared in between.
    for (const fake::SoundCall& s : fake::engine().sounds) n += s.op == "alloc" ? 1 : s.op == "free" ? -1 : 0;
    return n;
  };
  start();
  EXPECT_EQ(eng().live.size(), 1u);  // the froth
  EXPECT_EQ(liveSounds(), 10);
  CW_Init(&params);  // the heat clock ended the last phase without CW_Done
  // A second CW_Init has to release what the first one held. If it did not, two froth objects and
  // twenty sounds would be alive here.
  EXPECT_EQ(eng().live.size(), 1u);
  EXPECT_EQ(liveSounds(), 10);
  CW_Done();
  CW_Done();  // safe twice
  EXPECT_TRUE(eng().live.empty());
  EXPECT_EQ(liveSounds(), 0);
  EXPECT_EQ(eng().allocated.size(), eng().freed.size());
  EXPECT_EQ(st().CatchWave, nullptr);
  for (const auto& object : catchPhase().Objects) EXPECT_EQ(object, nullptr);
}

// The markers fill slots 0 to 25 in pairs, left then right, with z falling from 190 to -350 in
// steps of 45. The swimmers are checked against ranges, not values, because CW_Init places them
// before the fixed seed is set.
TEST_F(CatchPhaseTest, InitLaysOutMarkersPlayerAndSwimmers) {
  start();
  for (int r = 0; r < 13; ++r) {
    for (int side = 0; side < 2; ++side) {
      const auto& marker = *catchPhase().Objects[2 * r + side];
      EXPECT_FLOAT_EQ(marker.X, side == 0 ? -150.0f : 150.0f);
      EXPECT_FLOAT_EQ(marker.Z, 190.0f - 45.0f * float(r));
    }
  }
  EXPECT_EQ(catchPhase().Objects[26 + 4], nullptr);
  EXPECT_EQ(player().Mesh, params.RiderMesh);
  for (int j = 0; j < 3; ++j) {
    const CatchSwimmer& ai = swimmer(kFirstComputerSlot + j);
    EXPECT_EQ(ai.Mesh, params.SwimmerMesh);
    EXPECT_GE(ai.X, -150.0f);
    EXPECT_LE(ai.X, 90.0f);
    EXPECT_GE(ai.Z, -5.0f);
    EXPECT_LE(ai.Z, 5.0f);
    EXPECT_GE(ai.PaddleSpeed, 0.325f);
    EXPECT_LE(ai.PaddleSpeed, 0.65f);
  }
  EXPECT_EQ(st().CatchWave, &params);
}

// Swimmers are kept 10 apart. At 4 they overlap by 6, so each is moved 3: the player to -3 and the
// opponent to 7. Their sum stays 4, which shows that neither took more than its half.
TEST_F(CatchPhaseTest, BumpingPushesSwimmersApart) {
  start(0, 10, 10);
  CatchSwimmer& p = player();
  CatchSwimmer& ai = swimmer(kFirstComputerSlot);
  p.X = 0.0f;
  p.Z = 50.0f;
  ai.X = 4.0f;
  ai.Z = 50.0f;
  ai.Power = 0.0f;
  logic();
  EXPECT_NEAR(ai.X - p.X, 10.0f, 1e-3);
  EXPECT_NEAR(p.X + ai.X, 4.0f, 1e-3);  // half the overlap each
  EXPECT_EQ(params.OutBump, 1);
  // Two on the same spot are parted too, never sent off to no number.
  params.OutBump = 0;
  ai.X = p.X;
  ai.Z = p.Z;
  // Speed left over from the first tick would part the two before the bump is looked at, and the
  // case of equal places would not be met.
  ai.VelX = ai.VelZ = p.VelX = p.VelZ = 0.0f;
  ai.Power = 0.0f;  // neither moves before the bump
  logic();
  EXPECT_TRUE(std::isfinite(p.X) && std::isfinite(ai.X) && std::isfinite(p.Z));
  // On one spot there is no direction to push along, so just the distance is checked and not the
  // axis.
  EXPECT_NEAR(std::hypot(ai.X - p.X, ai.Z - p.Z), 10.0f, 1e-3);
  EXPECT_EQ(params.OutBump, 1);
}

}  // namespace

namespace {
// The host takes a plain function as its clock, so the time it tells has to lie outside the test.
uint32_t secondsNow = 0;
uint32_t fakeSeconds() { return secondsNow; }
}  // namespace

// The phase seeds its stream from the host's clock once it has one: phases begun at the same
// host time draw the same numbers, at another time other numbers, whatever the system's time.
TEST_F(CatchPhaseTest, PhaseSeedsFromTheHostsClockOfSeconds) {
  VORLIXHOST_SetSecondsClock(fakeSeconds);
  const auto drawsAt = [this](uint32_t seconds) {
    // The time must be set before CW_Init, which is where the stream is seeded.
    secondsNow = seconds;
    CW_Done();
    CW_Init(&params);
    std::vector<int> d;
    for (int i = 0; i < 8; ++i) d.push_back(menuhost::NextRandom());
    return d;
  };
  const std::vector<int> first = drawsAt(946684800u), other = drawsAt(946684801u);
  // The first time is tried again after a run at another one, so equal numbers can come from
  // nothing but the seed.
  EXPECT_EQ(drawsAt(946684800u), first);
  EXPECT_NE(other, first);
  // The clock stays with the host after this test, so it is taken out again for the tests that
  // follow.
  VORLIXHOST_SetSecondsClock(nullptr);
}
