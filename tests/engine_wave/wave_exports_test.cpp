// The VX_Wave* exports as the game calls them: ids, records, files, bad arguments.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/parts.h"
#include "engine/wave/wave_animation.h"
#include "engine/wave/wave_shapes.h"
#include "tests/engine_wave/core_stub.h"

extern "C" {
// Drives the wave exports in the order the game uses: create a wave, hand over the values record,
// load an animation, set the columns, animate, then query. Some calls name a wave by id, while the
// column and scale calls carry none and act on the wave created last. Files and error lines go
// through the core stub, which lets tests count refusals. The declarations are written out by
// hand, and C linkage does not check types, so they must be kept equal to the engine's
// definitions.
void VX_WaveCreate(int, int, float, int, int, float, float);
void VX_WaveLoadAnimation(const char*);
void VX_WaveAnimate(int);
void VX_WaveSetTime(int, float);
float VX_WaveGetTimeXZ(int, float, float);
int VX_WaveCollide(int, float, float, float*, float*, float*);
float VX_WaveGetPitch(int, float, float);
int VX_WaveCollidePost(int, float, float, float*);
float VX_WaveGetPitchPost(int);
void VX_WaveScale(float, float, float);
void VX_WaveSetValues(void*);
void VX_WaveSmooth(float);
void VX_WaveGetFX(int*, void**);
int VX_WaveGetLastFrame();
void VX_WaveScaleColumn(int, float, float);
void VX_WaveHighestPoint(float*, float*, float*);
int VX_WaveGetTime();
int VX_WaveScroll();
}

namespace {

constexpr int kWaveId = 10000;

// The game's surface-values record, laid out byte by byte as the game writes it.
std::vector<uint8_t> valuesRecord(int32_t size, std::initializer_list<float> fields) {
  // The size is written as given and not derived from the fields, so a test can state a wrong one.
  // Five floats plus the size itself make the 24 that is accepted.
  std::vector<uint8_t> bytes(4 + 4 * fields.size());
  std::memcpy(bytes.data(), &size, 4);
  size_t at = 4;
  for (float f : fields) std::memcpy(bytes.data() + at, &f, 4), at += 4;
  return bytes;
}

class WaveExports : public ::testing::Test {
 protected:
  void SetUp() override {
    corestub::reset();
    // Stored in lower case and loaded in upper case, which works because the stub ignores case in
    // names.
    corestub::putFile("ride.ase", vx::wave::writeWaveAnimation(vx::wave::rideAnimation()));
    // The game's set-up of a beach: create, values, animation.
    VX_WaveCreate(kWaveId, 32, 30.0f, 3, 4, 5.0f, 1.0f);
    std::vector<uint8_t> values = valuesRecord(24, {0.3f, 0.9f, 0.95f, 0.6f, 0.7f});
    VX_WaveSetValues(values.data());
    VX_WaveLoadAnimation("RIDE.ASE");
  }
  void shape(float t) {
    // 32 segments have 33 edges, so the columns run from 0 to 32 inclusive.
    for (int c = 0; c <= 32; ++c) {
      VX_WaveSetTime(c, t);
      VX_WaveScaleColumn(c, 1.0f, 1.0f);
    }
    VX_WaveScale(1.0f, 1.0f, 1.0f);
    // Comes last, after the times and scales it has to work from are set.
    VX_WaveAnimate(kWaveId);
  }
};

}  // namespace

TEST_F(WaveExports, AnimationComesThroughTheFileCallback) {
  shape(0.4f);
  float x, y, z;
  ASSERT_EQ(VX_WaveCollide(kWaveId, 0.0f, 0.0f, &x, &y, &z), 1);
  EXPECT_LT(y, -30.0f);
  EXPECT_EQ(corestub::requests().back(), "RIDE.ASE");
  EXPECT_TRUE(corestub::errors().empty());
}

