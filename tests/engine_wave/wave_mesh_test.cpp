// The wave's triangles: materials, normals, winding, colours and how a ride camera sees them.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/wave/wave_shapes.h"
#include "engine/wave/wave_surface.h"

using namespace vx::wave;

namespace {

WaveSurface rideWave(float t, SurfaceValues values = {24, 0.0f, 0.0f, 0.0f, 0.0f, 2.0f}) {
  WaveSurface wave({32, 30.0f, 11, 12, 5.0f, 1.0f});
  wave.setAnimation(rideAnimation());
  wave.setValues(values);
  for (int c = 0; c <= 32; ++c) wave.setColumnTime(c, t);
  wave.animate();
  return wave;
}

struct V3 {
  float x, y, z;
};
V3 sub(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 pos(const Vertex& v) { return {v.x, v.y, v.z}; }

// Which batch covers each cell of a small frame seen through a pinhole camera at `eye`
// looking toward +z (the wave's face looks toward -z, at the camera). -1 is sky.
std::vector<int> coverage(const std::vector<Batch>& mesh, V3 eye, int w, int h, float fov) {
  std::vector<int> who(w * h, -1);
  std::vector<float> depth(w * h, 1e30f);
  float f = 0.5f * float(h) / std::tan(fov * 0.5f);
  for (size_t b = 0; b < mesh.size(); ++b) {
    const Batch& batch = mesh[b];
    for (size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
      V3 p[3];
      float sx[3], sy[3], d[3];
      bool behind = false;
      for (int k = 0; k < 3; ++k) {
        p[k] = sub(pos(batch.vertices[batch.indices[i + k]]), eye);
        if (p[k].z < 1.0f) behind = true;
        d[k] = p[k].z;
        sx[k] = float(w) * 0.5f + f * p[k].x / p[k].z;
        sy[k] = float(h) * 0.5f + f * p[k].y / p[k].z;  // y down, like the screen
      }
      if (behind) continue;
      float area = (sx[1] - sx[0]) * (sy[2] - sy[0]) - (sx[2] - sx[0]) * (sy[1] - sy[0]);
      if (std::fabs(area) < 1e-6f) continue;
      for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
          float cx = float(px) + 0.5f, cy = float(py) + 0.5f;
          float w0 = ((sx[1] - cx) * (sy[2] - cy) - (sx[2] - cx) * (sy[1] - cy)) / area;
          float w1 = ((sx[2] - cx) * (sy[0] - cy) - (sx[0] - cx) * (sy[2] - cy)) / area;
          float w2 = 1.0f - w0 - w1;
          if (w0 < 0 || w1 < 0 || w2 < 0) continue;
          float z = w0 * d[0] + w1 * d[1] + w2 * d[2];
          if (z < depth[py * w + px]) {
            depth[py * w + px] = z;
            who[py * w + px] = int(b);
          }
        }
    }
  }
  return who;
}

}  // namespace

TEST(WaveMesh, FaceAndBackBatchesUseTheCreateMaterials) {
  std::vector<Batch> mesh;
  rideWave(0.4f).buildMesh(mesh);
  ASSERT_EQ(mesh.size(), 2u);
  EXPECT_EQ(mesh[0].material, 11);
  EXPECT_EQ(mesh[1].material, 12);
  for (const Batch& b : mesh) {
    ASSERT_FALSE(b.indices.empty());
    EXPECT_EQ(b.indices.size() % 3, 0u);
    for (uint32_t i : b.indices) ASSERT_LT(i, b.vertices.size());
  }
  // The face batch holds the face and the water in front (toward -z), the back batch
  // the back of the wave and the water behind it.
  float frontMin = 1e9f, backMax = -1e9f;
  for (const Vertex& v : mesh[0].vertices) frontMin = std::fmin(frontMin, v.z);
  for (const Vertex& v : mesh[1].vertices) backMax = std::fmax(backMax, v.z);
  EXPECT_FLOAT_EQ(frontMin, -250.0f);
  EXPECT_FLOAT_EQ(backMax, 250.0f);
}

TEST(WaveMesh, NormalsAreUnitPointUpAndAgreeWithTheWinding) {
  for (float t : {0.0f, 0.4f, 0.63f, 1.0f}) {
    std::vector<Batch> mesh;
    rideWave(t).buildMesh(mesh);
    for (const Batch& b : mesh) {
      for (const Vertex& v : b.vertices) {
        EXPECT_NEAR(std::sqrt(v.nx * v.nx + v.ny * v.ny + v.nz * v.nz), 1.0f, 1e-4f);
        if (std::fabs(v.z) > 200.0f) {
          EXPECT_NEAR(v.ny, -1.0f, 1e-4f);  // still water
        }
      }
      int agree = 0, total = 0;
      for (size_t i = 0; i < b.indices.size(); i += 3) {
        const Vertex &a = b.vertices[b.indices[i]], &c1 = b.vertices[b.indices[i + 1]],
                     &c2 = b.vertices[b.indices[i + 2]];
        V3 n = cross(sub(pos(c1), pos(a)), sub(pos(c2), pos(a)));
        V3 vn{a.nx + c1.nx + c2.nx, a.ny + c1.ny + c2.ny, a.nz + c1.nz + c2.nz};
        if (dot(n, n) < 1e-8f) continue;
        ++total;
        agree += dot(n, vn) > 0.0f;
      }
      EXPECT_GE(agree, total * 95 / 100) << t;  // the tip of a curling lip may fold
    }
  }
}

