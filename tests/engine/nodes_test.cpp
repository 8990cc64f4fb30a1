// Node positions after an add (pose, custom matrix, scale, mirror), boxes and animation.
#include <cmath>
#include <functional>

#include "engine/formats/vat.h"
#include "tests/engine/engine_fixture.h"

namespace {

// Checks where a model's node ends up in the world, which depends on the object's latest add, the
// pose at that moment and the engine state around it. Each test gets a fresh board model with a
// skeleton animation attached, sets up pose, matrix or state, adds the object and reads node 1
// back. Pose and state are engine-wide or per object, so they must be set before the add. Later
// tests cover the model box, a model's own looping animation and a mismatched vertex animation.
class Nodes : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    board = loadBox("rider.3dx", "ridermat");  // N_TIP rests at (0.5, -2, 1)
    putFile("rider.ase", vx::formats::writeModel(tipSkeleton()));
    api().VX_LoadAnimation(board, s("rider.ase"), nullptr, 0, 0);
  }
  int board = 0;
};

// One row of the position table: add sets up what it needs and queues the object itself, and x, y,
// z is where the tip must then be in world space.
struct NodeCase {
  const char* name;
  std::function<void(VxApi&, int)> add;
  float x, y, z;
};

TEST_F(Nodes, NodePositionFollowsTheLatestAddOfThatObject) {
  // A quarter turn about y takes (x, y, z) to (z, y, -x), so the resting tip (0.5, -2, 1) goes to
  // (1, -2, -0.5).
  const float half = float(M_PI / 2);
  const NodeCase cases[] = {
      {"at rest, moved", [](VxApi& a, int id) { a.VX_AddObject(id, 10, 0, 0, 0, 0, 0, 1); }, 10.5f, -2, 1},
      {"scaled", [](VxApi& a, int id) { a.VX_AddObject(id, 0, 0, 0, 0, 0, 0, 0.5f); }, 0.25f, -1, 0.5f},
      {"yawed", [&](VxApi& a, int id) { a.VX_AddObject(id, 0, 0, 0, 0, half, 0, 1); }, 1, -2, -0.5f},
      {"mirrored under state 25",
       [](VxApi& a, int id) {
         a.VX_Enable(25);
         a.VX_AddObject(id, 0, 0, 0, 0, 0, 0, 1);
         // Switched off right after the add, or the state would mirror the cases that follow. The
         // position is read later and still shows x negated, so the add captures the state.
         a.VX_Disable(25);
       },
       -0.5f, -2, 1},
      {"custom matrix under state 3",
       [&](VxApi& a, int id) {
         a.VX_MatriceClear();
         a.VX_MatriceRotate(half, 0, 1, 0);
         a.VX_Enable(3);
         a.VX_AddObject(id, 0, 0, 0, 0, 0, 0, 1);
         a.VX_Disable(3);
       },
       1, -2, -0.5f},
      {"custom matrix then yaw",
       [&](VxApi& a, int id) {
         a.VX_MatriceClear();
         a.VX_MatriceRotate(half, 0, 1, 0);
         a.VX_Enable(3);
         // The matrix and the yaw are both quarter turns about y. Together they make a half turn,
         // which negates x and z: (0.5, -2, 1) becomes (-0.5, -2, -1).
         a.VX_AddObject(id, 0, 0, 0, 0, half, 0, 1);
         a.VX_Disable(3);
       },
       -0.5f, -2, -1},
      {"two rotations post-multiply: the later one acts first on the model",
       [&](VxApi& a, int id) {
         a.VX_MatriceClear();
         a.VX_MatriceRotate(half, 1, 0, 0);
         // The y turn acts first: (0.5, -2, 1) goes to (1, -2, -0.5), then the x turn gives (1,
         // 0.5, -2). The opposite order would end at (-2, -1, -0.5).
         a.VX_MatriceRotate(half, 0, 1, 0);
         a.VX_Enable(3);
         a.VX_AddObject(id, 0, 0, 0, 0, 0, 0, 1);
         a.VX_Disable(3);
       },
       1, 0.5f, -2},
      {"custom matrix ignored without state 3",
       [&](VxApi& a, int id) {
         a.VX_MatriceRotate(half, 0, 1, 0);
         a.VX_AddObject(id, 0, 0, 0, 0, 0, 0, 1);
       },
       0.5f, -2, 1},
      {"posed at the last frame",
       [](VxApi& a, int id) {
         a.VX_Animate(id, 30);
         a.VX_AddObject(id, 0, 0, 0, 0, 0, 0, 1);
       },
       0.5f, -2, 4},
      {"frames past the end clamp",
       [](VxApi& a, int id) {
         a.VX_Animate(id, 420);
         a.VX_AddObject(id, 0, 0, 0, 0, 0, 0, 1);
       },
       0.5f, -2, 4},
      {"frames before the start clamp",
       [](VxApi& a, int id) {
         a.VX_Animate(id, -7);
         a.VX_AddObject(id, 0, 0, 0, 0, 0, 0, 1);
       },
       0.5f, -2, 1},
      {"halfway frame",
       [](VxApi& a, int id) {
         a.VX_Animate(id, 15);
         a.VX_AddObject(id, 0, 0, 0, 0, 0, 0, 1);
       },
       0.5f, -2, 2.5f},
      {"custom blend moves halfway toward the frame",
       [](VxApi& a, int id) {
         a.VX_Animate(id, 0);
         // Frame 0 has the tip at z 1 and frame 30 at z 4, so a weight of 0.5 gives 2.5.
         a.VX_AnimateCustom(id, 30, 0.5f);
         a.VX_AddObject(id, 0, 0, 0, 0, 0, 0, 1);
       },
       0.5f, -2, 2.5f},
      {"the latest of two adds counts",
       [](VxApi& a, int id) {
         a.VX_AddObject(id, 100, 0, 0, 0, 0, 0, 1);
         a.VX_AddObject(id, 0, 5, 0, 0, 0, 0, 1);
       },
       0.5f, 3, 1},
  };
  // The lookup must ignore case to find the node spelled N_TIP elsewhere.
  int tip = api().VX_GetNodeNum(board, s("N_Tip"));
  ASSERT_EQ(tip, 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Adds, pose and matrix outlast a case, so all three go back to neutral here. Without this,
    // the matrix built in one row would turn the next row that enables state 3.
    api().VX_ClearObjects();
    api().VX_Animate(board, 0);
    api().VX_MatriceClear();
    c.add(api(), board);
    float x = 0, y = 0, z = 0;
    ASSERT_EQ(api().VX_GetNodePos(board, tip, &x, &y, &z), 1);
    EXPECT_NEAR(x, c.x, 1e-4);
    EXPECT_NEAR(y, c.y, 1e-4);
    EXPECT_NEAR(z, c.z, 1e-4);
  }
}

