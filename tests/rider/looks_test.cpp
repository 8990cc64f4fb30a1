// How a rider looks and what it leaves in the water, on the rider bench: poses by
// controls, the draw pass and its immunity flash, froth, spray, droplets and landing
// splashes per detail level, and the hit on a collision zone.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/rider/bench.h"

namespace {

// A rider mid-face that stays on the wave (the wave's last seconds) at kook difficulty.
RIDERCORE* onTheFace(Bench& bench, int directionSubcode) {
  bench.difficulty = 0;
  bench.waveSeconds = 1;
  RIDERCORE* r = bench.spawn(directionSubcode);
  // On the known wave FaceZ 4 lies at height -10 + 1.5 x 4 = -4 and depth 2 x 4 = 8, well down
  // from the lip at 0. It is written after the spawn, whose reset on the wave sets the rider's
  // starting place.
  r->FaceZ = 4.0f;
  return r;
}

// A rider high in the air, level, far from landing.
RIDERCORE* flying(Bench& bench, int directionSubcode) {
  // The bench keeps its defaults here, difficulty 1 and 60 wave seconds, where onTheFace lowers
  // both. A test that needs other values has to set them itself.
  RIDERCORE* r = bench.spawn(directionSubcode);
  r->FaceZ = 4.0f;
  r->InAir = 1;
  r->AirPhase = 1;
  // The y axis points down, so a large negative DrawY is far above the wave. The few frames a test
  // runs cannot bring the rider down to a landing, which would end the air poses and the air
  // drawing.
  r->DrawY = -1.0e6f;
  return r;
}

// The order is left, right, up, down, button zero, button one. The other fields of Controls keep
// their defaults, so a test states just what is held.
Controls keys(int left, int right, int up, int down, int fire0, int fire1) {
  Controls c;
  c.left = left, c.right = right, c.up = up, c.down = down, c.fire0 = fire0, c.fire1 = fire1;
  return c;
}

// --- poses --------------------------------------------------------------------------------

struct PoseCase {
  const char* name;
  bool inAir;
  int direction;  // subcode: 1 is 0x25, 2 is 0x27
  Controls held;
  bool dropKnee;
  int frame;      // AnimFrame after one frame
  int tween;      // TweenDiv after it
};
// googletest finds PrintTo by argument lookup and prints the case name in failure messages;
// without it the parameter would be shown as raw bytes.
void PrintTo(const PoseCase& c, std::ostream* os) { *os << c.name; }
class Pose : public ::testing::TestWithParam<PoseCase> {};
TEST_P(Pose, FollowsTheControls) {
  const PoseCase& c = GetParam();
  Bench bench("ridercore");
  RIDERCORE* r = c.inAir ? flying(bench, c.direction) : onTheFace(bench, c.direction);
  // The stance is put in place directly, flag and pose table together, so the change animation
  // does not run and the first frame already shows a drop-knee pose. Setting DropKnee alone would
  // leave the normal frame numbers in Poses.
  if (c.dropKnee) {
    r->DropKnee = 1;
    // The table is indexed by pose slot. By the cases below, slot 0 is the own key on the face
    // (370), 2 is down (350), 3 is nothing held (330), 6 is nothing held in the air (380) and 7 is
    // up in the air (400).
    const int kDropKnee[8] = {370, 360, 350, 330, 420, 410, 380, 400};
    for (int i = 0; i < 8; ++i) r->Poses[i] = kDropKnee[i];
  }
  // The controls are captured by value, so the script owns its copy and gives the same answer on
  // each frame.
  Controls held = c.held;
  bench.controls = [held](int) { return held; };
  bench.frame();
  EXPECT_EQ(r->AnimFrame, c.frame);
  EXPECT_EQ(r->TweenDiv, c.tween);
}
// The own key is left on a 0x25 wave and right on a 0x27 wave, so the two directions swap slots:
// left while carving gives 220 on the first and 240 on the second. Blending is over 15 on the face
// and 5 in the air, except for up on the face, which sets 0. In drop-knee stance up on the face
// and down in the air have no pose of their own and fall back to nothing held.
const PoseCase kPoses[] = {
    {"FaceOwnKeyLeansIn", false, 1, keys(1, 0, 0, 0, 0, 0), false, 60, 15},
    {"FaceOwnKeyCarving", false, 1, keys(1, 0, 0, 0, 1, 0), false, 220, 15},
    {"FaceOtherKey", false, 1, keys(0, 1, 0, 0, 0, 0), false, 80, 15},
    {"FaceOtherKeyCarving", false, 1, keys(0, 1, 0, 0, 1, 0), false, 240, 15},
    {"RightWaveLeftCarvingIsP5", false, 2, keys(1, 0, 0, 0, 1, 0), false, 240, 15},
    {"RightWaveRightCarvingIsP4", false, 2, keys(0, 1, 0, 0, 1, 0), false, 220, 15},
    {"RightWaveLeftIsP1", false, 2, keys(1, 0, 0, 0, 0, 0), false, 80, 15},
    {"RightWaveRightIsP0", false, 2, keys(0, 1, 0, 0, 0, 0), false, 60, 15},
    {"FaceDown", false, 1, keys(0, 0, 0, 1, 0, 0), false, 40, 15},
    {"FaceNothingHeld", false, 1, keys(0, 0, 0, 0, 0, 0), false, 1, 15},
    {"FaceUpSwimsUnblended", false, 1, keys(0, 0, 1, 0, 0, 0), false, 7, 0},
    {"DropKneeUpIsNothingHeld", false, 1, keys(0, 0, 1, 0, 0, 0), true, 330, 15},
    {"DropKneeOwnKey", false, 1, keys(1, 0, 0, 0, 0, 0), true, 370, 15},
    {"DropKneeDown", false, 1, keys(0, 0, 0, 1, 0, 0), true, 350, 15},
    {"AirOwnKey", true, 1, keys(1, 0, 0, 0, 0, 0), false, 220, 5},
    {"AirOtherKey", true, 1, keys(0, 1, 0, 0, 0, 0), false, 240, 5},
    {"RightWaveAirLeft", true, 2, keys(1, 0, 0, 0, 0, 0), false, 240, 5},
    {"RightWaveAirRight", true, 2, keys(0, 1, 0, 0, 0, 0), false, 220, 5},
    {"AirKeyWithButtonOneIsNoTurnPose", true, 1, keys(1, 0, 0, 0, 0, 1), false, 200, 5},
    {"AirUp", true, 1, keys(0, 0, 1, 0, 0, 0), false, 260, 5},
    {"AirDown", true, 1, keys(0, 0, 0, 1, 0, 0), false, 260, 5},
    {"AirNothingHeld", true, 1, keys(0, 0, 0, 0, 0, 0), false, 200, 5},
    {"DropKneeAirDownIsNothingHeld", true, 1, keys(0, 0, 0, 1, 0, 0), true, 380, 5},
    {"DropKneeAirUp", true, 1, keys(0, 0, 1, 0, 0, 0), true, 400, 5},
};
// The generator turns the case name into the test name. googletest requires these names to be
// unique and made of letters, digits or underscores, so a new row needs a name of that form.
INSTANTIATE_TEST_SUITE_P(Controls, Pose, ::testing::ValuesIn(kPoses),
                         [](const auto& info) { return std::string(info.param.name); });

// The change into drop-knee stance plays frames 301..329 one per frame, on the face and in
// the air, whatever is held; then the poses take over again.
TEST(StanceChange, PlaysOneFramePerPassThenShowsThePose) {
  for (bool inAir : {false, true}) {
    SCOPED_TRACE(inAir ? "in the air" : "on the face");
    Bench bench("ridercore");
    RIDERCORE* r = inAir ? flying(bench, 1) : onTheFace(bench, 1);
    // Only the frame number starts the change; DropKnee and Poses stay as spawned. That is why the
    // last check expects the normal poses, 60 or 220, and not the drop-knee ones.
    r->AnimFrame = 301;
    bench.controls = [](int) { return keys(1, 0, 0, 0, 0, 0); };
    bench.frame();
    EXPECT_EQ(r->AnimFrame, 302);
    EXPECT_EQ(r->TweenDiv, 5);
    // Jumping to 329 skips the middle of the sequence and tests its end: one pass still steps to
    // 330, and the pass after that is the first to look at the held key.
    r->AnimFrame = 329;
    bench.frame();
    EXPECT_EQ(r->AnimFrame, 330) << "the last frame of the change";
    bench.frame();
    EXPECT_EQ(r->AnimFrame, inAir ? 220 : 60) << "the pose of the own key";
  }
}

// --- drawing ------------------------------------------------------------------------------

// The rider's character mesh as the bench sees it: the mesh drawn that is not the board.
int characterMesh(const Bench& bench, const RIDERCORE* r) {
  // Needs a draw pass since the list was last cleared. The result is 0 when nothing but the board
  // was queued, so callers have to check for 0 before using it as a mesh.
  for (const PlacedMesh& p : bench.placed)
    if (p.mesh != r->BoardMesh) return p.mesh;
  return 0;
}

struct FlashCase {
  const char* name;
  bool inAir;
  int direction;
  bool immune;
  // Ten passes are two whole cycles of five, so an immune rider gives 2 x 2 = 4 flashes wherever
  // in the cycle the first pass falls.
  int flashes;       // of ten passes: character bright, board not drawn
  float boardLight;  // light the board is drawn in when drawn
};
void PrintTo(const FlashCase& c, std::ostream* os) { *os << c.name; }
class ImmuneFlash : public ::testing::TestWithParam<FlashCase> {};
TEST_P(ImmuneFlash, TwoOfFivePassesShowTheCharacterBrightAndNoBoard) {
  const FlashCase& c = GetParam();
  Bench bench("zabo");
  RIDERCORE* r = c.inAir ? flying(bench, c.direction) : onTheFace(bench, c.direction);
  // 1000 frames outlast the ten passes, so immunity cannot run out halfway and lower the count.
  r->ImmuneFrames = c.immune ? 1000 : 0;
  int flashes = 0;
  for (int pass = 0; pass < 10; ++pass) {
    // Clearing before each frame makes front() this pass's character and the list size tell
    // whether the board was drawn: 2 with it, 1 without.
    bench.placed.clear();
    bench.frame();
    ASSERT_FALSE(bench.placed.empty());
    const PlacedMesh& character = bench.placed.front();
    EXPECT_NE(character.mesh, r->BoardMesh) << "the character comes first";
    EXPECT_EQ(character.mirrored, c.direction == 2) << "mirrored on a 0x27 wave";
    EXPECT_FLOAT_EQ(character.scale, 0.1f);
    // The frame runs logic before drawing, so the rider's fields still hold the values the mesh
    // was placed with and can be compared after the call.
    EXPECT_FLOAT_EQ(character.x, r->SurfacePos[0]);
    EXPECT_FLOAT_EQ(character.y, r->DrawY - 1.0f);
    EXPECT_FLOAT_EQ(character.z, r->DrawZ);
    bool boardDrawn = bench.placed.size() == 2;
    if (boardDrawn) {
      EXPECT_FLOAT_EQ(bench.placed[1].light, c.boardLight);
    }
    bool bright = character.light == 5.0f;
    // Brightness and a missing board have to come in the same pass; counting flashes alone would
    // miss the two drifting apart.
    EXPECT_EQ(bright, !boardDrawn) << "pass " << pass;
    flashes += bright;
  }
  EXPECT_EQ(flashes, c.flashes);
}
const FlashCase kFlashes[] = {
    {"ImmuneOnTheFace", false, 1, true, 4, 1.0f},
    {"ImmuneInTheAir", true, 2, true, 4, 2.0f},
    {"NotImmuneNeverFlashes", false, 2, false, 0, 1.0f},
};
INSTANTIATE_TEST_SUITE_P(Draw, ImmuneFlash, ::testing::ValuesIn(kFlashes),
                         [](const auto& info) { return std::string(info.param.name); });

// On the face the board takes the slope first; in the air its heading first.
TEST(DrawRotations, FollowTheSlopeOnTheFaceAndTheHeadingInTheAir) {
  for (bool inAir : {false, true}) {
    SCOPED_TRACE(inAir ? "in the air" : "on the face");
    Bench bench("zabo");
    RIDERCORE* r = inAir ? flying(bench, 1) : onTheFace(bench, 1);
    bench.frame();
    // The frame has already drawn once, so its operations are dropped and Draw is called alone.
    // Index 0 is then the first matrix operation of a single pass.
    bench.matrixOps.clear();
    r->Draw();
    ASSERT_GE(bench.matrixOps.size(), 4u);
    EXPECT_EQ(bench.matrixOps[0], "clear");
    // The first five characters hold the operation and its axis; the angle after them is not
    // compared, since only the order of rotations matters here.
    EXPECT_EQ(bench.matrixOps[1].substr(0, 5), inAir ? "rot y" : "rot x");
    EXPECT_EQ(bench.matrixOps[2].substr(0, 5), inAir ? "rot x" : "rot y");
    EXPECT_EQ(bench.matrixOps[3].substr(0, 5), "rot z");
    EXPECT_EQ(bench.matrixOps.back(), "clear") << "the matrix is left clear";
  }
}

// A wiped-out rider draws both meshes tumbling, each at its own offset, without the flash.
TEST(DrawWipedOut, PlacesRiderAndBoardAtTheirTumbleOffsets) {
  Bench bench("zabo");
  // Subcode 2 gives a 0x27 wave, where a riding character is mirrored. The check for an unmirrored
  // mesh below would prove nothing on a 0x25 wave.
  RIDERCORE* r = onTheFace(bench, 2);
  bench.frame();
  bench.send(r, RMSG_CRASH);
  r->ImmuneFrames = 1000;
  r->RiderTumble[0] = 1, r->RiderTumble[1] = 2, r->RiderTumble[2] = 3;
  r->BoardTumble[0] = -1, r->BoardTumble[1] = -2, r->BoardTumble[2] = -3;
  // Five passes cover one whole flash cycle, so a flash that leaked into this state would drop the
  // board or brighten the rider in one of them. Draw is called without a logic pass, so the tumble
  // offsets stay as written above.
  for (int pass = 0; pass < 5; ++pass) {
    bench.placed.clear();
    r->Draw();
    ASSERT_EQ(bench.placed.size(), 2u) << "pass " << pass;
    const PlacedMesh& rider = bench.placed[0];
    const PlacedMesh& board = bench.placed[1];
    EXPECT_EQ(board.mesh, r->BoardMesh);
    EXPECT_FLOAT_EQ(rider.x, r->SurfacePos[0] + 1);
    EXPECT_FLOAT_EQ(rider.y, r->DrawY - 1.0f + 2);
    EXPECT_FLOAT_EQ(rider.z, r->DrawZ + 3);
    EXPECT_FLOAT_EQ(board.x, r->SurfacePos[0] - 1);
    EXPECT_FLOAT_EQ(board.y, r->DrawY - 1.0f - 2);
    EXPECT_FLOAT_EQ(board.z, r->DrawZ - 3);
    EXPECT_FALSE(rider.mirrored);
    EXPECT_FLOAT_EQ(rider.light, 1.0f);
  }
}

// The draw pass blends the character by TweenDiv (none at 0) and the board by 15, and
// ends with the middle back wake node's position; a node the engine lacks keeps the last.
TEST(DrawPass, BlendsByTweenDivAndReadsTheWakeNode) {
  Bench bench("zabo");
  RIDERCORE* r = onTheFace(bench, 1);
  bench.frame();
  int character = characterMesh(bench, r);
  ASSERT_NE(character, 0);
  struct Blend { int tween; bool custom; float fraction; };
  // The fraction is one over TweenDiv: 1/5 = 0.2 and 1/15. A divisor of 0 must go through plain
  // VX_Animate, as there is no fraction to form.
  for (Blend b : {Blend{0, false, 0.0f}, Blend{5, true, 0.2f}, Blend{15, true, 1.0f / 15}}) {
    SCOPED_TRACE(b.tween);
    r->TweenDiv = uint8_t(b.tween);
    r->AnimFrame = 42;
    bench.animated.clear();
    r->Draw();
    ASSERT_EQ(bench.animated.size(), 2u);
    EXPECT_EQ(bench.animated[0].mesh, character);
    EXPECT_EQ(bench.animated[0].frame, 42);
    EXPECT_EQ(bench.animated[0].custom, b.custom);
    if (b.custom) {
      EXPECT_FLOAT_EQ(bench.animated[0].fraction, b.fraction);
    }
    EXPECT_EQ(bench.animated[1].mesh, r->BoardMesh);
    EXPECT_FLOAT_EQ(bench.animated[1].fraction, 1.0f / 15);
  }
  bench.nodePos[0] = 7, bench.nodePos[1] = 8, bench.nodePos[2] = 9;
  r->Draw();
  EXPECT_EQ(r->NodePos[0], 7);
  EXPECT_EQ(r->NodePos[2], 9);
  bench.nodesKnown = false;
  // The bench's position changes along with the refusal, so a Draw that copied it regardless of
  // the answer would show 70 instead of 7.
  bench.nodePos[0] = 70;
  r->Draw();
  EXPECT_EQ(r->NodePos[0], 7) << "kept";
}

TEST(DrawPass, DrawsNothingWhileTheHostIsFrozen) {
  Bench bench("zabo");
  RIDERCORE* r = onTheFace(bench, 1);
  bench.frame();
  bench.placed.clear();
  bench.animated.clear();
  // FlashCycle is kept to show that a frozen pass does not advance the flash either, so the flash
  // resumes where it stopped.
  int cycle = r->FlashCycle;
  bench.record.GameState = GS_FROZEN;
  r->Draw();
  EXPECT_TRUE(bench.placed.empty());
  EXPECT_TRUE(bench.animated.empty());
  EXPECT_EQ(r->FlashCycle, cycle);
}

// --- spray and froth off the board --------------------------------------------------------

// One call of DoSprayOffBoard, vRandom answering its largest value (the most patches).
struct SprayCase {
  const char* name;
  int detail;
  float frothTimer;
  bool fire0;
  float spin, cut;
  float energyShare;  // Energy / MaxEnergy
  int froth, spray;
  // Most rows leave out these last two members and get known nodes and a surfing rider; only the
  // final two rows override them.
  bool nodes = true;
  uint8_t state = RS_SURFING;
};
void PrintTo(const SprayCase& c, std::ostream* os) { *os << c.name; }
class SprayOffBoard : public ::testing::TestWithParam<SprayCase> {};
TEST_P(SprayOffBoard, SpawnsWithinTheDetailLevel) {
  const SprayCase& c = GetParam();
  Bench bench("zabo");
  RIDERCORE* r = onTheFace(bench, 1);
  bench.frame();
  bench.spawns.clear();
  // The bench keeps the answer below n, so 1000 becomes the top of whatever range is asked for and
  // the patch counts are fixed.
  bench.randomAnswer = 1000;
  bench.nodesKnown = c.nodes;
  // These fields are written after the frame and just before the direct call, because a logic pass
  // takes the controls from the host and would replace what the case sets.
  r->Detail = uint8_t(c.detail);
  r->FrothTimer = c.frothTimer;
  r->CtlFire0 = c.fire0;
  r->SpinLeft = c.spin;
  r->CutRight = c.cut;
  r->Energy = r->Tuning.MaxEnergy * c.energyShare;
  r->State = c.state;
  // SurfaceY is given a value of its own so that froth, placed at SurfaceY, can be told from
  // spray, placed at DrawY.
  r->SurfaceY = 0.5f;
  r->DoSprayOffBoard(0);
  EXPECT_EQ(bench.spawnCount(TYPE_FROTH), c.froth);
  EXPECT_EQ(bench.spawnCount(TYPE_SPRAY), c.spray);
  for (const SpawnRecord& s : bench.spawns) {
    EXPECT_EQ(s.ptr, r) << "each effect names its rider";
    if (s.type == TYPE_FROTH) {
      EXPECT_FLOAT_EQ(s.y, 0.5f) << "froth floats at SurfaceY";
    }
    if (s.type == TYPE_SPRAY) {
      EXPECT_FLOAT_EQ(s.value, 0.0f);
    }
    if (s.type == TYPE_SPRAY) {
      EXPECT_FLOAT_EQ(s.y, r->DrawY);
    }
  }
}
// Six froth are three from a burst and three from the trail. At detail 2 a burst needs either a
// spin with button zero or a cut back, which works without the button. The timers sit on both
// sides of the trail's limit: at detail 2, 0.5 trails and 0.3 does not; at detail 1, 0.9 trails
// and 0.7 does not. Spray also stops at a fifth of MaxEnergy, while the trail goes on.
const SprayCase kSprays[] = {
    {"SpinningDetailTwoBurstsTrailsAndSprays", 2, 0.5f, true, 11, 0, 1.0f, 6, 6},
    {"CuttingBackBurstsWithoutButtonZero", 2, 0.5f, false, 0, 2, 1.0f, 6, 6},
    {"SpinWithoutButtonZeroIsNoBurst", 2, 0.5f, false, 11, 0, 1.0f, 3, 6},
    {"DetailOneNeverBursts", 1, 0.9f, true, 11, 2, 1.0f, 3, 6},
    {"DetailOneCreditsAFifth", 1, 0.7f, true, 11, 2, 1.0f, 0, 0},
    {"DetailZeroStillTrails", 0, 0.9f, false, 0, 0, 1.0f, 3, 6},
    {"NoCreditNoTrail", 2, 0.3f, false, 0, 0, 1.0f, 0, 0},
    {"SlowRiderThrowsNoSpray", 2, 0.5f, false, 0, 0, 0.2f, 3, 0},
    {"UnknownNodesGiveNoBurst", 2, 0.5f, true, 11, 0, 1.0f, 3, 6, false},
    {"WipedOutSpawnsNothing", 2, 0.5f, true, 11, 2, 1.0f, 0, 0, true, RS_WIPEDOUT},
};
INSTANTIATE_TEST_SUITE_P(Detail, SprayOffBoard, ::testing::ValuesIn(kSprays),
                         [](const auto& info) { return std::string(info.param.name); });

// Burst froth comes with its size (1.0 to 2.0) in InfoValue, trail froth with 1.0.
TEST(SprayOffBoard, FrothCarriesItsSize) {
  Bench bench("zabo");
  RIDERCORE* r = onTheFace(bench, 1);
  bench.frame();
  bench.spawns.clear();
  bench.randomAnswer = 1000;
  // This burst comes from CutLeft, where the table above uses CutRight, so both sides of the cut
  // are covered.
  r->Detail = 2, r->FrothTimer = 0.5f, r->CutLeft = 2;
  r->DoSprayOffBoard(0);
  std::vector<float> sizes;
  for (const SpawnRecord& s : bench.spawns)
    if (s.type == TYPE_FROTH) sizes.push_back(s.value);
  // The order matters: the burst is spawned before the trail. With the answer kept below n, the
  // burst size stops at 1.975, just short of 2.0.
  const float expected[6] = {1.975f, 1.975f, 1.975f, 1.0f, 1.0f, 1.0f};
  ASSERT_EQ(sizes.size(), 6u);
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(sizes[size_t(i)], expected[i], 1e-5) << i;
}

// --- droplets and landing splashes --------------------------------------------------------

// The first air frame always drops water at a node; the odds then grow on frames that are
// multiples of 4, so with vRandom answering 1 no further drop falls.
TEST(Droplets, FirstAirFrameDropsWaterAtANode) {
  for (bool nodes : {true, false}) {
    SCOPED_TRACE(nodes ? "nodes known" : "no node positions");
    Bench bench("zabo");
    bench.nodesKnown = nodes;
    RIDERCORE* r = bench.spawn(1);
    r->Energy = 0.28f;
    // A FaceZ below 0 is past the lip, so the next logic pass launches the rider.
    r->FaceZ = -0.5f;
    bench.randomAnswer = 1;
    ASSERT_EQ(bench.record.FrameCount % 4, 0);
    bench.frame();  // the launch
    ASSERT_EQ(r->InAir, 1);
    // The launch falls on a multiple of 4, so the fourth and eighth of these frames are multiples
    // too. That matches the DropletOdds of 2 expected below, with or without node positions.
    bench.frame(8);
    int drops = 0;
    // Only spray at the node's x and z counts as a droplet; spray thrown elsewhere is left out.
    for (const SpawnRecord& s : bench.spawns)
      drops += s.type == TYPE_SPRAY && s.x == bench.nodePos[0] && s.z == bench.nodePos[2];
    EXPECT_EQ(drops, nodes ? 1 : 0);
    EXPECT_EQ(r->DropletOdds, 2);
  }
}

struct SplashCase {
  const char* name;
  int detail;
  int splashFrames;  // SplashFrames at the start
  int frames;
  int splashes, sounds;
  int left;  // SplashFrames at the end
};
void PrintTo(const SplashCase& c, std::ostream* os) { *os << c.name; }
class LandingSplash : public ::testing::TestWithParam<SplashCase> {};
TEST_P(LandingSplash, RowFollowsTheDetailLevel) {
  const SplashCase& c = GetParam();
  Bench bench("zabo");
  bench.detail = c.detail;
  RIDERCORE* r = onTheFace(bench, 1);
  // The gates depend on the frame count, so the expected numbers hold only from 0. A row of 5 at
  // detail 2 then covers frames 0 to 4 and splashes on 0 and 3; started at frame 1 it would splash
  // on 3 alone.
  ASSERT_EQ(bench.record.FrameCount, 0);
  r->SplashFrames = uint8_t(c.splashFrames);
  bench.frame(c.frames);
  EXPECT_EQ(bench.spawnCount(TYPE_SPLASH), c.splashes);
  int sounds = 0;
  // Any of the three SplashB sounds will do, and each played id adds at most one even if two slots
  // hold the same id.
  for (int id : bench.soundsPlayed)
    sounds += id == r->SplashB[0] || id == r->SplashB[1] || id == r->SplashB[2];
  EXPECT_EQ(sounds, c.sounds);
  EXPECT_EQ(r->SplashFrames, c.left);
  for (const SpawnRecord& s : bench.spawns)
    if (s.type == TYPE_SPLASH) {
      EXPECT_FLOAT_EQ(s.value, 0.0f);
    }
}
// "__TRIGGERSPLASHTIME =" is 5 by default: a full row sounds with its first splash. The
// row counts down on every frame that passes the detail level's gate; at detail 2 only
// every third of them splashes.
const SplashCase kSplashes[] = {
    {"DetailTwoCountsDownEveryFrame", 2, 5, 3, 1, 1, 2},
    {"DetailTwoWholeRow", 2, 5, 40, 2, 1, 0},
    {"DetailOneEverySixthFrame", 1, 5, 12, 2, 1, 3},
    {"DetailOneWholeRow", 1, 5, 40, 5, 1, 0},
    {"DetailZeroNone", 0, 5, 40, 0, 0, 5},
    {"ShortRowIsSilent", 2, 3, 40, 1, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Detail, LandingSplash, ::testing::ValuesIn(kSplashes),
                         [](const auto& info) { return std::string(info.param.name); });

// --- collision zones ----------------------------------------------------------------------

struct ZoneCase {
  const char* name;
  int difficulty;
  bool inZone;
  bool immune;
  bool pool;
  // Tells a rider that was tested and missed from one that was not tested at all, which the
  // outcome alone cannot show.
  bool asked;
  bool hit;
  int damage;
  int crashes;
};
void PrintTo(const ZoneCase& c, std::ostream* os) { *os << c.name; }
class CollisionZone : public ::testing::TestWithParam<ZoneCase> {};
TEST_P(CollisionZone, HitWipesOutWithDamageByDifficulty) {
  const ZoneCase& c = GetParam();
  Bench bench("ridercore");
  bench.poolPresent = c.pool;
  RIDERCORE* r = onTheFace(bench, 1);
  // Set after onTheFace, which puts the difficulty at 0 for its own spawn; the other way round
  // each case would run at kook difficulty.
  bench.difficulty = c.difficulty;
  bench.zoneHit = [&](float, float, float) { return c.inZone ? 1 : 0; };
  r->ImmuneFrames = c.immune ? 100 : 0;
  r->WaveX = 12.5f;
  r->Energy = 0.25f;
  // The known wave puts FaceZ 4 at depth 8, so a DrawZ of 6 can reach the query only if the zone
  // test runs before the logic pass places the rider anew.
  r->DrawY = -4.0f, r->DrawZ = 6.0f;
  bench.frame();
  EXPECT_EQ(!bench.zoneQueries.empty(), c.asked);
  if (!bench.zoneQueries.empty()) {
    EXPECT_EQ(bench.zoneQueries[0], (std::vector<float>{12.5f, -4.0f, 6.0f}))
        << "the point asked is (WaveX, DrawY, DrawZ) at the start of the frame";
  }
  EXPECT_EQ(bench.eventCount(EV_HIT), c.hit ? 1 : 0);
  EXPECT_EQ(r->State == RS_WIPEDOUT, c.hit);
  EXPECT_EQ(r->BoardDamage, c.damage) << "floor(Energy x 300 x durability 5 x 0.1)";
  EXPECT_EQ(r->CrashCount, c.crashes);
}
// The damage is 0.25 x 300 x 5 x 0.1 = 37.5, cut to 37. It is the same at difficulties 1 and 2,
// while at 0 the hit still wipes the rider out but adds neither damage nor a crash.
const ZoneCase kZones[] = {
    {"HitAtKookDealsNoDamageAndCountsNoCrash", 0, true, false, true, true, true, 0, 0},
    {"HitAtDifficultyOneDamagesTheBoard", 1, true, false, true, true, true, 37, 1},
    {"HitAtDifficultyTwo", 2, true, false, true, true, true, 37, 1},
    {"OutsideTheZonesNothing", 1, false, false, true, true, false, 0, 0},
    {"ImmuneRiderIsNotTested", 1, true, true, true, false, false, 0, 0},
    {"NoPoolNoTest", 1, true, false, false, false, false, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Zones, CollisionZone, ::testing::ValuesIn(kZones),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
