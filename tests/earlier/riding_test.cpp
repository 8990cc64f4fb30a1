// The earliest build's two facings ride one procedure with two sets of numbers: what one
// frame does with each set of controls, in the air and on the face, the steering that
// slows late in the break, the air tally of a rider facing 0x27, the wipe-out's texture
// speed and the slide at a touch-down. Also the earlier layouts' slots, checked against
// the table of the layouts as written down, not against the list the builds are made from.
#include <cmath>
#include <cstddef>
#include <map>
#include <string>

#include "tests/earlier/fixture.h"

namespace harness {
namespace {

using earlier::BASIC_PLAYER;
constexpr float kPi = 3.14159265f;
constexpr int kLeft = 1, kRight = 2;  // message 4/1 rides left (0x25), 4/2 right (0x27)

struct Moves {
  float turnR = 0, turnL = 0, up = 0, down = 0, rollR = 0, rollL = 0;
};

void expectMoves(const BASIC_PLAYER& r, const Moves& m) {
  EXPECT_NEAR(r.MoveTurnR, m.turnR, 1e-5);
  EXPECT_NEAR(r.MoveTurnL, m.turnL, 1e-5);
  EXPECT_NEAR(r.MoveUp, m.up, 1e-5);
  EXPECT_NEAR(r.MoveDown, m.down, 1e-5);
  EXPECT_NEAR(r.MoveRollR, m.rollR, 1e-5);
  EXPECT_NEAR(r.MoveRollL, m.rollL, 1e-5);
}

class Riding : public EarlierTest {
 protected:
  // A fresh rider of `build` riding in `facing`, on a wave without seconds left (so it
  // never leaves over the lip) at break phase `waveTime`.
  BASIC_PLAYER& fresh(int facing, float waveTime = 0.5f, const Build& build = kLumoravask) {
    state = State{};
    state.dir = dir.path();
    state.waveSeconds = 0;
    state.waveTime = waveTime;
    state.postHeight = 1000;  // far below: no touch-down
    plugin = &load(build);
    object = plugin->start();
    plugin->send(object, 4, facing);
    return rider(object);
  }
  // In the air, high above the surface and far from the landing point.
  static void airborne(BASIC_PLAYER& r) {
    r.InAir = 1;
    r.AirPhase = 1;
    r.DrawY = -100;
    r.VertSpeed = 0;
    r.DrawZ = 50;
    r.LandZ = -1000;
    r.LandY = 1000;
  }
  Plugin* plugin = nullptr;
  void* object = nullptr;
};

// One air frame per set of controls, riding left and riding right: the turn, roll and
// pitch each asks for and the moves it adds, then the easing of each facing.
TEST_F(Riding, AirFrameByControlsAndFacing) {
  struct Case {
    const char* name;
    Pad pad;
    int facing;
    float yawTarget, roll, pitchTarget;
    Moves moves;
  } cases[] = {
      {"left, button 0", {.left = 1, .fire0 = 1}, kLeft, kPi / 16, 0, 0, {.turnL = kPi / 32}},
      {"left, button 0", {.left = 1, .fire0 = 1}, kRight, kPi / 16, 0, 0, {.turnL = kPi / 16}},
      {"right, button 0", {.right = 1, .fire0 = 1}, kLeft, -kPi / 16, 0, 0, {.turnR = kPi / 16}},
      {"right, button 0", {.right = 1, .fire0 = 1}, kRight, -kPi / 8, 0, 0, {.turnR = kPi / 8}},
      {"left, button 1", {.left = 1, .fire1 = 1}, kLeft, 0, -kPi / 16, 0, {.rollL = kPi / 16}},
      {"left, button 1", {.left = 1, .fire1 = 1}, kRight, 0, -kPi / 8, 0, {.rollL = kPi / 8}},
      {"right, button 1", {.right = 1, .fire1 = 1}, kLeft, 0, kPi / 16, 0, {.rollR = kPi / 16}},
      {"right, button 1", {.right = 1, .fire1 = 1}, kRight, 0, kPi / 8, 0, {.rollR = kPi / 8}},
      {"left and up", {.left = 1, .up = 1}, kLeft, 0, 0, kPi / 128, {.up = kPi / 128}},
      {"left and up", {.left = 1, .up = 1}, kRight, 0, 0, kPi / 64, {.up = kPi / 64}},
      {"right and down", {.right = 1, .down = 1}, kLeft, 0, 0, -kPi / 128, {.down = kPi / 128}},
      {"right and down", {.right = 1, .down = 1}, kRight, 0, 0, -kPi / 64, {.down = kPi / 64}},
      {"down alone", {.down = 1}, kLeft, 0, 0, kPi / 70, {.down = kPi / 128}},
      {"down alone", {.down = 1}, kRight, 0, 0, kPi / 35, {.down = kPi / 64}},
      {"down, button 1", {.down = 1, .fire1 = 1}, kLeft, 0, 0, kPi / 70 + kPi / 32,
       {.down = kPi / 128 + kPi / 32}},
      {"down, button 1", {.down = 1, .fire1 = 1}, kRight, 0, 0, kPi / 35 + kPi / 16,
       {.down = kPi / 64 + kPi / 16}},
      {"up alone", {.up = 1}, kLeft, 0, 0, -kPi / 128, {.up = kPi / 128}},
      {"up alone", {.up = 1}, kRight, 0, 0, -kPi / 64, {.up = kPi / 64}},
      {"up, button 1", {.up = 1, .fire1 = 1}, kLeft, 0, 0, -kPi / 128 - kPi / 32,
       {.up = kPi / 128 + kPi / 32}},
      {"up, button 1", {.up = 1, .fire1 = 1}, kRight, 0, 0, -kPi / 64 - kPi / 16,
       {.up = kPi / 64 + kPi / 16}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.facing == kLeft ? ", riding left" : ", riding right"));
    BASIC_PLAYER& r = fresh(c.facing);
    airborne(r);
    state.pad = c.pad;
    plugin->logic(object);
    EXPECT_NEAR(r.YawTarget, c.yawTarget, 1e-6);
    EXPECT_NEAR(r.Roll(), c.roll, 1e-6);
    EXPECT_NEAR(r.PitchTarget, c.pitchTarget, 1e-6);
    expectMoves(r, c.moves);
    const bool left = c.facing == kLeft;
    EXPECT_NEAR(r.Yaw, c.yawTarget * (left ? 0.05f : 0.1f), 1e-6);
    EXPECT_NEAR(r.Pitch, c.pitchTarget * (left ? 0.2f : 0.4f), 1e-6);
    EXPECT_FLOAT_EQ(r.DrawZ, left ? 49.5f : 49.0f);
    EXPECT_EQ(r.InAir, 1);
  }
}

// One frame on the face: the turn with button 0 and the steering after it, the speed
// change and what it costs in energy, the texture speed and the move along the wave.
TEST_F(Riding, FaceFrameByControlsAndFacing) {
  struct Case {
    const char* name;
    Pad pad;
    int facing;
    float yawTarget;
    Moves moves;
    float speedAdj;
    int energy;
    float texSpeed;
  } cases[] = {
      {"left, button 0", {.left = 1, .fire0 = 1}, kLeft, kPi / 32 + kPi / 25,
       {.turnL = kPi / 32 + kPi / 25}, -0.001f, 0, 0.005f},
      {"left, button 0", {.left = 1, .fire0 = 1}, kRight, kPi / 16 + kPi / 25,
       {.turnL = kPi / 16 + kPi / 25}, -0.002f, 0, -0.01f},
      {"right, button 0", {.right = 1, .fire0 = 1}, kLeft, -kPi / 32 - kPi / 25,
       {.turnR = kPi / 32 + kPi / 25}, -0.001f, 0, 0.005f},
      {"right, button 0", {.right = 1, .fire0 = 1}, kRight, -kPi / 16 - kPi / 25,
       {.turnR = kPi / 16 + kPi / 25}, -0.002f, 0, -0.01f},
      {"up", {.up = 1}, kLeft, 0, {}, 0.001f, 1, 0.005f},
      {"up", {.up = 1}, kRight, 0, {}, 0.002f, 1, -0.01f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.facing == kLeft ? ", riding left" : ", riding right"));
    BASIC_PLAYER& r = fresh(c.facing);
    const float start = r.WavePos;
    state.pad = c.pad;
    plugin->logic(object);
    // On the face the heading is kept within 0 to 2 pi.
    EXPECT_NEAR(r.YawTarget, c.yawTarget < 0 ? c.yawTarget + 2 * kPi : c.yawTarget, 1e-5);
    expectMoves(r, c.moves);
    EXPECT_NEAR(r.SpeedAdj, c.speedAdj, 1e-7);
    EXPECT_EQ(r.EnergyPct, c.energy);
    EXPECT_NEAR(r.TexSpeed, c.texSpeed, 1e-7);
    // The step along the wave is half the break phase and the speed change, toward -x
    // riding left and +x riding right.
    const float along = 0.25f + c.speedAdj;
    EXPECT_NEAR(r.WavePos - start, c.facing == kLeft ? -along : along, 1e-3);
  }
}

