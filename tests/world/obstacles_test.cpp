// The obstacles: waiting, moving, removal, splashes and zones, the breakwater's box, the
// classes' own motion and drawing, and the engine binding after a kill message.
#include <cmath>

#include "tests/world/bench.h"

namespace worldtest {
namespace {

struct Kind {
  const char* name;
  int type;
};
const Kind kObstacles[] = {{"pier", TYPE_PIER},       {"flag", TYPE_FLAG},
                           {"shark", TYPE_SHARK},     {"buoy", TYPE_BUOY},
                           {"swimmer", TYPE_SWIMMER}, {"breakwater", TYPE_BREAKWATER},
                           {"rock", TYPE_ROCK}};

using ObstacleTest = WorldBench;

TEST_F(ObstacleTest, DelayDMeansFirstMoveInPassDPlusOne) {
  for (const Kind& k : kObstacles) {
    for (int delay : {0, 4}) {
      SCOPED_TRACE(std::string(k.name) + " delay " + std::to_string(delay));
      SetUp();
      void* o = spawnObstacle(k.type, 0, 0, 0, delay, SPAWN_TOWARD_MINUSX);
      int firstMove = 0;
      for (int p = 1; p <= 10 && firstMove == 0; ++p) {
        // While it waits it answers its type and draws nothing.
        host::QH.InfoResult = 0;
        obj(o)->SendInfo(MSG_TYPEQUERY, 0, 0, 0);
        EXPECT_EQ(host::QH.InfoResult, k.type);
        pass();
        if (obj(o)->Pos[0] != 0.0f) firstMove = p;
        if (p < delay) {  // the pass that ends the wait draws it where it waited
          EXPECT_TRUE(engine().objects.empty());
        }
      }
      EXPECT_EQ(firstMove, delay + 1);
      EXPECT_FLOAT_EQ(obj(o)->Pos[0], -3.0f);
      TearDown();
    }
  }
}

TEST_F(ObstacleTest, FrozenObstaclesNeitherWaitMoveNorDraw) {
  for (const Kind& k : kObstacles) {
    SCOPED_TRACE(k.name);
    SetUp();
    void* o = spawnObstacle(k.type, 0, 0, 0, 1, SPAWN_TOWARD_MINUSX);
    host::QH.GameState = GS_FROZEN;
    for (int p = 0; p < 5; ++p) pass();
    EXPECT_TRUE(engine().objects.empty());
    host::QH.GameState = GS_RUN;
    pass();  // the one pass of delay
    EXPECT_EQ(obj(o)->Pos[0], 0.0f);
    pass();
    EXPECT_FLOAT_EQ(obj(o)->Pos[0], -3.0f);
    TearDown();
  }
}

TEST_F(ObstacleTest, OnlyTheMinusXSideRemoves) {
  struct Case {
    const char* name;
    int type;
    int zonesInLeavingPass;  // the shark still lays its zone as it leaves
  };
  const Case cases[] = {{"pier", TYPE_PIER, 0},       {"flag", TYPE_FLAG, 0},
                        {"shark", TYPE_SHARK, 1},     {"buoy", TYPE_BUOY, 0},
                        {"swimmer", TYPE_SWIMMER, 0}, {"breakwater", TYPE_BREAKWATER, 0},
                        {"rock", TYPE_ROCK, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    game().direction = DIR_RIGHT;  // the flag follows the wave toward -x
    void* leaving = spawnObstacle(c.type, -997, 0, 0, 0, SPAWN_TOWARD_MINUSX);
    logic();  // at -1000: not yet past
    EXPECT_TRUE(alive(leaving));
    const int zones = services.spawns[TYPE_DEATH];
    logic();
    EXPECT_FALSE(alive(leaving));
    EXPECT_EQ(services.spawns[TYPE_DEATH] - zones, c.zonesInLeavingPass);
    TearDown();

    SetUp();
    game().direction = DIR_LEFT;
    void* going = spawnObstacle(c.type, 900, 0, 0, 0, SPAWN_TOWARD_PLUSX);
    for (int p = 0; p < 400; ++p) logic();
    EXPECT_TRUE(alive(going));
    EXPECT_FLOAT_EQ(obj(going)->Pos[0], 2100.0f);
    obj(going)->SendInfo(MSG_KILL, 0, 0, 0);
    logic();
    EXPECT_FALSE(alive(going));
    TearDown();
  }
}

TEST_F(ObstacleTest, EngineIsBoundAgainAfterAKillMessage) {
  const Kind unbinding[] = {{"pier", TYPE_PIER},       {"flag", TYPE_FLAG},
                            {"shark", TYPE_SHARK},     {"buoy", TYPE_BUOY},
                            {"swimmer", TYPE_SWIMMER}, {"breakwater", TYPE_BREAKWATER},
                            {"rock", TYPE_ROCK},       {"splash", TYPE_SPLASH},
                            {"crest particles", TYPE_SCENE}};
  for (const Kind& k : unbinding) {
    SCOPED_TRACE(k.name);
    SetUp();
    spawnRider(0, 0, 0);
    void* first = spawnObstacle(k.type, 0, 0, 0, 0, SPAWN_TOWARD_MINUSX);
    EXPECT_EQ(services.loads, 1);
    spawnObstacle(k.type, 0, 0, 0, 0, SPAWN_TOWARD_MINUSX);
    EXPECT_EQ(services.loads, 1);
    obj(first)->SendInfo(MSG_KILL, 0, 0, 0);
    logic();  // splashes thrown in this pass bind their own library
    EXPECT_FALSE(alive(first));
    const int loads = services.loads;
    spawnObstacle(k.type, 0, 0, 0, 0, SPAWN_TOWARD_MINUSX);
    EXPECT_EQ(services.loads - loads, 1);
    TearDown();
  }
}

TEST_F(ObstacleTest, FadeInTakesThirtyDrawnFrames) {
  struct Case {
    const char* name;
    int type;
    int models;
  };
  const Case cases[] = {{"pier", TYPE_PIER, 1}, {"buoy", TYPE_BUOY, 2}, {"rock", TYPE_ROCK, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    spawnObstacle(c.type, 0, 0, 0, 0, SPAWN_TOWARD_MINUSX);
    for (int p = 0; p < 29; ++p) draw();
    EXPECT_LT(engine().lastLightAlpha, 1.0f);
    for (int p = 0; p < 20; ++p) draw();
    EXPECT_EQ(engine().lightCalls, 30 * c.models);
    EXPECT_NEAR(engine().lastLightAlpha, 1.0f, 1e-5);
    TearDown();
  }
}

// A shark coming along the wave toward a rider lays the zone that the rider's pool query
// answers once the shark is there, and not before.
TEST_F(ObstacleTest, SharkInTheRidersPathMarksAZoneThatHitsTheRider) {
  game().direction = DIR_LEFT;
  void* rider = spawnRider(0, 0, -5, true);
  void* shark = spawnObstacle(TYPE_SHARK, -60, 0, 0, 0, SPAWN_TOWARD_PLUSX);
  int firstNear = 0;
  for (int p = 1; p <= 40; ++p) {
    pass();
    const float* s = obj(shark)->Pos;
    if (!firstNear && std::fabs(s[0]) < 5 && std::fabs(s[2] + 5) < 5) firstNear = p;
  }
  const RiderData& d = riderData(rider);
  ASSERT_GT(firstNear, 0);
  EXPECT_GT(d.hits, 0);
  // The zone laid in pass n answers the rider's query in pass n + 1.
  EXPECT_EQ(d.firstHitFrame, firstNear + 1);
}

TEST_F(ObstacleTest, PierMarksOnlyPylonsItHasDrawnOverTheWave) {
  struct Case {
    const char* name;
    bool onWave;
    bool nodesPlaced;
    int zones;  // in the logic pass after one draw
  };
  const Case cases[] = {
      {"over the wave", true, true, 16},
      {"off the wave", false, true, 0},
      {"pylons without a position", true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    void* pier = spawnObstacle(TYPE_PIER, 0, -4, 0, 0, SPAWN_TOWARD_MINUSX);
    for (int p = 0; p < 3; ++p) logic();  // not drawn yet: no marks at all
    EXPECT_EQ(services.spawns[TYPE_DEATH], 0);
    EXPECT_EQ(services.spawns[TYPE_SPLASH], 0);
    if (!c.onWave) engine().waveMinX = 1.0e6f;
    engine().nodesPlaced = c.nodesPlaced;
    draw();
    const ObjectCall drawn = engine().lastDrawn[engine().model("pier_01.3dx")];
    logic();
    EXPECT_EQ(services.spawns[TYPE_DEATH], c.zones);
    if (c.zones) {
      EXPECT_EQ(drawn.y, 0.0f);  // the pier stands at sea level
      // Pylon 5 stands 50 along from the drawn pier; its zone lies at the pier's height.
      EXPECT_TRUE(zoneHit(drawn.x + 50, -4, drawn.z));
      EXPECT_FALSE(zoneHit(drawn.x + 50, 6, drawn.z));
    }
    // Drawn off the wave later, it stops marking.
    engine().waveMinX = 1.0e6f;
    draw();
    const int zones = services.spawns[TYPE_DEATH];
    const int splashes = services.spawns[TYPE_SPLASH];
    logic();
    EXPECT_EQ(services.spawns[TYPE_DEATH], zones);
    EXPECT_EQ(services.spawns[TYPE_SPLASH], splashes);
    EXPECT_TRUE(alive(pier));
    TearDown();
  }
}

TEST_F(ObstacleTest, BreakwaterCrashesRidersStrictlyInsideItsNarrowedBox) {
  struct Case {
    const char* name;
    float box[6];
    float x, z;  // the rider
    int crashes;
  };
  // The breakwater spawns at x 3 and moves to 0 before it tests; the box is the model's
  // at x 0 and z 0, narrowed by 20 on both z sides.
  const float model[6] = {-50, -5, -50, 50, 5, 50};
  const float shallow[6] = {-50, -5, -19, 50, 5, 19};
  const auto row = [](const char* name, const float* b, float x, float z, int crashes) {
    Case c{name, {b[0], b[1], b[2], b[3], b[4], b[5]}, x, z, crashes};
    return c;
  };
  const Case cases[] = {
      row("inside", model, 0, 0, 1),
      row("near the +x edge", model, 49.9f, 0, 1),
      row("on the +x edge", model, 50, 0, 0),
      row("on the -x edge", model, -50, 0, 0),
      row("near the narrowed z edge", model, 0, 29.9f, 1),
      row("on the narrowed z edge", model, 0, 30, 0),
      row("in the model box but beyond the narrowed one", model, 0, -40, 0),
      row("box less than 40 deep", shallow, 0, 0, 0),
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    std::copy(std::begin(c.box), std::end(c.box), engine().box);
    void* outside = spawnRider(5000, 0, 0);
    void* rider = spawnRider(c.x, -50, c.z);  // the rider's height plays no part
    game().players[0] = outside;
    game().players[1] = rider;
    spawnObstacle(TYPE_BREAKWATER, 3, 0, 0, 0, SPAWN_TOWARD_MINUSX);
    logic();
    EXPECT_EQ(riderData(rider).crashes, c.crashes);
    EXPECT_EQ(riderData(outside).crashes, 0);
    TearDown();
  }
}

TEST_F(ObstacleTest, BreakwaterCrashesEveryPassAndCopesWithOnePlayer) {
  void* rider = spawnRider(0, 0, 0);
  game().players[0] = rider;
  game().players[1] = nullptr;
  spawnObstacle(TYPE_BREAKWATER, 0, 0, 0, 0, SPAWN_TOWARD_MINUSX);
  for (int p = 0; p < 3; ++p) logic();
  EXPECT_EQ(riderData(rider).crashes, 3);  // the rider decides whether it is immune
}

TEST_F(ObstacleTest, FlagFollowsTheWaveDirection) {
  struct Case {
    int spawnDir, waveDir;
    float dx;
  };
  const Case cases[] = {{SPAWN_TOWARD_MINUSX, DIR_LEFT, 3},
                        {SPAWN_TOWARD_PLUSX, DIR_LEFT, 3},
                        {SPAWN_TOWARD_PLUSX, DIR_RIGHT, -3},
                        {SPAWN_TOWARD_MINUSX, DIR_RIGHT, -3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.spawnDir) + " on " + std::to_string(c.waveDir));
    SetUp();
    game().direction = c.waveDir;
    void* flag = spawnObstacle(TYPE_FLAG, 0, 0, 0, 0, c.spawnDir);
    logic();
    EXPECT_FLOAT_EQ(obj(flag)->Pos[0], c.dx);
    TearDown();
  }
}

// Riders spawn at the origin and ride away from it: the swimmer turns to where player 1
// is now, by the rider's answer to the position query.
TEST_F(ObstacleTest, SwimmerFacesPlayerOneAndCopesWithNone) {
  struct Case {
    const char* name;
    bool player1;
    float yaw;
  };
  const Case cases[] = {{"player 1 and 2", true, std::atan2(40.0f, 30.0f)},
                        {"no player 1", false, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    void* p1 = spawnRider(0, 0, 0);
    void* p2 = spawnRider(0, 0, 0);
    const float at1[3] = {40.0f, 0.0f, 45.0f}, at2[3] = {-30.0f, 0.0f, -40.0f};
    for (int i = 0; i < 3; ++i) riderData(p1).at[i] = at1[i], riderData(p2).at[i] = at2[i];
    riderData(p1).moved = riderData(p2).moved = 1;
    game().players[0] = c.player1 ? p1 : nullptr;
    game().players[1] = p2;
    spawnObstacle(TYPE_SWIMMER, 10, 0, 5, 0, SPAWN_TOWARD_MINUSX);
    draw();
    ASSERT_EQ(engine().objects.size(), 1u);
    EXPECT_NEAR(engine().objects[0].ay, c.yaw, 1e-5);
    TearDown();
  }
}

TEST_F(ObstacleTest, RockHeadingStaysFiniteForEveryRandomDraw) {
  for (int r : {0, 1, 50}) {
    SCOPED_TRACE(r);
    SetUp();
    services.randoms = {1, r};  // variant 1, then r
    spawnObstacle(TYPE_ROCK, 0, 0, 0, 0, SPAWN_TOWARD_MINUSX);
    draw();
    ASSERT_EQ(engine().objects.size(), 1u);
    EXPECT_TRUE(std::isfinite(engine().objects[0].ay));
    EXPECT_NEAR(engine().objects[0].ay, 628.31854f / static_cast<float>(r == 0 ? 1 : r), 1e-3);
    TearDown();
  }
}

TEST_F(ObstacleTest, RockOffTheWaveKeepsItsZoneAtItsLastDrawnHeight) {
  engine().waveHeight = -7.0f;
  void* rock = spawnObstacle(TYPE_ROCK, 0, 0, 0, 0, SPAWN_TOWARD_MINUSX);
  draw();
  logic();
  EXPECT_EQ(services.spawns[TYPE_SPLASH], 1);  // a splash every pass on the wave
  engine().waveMinX = 1.0e6f;
  draw();
  const int splashes = services.spawns[TYPE_SPLASH];
  logic();
  EXPECT_EQ(services.spawns[TYPE_SPLASH], splashes);
  logic();  // the zone, laid by a kind-3 object, answers from the next pass
  EXPECT_TRUE(zoneHit(obj(rock)->Pos[0], -7.0f, obj(rock)->Pos[2]));
}

TEST_F(ObstacleTest, BuoyLightBlinksFourFramesInTenWhileItHasAPosition) {
  for (bool placed : {true, false}) {
    SCOPED_TRACE(placed);
    SetUp();
    engine().nodesPlaced = placed;
    spawnObstacle(TYPE_BUOY, 0, 0, 0, 0, SPAWN_TOWARD_MINUSX);
    pass();  // not drawn before its first pass: it may splash in that one
    const int splashes = services.spawns[TYPE_SPLASH];
    int lights = engine().spritesOf(engine().material("light_01"));
    for (int p = 0; p < 9; ++p) {
      pass();
      lights += engine().spritesOf(engine().material("light_01"));
    }
    EXPECT_EQ(lights, placed ? 4 : 0);
    // Without a light position the buoy counts as off the wave: no splashes.
    if (!placed) {
      EXPECT_EQ(services.spawns[TYPE_SPLASH], splashes);
    }
    TearDown();
  }
}

// One weave step every second pass: steps 1 to 7 turn down and move toward -z, 8 to 16
// turn up and move toward +z.
TEST_F(ObstacleTest, SharkWeavesOneStepEverySecondPass) {
  struct Case {
    int passes;
    int steps;  // net weave steps up
  };
  const Case cases[] = {{1, 0}, {2, -1}, {3, -1}, {14, -7}, {16, -6}, {31, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.passes);
    SetUp();
    void* shark = spawnObstacle(TYPE_SHARK, 0, 0, 0, 0, SPAWN_TOWARD_PLUSX);
    draw();
    const float heading = engine().objects.at(0).ay;
    for (int p = 0; p < c.passes; ++p) logic();
    engine().objects.clear();
    draw();
    EXPECT_NEAR(engine().objects.at(0).ay, heading + c.steps * 0.06283186f, 1e-5);
    EXPECT_NEAR(obj(shark)->Pos[2], c.steps + c.passes * 0.02f, 1e-4);
    TearDown();
  }
}

// The zones' half edges: a point on the zone's height less than the half edge away is
// hit, one exactly that far is not.
TEST_F(ObstacleTest, ZonesHaveTheirClassesHalfEdge) {
  struct Case {
    const char* name;
    int type;
    float halfEdge;
  };
  const Case cases[] = {{"shark", TYPE_SHARK, 5.0f},
                        {"buoy", TYPE_BUOY, 5.0f},
                        {"swimmer", TYPE_SWIMMER, 5.0f},
                        {"rock", TYPE_ROCK, 15.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    engine().waveHeight = -7.0f;
    void* o = spawnObstacle(c.type, 0, 0, 0, 0, SPAWN_TOWARD_MINUSX);
    draw();
    logic();
    logic();
    const float x = obj(o)->Pos[0], z = obj(o)->Pos[2];
    for (float d : {c.halfEdge - 3.0f, c.halfEdge - 0.1f}) {
      EXPECT_TRUE(zoneHit(x, -7.0f + d, z)) << d;
      EXPECT_TRUE(zoneHit(x, -7.0f - d, z)) << d;
    }
    EXPECT_FALSE(zoneHit(x, -7.0f + c.halfEdge, z));
    EXPECT_FALSE(zoneHit(x, -7.0f - c.halfEdge, z));
    TearDown();
  }
}

TEST_F(ObstacleTest, SharkWeaveCycleTurnsAndMovesItOn) {
  void* shark = spawnObstacle(TYPE_SHARK, 0, 0, 0, 0, SPAWN_TOWARD_PLUSX);
  draw();
  const float heading = engine().objects.at(0).ay;
  for (int p = 0; p < 32; ++p) logic();
  draw();
  EXPECT_NEAR(engine().objects.at(0).ay, heading + 0.1256637f, 1e-5);
  EXPECT_NEAR(obj(shark)->Pos[2], 2.0f + 32 * 0.02f, 1e-4);
}

}  // namespace
}  // namespace worldtest
