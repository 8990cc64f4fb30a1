// The wave surface model: the shape the riders, effects and obstacles rely on.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/wave/wave_shapes.h"
#include "engine/wave/wave_surface.h"

using namespace vx::wave;

namespace {

constexpr float kPi = 3.14159265f;
const SurfaceConfig kRide{32, 30.0f, 1, 2, 5.0f, 1.0f};
const SurfaceConfig kCatch{32, 30.0f, 1, 2, 5.0f, 2.0f};

// A ride wave whose every column has phase t and scale `scale`, animated once.
WaveSurface rideWave(float t, float scale = 1.0f, WaveAnimation animation = rideAnimation()) {
  WaveSurface wave(kRide);
  wave.setAnimation(std::move(animation));
  for (int c = 0; c <= 32; ++c) {
    wave.setColumnTime(c, t);
    wave.setColumnScale(c, scale);
  }
  wave.animate();
  return wave;
}

// A one-key animation of 11 rows (the ride's has more) whose lip, row 2, stands 7 high.
WaveAnimation smallAnimation() {
  std::string text = "VXWAVE 1\nrows 11 lip 2\nkey 0\n";
  for (int r = 0; r < 11; ++r) text += std::to_string(40 - 5 * r) + (r == 2 ? " -7\n" : " 0\n");
  ParsedAnimation small = parseWaveAnimation({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
  EXPECT_TRUE(small.ok) << small.error;
  return small.animation;
}

// The ride's ramp: the lead phase falling by 1/32 a column toward column 31.
void setRamp(WaveSurface& wave, float lead) {
  for (int c = 0; c < 32; ++c) wave.setColumnTime(c, std::fmax(lead - float(c) / 32.0f, 0.0f));
}

// Phases from the swell through the tube to white water, and beyond (MaxTime may pass 1).
std::vector<float> phases(float step = 0.05f, float last = 1.3f) {
  std::vector<float> out;
  for (float t = 0.0f; t <= last + 1e-4f; t += step) out.push_back(t);
  return out;
}

}  // namespace

TEST(WaveFace, DepthRisesMonotonicallyTowardTheLip) {
  // The landing search walks s from 6 to 0 until wz reaches DrawZ.
  for (float t : phases()) {
    WaveSurface wave = rideWave(t);
    for (float x : {-480.0f, -100.0f, 0.0f, 45.0f, 480.0f}) {
      float previous = wave.collide(x, 6.0f).z;
      for (float s = 5.9f; s >= -0.001f; s -= 0.1f) {
        float z = wave.collide(x, s).z;
        EXPECT_GT(z, previous) << "t " << t << " x " << x << " s " << s;
        previous = z;
      }
    }
  }
}

TEST(WaveFace, DepthAlsoRisesOnARampedWave) {
  WaveSurface wave(kRide);
  wave.setAnimation(rideAnimation());
  setRamp(wave, 1.2f);
  wave.animate();
  for (float x = -480.0f; x <= 480.0f; x += 7.5f) {
    float previous = wave.collide(x, 6.5f).z;
    for (float s = 6.4f; s >= -0.001f; s -= 0.1f) {
      float z = wave.collide(x, s).z;
      EXPECT_GT(z, previous) << "x " << x << " s " << s;
      previous = z;
    }
  }
}

TEST(WaveFace, GeometryMeetsTheRideTargets) {
  WaveSurface wave = rideWave(0.4f);
  WorldPoint lip = wave.collide(0.0f, 0.0f), foot = wave.collide(0.0f, 6.5f);
  EXPECT_LE(lip.y, -30.0f);
  EXPECT_GE(lip.y, -45.0f);
  EXPECT_NEAR(lip.z, -10.0f, 2.0f);
  EXPECT_NEAR(foot.z, -60.0f, 3.0f);
  EXPECT_NEAR(foot.y, 0.0f, 1.0f);
  EXPECT_EQ(wave.collide(12.5f, 3.0f).x, 12.5f);
}

TEST(WaveFace, QueriesAreContinuousInFaceXAndPhase) {
  // Small steps move the answers a little: no jumps between rows, columns or keys.
  WaveSurface wave(kRide);
  wave.setAnimation(rideAnimation());
  setRamp(wave, 1.1f);
  wave.animate();
  const float ds = 0.01f, dx = 0.25f;
  for (float x = -470.0f; x <= 470.0f; x += 13.0f) {
    for (float s = -2.0f; s < 8.0f; s += ds) {
      WorldPoint a = wave.collide(x, s), b = wave.collide(x, s + ds), c = wave.collide(x + dx, s);
      EXPECT_LT(std::hypot(a.y - b.y, a.z - b.z), 0.5f) << x << " " << s;
      EXPECT_LT(std::hypot(a.y - c.y, a.z - c.z), 0.5f) << x << " " << s;
      if (s >= 0.0f) {  // the tangent turns a whole circle round the curl's tip; the face is smooth
        EXPECT_LT(std::fabs(wave.pitch(x, s) - wave.pitch(x, s + ds)), 0.1f) << x << " " << s;
      }
    }
  }
  for (float t = 0.0f; t < 1.2f; t += 0.01f) {
    WaveSurface a = rideWave(t), b = rideWave(t + 0.005f);
    for (float s = 0.0f; s <= 6.5f; s += 0.5f)
      EXPECT_LT(std::fabs(a.collide(0.0f, s).y - b.collide(0.0f, s).y), 1.0f) << t << " " << s;
  }
}

TEST(WaveFace, OutOfRangeFaceParametersAreClamped) {
  WaveSurface wave = rideWave(0.3f);
  struct Case {
    float s, same;
  } cases[] = {{-30.0f, -2.0f}, {-2.5f, -2.0f}, {8.5f, 8.0f}, {250.0f, 8.0f}};
  for (const Case& c : cases) {
    WorldPoint a = wave.collide(0.0f, c.s), b = wave.collide(0.0f, c.same);
    EXPECT_EQ(a.y, b.y) << c.s;
    EXPECT_EQ(a.z, b.z) << c.s;
  }
  // The tunnel camera passes a world z as s; it gets a height on the wave.
  EXPECT_LT(wave.collide(0.0f, -30.0f).y, -30.0f);
  EXPECT_TRUE(std::isfinite(wave.collide(0.0f, std::nanf("")).y));
  // Nor does a bad x reach an index.
  for (float x : {std::nanf(""), INFINITY, -INFINITY}) {
    EXPECT_TRUE(std::isfinite(wave.collide(x, 3.0f).y)) << x;
    EXPECT_TRUE(std::isfinite(wave.pitch(x, 3.0f))) << x;
    EXPECT_TRUE(std::isfinite(wave.timeAt(x))) << x;
  }
}

TEST(WavePitch, MatchesTheRegionOfTheWave) {
  struct Case {
    const char* region;
    float t, sFrom, sTo, low, high;
  } cases[] = {
      {"flat water in front", 0.4f, 7.5f, 8.0f, -1e-4f, 1e-4f},
      {"still wave", 0.0f, 0.0f, 8.0f, -1e-4f, 0.4f},
      {"ridable face, near the lip", 0.3f, 0.0f, 1.0f, 0.3f, 0.9f},
      {"ridable face, whole", 0.45f, 0.0f, 6.5f, 0.0f, 0.9f},
      {"tube face below the lip", 0.55f, 0.5f, 6.5f, 0.0f, kPi / 2},
      {"standing tube face", 0.63f, 0.5f, 6.5f, 0.0f, kPi / 2},
      {"plunging lip's face", 0.8f, 0.5f, 6.5f, 0.0f, kPi / 2},
      {"overhanging curl", 0.63f, -1.5f, -0.5f, kPi / 2, 1.5f * kPi},
      {"white water", 1.0f, 0.0f, 6.5f, 0.0f, 0.5f},
  };
  for (const Case& c : cases) {
    WaveSurface wave = rideWave(c.t);
    for (float s = c.sFrom; s <= c.sTo + 1e-4f; s += 0.1f) {
      float p = std::fabs(wave.pitch(0.0f, s));
      EXPECT_GE(p, c.low) << c.region << " s " << s;
      EXPECT_LE(p, c.high) << c.region << " s " << s;
    }
  }
}

TEST(WavePitch, IsPositiveWhereTheSurfaceRisesTowardPlusZ) {
  WaveSurface wave = rideWave(0.3f);
  for (float s = 0.0f; s <= 6.0f; s += 0.5f) EXPECT_GT(wave.pitch(0.0f, s), 0.0f) << s;
  // The back of the wave falls toward +z.
  float y = 0.0f;
  ASSERT_TRUE(wave.collidePost(0.0f, 60.0f, y));
  EXPECT_LT(wave.pitchPost(), 0.0f);
}

TEST(WaveWorld, CollidePostAgreesWithCollideOnTheFace) {
  for (float t : {0.0f, 0.2f, 0.35f, 0.45f, 1.0f}) {
    WaveSurface wave = rideWave(t, 1.1f);
    for (float x : {-300.0f, 0.0f, 77.0f})
      for (float s = 0.0f; s <= 6.5f; s += 0.25f) {
        WorldPoint p = wave.collide(x, s);
        float y = 0.0f;
        ASSERT_TRUE(wave.collidePost(x, p.z, y));
        EXPECT_NEAR(y, p.y, 1e-3f) << "t " << t << " s " << s;
        EXPECT_NEAR(wave.pitchPost(), wave.pitch(x, s), 2e-3f) << "t " << t << " s " << s;
      }
  }
}

TEST(WaveWorld, CollidePostTakesTheHighestCrossingUnderTheLip) {
  // In the tube the thrown lip hangs over the top of the face.
  WaveSurface wave = rideWave(0.63f);
  WorldPoint face = wave.collide(0.0f, 0.5f);
  WorldPoint tip = wave.collide(0.0f, -1.0f);
  ASSERT_LT(tip.z, face.z);  // the lip reaches out in front of the face point
  float y = 0.0f;
  ASSERT_TRUE(wave.collidePost(0.0f, (tip.z + face.z) * 0.5f, y));
  EXPECT_LT(y, face.y);
  EXPECT_LE(y, tip.y + 8.0f);
}

TEST(WaveWorld, OffTheSurfaceAnswersMinusTenThousand) {
  struct Case {
    const SurfaceConfig* config;
    float x, z;
    bool on;
  } cases[] = {
      {&kRide, 0.0f, 0.0f, true},      {&kRide, 480.0f, -20.0f, true},
      {&kRide, -480.0f, 249.0f, true}, {&kRide, 0.0f, -250.0f, true},
      {&kRide, 480.5f, 0.0f, false},   {&kRide, -800.0f, 0.0f, false},
      {&kRide, 0.0f, 251.0f, false},   {&kRide, 0.0f, -260.0f, false},
      {&kRide, std::nanf(""), 0.0f, false},
      {&kCatch, 0.0f, -350.0f, true},  {&kCatch, 150.0f, 190.0f, true},
      {&kCatch, 0.0f, 501.0f, false},
  };
  for (const Case& c : cases) {
    WaveSurface wave(*c.config);
    wave.setAnimation(rideAnimation());
    wave.animate();
    float y = 123.0f;
    EXPECT_EQ(wave.collidePost(c.x, c.z, y), c.on) << c.x << " " << c.z;
    if (c.on) {
      EXPECT_GT(y, -100.0f) << c.x << " " << c.z;
    } else {
      EXPECT_EQ(y, kOffSurface) << c.x << " " << c.z;
      EXPECT_EQ(wave.pitchPost(), 0.0f);
    }
  }
}

TEST(WaveWorld, WaterIsFlatFarFromTheWave) {
  for (float t : phases(0.1f)) {
    WaveSurface wave = rideWave(t, 1.3f);
    wave.setScale(1.0f, 1.3f, 1.7f);
    wave.animate();
    for (float z : {-249.0f, -230.0f, -200.0f, 240.0f, 249.0f}) {
      float y = 1.0f;
      ASSERT_TRUE(wave.collidePost(100.0f, z, y)) << t << " " << z;
      EXPECT_NEAR(y, 0.0f, 1e-4f) << t << " " << z;
      EXPECT_NEAR(wave.pitchPost(), 0.0f, 1e-3f) << t << " " << z;
    }
  }
}

TEST(WaveWorld, FlattenedWaveIsCalmEnoughForTheCatchWave) {
  // Every column at phase 0 and scale 1: the state the catch-wave phase starts from.
  WaveSurface wave = rideWave(0.0f);
  EXPECT_GE(wave.highestPoint().y, -10.5f);
  for (float x = -150.0f; x <= 150.0f; x += 25.0f)
    for (float z = -250.0f; z <= -70.0f; z += 10.0f) {
      float y = 1.0f;
      ASSERT_TRUE(wave.collidePost(x, z, y));
      EXPECT_EQ(y, 0.0f) << x << " " << z;
    }
}

TEST(WaveTime, InterpolatesColumnTimesAlongXAndIgnoresZ) {
  WaveSurface wave(kRide);
  for (int c = 0; c <= 32; ++c) wave.setColumnTime(c, 0.1f * float(c));
  wave.setColumnTime(20, 1.7f);  // MaxTime may pass 1: not clamped
  wave.animate();
  struct Case {
    float x, t;
  } cases[] = {{0.0f, 1.6f},    {15.0f, 1.65f},  {-15.0f, 1.55f}, {120.0f, 1.7f},
               {135.0f, 1.9f}, {-480.0f, 0.0f}, {-900.0f, 0.0f}, {480.0f, 3.2f},
               {2000.0f, 3.2f}};
  for (const Case& c : cases) {
    EXPECT_NEAR(wave.timeAt(c.x), c.t, 1e-4f) << c.x;
  }
}

TEST(WaveTime, ChangesOnlyAtAnimate) {
  WaveSurface wave = rideWave(0.2f);
  wave.setColumnTime(16, 0.9f);
  EXPECT_FLOAT_EQ(wave.timeAt(0.0f), 0.2f);
  float before = wave.collide(0.0f, 1.0f).y;
  EXPECT_EQ(wave.collide(0.0f, 1.0f).y, before);
  wave.animate();
  EXPECT_FLOAT_EQ(wave.timeAt(0.0f), 0.9f);
  // Bad columns and phases change nothing.
  wave.setColumnTime(-1, 0.5f);
  wave.setColumnTime(33, 0.5f);
  wave.setColumnTime(16, std::nanf(""));
  wave.animate();
  EXPECT_FLOAT_EQ(wave.timeAt(0.0f), 0.9f);
}

TEST(WaveHighestPoint, IsTheWorldPointWithTheSmallestY) {
  WaveSurface wave = rideWave(0.3f, 0.5f);
  wave.setColumnScale(21, 1.5f);
  wave.animate();
  WorldPoint top = wave.highestPoint();
  EXPECT_FLOAT_EQ(top.x, 150.0f);
  float y = 0.0f;
  ASSERT_TRUE(wave.collidePost(top.x, top.z, y));
  EXPECT_NEAR(y, top.y, 0.5f);  // the crest point lies between the top vertex and its neighbour
  for (float x = -480.0f; x <= 480.0f; x += 10.0f)
    for (float z = -250.0f; z <= 250.0f; z += 1.0f) {
      ASSERT_TRUE(wave.collidePost(x, z, y));
      EXPECT_GE(y, top.y - 1e-4f) << x << " " << z;
    }
}

TEST(WaveHighestPoint, CatchWaveCrestTravelsTowardTheShore) {
  // The catch-wave phase's cycle: 0.002 a tick, smoothing 0.02, the bump on columns 12-17.
  WaveSurface wave(kCatch);
  wave.setAnimation(catchAnimation());
  wave.setSmoothing(0.02f);
  float lastZ = 1e9f;
  bool started = false;
  for (int tick = 0; tick < 500; ++tick) {
    float phase = float(tick) * 0.002f;
    for (int c = 0; c <= 32; ++c) {
      wave.setColumnTime(c, phase);
      float a = c > 12 && c < 18 ? kPi * float(c - 12) / 6.0f : 0.0f;
      wave.setColumnScale(c, 6.0f * std::sin(a) * phase);
    }
    wave.animate();
    WorldPoint top = wave.highestPoint();
    if (phase >= 0.376f && phase <= 0.95f) {
      // Where the breaker sprites are drawn.
      float zs = 48.0f - (phase - 0.376f) * 316.6667f;
      EXPECT_NEAR(top.z, zs, 25.0f) << phase;
      // The crest moves on smoothly; only once, where the thrown lip outgrows the crest
      // behind it (a flat top for a moment), does it step back a few units.
      if (started) {
        EXPECT_LT(top.z, lastZ + (phase > 0.5f && phase < 0.56f ? 10.0f : 1.0f)) << phase;
        EXPECT_GT(top.z, lastZ - 4.0f) << phase;
      }
      // The breaker scan along the crest finds a breaking section, not the whole width.
      int breaking = 0;
      for (float x = -150.0f; x <= 145.0f; x += 5.0f) {
        float y = 0.0f;
        wave.collidePost(x, top.z, y);
        breaking += y <= top.y * 0.9f;
      }
      EXPECT_GE(breaking, 1) << phase;
      EXPECT_LT(breaking, 40) << phase;
      EXPECT_GE(top.x, 12 * 30.0f - 480.0f);
      EXPECT_LE(top.x, 18 * 30.0f - 480.0f);
      lastZ = top.z;
      started = true;
    }
  }
}

TEST(WaveFx, PointsOnlyOnColumnsInsideTheWindow) {
  WaveSurface wave(kRide);
  wave.setAnimation(rideAnimation());
  wave.setValues({24, 0.28f, 0.52f, 0.0f, 0.0f, 2.0f});
  for (int c = 0; c <= 32; ++c) wave.setColumnTime(c, 0.05f * float(c));  // 0 .. 1.6
  wave.animate();
  std::vector<int> columns;
  for (const FxRecord& fx : wave.fxPoints()) {
    columns.push_back(fx.column);
    EXPECT_GE(0.05f * float(fx.column), 0.28f);
    EXPECT_LE(0.05f * float(fx.column), 0.52f);
    EXPECT_FLOAT_EQ(fx.x, float(fx.column - 16) * 30.0f);
    EXPECT_GT(fx.strength, 0.0f);
    EXPECT_LE(fx.strength, 0.6f + 1e-6f);
    float y = 0.0f;  // the point is the crest: nothing of the column lies above it
    ASSERT_TRUE(wave.collidePost(fx.x, fx.z, y));
    EXPECT_FLOAT_EQ(y, fx.y);
    EXPECT_LT(fx.y, -20.0f);
  }
  EXPECT_EQ(columns, (std::vector<int>{6, 7, 8, 9, 10}));
}

TEST(WaveFx, EmptyWindowOrStartAtTwoTurnsTheEffectOff) {
  struct Case {
    float start, end;
  } cases[] = {{0.0f, 0.0f}, {0.6f, 0.4f}, {2.0f, 3.0f}};
  for (const Case& c : cases) {
    WaveSurface wave(kRide);
    wave.setAnimation(rideAnimation());
    wave.setValues({24, c.start, c.end, 0.0f, 0.0f, 2.0f});
    for (int col = 0; col <= 32; ++col) wave.setColumnTime(col, c.start);
    wave.animate();
    EXPECT_TRUE(wave.fxPoints().empty()) << c.start << " " << c.end;
  }
}

TEST(WaveFx, FlatColumnsThrowNothing) {
  WaveSurface wave = rideWave(0.4f, 0.0f);
  wave.setValues({24, 0.0f, 1.0f, 0.0f, 0.0f, 2.0f});
  wave.animate();
  EXPECT_TRUE(wave.fxPoints().empty());
}

TEST(WaveScale, IsLatchedAtTheNextAnimate) {
  WaveSurface wave = rideWave(0.4f);
  WorldPoint before = wave.collide(0.0f, 0.0f);
  wave.setScale(1.0f, 0.5f, 2.0f);  // the draw pass
  WorldPoint stillBefore = wave.collide(0.0f, 0.0f);
  EXPECT_EQ(stillBefore.y, before.y);
  EXPECT_EQ(stillBefore.z, before.z);
  wave.animate();  // the next logic tick
  WorldPoint after = wave.collide(0.0f, 0.0f);
  EXPECT_FLOAT_EQ(after.y, before.y * 0.5f);
  EXPECT_FLOAT_EQ(after.z, before.z * 2.0f);
  EXPECT_FLOAT_EQ(wave.highestPoint().y, before.y * 0.5f - 1.0f);  // the crest, 1 over the lip
}

TEST(WaveScale, ZeroHeightScaleFlattensTheWave) {
  // The end of a wave fades its height to nothing.
  WaveSurface wave = rideWave(0.5f);
  wave.setScale(1.0f, 0.0f, 1.0f);
  wave.animate();
  for (float s = -2.0f; s <= 8.0f; s += 0.5f) {
    EXPECT_EQ(wave.collide(0.0f, s).y, 0.0f);
    // Flat, whichever way the folded rows of the curl run.
    float p = wave.pitch(0.0f, s);
    EXPECT_TRUE(p == 0.0f || std::fabs(p - kPi) < 1e-5f) << s << " " << p;
  }
}

TEST(WaveSmoothing, MovesTheSurfaceTowardItsTargetByTheFraction) {
  WaveSurface wave = rideWave(0.0f);
  float start = wave.collide(0.0f, 0.0f).y;
  float target = rideWave(0.4f).collide(0.0f, 0.0f).y;
  wave.setSmoothing(0.25f);
  for (int c = 0; c <= 32; ++c) wave.setColumnTime(c, 0.4f);
  wave.animate();
  EXPECT_NEAR(wave.collide(0.0f, 0.0f).y, start + (target - start) * 0.25f, 1e-4f);
  wave.animate();
  EXPECT_NEAR(wave.collide(0.0f, 0.0f).y, start + (target - start) * (1 - 0.75f * 0.75f), 1e-4f);
  wave.setSmoothing(1.0f);
  wave.animate();
  EXPECT_FLOAT_EQ(wave.collide(0.0f, 0.0f).y, target);
}

TEST(WaveSmoothing, AnotherRowLayoutStartsFromItsTarget) {
  WaveSurface wave = rideWave(0.4f);
  wave.setSmoothing(0.02f);
  wave.setAnimation(smallAnimation());
  wave.animate();
  EXPECT_FLOAT_EQ(wave.collide(0.0f, 0.0f).y, -7.0f);
  EXPECT_FLOAT_EQ(wave.collide(0.0f, 0.0f).z, 30.0f);
}

// Until the next animate, the queries and the mesh answer from the surface the last animate
// made, whatever row layout an animation set since then has: more rows or fewer.
TEST(WaveShape, AnAnimationSetSinceTheLastAnimateWaitsForTheNext) {
  struct Case {
    const char* name;
    WaveAnimation first, then;
  };
  const Case cases[] = {{"to more rows", smallAnimation(), rideAnimation()},
                        {"to fewer rows", rideAnimation(), smallAnimation()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WaveSurface wave = rideWave(0.5f, 1.0f, c.first);
    auto answers = [&wave] {
      std::vector<float> out;
      for (float s : {-2.0f, 0.0f, 3.5f, 8.0f}) {
        WorldPoint p = wave.collide(-100.0f, s);
        out.insert(out.end(), {p.y, p.z, wave.pitch(-100.0f, s)});
      }
      for (float z : {-200.0f, -20.0f, 0.0f, 15.0f, 200.0f}) {
        float y = 0.0f;
        wave.collidePost(40.0f, z, y);
        out.insert(out.end(), {y, wave.pitchPost()});
      }
      std::vector<Batch> mesh;
      wave.buildMesh(mesh);
      for (const Batch& b : mesh) out.push_back(float(b.vertices.size()));
      out.push_back(float(wave.rows()));
      return out;
    };
    const std::vector<float> before = answers();
    wave.setAnimation(c.then);
    EXPECT_EQ(answers(), before);
    wave.animate();
    EXPECT_NE(answers(), before);
  }
}

TEST(WaveDeterminism, TwoRunsGiveTheSameAnswersBitForBit) {
  auto run = [] {
    std::vector<float> answers;
    WaveSurface wave(kRide);
    wave.setAnimation(rideAnimation());
    wave.setValues({24, 0.3f, 0.9f, 0.95f, 0.6f, 0.7f});
    wave.setSmoothing(0.3f);
    uint32_t seed = 12345;
    auto next = [&seed] {
      seed = seed * 1664525u + 1013904223u;
      return float(seed >> 8) / float(1 << 24);
    };
    for (int tick = 0; tick < 300; ++tick) {
      setRamp(wave, 0.5f + next());
      for (int c = 0; c < 32; ++c) wave.setColumnScale(c, 0.8f + 0.4f * next());
      wave.setScale(1.0f, 0.7f + next(), 0.7f + next());
      wave.animate();
      float x = next() * 200.0f - 100.0f, s = next() * 8.0f, y = 0.0f;
      WorldPoint p = wave.collide(x, s);
      wave.collidePost(x, next() * 400.0f - 200.0f, y);
      WorldPoint top = wave.highestPoint();
      answers.insert(answers.end(), {p.y, p.z, wave.pitch(x, s), y, wave.pitchPost(),
                                     wave.timeAt(x), top.x, top.y, top.z,
                                     float(wave.fxPoints().size())});
      for (const FxRecord& fx : wave.fxPoints())
        answers.insert(answers.end(), {fx.x, fx.y, fx.z, fx.strength});
    }
    return answers;
  };
  std::vector<float> a = run(), b = run();
  ASSERT_EQ(a.size(), b.size());
  EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0);
}

TEST(WavePitch, StaysContinuousUnderTheThrownLip) {
  // Where the lip's underside faces straight down the pitch passes pi without a jump.
  for (float t : {0.55f, 0.6f, 0.63f}) {
    WaveSurface wave = rideWave(t);
    for (float s = -1.6f; s < 0.0f; s += 0.01f) {
      float a = wave.pitch(0.0f, s), b = wave.pitch(0.0f, s + 0.01f);
      EXPECT_LT(std::fabs(a - b), 0.3f) << t << " " << s;
      EXPECT_GT(a, 0.0f) << t << " " << s;
    }
  }
}

namespace {

// collidePost as a plain scan of every segment of the cross-section at x, from the rows the
// surface reports, with the interpolation the surface uses: the oracle of the quick search.
struct PostAnswer {
  bool on = false;
  float y = kOffSurface, pitch = 0.0f;
};

PostAnswer scanEverySegment(const WaveSurface& wave, float skirtZ, float x, float z) {
  const auto lerp = [](float a, float b, float f) { return a + (b - a) * f; };
  const int columns = wave.columns(), rows = wave.rows();
  const SurfaceConfig& cfg = wave.config();
  // The x scale is 1 in these waves.
  const float cc = x / cfg.segmentLength + float(cfg.segments) * 0.5f;
  PostAnswer out;
  if (!(cc >= 0.0f && cc <= float(columns - 1)) || !(z >= -skirtZ && z <= skirtZ)) return out;
  const auto point = [&](float c, float r) {
    c = c > 0.0f ? std::min(c, float(columns - 1)) : 0.0f;
    r = r > 0.0f ? std::min(r, float(rows - 1)) : 0.0f;
    const int c0 = std::min(int(c), columns - 2), r0 = std::min(int(r), rows - 2);
    const float fc = c - float(c0), fr = r - float(r0);
    const ProfilePoint a0 = wave.rowAt(c0, r0), a1 = wave.rowAt(c0, r0 + 1);
    const ProfilePoint b0 = wave.rowAt(c0 + 1, r0), b1 = wave.rowAt(c0 + 1, r0 + 1);
    const ProfilePoint a{lerp(a0.z, a1.z, fr), lerp(a0.y, a1.y, fr)};
    const ProfilePoint b{lerp(b0.z, b1.z, fr), lerp(b0.y, b1.y, fr)};
    return ProfilePoint{lerp(a.z, b.z, fc), lerp(a.y, b.y, fc)};
  };
  bool found = false;
  float bestRow = 0.0f;
  ProfilePoint prev{skirtZ, 0.0f}, bestPrev, bestNext;
  bool onSkirt = false;
  for (int i = 0; i <= rows; ++i) {
    const ProfilePoint next = i < rows ? point(cc, float(i)) : ProfilePoint{-skirtZ, 0.0f};
    const float lo = std::min(prev.z, next.z), hi = std::max(prev.z, next.z);
    if (z >= lo && z <= hi) {
      const float f = hi > lo ? (z - prev.z) / (next.z - prev.z) : 0.0f;
      const float cy = hi > lo ? lerp(prev.y, next.y, f) : std::min(prev.y, next.y);
      if (!found || cy < out.y) {
        found = true;
        out.y = cy;
        onSkirt = i == 0 || i == rows;
        bestRow = onSkirt ? 0.0f : float(i - 1) + f;
        bestPrev = prev, bestNext = next;
      }
    }
    prev = next;
  }
  out.on = found;
  if (onSkirt) {
    out.pitch = std::atan2(-(bestPrev.y - bestNext.y), bestPrev.z - bestNext.z);
  } else {
    const ProfilePoint toward = point(cc, bestRow - 0.25f), from = point(cc, bestRow + 0.25f);
    const float dz = toward.z - from.z, dy = toward.y - from.y;
    const float angle = dz == 0.0f && dy == 0.0f ? 0.0f : std::atan2(-dy, dz);
    out.pitch = angle < -kPi / 2 ? angle + 2 * kPi : angle;
  }
  return out;
}

}  // namespace

TEST(WaveWorld, CollidePostFindsWhatAScanOfEverySegmentFinds) {
  // The search passes by segments whose z range leaves out z: it must give the same height
  // and pitch, bit for bit, on the face, under the thrown lip, on the skirts and off the
  // wave, with the rows squeezed and stretched in z.
  struct Case {
    const char* what;
    float lead, zScale;
  };
  const Case cases[] = {{"swell", 0.2f, 1.0f},   {"thrown lip", 0.62f, 1.0f},
                        {"white water", 1.1f, 1.0f}, {"squeezed", 0.6f, 0.3f},
                        {"stretched", 0.6f, 1.8f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WaveSurface wave(kRide);
    wave.setAnimation(rideAnimation());
    // Queries of another shape first, between every two columns: what the search keeps of
    // them must not outlive the next animate.
    setRamp(wave, 1.3f - c.lead);
    wave.animate();
    for (float x = -480.0f; x <= 480.0f; x += 15.0f) {
      float y = 0.0f;
      wave.collidePost(x, -20.0f, y);
    }
    setRamp(wave, c.lead);
    wave.setScale(1.0f, 1.0f, c.zScale);
    wave.animate();
    const float skirtZ = 250.0f * kRide.skirt;
    int checked = 0;
    for (float x = -500.0f; x <= 500.0f; x += 37.0f)
      for (float z = -260.0f; z <= 260.0f; z += 0.73f) {
        float y = 0.0f;
        const bool on = wave.collidePost(x, z, y);
        const PostAnswer want = scanEverySegment(wave, skirtZ, x, z);
        ASSERT_EQ(on, want.on) << x << " " << z;
        ASSERT_EQ(std::memcmp(&y, &want.y, sizeof y), 0) << x << " " << z << ": " << y << " " << want.y;
        const float pitch = wave.pitchPost();
        ASSERT_EQ(std::memcmp(&pitch, &want.pitch, sizeof pitch), 0)
            << x << " " << z << ": " << pitch << " " << want.pitch;
        checked += on;
      }
    EXPECT_GT(checked, 10000);
  }
}