// Steering alone on the face turns by pi/25 a frame until the break phase reaches 0.6
// and by pi/50 from there on; the build with tunables turns by pi/25 throughout.
TEST_F(Riding, SteeringSlowsFromBreakPhaseSixTenths) {
  struct Case {
    const Build* build;
    float waveTime;
    int sign;  // +1 left held, -1 right held
    float turn;
  } cases[] = {
      {&kLumoravask, 0.59f, +1, kPi / 25}, {&kLumoravask, 0.6f, +1, kPi / 50},
      {&kLumoravask, 0.7f, -1, kPi / 50},  {&kLumoravask, 0.35f, -1, kPi / 25},
      {&kRidernova, 0.6f, +1, kPi / 25},   {&kRidernova, 0.7f, -1, kPi / 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.build->name) + " at " + std::to_string(c.waveTime));
    BASIC_PLAYER& r = fresh(kLeft, c.waveTime, *c.build);
    state.pad = c.sign > 0 ? Pad{.left = 1} : Pad{.right = 1};
    plugin->logic(object);
    EXPECT_NEAR(r.YawTarget, c.sign > 0 ? c.turn : 2 * kPi - c.turn, 1e-5);  // within 0..2 pi
  }
}

// At a clean landing a rider facing 0x27 takes the mirrored column of the air tally and,
// unlike a rider facing 0x25, needs no level below the new one.
TEST_F(Riding, LandingFacingRightTakesTheMirroredAirTallyWithoutALevelTest) {
  struct Case {
    const char* name;
    int facing;
    Moves sums;
    uint8_t levelBefore;
    int event;  // 0: none
    uint8_t level;
  } cases[] = {
      {"roll right", kRight, {.rollR = 4.5f}, 0, 4, 5},
      {"roll right over a higher level", kRight, {.rollR = 4.5f}, 9, 4, 5},
      {"roll left is not its roll", kRight, {.rollL = 4.5f}, 0, 0, 0},
      {"turn left is its forward air", kRight, {.turnL = 6.5f}, 0, 6, 4},
      {"turn right is its reverse air", kRight, {.turnR = 6.5f}, 0, 7, 3},
      {"roll right with turn left", kRight, {.turnL = 4.5f, .rollR = 4.5f}, 0, 0, 9},
      {"facing 0x25 needs a lower level", kLeft, {.rollL = 4.5f}, 9, 0, 9},
      {"facing 0x25 turn right is its forward air", kLeft, {.turnR = 6.5f}, 0, 6, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BASIC_PLAYER& r = fresh(c.facing);
    r.InAir = 1, r.AirPhase = 1001;
    r.TrickLevel = c.levelBefore;
    r.TrickHold = 30;  // the level still in force
    r.MoveTurnR = c.sums.turnR, r.MoveTurnL = c.sums.turnL;
    r.MoveRollR = c.sums.rollR, r.MoveRollL = c.sums.rollL;
    plugin->logic(object);
    const auto ev = events();
    ASSERT_FALSE(ev.empty());
    EXPECT_EQ(ev.back().first, 11);  // the clean landing
    EXPECT_EQ(ev.size() >= 2 ? ev[ev.size() - 2].first : 0, c.event);
    EXPECT_EQ(r.TrickLevel, c.level);
  }
}

// The wipe-out pushes the wave texture toward the side it tumbles to: + s x 0.04 riding
// left, - s x 0.04 riding right, held within 0.8.
TEST_F(Riding, WipeOutTextureSpeedBySide) {
  struct Case {
    int facing;
    float before, after;
  } cases[] = {
      {kLeft, 0, 0.01f}, {kRight, 0, -0.01f}, {kLeft, 0.795f, 0.8f}, {kRight, -0.795f, -0.8f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.facing == kLeft ? "riding left" : "riding right");
    BASIC_PLAYER& r = fresh(c.facing);
    r.State = 3;
    r.WaveTime = 0.5f;  // the break phase of the last riding frame: s = 0.25
    r.TexSpeed = c.before;
    plugin->logic(object);
    EXPECT_NEAR(r.TexSpeed, c.after, 1e-6);
  }
}

// Touching down pushes the rider back up the face by twice its landing push, on top of
// the frame's own step in the air; a frame that does not touch down only steps.
TEST_F(Riding, TouchDownSlidesBackByTwiceTheLandingPush) {
  struct Case {
    const Build* build;
    int facing;
    float drawY, landPush, drawZ;
    bool touches;
  } cases[] = {
      {&kLumoravask, kLeft, -0.1f, 0.5f, 50 - 1.0f - 0.5f, true},
      {&kLumoravask, kRight, -0.1f, 0.3f, 50 - 0.6f - 1.0f, true},
      {&kLumoravask, kLeft, -10, 0.5f, 50 - 0.5f, false},
      {&kRidernova, kLeft, -0.1f, 0.4f, 50 - 0.8f - 1.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.build->name);
    BASIC_PLAYER& r = fresh(c.facing, 0.5f, *c.build);
    airborne(r);
    state.postHeight = 0;
    r.DrawY = c.drawY;
    r.LandPush = c.landPush;
    plugin->logic(object);
    EXPECT_NEAR(r.DrawZ, c.drawZ, 1e-5);
    EXPECT_EQ(r.SplashFrames, c.touches ? 5 : 0);
  }
}

// ---- the layouts' slots ----

// The slots of the two earlier layouts and of the current table, as the layouts are
// written down, service by service; the current slot is also checked against the table
// type itself.
struct SlotRow {
  const char* name;
  int early, mid, current;
  size_t currentOffset;
};
#define SLOT_ROW(n, e, m, c) {#n, e, m, c, offsetof(_calls, n)}
const SlotRow kWrittenLayouts[] = {
    SLOT_ROW(vRandom, 0, 0, 0),          SLOT_ROW(vGetObj, 2, 2, 3),
    SLOT_ROW(vabsf, 8, 8, 9),            SLOT_ROW(vSpawnObject, 9, 9, 10),
    SLOT_ROW(vKey, 13, 13, 14),          SLOT_ROW(vGetMem, 14, 14, 15),
    SLOT_ROW(vFreeMem, 15, 15, 16),      SLOT_ROW(vLoad3D, 17, 17, 18),
    SLOT_ROW(vCos, 19, 20, 21),          SLOT_ROW(vDOUT, 23, 24, 25),
    SLOT_ROW(vLoadSFX, 28, 29, 30),      SLOT_ROW(vJoyUp, 32, 33, 34),
    SLOT_ROW(vJoyDown, 33, 34, 35),      SLOT_ROW(vJoyLeft, 34, 35, 36),
    SLOT_ROW(vJoyRight, 35, 36, 37),     SLOT_ROW(vJoyFire, 36, 37, 38),
    SLOT_ROW(vGetInfo, 37, 38, 39),      SLOT_ROW(vVX_MatriceClear, 38, 39, 40),
    SLOT_ROW(vKillObject, -1, 70, 71),   SLOT_ROW(vBFileOpen, 71, 71, 72),
    SLOT_ROW(vBFileRead, 72, 72, 73),    SLOT_ROW(vBFileWrite, 73, 73, 74),
    SLOT_ROW(vBFileClose, 74, 74, 75),   SLOT_ROW(vAngleDif, 75, 75, 76),
    SLOT_ROW(vLoadDLL, 76, 76, 77),      SLOT_ROW(vGetProcAddr, 77, 77, 78),
    SLOT_ROW(vAS_Load, 78, 78, 79),      SLOT_ROW(vAS_GetAnim, 79, 79, 80),
    SLOT_ROW(vAS_SetAnim, 80, 80, 81),   SLOT_ROW(vAS_Animate, 81, 81, 82),
};
#undef SLOT_ROW

TEST(EarlierSlots, TheBuildsSlotsAreTheWrittenLayouts) {
  struct Slots {
    int early, mid;
  };
  std::map<std::string, Slots> built;
#define BUILT_ROW(name, early, mid) built[#name] = {early, mid};
  EARLIER_SERVICE_SLOTS(BUILT_ROW)
#undef BUILT_ROW
  EXPECT_EQ(built.size(), std::size(kWrittenLayouts));
  for (const SlotRow& row : kWrittenLayouts) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.currentOffset, static_cast<size_t>(row.current) * sizeof(void*));
    const auto it = built.find(row.name);
    ASSERT_NE(it, built.end());
    EXPECT_EQ(it->second.early, row.early);
    EXPECT_EQ(it->second.mid, row.mid);
  }
}

}  // namespace
}  // namespace harness
