// The solids the models are built of: every triangle faces outward with its normals, indices
// stay inside their part, and the figure's animation keys run forward in time.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "tools/assetgen/figure.h"
#include "tools/assetgen/mesh.h"

using namespace assetgen;

namespace {

// Builds small solids, a node model and the figure's animation channels in memory and checks the
// arrays they leave behind. For the solids, each table case fills a fresh Part, and expectOutward
// first checks the array sizes and the index range, then the direction of the triangles. That
// order matters, because at and normalAt unpack the flat arrays, three floats to a vertex, without
// a bounds check of their own. The remaining tests check texture range, sharing in ModelBuilder,
// and the timing and width of animation channels.
Vec3 at(const Part& p, uint32_t i) { return {p.positions[3 * i], p.positions[3 * i + 1], p.positions[3 * i + 2]}; }
Vec3 normalAt(const Part& p, uint32_t i) { return {p.normals[3 * i], p.normals[3 * i + 1], p.normals[3 * i + 2]}; }

// Checks a closed solid around `inside`: each triangle's winding normal agrees with its
// vertex normals and points away from the inside point.
void expectOutward(const Part& p, Vec3 inside, const char* what) {
  // An ASSERT here returns from this helper only, so the caller's loop still goes on to the next
  // solid.
  ASSERT_EQ(p.indices.size() % 3, 0u) << what;
  const size_t vertices = p.positions.size() / 3;
  ASSERT_EQ(p.normals.size(), p.positions.size()) << what;
  ASSERT_EQ(p.uvs.size(), vertices * 2) << what;
  ASSERT_EQ(p.colors.size(), vertices * 4) << what;
  int wrong = 0, degenerate = 0;
  for (size_t t = 0; t < p.indices.size(); t += 3) {
    for (int k = 0; k < 3; ++k) ASSERT_LT(p.indices[t + k], vertices) << what;
    const Vec3 a = at(p, p.indices[t]), b = at(p, p.indices[t + 1]), c = at(p, p.indices[t + 2]);
    // The order of the three corners gives this vector its direction, and its length is twice the
    // triangle's area, which is why a tiny length marks a sliver with no usable direction.
    const Vec3 face = cross(b - a, c - a);
    if (std::sqrt(dot(face, face)) < 1e-6f) {
      ++degenerate;  // the poles of a lathe close with zero-area slivers
      continue;
    }
    const Vec3 centre = (a + b + c) * (1.0f / 3);
    const Vec3 smooth = normalAt(p, p.indices[t]) + normalAt(p, p.indices[t + 1]) + normalAt(p, p.indices[t + 2]);
    // Only the signs count, so neither the summed normals nor the face vector is normalised; a
    // right angle counts as wrong too. The second test holds for convex solids, where each face
    // has any interior point behind it. A concave shape could fail it with correct winding.
    if (dot(face, smooth) <= 0 || dot(face, centre - inside) <= 0) ++wrong;
  }
  EXPECT_EQ(wrong, 0) << what;
  // Slivers are skipped above and never reach `wrong`, so this keeps a mostly collapsed solid from
  // passing: of 100 triangles at most 50 may be degenerate.
  EXPECT_LE(degenerate * 2, static_cast<int>(p.indices.size() / 3)) << what;
}

}  // namespace

