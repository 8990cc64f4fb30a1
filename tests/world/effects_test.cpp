// The water effects: froth, spray, crest particles, splash sprites and bubbles.
#include <cmath>

#include "host/config/config.h"
#include "tests/world/bench.h"

namespace worldtest {
namespace {

class EffectsTest : public WorldBench {
 protected:
  void* spawnFroth(void* rider, float x, float y, float z, float size) {
    host::QH.InfoPtr = rider;
    host::QH.InfoValue = size;
    return host::Calls.vSpawnObject(TYPE_FROTH, x, y, z, nullptr);
  }
  void* spawnSpray(void* rider, float x, float y, float z) {
    host::QH.InfoPtr = rider;
    host::QH.InfoValue = 0.0f;
    return host::Calls.vSpawnObject(TYPE_SPRAY, x, y, z, nullptr);
  }
  // Draw passes that drew a froth patch, out of `passes` logic-and-draw passes.
  std::vector<int> frothDrawn(int passes) {
    std::vector<int> drawn;
    const int froth = engine().model("Froth.3df");
    for (int p = 0; p < passes; ++p) {
      pass();
      drawn.push_back(engine().drawnOf(froth));
    }
    return drawn;
  }
};

TEST_F(EffectsTest, StillFrothPatchLivesSixPasses) {
  void* rider = spawnRider(0, 0, 0);  // scale and wave time 0: t is 0 every pass
  spawnFroth(rider, 0, 0, 0, 1.0f);
  EXPECT_EQ(frothDrawn(7), (std::vector<int>{1, 1, 1, 1, 1, 0, 0}));
}

TEST_F(EffectsTest, FrothFadesForFifteenPassesThenHoldsItsLight) {
  void* rider = spawnRider(0, 0, 0);
  // Yaw pi/2 keeps the patch at one z, so t stays 20: it lives its full 30 passes.
  riderData(rider).yaw = 1.5707964f;
  riderData(rider).scale = 10.0f;
  riderData(rider).waveTime = 1.0f;
  services.randomValue = 50;
  spawnFroth(rider, 0, 0, 0, 1.0f);
  std::vector<float> light;
  for (int p = 0; p < 30; ++p) {
    pass();
    ASSERT_EQ(engine().lights.size(), 1u) << p;
    light.push_back(engine().lights[0]);
  }
  EXPECT_NEAR(light[0], 2.0f - 0.14f, 1e-5);
  EXPECT_NEAR(light[14], -0.1f, 1e-4);  // 15 steps of 0.14 from 2.0
  EXPECT_EQ(light[29], light[14]);
  pass();
  EXPECT_TRUE(engine().lights.empty());  // its 31st pass frees it
}

TEST_F(EffectsTest, FrothDriftsAgainstSprayWithTheWaveDirection) {
  struct Case {
    int direction;
    float frothDx, sprayDx;
  };
  // Froth: yaw 0, scale 10, wave time 1 at z 0 gives t = 10 and x +-0.7 t. Spray: drift
  // 0.5 x scale 10 + 5 x tex speed 0.2 = 6 plus its own x speed 0.1.
  const Case cases[] = {{DIR_LEFT, 7.0f, -6.1f}, {DIR_RIGHT, -7.0f, 6.1f}, {0, -7.0f, 6.1f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    SetUp();
    game().direction = c.direction;
    void* rider = spawnRider(0, 0, 0);
    riderData(rider).scale = 10.0f;
    riderData(rider).waveTime = 1.0f;
    riderData(rider).texSpeed = 0.2f;
    engine().waveHeight = -12.0f;
    services.randomValue = 50;  // no z jitter for the froth
    spawnFroth(rider, 100, -3, 0, 1.0f);
    services.randomValue = 0;  // spray: x speed +0.1, y speed -0.1, gravity 0.1
    spawnSpray(rider, 100, -3, 0);
    pass();
    const int froth = engine().model("Froth.3df");
    ASSERT_EQ(engine().drawnOf(froth), 1);
    const ObjectCall patch = engine().objects.back();
    EXPECT_FLOAT_EQ(patch.x, 100 + c.frothDx);
    EXPECT_FLOAT_EQ(patch.y, -13.0f);  // the wave height under it minus 1
    EXPECT_FLOAT_EQ(patch.z, 2.0f - 1.0f);  // z + 0.2 |dz| with dz = 10, drawn 1 nearer
    ASSERT_EQ(engine().sprites.size(), 1u);
    EXPECT_NEAR(engine().sprites[0].x, 100 + c.sprayDx, 1e-4);
    TearDown();
  }
}

TEST_F(EffectsTest, EffectsWithoutARiderAreSkippedNotCalled) {
  spawnFroth(nullptr, 0, 0, 0, 1.0f);
  spawnSpray(nullptr, 0, -100, 0);
  for (int p = 0; p < 3; ++p) {
    pass();
    EXPECT_EQ(engine().drawnOf(engine().model("Froth.3df")), 0);
    EXPECT_EQ(engine().sprites.size(), 1u);  // the drop drifts on by its own speed
  }
}

TEST_F(EffectsTest, AnyMessageEmptiesFrothAndSprayButKeepsTheOwner) {
  for (int message : {MSG_KILL, 5}) {
    SCOPED_TRACE(message);
    SetUp();
    void* rider = spawnRider(0, 0, 0);
    riderData(rider).scale = 10.0f;
    riderData(rider).waveTime = 1.0f;
    void* froth = spawnFroth(rider, 0, 0, 0, 1.0f);
    spawnFroth(rider, 10, 0, 0, 1.0f);
    void* spray = spawnSpray(rider, 0, -100, 0);
    spawnSpray(rider, 10, -100, 0);
    pass();
    EXPECT_EQ(engine().drawnOf(engine().model("Froth.3df")), 2);
    EXPECT_EQ(engine().sprites.size(), 2u);
    obj(froth)->SendInfo(message, 0, 0, 0);
    obj(spray)->SendInfo(message, 0, 0, 0);
    pass();
    EXPECT_EQ(engine().drawnOf(engine().model("Froth.3df")), 0);
    EXPECT_EQ(engine().sprites.size(), 0u);
    EXPECT_TRUE(alive(froth));
    EXPECT_TRUE(alive(spray));
    spawnFroth(rider, 0, 0, 0, 1.0f);
    spawnSpray(rider, 0, -100, 0);
    pass();
    EXPECT_EQ(engine().drawnOf(engine().model("Froth.3df")), 1);
    EXPECT_EQ(engine().sprites.size(), 1u);
    TearDown();
  }
}

TEST_F(EffectsTest, SprayIsFreedBelowTheSurfaceOrAfterThirtyPasses) {
  struct Case {
    const char* name;
    float y;
    int passesDrawn;
  };
  // Random 0: y speed -0.1, gravity 0.1, so a drop high up barely moves.
  const Case cases[] = {
      {"starts below the surface", 0.6f, 0},
      // Not freed on the limit; the jump of 5 in its second pass comes before that pass's
      // test, and gravity brings it down past 0.5 in its 12th pass.
      {"starts on the limit", 0.5f, 12},
      {"high up: the age limit", -1000.0f, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    void* rider = spawnRider(0, 0, 0);
    services.randomValue = 0;
    spawnSpray(rider, 0, c.y, 0);
    int drawn = 0;
    for (int p = 0; p < 40; ++p) {
      pass();
      drawn += static_cast<int>(engine().sprites.size());
    }
    EXPECT_EQ(drawn, c.passesDrawn);
    TearDown();
  }
}

TEST_F(EffectsTest, CrestParticlesFollowTheDetailLevel) {
  struct Case {
    int detail;
    size_t drawn;
  };
  const Case cases[] = {{0, 0}, {1, 25}, {2, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.detail);
    SetUp();
    host::DetailLevel = static_cast<uint8_t>(c.detail);
    engine().fx = {{0, 10.0f, -1000.0f, 5.0f, 0.9f}};  // high up: no restart for 40 passes
    void* crest = host::Calls.vSpawnObject(TYPE_SCENE, 0, 0, 0, nullptr);
    pass();
    EXPECT_EQ(engine().sprites.size(), c.drawn);
    for (const SpriteCall& s : engine().sprites) EXPECT_FLOAT_EQ(s.alpha, 0.6f);
    // Hidden, the particles keep moving but are not drawn.
    const float y0 = c.drawn ? engine().sprites[0].y : 0.0f;
    obj(crest)->SendInfo(CMSG_HIDE, 0, 0, 0);
    pass();
    EXPECT_EQ(engine().sprites.size(), 0u);
    obj(crest)->SendInfo(CMSG_SHOW, 0, 0, 0);
    pass();
    ASSERT_EQ(engine().sprites.size(), c.drawn);
    if (c.drawn) {
      EXPECT_NE(engine().sprites[0].y, y0);
    }
    TearDown();
  }
  host::DetailLevel = 0;
}

TEST_F(EffectsTest, CrestParticleRestartsAtAnEffectPointAfterFortyPasses) {
  host::DetailLevel = 1;
  services.randomValue = 0;  // every particle starts at age 0 and rises 0.1 a pass at first
  engine().fx = {{0, 10.0f, -1000.0f, 5.0f, 0.3f}};
  host::Calls.vSpawnObject(TYPE_SCENE, 0, 0, 0, nullptr);
  std::vector<float> x;
  for (int p = 0; p < 42; ++p) {
    pass();
    ASSERT_EQ(engine().sprites.size(), 25u);
    x.push_back(engine().sprites[0].x);
  }
  // 0.1 a pass along x (random 0), back to the point in the pass its age passes 40.
  EXPECT_NEAR(x[39], 10.0f + 40 * 0.1f, 1e-3);
  EXPECT_NEAR(x[40], 10.0f + 0.1f, 1e-4);
  EXPECT_FLOAT_EQ(engine().sprites[0].alpha, 0.3f);
  host::DetailLevel = 0;
}

TEST_F(EffectsTest, CrestParticlesWithoutEffectPointsDrawNothing) {
  host::DetailLevel = 2;
  host::Calls.vSpawnObject(TYPE_SCENE, 0, 0, 0, nullptr);
  for (int p = 0; p < 3; ++p) {
    pass();
    EXPECT_EQ(engine().sprites.size(), 0u);
  }
  host::DetailLevel = 0;
}

TEST_F(EffectsTest, SplashLivesSixteenPassesAndConsumesItsParameters) {
  spawnRider(0, 0, 0);  // the player object the splash asks for its direction
  services.randomValue = 0;
  host::QH.InfoValue = 0.7f;
  host::QH.InfoValue2 = 0.2f;
  void* splash = host::Calls.vSpawnObject(TYPE_SPLASH, 0, 0, 0, nullptr);
  EXPECT_EQ(host::QH.InfoValue, 0.0f);
  EXPECT_EQ(host::QH.InfoValue2, 0.0f);
  draw();
  ASSERT_EQ(engine().sprites.size(), 1u);
  EXPECT_NEAR(engine().sprites[0].width, 40 * 0.7f * 0.2f, 1e-4);
  EXPECT_NEAR(engine().sprites[0].height, 30 * 0.2f, 1e-4);
  int drawn = 1;
  float lastAlpha = 1.0f;
  for (int p = 0; p < 20; ++p) {
    pass();
    if (!engine().sprites.empty()) {
      drawn += 1;
      lastAlpha = engine().sprites[0].alpha;
    }
  }
  EXPECT_EQ(drawn, 16);
  EXPECT_NEAR(lastAlpha, 0.25f, 1e-4);
  EXPECT_FALSE(alive(splash));
}

TEST_F(EffectsTest, SplashDriftsAgainstThePlayersDirection) {
  for (int direction : {DIR_LEFT, DIR_RIGHT}) {
    SCOPED_TRACE(direction);
    SetUp();
    riderData(spawnRider(0, 0, 0)).direction = direction;
    host::Calls.vSpawnObject(TYPE_SPLASH, 50, 0, 0, nullptr);
    pass();
    ASSERT_EQ(engine().sprites.size(), 1u);
    EXPECT_FLOAT_EQ(engine().sprites[0].x, direction == DIR_LEFT ? 51.0f : 49.0f);
    TearDown();
  }
}

TEST_F(EffectsTest, BubbleCurrentStaysWithinItsBounds) {
  struct Case {
    int k;       // the current's random step every pass
    int axis;    // 0 x, 2 z
    float limit;
  };
  const Case cases[] = {{0, 0, -0.5f}, {1, 0, 0.5f}, {2, 2, -0.5f}, {3, 2, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.k);
    SetUp();
    services.randoms = {0, 199};  // still, the largest: rises 0.67 a pass, no jitter
    host::QH.InfoResult = 0;
    host::Calls.vSpawnObject(TYPE_BUBBLE, 0, 2000, 0, nullptr);
    services.randomValue = c.k;
    const int bubble = engine().model("BUBBLE_01.3dx");
    draw();
    float last = 0.0f;
    float step = 0.0f;
    for (int p = 0; p < 200; ++p) {
      pass();
      ASSERT_EQ(engine().drawnOf(bubble), 1);
      const ObjectCall b = engine().objects.back();
      const float at = c.axis == 0 ? b.x : b.z;
      step = at - last;
      last = at;
      ASSERT_LE(std::fabs(step), 0.5f + 1e-6f) << "pass " << p;
    }
    EXPECT_NEAR(step, c.limit, 1e-6);
    TearDown();
  }
}

}  // namespace
}  // namespace worldtest
