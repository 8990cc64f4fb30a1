// The item pool class and the collision-zone pool: ownership, overflow, freezing, the
// zone test and the zones' lifetime across the host's pass order.
#include "tests/world/bench.h"

namespace worldtest {
namespace {

using PoolTest = WorldBench;

TEST_F(PoolTest, FirstSpawnOwnsThePoolAndLaterSpawnsLeave) {
  // The container class: a later spawn removes itself in its first logic pass.
  void* owner = host::Calls.vSpawnObject(TYPE_CONTAINER, 0, 0, 0, nullptr);
  void* carrier = host::Calls.vSpawnObject(TYPE_CONTAINER, 0, 0, 0, nullptr);
  EXPECT_EQ(reinterpret_cast<uint8_t*>(owner)[sizeof(OBJBASE)], 1);
  EXPECT_EQ(reinterpret_cast<uint8_t*>(carrier)[sizeof(OBJBASE)], 0);
  logic();
  EXPECT_TRUE(alive(owner));
  EXPECT_FALSE(alive(carrier));
  for (int p = 0; p < 50; ++p) logic();
  EXPECT_TRUE(alive(owner));
  EXPECT_EQ(countOf("container.dll"), 1);
}

// A zone carrier never takes a table entry: its zone is in the pool when the spawn returns.
TEST_F(PoolTest, ZoneCarriersNeverHoldAnEntry) {
  void* owner = spawnZone(0, 0, 0, 5);
  ASSERT_NE(owner, nullptr);
  for (int i = 1; i <= 60; ++i) EXPECT_EQ(spawnZone(i * 100.0f, 0, 0, 5), nullptr);
  EXPECT_EQ(occupied(host::Weapon, kWeaponEntries), 1);
  EXPECT_TRUE(zoneHit(6000, 0, 0));
  logic();
  EXPECT_TRUE(alive(owner));
  EXPECT_EQ(countOf("death.dll"), 1);
}

TEST_F(PoolTest, OwnersOwnItemIsLiveLikeEveryLaterOne) {
  spawnZone(10, 0, 0, 5);  // the owner's own zone goes into item 0
  EXPECT_TRUE(zoneHit(10, 0, 0));
  spawnZone(50, 0, 0, 5);
  EXPECT_TRUE(zoneHit(50, 0, 0));
  EXPECT_TRUE(zoneHit(10, 0, 0));
}

TEST_F(PoolTest, HundredAndFirstItemOverwritesItemZero) {
  for (int i = 0; i < 100; ++i) spawnZone(static_cast<float>(i) * 100.0f, 0, 0, 5);
  for (int i : {0, 1, 50, 99}) EXPECT_TRUE(zoneHit(i * 100.0f, 0, 0)) << i;
  spawnZone(-5000, 0, 0, 5);
  EXPECT_FALSE(zoneHit(0, 0, 0));  // item 0's old zone is gone
  EXPECT_TRUE(zoneHit(-5000, 0, 0));
  EXPECT_TRUE(zoneHit(100, 0, 0));  // item 1 untouched
}

TEST_F(PoolTest, ResetFreesEveryZoneAndLaterSpawnsRefillFromItemZero) {
  for (int i = 0; i < 100; ++i) spawnZone(static_cast<float>(i) * 100.0f, 0, 0, 5);
  OBJBASE* owner = zoneOwner();
  ASSERT_NE(owner, nullptr);
  owner->SendInfo(DMSG_RESET, 0, 0, 0);
  for (int i : {0, 1, 99}) EXPECT_FALSE(zoneHit(i * 100.0f, 0, 0)) << i;
  spawnZone(7, 0, 0, 5);
  spawnZone(-5000, 0, 0, 5);  // would overwrite item 0 if the pool were still full
  EXPECT_TRUE(zoneHit(7, 0, 0));
  EXPECT_TRUE(zoneHit(-5000, 0, 0));
  EXPECT_EQ(zoneOwner(), owner);
}

TEST_F(PoolTest, PoolsStopWhileFrozenExceptBubbles) {
  // A froth patch, a spray drop and a bubble, each the first of its pool; then five
  // frozen passes and one running pass.
  void* rider = spawnRider(0, 0, 0);
  host::QH.InfoPtr = rider;
  host::QH.InfoValue = 1.0f;
  host::Calls.vSpawnObject(TYPE_FROTH, 0, 0, 0, nullptr);
  host::QH.InfoPtr = rider;
  host::QH.InfoValue = 0.0f;
  host::Calls.vSpawnObject(TYPE_SPRAY, 0, -100, 0, nullptr);
  host::QH.InfoResult = 0;
  host::Calls.vSpawnObject(TYPE_BUBBLE, 0, 0, 0, nullptr);
  spawnZone(0, 0, 0, 5);
  const int froth = engine().model("Froth.3df");
  const int bubble = engine().model("BUBBLE_01.3dx");
  host::QH.GameState = GS_FROZEN;
  float bubbleY = 0.0f;
  for (int p = 0; p < 5; ++p) {
    pass();
    EXPECT_EQ(engine().drawnOf(froth), 0);
    EXPECT_EQ(engine().sprites.size(), 0u);
    ASSERT_EQ(engine().drawnOf(bubble), 1);
    const float y = engine().objects.back().y;
    EXPECT_LT(y, bubbleY);  // bubbles keep rising
    bubbleY = y;
  }
  EXPECT_TRUE(zoneHit(0, 0, 0));  // zones did not age
  host::QH.GameState = GS_RUN;
  pass();
  EXPECT_EQ(engine().drawnOf(froth), 1);
  EXPECT_EQ(engine().sprites.size(), 1u);
  pass();
  EXPECT_FALSE(zoneHit(0, 0, 0));  // two running passes end a zone
}

TEST_F(PoolTest, ZoneEdgeIsOutsideOnEveryAxis) {
  struct Case {
    const char* name;
    float dx, dy, dz;
    bool hit;
  };
  const Case cases[] = {
      {"centre", 0, 0, 0, true},
      {"just inside every axis", 4.99f, -4.99f, 4.99f, true},
      {"x on the edge", 5, 0, 0, false},
      {"-x on the edge", -5, 0, 0, false},
      {"y on the edge", 0, 5, 0, false},
      {"z on the edge", 0, 0, -5, false},
      {"corner beyond a sphere of 5 but inside the cube", 4, 4, 4, true},
  };
  spawnZone(100, -20, 30, 5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(zoneHit(100 + c.dx, -20 + c.dy, 30 + c.dz), c.hit);
  }
}

TEST_F(PoolTest, LowerIndexWinsAndAMissLeavesTheMailbox) {
  spawnZone(0, 0, 0, 10);  // item 0
  spawnZone(3, 0, 0, 10);  // item 1 overlaps
  ASSERT_TRUE(zoneHit(2, 0, 0));
  EXPECT_EQ(host::QH.InfoValue, 0.0f);  // item 0's centre
  host::QH.InfoResult2 = 77;
  host::QH.InfoValue = 500, host::QH.InfoValue2 = 6, host::QH.InfoValue3 = 7;
  zoneOwner()->SendInfo(DMSG_COLLIDE, 0, 0, 0);
  EXPECT_EQ(host::QH.InfoResult, 0);
  EXPECT_EQ(host::QH.InfoValue, 500.0f);
  EXPECT_EQ(host::QH.InfoValue2, 6.0f);
  EXPECT_EQ(host::QH.InfoValue3, 7.0f);
  EXPECT_EQ(host::QH.InfoResult2, 77);
}

TEST_F(PoolTest, QueryBeforeAnyZoneMisses) {
  spawnZone(0, 0, 0, 5);
  zoneOwner()->SendInfo(DMSG_RESET, 0, 0, 0);
  EXPECT_FALSE(zoneHit(0, 0, 0));
}

TEST_F(PoolTest, OtherMessagesLeaveTheZonesAlone) {
  spawnZone(0, 0, 0, 5);
  OBJBASE* owner = zoneOwner();
  for (int message : {MSG_KILL, MSG_TYPEQUERY, 3, 0}) {
    SCOPED_TRACE(message);
    EXPECT_EQ(owner->SendInfo(message, 1, 2, 3), nullptr);
    EXPECT_TRUE(zoneHit(0, 0, 0));
  }
  logic();
  EXPECT_TRUE(alive(owner));
}

TEST_F(PoolTest, RiderFindsThePoolByTypeAmongKindTwo) {
  spawnZone(0, 0, 0, 5);
  logic();
  int found = -1;
  for (int i = 0; i < kWeaponEntries && found < 0; ++i) {
    void* o = host::vGetObj(KIND_WEAPON, i);
    if (o && obj(o)->TypeId == TYPE_DEATH) found = i;
  }
  ASSERT_GE(found, 0);
  EXPECT_EQ(host::vGetObj(KIND_WEAPON, found), zoneOwner());
}

// A zone laid by a kind-1 object answers for the rest of its pass and during the whole
// next pass; one laid by a kind-3 object answers kind-1 objects in the two passes after.
TEST_F(PoolTest, ZoneLifetimeFollowsThePassOrderOfTheTables) {
  void* rider = spawnRider(0, 0, 0, true);
  RiderData& d = riderData(rider);
  d.layZoneAt = 3;  // FrameCount of the third logic pass
  for (int p = 0; p < 6; ++p) logic();
  EXPECT_EQ(d.hitLog[2], 0);
  EXPECT_EQ(d.hitLog[3], 1);
  EXPECT_EQ(d.hitLog[4], 1);
  EXPECT_EQ(d.hitLog[5], 0);

  // A shark (kind 3) lays its zone after the rider asked: the rider sees it in the two
  // following passes. The shark moves 3 a pass, so its later zones miss a rider 4 ahead.
  std::fill(std::begin(d.hitLog), std::end(d.hitLog), 0);
  obj(rider)->Pos[0] = 5000.0f;
  void* shark = spawnObstacle(TYPE_SHARK, 303, 0, 0, 0, SPAWN_TOWARD_MINUSX);
  logic();  // the shark moves to 300 and lays its zone there
  const int laid = host::QH.FrameCount;
  obj(rider)->Pos[0] = 304.0f;
  obj(rider)->Pos[2] = obj(shark)->Pos[2];
  for (int p = 0; p < 3; ++p) logic();
  EXPECT_EQ(d.hitLog[laid], 0);
  EXPECT_EQ(d.hitLog[laid + 1], 1);
  EXPECT_EQ(d.hitLog[laid + 2], 1);
  EXPECT_EQ(d.hitLog[laid + 3], 0);
}

}  // namespace
}  // namespace worldtest