TEST(Solids, EverySolidFacesOutward) {
  struct Case {
    const char* what;
    std::function<void(Part&)> build;
    // Must lie strictly within the solid. For a capsule it is the midpoint of the two ends: (2, 3,
    // 4) and (-10, -20, 8) give (-4, -8.5, 6).
    Vec3 inside;
  };
  // All shapes are convex, as the outward test needs. The lathe's axis points down y and its
  // profile runs 30 along it, so its inside point is at y = -15. The two extrusions swap their end
  // depths, so the winding has to come out right whichever end is given first.
  const std::vector<Case> cases = {
      {"box", [](Part& p) { addBox(p, {1, 2, 3}, {4, 5, 6}, {}); }, {1, 2, 3}},
      {"capsule along z", [](Part& p) { addCapsule(p, {0, 0, 0}, {0, 0, 30}, 5, {}); }, {0, 0, 15}},
      {"capsule slanted", [](Part& p) { addCapsule(p, {2, 3, 4}, {-10, -20, 8}, 3, {}); }, {-4, -8.5f, 6}},
      {"capsule along y", [](Part& p) { addCapsule(p, {0, 30, 0}, {0, -60, 0}, 7, {}); }, {0, -15, 0}},
      {"ellipsoid", [](Part& p) { addEllipsoid(p, {5, 5, 5}, {10, 4, 7}, {}); }, {5, 5, 5}},
      {"closed lathe up", [](Part& p) { addLathe(p, {{0, 0}, {10, 2}, {12, 20}, {0, 30}}, {0, 0, 0}, {0, -1, 0}, {}); }, {0, -15, 0}},
      {"extrusion", [](Part& p) { addExtrusion(p, {{-5, -5}, {5, -5}, {6, 4}, {0, 8}, {-6, 4}}, 3, -3, {}); }, {0, 0, 0}},
      {"extrusion upside down", [](Part& p) { addExtrusion(p, {{-5, -5}, {5, -5}, {0, 8}}, -3, 3, {}); }, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    Part p;
    c.build(p);
    expectOutward(p, c.inside, c.what);
  }
}

TEST(Solids, ExtrusionCapsSpanTheTextureOnce) {
  Part p;
  addExtrusion(p, {{-27, -55}, {27, -55}, {27, 55}, {-27, 55}}, 3, -3, {});
  // Each starts at the opposite end of the range, so the expected 0 and 1 must come from the
  // coordinates themselves; an empty list fails.
  float lo = 1, hi = 0;
  for (size_t i = 0; i < p.uvs.size(); ++i) lo = std::min(lo, p.uvs[i]), hi = std::max(hi, p.uvs[i]);
  EXPECT_FLOAT_EQ(lo, 0);
  EXPECT_FLOAT_EQ(hi, 1);
}

TEST(ModelBuilder, SharesMaterialsAndPartsByName) {
  ModelBuilder m;
  const int root = m.node("root");
  const int tip = m.node("N_TIP", root, {0, -2, 1});
  EXPECT_EQ(m.material("wood"), m.material("wood"));
  EXPECT_NE(m.material("wood"), m.material("rock"));
  Part& a = m.part(tip, m.material("wood"));
  addBox(a, {}, {1, 1, 1}, {});
  // Asked for again before the rock part is added, so the address comparison below sees the same
  // storage with nothing added in between.
  Part& again = m.part(tip, m.material("wood"));
  EXPECT_EQ(&a, &again);
  m.part(tip, m.material("rock"));
  const vx::formats::Model& model = m.model();
  ASSERT_EQ(model.nodes.size(), 2u);
  EXPECT_EQ(model.nodes[1].parent, 0);
  // No part was ever asked for on the root, so it has no mesh; the three part calls on the tip
  // make one mesh with two parts, one per material.
  EXPECT_EQ(model.nodes[0].mesh, -1);
  ASSERT_EQ(model.meshes.size(), 1u);
  EXPECT_EQ(model.meshes[0].parts.size(), 2u);
  EXPECT_EQ(m.find("N_TIP"), 1);
  EXPECT_EQ(m.find("missing"), -1);
}

TEST(Figure, AnimationKeysRunForwardAndCoverEveryNodeThatMoves) {
  for (const auto* keys : {&riderKeys(), &swimmerKeys()}) {
    const std::vector<vx::formats::Channel> channels = animate(*keys);
    for (const auto& c : channels) {
      ASSERT_FALSE(c.times.empty());
      // Strictly increasing: two keys at the same time fail as well.
      for (size_t i = 1; i < c.times.size(); ++i) ASSERT_LT(c.times[i - 1], c.times[i]) << "node " << c.node;
      const size_t width = c.path == vx::formats::Channel::Rotation ? 4 : 3;
      EXPECT_EQ(c.values.size(), c.times.size() * width);
      if (c.path == vx::formats::Channel::Rotation)
        for (size_t i = 0; i < c.values.size(); i += 4) {
          // Nested hypot gives the length of all four components: (0.5, 0.5, 0.5, 0.5) gives about
          // 0.7071 twice, then 1.
          const float n = std::hypot(std::hypot(c.values[i], c.values[i + 1]), std::hypot(c.values[i + 2], c.values[i + 3]));
          EXPECT_NEAR(n, 1.0f, 1e-4f);
        }
    }
    // Every joint of the body and the board has its rotation; wake nodes ride the board.
    int rotations = 0;
    for (const auto& c : channels) rotations += c.path == vx::formats::Channel::Rotation;
    // The node constant serves as a count here, so the number of rotation channels must stay in
    // step with its value.
    EXPECT_EQ(rotations, WakeLeftFront);
  }
  EXPECT_EQ(riderKeys().back().frame, 620);
  EXPECT_EQ(swimmerKeys().back().frame, 39);
}