TEST_F(WaveExports, ABadAnimationFileKeepsTheAnimationItHad) {
  shape(0.4f);
  float before;
  VX_WaveCollide(kWaveId, 0.0f, 0.0f, nullptr, &before, nullptr);
  corestub::putFile("broken.ase", std::string("VXWAVE 1\nrows 5 lip 2\n"));
  // The length is passed because the bytes contain zeros; without it the string would end at the
  // first one.
  corestub::putFile("model.ase", std::string("glTF\x02\0\0\0", 8));
  for (const char* name : {"broken.ase", "model.ase", "missing.ase"}) {
    VX_WaveLoadAnimation(name);
    // Shaping again at the same time must give the same height, which shows that the failed load
    // left the earlier animation in use.
    shape(0.4f);
    float after;
    VX_WaveCollide(kWaveId, 0.0f, 0.0f, nullptr, &after, nullptr);
    EXPECT_EQ(after, before) << name;
  }
  // One line for each failed load, in loading order, so index 0 is broken.ase and index 1 is
  // model.ase.
  ASSERT_EQ(corestub::errors().size(), 3u);
  EXPECT_NE(corestub::errors()[0].find("broken.ase"), std::string::npos);
  EXPECT_NE(corestub::errors()[1].find("VXWAVE"), std::string::npos);
  VX_WaveLoadAnimation(nullptr);
  VX_WaveLoadAnimation("");
  EXPECT_EQ(corestub::errors().size(), 3u);
}

TEST_F(WaveExports, ValuesRecordSetsTheEffectWindow) {
  shape(0.5f);
  int count = 0;
  void* points = nullptr;
  VX_WaveGetFX(&count, &points);
  // Every column was set to time 0.5, so all 33 give an effect point.
  EXPECT_EQ(count, 33);
  // The catch-wave's record switches the effect off.
  std::vector<uint8_t> off = valuesRecord(24, {0.0f, 0.0f, 0.0f, 0.0f, 2.0f});
  VX_WaveSetValues(off.data());
  shape(0.0f);
  VX_WaveGetFX(&count, &points);
  EXPECT_EQ(count, 0);
  // The pointer is valid even when there are no points.
  EXPECT_NE(points, nullptr);
  // A record of another size is refused; the window stays off.
  std::vector<uint8_t> wrong = valuesRecord(20, {0.0f, 1.0f, 0.0f, 0.0f, 2.0f});
  VX_WaveSetValues(wrong.data());
  VX_WaveSetValues(nullptr);
  shape(0.5f);
  VX_WaveGetFX(&count, &points);
  EXPECT_EQ(count, 0);
  // Only the wrong size is reported; the null record is ignored without an error line.
  EXPECT_EQ(corestub::errors().size(), 1u);
}

TEST_F(WaveExports, EffectRecordsAreTwentyBytesWithXyzAtFourEightTwelve) {
  VX_WaveSetTime(16, 0.5f);
  VX_WaveSetTime(17, 0.6f);
  VX_WaveAnimate(kWaveId);
  int count = 0;
  void* points = nullptr;
  VX_WaveGetFX(&count, &points);
  // The other columns keep the time 0 they were created with and give no effect.
  ASSERT_EQ(count, 2);
  const uint8_t* bytes = static_cast<const uint8_t*>(points);
  for (int i = 0; i < count; ++i) {
    int32_t column;
    float x, y, z, strength;
    // Copied byte by byte, so the test checks the raw layout and needs no matching struct. The
    // second record starts at byte 20, with its x at 24.
    std::memcpy(&column, bytes + 20 * i, 4);
    std::memcpy(&x, bytes + 20 * i + 4, 4);
    std::memcpy(&y, bytes + 20 * i + 8, 4);
    std::memcpy(&z, bytes + 20 * i + 12, 4);
    std::memcpy(&strength, bytes + 20 * i + 16, 4);
    EXPECT_EQ(column, 16 + i);
    // Column 16 is the middle of 0 to 32 and lies at x 0; each further column is one segment
    // length of 30 away.
    EXPECT_FLOAT_EQ(x, 30.0f * float(i));
    float h = 0.0f;
    VX_WaveCollidePost(kWaveId, x, z, &h);
    // The effect point must lie on the surface that the collision call reports at the same x and
    // z.
    EXPECT_FLOAT_EQ(h, y);
    EXPECT_GT(strength, 0.0f);
  }
}