TEST(WaveMesh, FaceTurnsWhiteInsideTheBreakWindowAndDarkensAfterShadeStart) {
  SurfaceValues values{24, 0.0f, 0.0f, 0.9f, 0.6f, 0.5f};
  struct Case {
    float t;
    bool white, shaded;
  } cases[] = {{0.3f, false, false}, {0.55f, false, true}, {0.75f, true, false}};  // foam covers the shade
  for (const Case& c : cases) {
    std::vector<Batch> mesh;
    rideWave(c.t, values).buildMesh(mesh);
    // The same wave without the windows, for the colour the face has otherwise.
    std::vector<Batch> plain;
    rideWave(c.t).buildMesh(plain);
    bool anyWhite = false, anyShade = false;
    for (size_t i = 0; i < mesh[0].vertices.size(); ++i) {
      const Vertex& v = mesh[0].vertices[i];
      anyWhite |= v.r == 1.0f && v.g == 1.0f && v.b == 1.0f;
      anyShade |= v.r < plain[0].vertices[i].r - 0.01f && v.b < plain[0].vertices[i].b - 0.01f;
    }
    EXPECT_EQ(anyWhite, c.white) << c.t;
    EXPECT_EQ(anyShade, c.shaded) << c.t;
  }
}

// The face of a standing wave is coloured by its place on it: lighter toward the lip, deep
// low down, a band of white water about the foot; a low swell has no white band.
TEST(WaveMesh, StandingFaceIsLightAtTheLipDeepLowDownAndWhiteAtTheFoot) {
  const auto brightness = [](const Vertex& v) { return v.r + v.g + v.b; };
  struct Case {
    float t;
    bool standing;
  } cases[] = {{0.4f, true}, {0.55f, true}, {0.0f, false}};
  for (const Case& c : cases) {
    std::vector<Batch> mesh;
    rideWave(c.t).buildMesh(mesh);
    // The middle column's face vertices, from the tip of the lip down the face: face
    // parameter s is the index less the rows before the lip.
    std::vector<Vertex> column;
    for (const Vertex& v : mesh[0].vertices)
      if (std::fabs(v.x) < 1e-3f) column.push_back(v);
    ASSERT_GT(column.size(), size_t(kFaceRowsBefore + 10)) << c.t;
    const auto at = [&](int s) { return column[size_t(s + kFaceRowsBefore)]; };
    bool whiteBand = false;
    for (int s = 5; s <= 8; ++s) whiteBand |= at(s).r > 0.8f && at(s).g > 0.8f && at(s).b > 0.8f;
    EXPECT_EQ(whiteBand, c.standing) << c.t;
    if (!c.standing) continue;
    EXPECT_GT(brightness(at(0)), brightness(at(3)) + 0.3f) << c.t << ": the lip is not lighter";
    EXPECT_GT(at(0).g, at(0).b) << c.t << ": the lip is not green";
    EXPECT_LT(brightness(at(4)), brightness(at(12))) << c.t << ": the low face is not deeper than the water";
  }
}

TEST(WaveMesh, DrawnHeightFollowsTheScaleOfThisDrawPass) {
  WaveSurface wave = rideWave(0.4f);
  std::vector<Batch> full, low;
  wave.buildMesh(full);
  wave.setScale(1.0f, 0.25f, 1.0f);  // EndFade falling: drawn at once, queries next tick
  wave.buildMesh(low);
  float fullTop = 0.0f, lowTop = 0.0f;
  for (const Vertex& v : full[0].vertices) fullTop = std::fmin(fullTop, v.y);
  for (const Vertex& v : low[0].vertices) lowTop = std::fmin(lowTop, v.y);
  EXPECT_FLOAT_EQ(lowTop, fullTop * 0.25f);
}

TEST(WaveMesh, RideCameraSeesTheFaceRiseAboveTheWaterAhead) {
  // The follow camera in front of the face, a little above the water, looking at the rider.
  WaveSurface wave = rideWave(0.4f);
  std::vector<Batch> mesh;
  wave.buildMesh(mesh);
  const int w = 64, h = 48;
  std::vector<int> who = coverage(mesh, {0.0f, -12.0f, -160.0f}, w, h, 0.785398f);
  auto at = [&](int px, int py) { return who[py * w + px]; };
  // Sky over the lip at the top of the frame, the face across the middle, water below.
  int skyTop = 0, faceMiddle = 0, waterBottom = 0;
  for (int px = 0; px < w; ++px) {
    skyTop += at(px, 1) == -1;
    faceMiddle += at(px, h / 2 - 6) == 0;
    waterBottom += at(px, h - 2) == 0;
  }
  EXPECT_EQ(skyTop, w);
  EXPECT_EQ(faceMiddle, w);
  EXPECT_EQ(waterBottom, w);
  // The lip line: going up a column of the frame, the face ends where the sky begins.
  int lipRow = -1;
  for (int py = h - 1; py >= 0; --py)
    if (at(w / 2, py) == -1) {
      lipRow = py;
      break;
    }
  EXPECT_GT(lipRow, 2);
  EXPECT_LT(lipRow, h / 2 - 6);
}