TEST_F(Nodes, NodePositionNeedsAnAddSinceTheLastClearAndAKnownNode) {
  float x = 0, y = 0, z = 0;
  EXPECT_EQ(api().VX_GetNodePos(board, 1, &x, &y, &z), 0);
  api().VX_AddObject(board, 0, 0, 0, 0, 0, 0, 1);
  EXPECT_EQ(api().VX_GetNodeNum(board, s("N_MISSING")), -1);
  // -1 is what the failed name lookup returns, so passing it on unchecked must give 0. Index 2 is
  // just past the last node, as the box has nodes 0 and 1.
  EXPECT_EQ(api().VX_GetNodePos(board, -1, &x, &y, &z), 0);
  EXPECT_EQ(api().VX_GetNodePos(board, 2, &x, &y, &z), 0);
  EXPECT_EQ(api().VX_GetNodePos(board, 1, &x, &y, &z), 1);
}

// The pose is taken at the add: animating afterwards does not move what was added.
TEST_F(Nodes, PoseIsTakenAtTheAdd) {
  api().VX_Animate(board, 0);
  api().VX_AddObject(board, 0, 0, 0, 0, 0, 0, 1);
  api().VX_Animate(board, 30);
  float x, y, z;
  ASSERT_EQ(api().VX_GetNodePos(board, 1, &x, &y, &z), 1);
  EXPECT_NEAR(z, 1, 1e-4);
}

// An object added several times a frame takes the pose of each add: one pose, another, and
// back again.
TEST_F(Nodes, EveryAddTakesThePoseOfItsMoment) {
  float z[3];
  for (int i = 0; i < 3; ++i) {
    api().VX_Animate(board, i == 1 ? 30 : 0);
    api().VX_AddObject(board, 0, 0, 0, 0, 0, 0, 1);
    float x, y;
    ASSERT_EQ(api().VX_GetNodePos(board, 1, &x, &y, &z[i]), 1);
  }
  EXPECT_NEAR(z[0], 1, 1e-4);
  // Frame 30 puts the tip 3 units further along z than frame 0.
  EXPECT_GT(std::fabs(z[1] - z[0]), 0.1f);
  // Compared exactly: the same frame must give the same bits, with no trace of the pose in
  // between.
  EXPECT_EQ(z[2], z[0]);
}

TEST_F(Nodes, ObjectBoxIsInModelSpaceUnscaled) {
  api().VX_AddObject(board, 50, 50, 50, 1, 2, 3, 0.1f);
  float b[6];
  api().VX_GetObjectBox(board, &b[0], &b[1], &b[2], &b[3], &b[4], &b[5]);
  // The position, angles and 0.1 scale of the add leave no mark here. The y range is -2 to 0
  // because up is negative y.
  const float expected[6] = {-1, -2, -1, 1, 0, 1};
  for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(b[i], expected[i]) << i;
}