TEST_F(WaveExports, IdLessCallsShapeTheWaveCreatedLast) {
  VX_WaveCreate(7, 32, 30.0f, 3, 4, 5.0f, 1.0f);
  // Takes no id, so the time goes to wave 7. The fixture's wave is animated as well, yet must
  // still report 0.
  VX_WaveSetTime(16, 0.8f);
  VX_WaveAnimate(7);
  VX_WaveAnimate(kWaveId);
  EXPECT_FLOAT_EQ(VX_WaveGetTimeXZ(7, 0.0f, 0.0f), 0.8f);
  EXPECT_FLOAT_EQ(VX_WaveGetTimeXZ(kWaveId, 0.0f, 0.0f), 0.0f);
}

TEST_F(WaveExports, SecondCreateRebuildsTheWave) {
  shape(0.7f);
  VX_WaveCreate(kWaveId, 32, 30.0f, 3, 4, 5.0f, 2.0f);
  // The old wave had 0.7 here; creating again under the same id starts from 0.
  EXPECT_FLOAT_EQ(VX_WaveGetTimeXZ(kWaveId, 0.0f, 0.0f), 0.0f);
  // Starts at a value other than the expected 0, so the check proves that the call wrote it.
  float y = 1.0f;
  EXPECT_EQ(VX_WaveCollidePost(kWaveId, 0.0f, -350.0f, &y), 1);  // the catch-wave's skirt
  EXPECT_EQ(y, 0.0f);
}

TEST(WaveExportsWithoutWave, UnknownIdsAnswerNeutralValues) {
  corestub::reset();
  for (int id : {-1, 0, 12345}) {
    float x = 9, y = 9, z = 9;
    EXPECT_EQ(VX_WaveCollide(id, 5.0f, 2.0f, &x, &y, &z), 0);
    // On a miss the given x is passed back, while y and z become 0. The starting 9s show that all
    // three are written.
    EXPECT_EQ(x, 5.0f);
    EXPECT_EQ(y, 0.0f);
    EXPECT_EQ(z, 0.0f);
    EXPECT_EQ(VX_WaveCollidePost(id, 0.0f, 0.0f, &y), 0);
    // The post query marks a miss with this far-off height instead of 0, which can be a real
    // surface height.
    EXPECT_EQ(y, -10000.0f);
    EXPECT_EQ(VX_WaveGetPitch(id, 0.0f, 1.0f), 0.0f);
    EXPECT_EQ(VX_WaveGetPitchPost(id), 0.0f);
    EXPECT_EQ(VX_WaveGetTimeXZ(id, 0.0f, 0.0f), 0.0f);
    VX_WaveAnimate(id);
    std::vector<vx::wave::Batch> mesh;
    EXPECT_FALSE(vx::wave::buildMesh(id, mesh));
    EXPECT_TRUE(mesh.empty());
  }
  // Null answer pointers are tolerated.
  VX_WaveCollide(kWaveId, 0.0f, 0.0f, nullptr, nullptr, nullptr);
  VX_WaveCollidePost(kWaveId, 0.0f, 0.0f, nullptr);
  VX_WaveHighestPoint(nullptr, nullptr, nullptr);
  VX_WaveGetFX(nullptr, nullptr);
  EXPECT_EQ(VX_WaveGetLastFrame(), 0);
  EXPECT_EQ(VX_WaveGetTime(), 0);
  EXPECT_EQ(VX_WaveScroll(), 0);
}

TEST(WaveExportsWithoutWave, CreateRefusesImpossibleShapes) {
  corestub::reset();
  struct Case {
    int segments;
    // Each case spoils one argument: segments of 0, below 0 or too many, a length that is 0,
    // negative or NaN, or a skirt of 0.
    float length, skirt;
  } cases[] = {{0, 30.0f, 1.0f}, {-4, 30.0f, 1.0f}, {5000, 30.0f, 1.0f},
               {32, 0.0f, 1.0f}, {32, -30.0f, 1.0f}, {32, 30.0f, 0.0f},
               {32, std::nanf(""), 1.0f}};
  for (const Case& c : cases) {
    VX_WaveCreate(4321, c.segments, c.length, 0, 0, 5.0f, c.skirt);
    float y = 0.0f;
    // A return of 0 shows that no wave was made under the id.
    EXPECT_EQ(VX_WaveCollidePost(4321, 0.0f, 0.0f, &y), 0) << c.segments << " " << c.length;
  }
  // Every refusal writes exactly one error line, so seven cases leave seven.
  EXPECT_EQ(corestub::errors().size(), std::size(cases));
}