TEST_F(Nodes, ObjectOutOfViewAnswersZeroButIsStillQueued) {
  EXPECT_EQ(api().VX_AddObject(board, 0, 0, 20, 0, 0, 0, 1), 1);
  EXPECT_EQ(api().VX_AddObject(board, 0, 0, -20, 0, 0, 0, 1), 0);  // behind the camera
  float x, y, z;
  ASSERT_EQ(api().VX_GetNodePos(board, 1, &x, &y, &z), 1);
  // The tip's own z of 1 plus -20. The first add would have given 21, so the rejected one is what
  // the node position follows.
  EXPECT_NEAR(z, -19, 1e-4);
}

// A model whose file carries its own animation loops it by the host's tick (N_TIP out 3
// units along +z at frame 15 and back at 30); an attached animation, even one never played,
// and a file without one keep the pose the caller gives.
TEST_F(Nodes, AModelsOwnAnimationLoopsByTheHostTickUnlessOneIsAttached) {
  vx::formats::Model own = boxModel("ownmat", 0.5f, -2, 1);
  vx::formats::Channel c;
  c.node = 1;
  c.path = vx::formats::Channel::Translation;
  // Seconds, while the host counts 30 ticks to the second: 0.5 is tick 15 and the loop closes at
  // tick 30.
  c.times = {0, 0.5f, 1};
  c.values = {0.5f, -1, 1, 0.5f, -1, 4, 0.5f, -1, 1};
  own.channels.push_back(c);
  putFile("own.3dx", vx::formats::writeModel(own));
  auto loadOwn = [&] {
    int id = api().VX_AllocObject();
    EXPECT_EQ(api().VX_LoadObject(id, s("own.3dx")), 1);
    return id;
  };
  const int looping = loadOwn();
  const int attached = loadOwn();
  api().VX_LoadAnimation(attached, s("rider.ase"), nullptr, 0, 0);
  api().VX_Animate(attached, 0);  // the skeleton's frame 0: N_TIP at z 1
  const int neverPlayed = loadOwn();
  api().VX_LoadAnimation(neverPlayed, s("rider.ase"), nullptr, 0, 0);
  const int plain = loadBox("plain.3dx", "plainmat", -2);
  // The tick is set before the add because the pose is taken there. The object is added 20 ahead,
  // and that offset is taken off again to leave the tip's z in the model.
  auto tipZ = [&](int id, uint32_t tick) {
    api().VXHOST_SetTick(tick);
    api().VX_ClearObjects();
    api().VX_AddObject(id, 0, 0, 20, 0, 0, 0, 1);
    float x = 0, y = 0, z = 0;
    EXPECT_EQ(api().VX_GetNodePos(id, 1, &x, &y, &z), 1);
    return z - 20;
  };
  const struct {
    uint32_t tick;
    float z;
  } loop[] = {{0, 1}, {5, 2}, {15, 4}, {29, 1.2f}, {30, 1}, {45, 4}, {4000000005u, 4}, {20, 3}};
  for (const auto& k : loop) {
    EXPECT_NEAR(tipZ(looping, k.tick), k.z, 1e-4) << "tick " << k.tick;
    EXPECT_NEAR(tipZ(attached, k.tick), 1, 1e-4) << "attached, tick " << k.tick;
    EXPECT_NEAR(tipZ(neverPlayed, k.tick), 1, 1e-4) << "never played, tick " << k.tick;
    EXPECT_NEAR(tipZ(plain, k.tick), 1, 1e-4) << "no animation, tick " << k.tick;
  }
  // Reloading a file without animation into the looping object ends its loop.
  ASSERT_EQ(api().VX_LoadObject(looping, s("plain.3dx")), 1);
  // Tick 15 is where the loop would have z at 4.
  EXPECT_NEAR(tipZ(looping, 15), 1, 1e-4);
  api().VXHOST_SetTick(0);
}

// A vertex animation whose size does not match the mesh is refused, not read past its end.
TEST_F(Nodes, VertexAnimationMustMatchItsMesh) {
  vx::formats::VertexAnimation vat;
  vat.frameCount = 2;
  // Consistent in itself, with 2 frames of 3 vertices of 3 floats making 18, so only a comparison
  // with the box's larger vertex count can refuse it.
  vat.tracks.push_back({"body", 3, std::vector<float>(2 * 3 * 3, 0.0f)});
  putFile("bad.vat", vx::formats::writeVertexAnimation(vat));
  api().VX_LoadAnimation(board, s("rider.ase"), s("bad.vat"), 0, 0);
  api().VX_Animate(board, 1);
  api().VX_AddObject(board, 0, 0, 20, 0, 0, 0, 1);
  api().VX_DrawObjects();
  // The refusal costs only the vertex animation; the object is still drawn.
  EXPECT_EQ(frame().itemCount, 1);
  FILE* f = std::fopen((fileDir() + "/vx.err").c_str(), "r");
  ASSERT_NE(f, nullptr);
  // Zero-filled and read one byte short, so the text stays terminated for strstr.
  char text[4096] = {};
  std::fread(text, 1, sizeof text - 1, f);
  std::fclose(f);
  EXPECT_NE(std::strstr(text, "bad.vat"), nullptr) << text;
}

}  // namespace
