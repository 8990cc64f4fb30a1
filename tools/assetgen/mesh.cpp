// The solids and the model builder.
#include "tools/assetgen/mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Adds one vertex to four parallel arrays: 3 floats of position, 3 of normal, 2 of texture, 4 of
// colour. The index is counted from the positions alone, so the arrays must grow together or later
// vertices take the wrong attributes.
uint32_t vertex(Part& p, Vec3 pos, Vec3 n, float u, float v, Rgba c) {
  const uint32_t index = static_cast<uint32_t>(p.positions.size() / 3);
  p.positions.insert(p.positions.end(), {pos.x, pos.y, pos.z});
  p.normals.insert(p.normals.end(), {n.x, n.y, n.z});
  p.uvs.insert(p.uvs.end(), {u, v});
  p.colors.insert(p.colors.end(), {c.r, c.g, c.b, c.a});
  return index;
}

Vec3 positionOf(const Part& p, uint32_t i) { return {p.positions[3 * i], p.positions[3 * i + 1], p.positions[3 * i + 2]}; }
Vec3 normalOf(const Part& p, uint32_t i) { return {p.normals[3 * i], p.normals[3 * i + 1], p.normals[3 * i + 2]}; }

// A triangle wound so that its face turns the way its vertex normals point (counter-
// clockwise seen from outside), whatever order the solid's loops visit its corners in.
void triangle(Part& p, uint32_t a, uint32_t b, uint32_t c) {
  const Vec3 face = cross(positionOf(p, b) - positionOf(p, a), positionOf(p, c) - positionOf(p, a));
  // The normals must already be stored when this runs. Corners (0,0,0), (1,0,0), (0,1,0) give the
  // face (0,0,1); with normals of (0,0,-1) the dot product is -3, so b and c change places. A
  // triangle of no area gives 0 and keeps its order.
  if (dot(face, normalOf(p, a) + normalOf(p, b) + normalOf(p, c)) < 0) std::swap(b, c);
  p.indices.insert(p.indices.end(), {a, b, c});
}

// Two unit vectors at right angles to `axis` and to each other.
void basis(Vec3 axis, Vec3& u, Vec3& v) {
  // A helper nearly parallel to the axis would give a cross product near zero, so a steep axis
  // takes x instead of y. The axis must have unit length, or v will not. For (0,-1,0), u is
  // (0,0,1) and v is (-1,0,0).
  const Vec3 helper = std::fabs(axis.y) < 0.9f ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
  u = normalised(cross(axis, helper));
  v = cross(axis, u);
}

// A grid of rings: ring i has `segments` + 1 points (the seam repeats for the texture).
void rings(Part& p, const std::vector<Vec3>& points, const std::vector<Vec3>& normals, int ringCount,
           int segments, Rgba c) {
  // The part may already hold other solids, so the indices start after their vertices.
  const uint32_t first = static_cast<uint32_t>(p.positions.size() / 3);
  for (int i = 0; i < ringCount; ++i)
    for (int s = 0; s <= segments; ++s) {
      const size_t k = static_cast<size_t>(i) * (segments + 1) + s;
      // u runs from 0 to 1 round a ring and v from 0 at the first ring to 1 at the last; the max
      // keeps a single ring from dividing by zero.
      vertex(p, points[k], normals[k], static_cast<float>(s) / segments,
             static_cast<float>(i) / std::max(1, ringCount - 1), c);
    }
  for (int i = 0; i + 1 < ringCount; ++i)
    for (int s = 0; s < segments; ++s) {
      // a and b are neighbours on one ring, d and e the points beside them on the next. With 4
      // segments and `first` 0, ring 1 and s 2 give a 7, b 8, d 12, e 13.
      const uint32_t a = first + i * (segments + 1) + s, b = a + 1;
      const uint32_t d = a + segments + 1, e = d + 1;
      triangle(p, a, d, b);
      triangle(p, b, d, e);
    }
}

}  // namespace

Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
Vec3 normalised(Vec3 a) {
  const float l = std::sqrt(dot(a, a));
  // A vector of no length becomes +z, so callers get a unit vector and not a division by zero.
  return l > 0 ? a * (1.0f / l) : Vec3{0, 0, 1};
}

void addBox(Part& p, Vec3 c, Vec3 h, Rgba colour) {
  const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  const float half[3] = {h.x, h.y, h.z};
  for (int a = 0; a < 3; ++a)
    for (int sign = -1; sign <= 1; sign += 2) {
      const Vec3 n = axes[a] * static_cast<float>(sign);
      // The two axes after `a`, in turn, span the face: for y they are z and x. Each face has four
      // vertices of its own, 24 for the box, because corners shared between faces could not keep
      // flat normals.
      const Vec3 u = axes[(a + 1) % 3] * half[(a + 1) % 3], v = axes[(a + 2) % 3] * half[(a + 2) % 3];
      const Vec3 centre = c + n * half[a];
      const uint32_t i0 = vertex(p, centre - u - v, n, 0, 1, colour);
      const uint32_t i1 = vertex(p, centre + u - v, n, 1, 1, colour);
      const uint32_t i2 = vertex(p, centre + u + v, n, 1, 0, colour);
      const uint32_t i3 = vertex(p, centre - u + v, n, 0, 0, colour);
      triangle(p, i0, i1, i2);
      triangle(p, i0, i2, i3);
    }
}

void addLathe(Part& p, const std::vector<Point2>& profile, Vec3 base, Vec3 axis, Rgba colour, int segments) {
  Vec3 u, v;
  const Vec3 ax = normalised(axis);
  basis(ax, u, v);
  const int n = static_cast<int>(profile.size());
  std::vector<Vec3> points, normals;
  for (int i = 0; i < n; ++i) {
    // The normal of the profile at this point: at right angles to its neighbours' chord.
    const Point2 prev = profile[std::max(0, i - 1)], next = profile[std::min(n - 1, i + 1)];
    // The end points have one neighbour, so they stand in for the missing one and use half the
    // chord.
    const float dr = next.a - prev.a, dh = next.b - prev.b;
    for (int s = 0; s <= segments; ++s) {
      const float t = kTwoPi * static_cast<float>(s) / segments;
      const Vec3 radial = u * std::cos(t) + v * std::sin(t);
      points.push_back(base + ax * profile[i].b + radial * profile[i].a);
      // The profile's direction decides which side faces out. Going along the axis from (5, 0) to
      // (5, 10), dr is 0 and dh 10, so the normal points away from the axis; going back it points
      // inward, which is how a profile can turn over a rim and line the inside of a cup.
      normals.push_back(normalised(radial * dh - ax * dr));
    }
  }
  rings(p, points, normals, n, segments, colour);
}

void addEllipsoid(Part& p, Vec3 c, Vec3 r, Rgba colour, int segments) {
  // The default 12 segments give 7 rings, 30 degrees apart from pole to pole. Fewer than 2
  // segments would leave one ring and divide by zero below.
  const int stacks = segments / 2 + 1;
  std::vector<Vec3> points, normals;
  for (int i = 0; i < stacks; ++i) {
    const float phi = std::numbers::pi_v<float> * static_cast<float>(i) / (stacks - 1);
    for (int s = 0; s <= segments; ++s) {
      const float t = kTwoPi * static_cast<float>(s) / segments;
      // Starts at the -y pole, the top. All points of a pole's ring coincide, repeated so that
      // `rings` can treat it like the others.
      const Vec3 unit{std::sin(phi) * std::cos(t), -std::cos(phi), std::sin(phi) * std::sin(t)};
      points.push_back(c + Vec3{unit.x * r.x, unit.y * r.y, unit.z * r.z});
      // Normals divide by the radii where positions multiply: on a solid stretched along x, the
      // surface turns more toward y and z. No radius may be 0.
      normals.push_back(normalised({unit.x / r.x, unit.y / r.y, unit.z / r.z}));
    }
  }
  rings(p, points, normals, stacks, segments, colour);
}

void addCapsule(Part& p, Vec3 a, Vec3 b, float radius, Rgba colour, int segments) {
  const Vec3 axis = b - a;
  const float length = std::sqrt(dot(axis, axis));
  std::vector<Point2> profile;
  const int cap = 4;
  for (int i = 0; i <= cap; ++i) {  // the round end at a
    const float t = std::numbers::pi_v<float> / 2 * static_cast<float>(i) / cap;
    // The distance comes to -radius * cos(t), so this end starts at the tip, a radius before a,
    // and widens to the full radius level with a.
    profile.push_back({radius * std::sin(t), radius - radius * std::cos(t) - radius});
  }
  for (int i = 0; i <= cap; ++i) {  // the round end at b
    const float t = std::numbers::pi_v<float> / 2 * static_cast<float>(i) / cap;
    // The step from the last ring at a to the first at b makes the straight side. With radius 2
    // and length 10 the rod reaches from -2 to 12, longer than a to b by both caps.
    profile.push_back({radius * std::cos(t), length + radius * std::sin(t)});
  }
  // When a and b coincide the two caps meet as a sphere, and any axis will do.
  addLathe(p, profile, a, length > 0 ? axis : Vec3{0, 0, 1}, colour, segments);
}

void addExtrusion(Part& p, const std::vector<Point2>& outline, float y0, float y1, Rgba colour, bool edgeUv) {
  const size_t n = outline.size();
  if (n < 3) return;
  Point2 mid, lo = outline[0], hi = outline[0];
  for (const Point2& q : outline) {
    // The middle is the average of the corners. The caps fan out from it, so each edge of the
    // outline must be visible from that point.
    mid.a += q.a / n, mid.b += q.b / n;
    lo = {std::min(lo.a, q.a), std::min(lo.b, q.b)};
    hi = {std::max(hi.a, q.a), std::max(hi.b, q.b)};
  }
  // The caps' texture spans the outline once: u across x, v along z from the far end.
  auto u = [&](const Point2& q) { return (q.a - lo.a) / std::max(1e-6f, hi.a - lo.a); };
  // The lower bound keeps an outline with no extent in z from dividing by zero.
  auto v = [&](const Point2& q) { return (hi.b - q.b) / std::max(1e-6f, hi.b - lo.b); };
  for (float y : {y0, y1}) {  // caps: a fan from the middle
    // The cap at the smaller y faces -y and the other +y, whichever of y0 and y1 is larger: from
    // 10 to 4, the cap at 10 gets +1.
    const Vec3 normal{0, y == y0 ? (y0 < y1 ? -1.0f : 1.0f) : (y0 < y1 ? 1.0f : -1.0f), 0};
    const uint32_t centre = vertex(p, {mid.a, y, mid.b}, normal, u(mid), v(mid), colour);
    std::vector<uint32_t> ring;
    for (const Point2& q : outline) ring.push_back(vertex(p, {q.a, y, q.b}, normal, u(q), v(q), colour));
    for (size_t i = 0; i < n; ++i) triangle(p, centre, ring[i], ring[(i + 1) % n]);
  }
  // The outline may run either way round; its signed area says which way is out.
  float area = 0;
  // This sums twice the signed area, and only its sign is used. The square (0,0), (1,0), (1,1),
  // (0,1) gives 2, so `out` is 1 and its first edge gets the normal (0,0,-1), away from the
  // square.
  for (size_t i = 0; i < n; ++i) area += outline[i].a * outline[(i + 1) % n].b - outline[(i + 1) % n].a * outline[i].b;
  const float out = area > 0 ? 1.0f : -1.0f;
  for (size_t i = 0; i < n; ++i) {  // sides, flat-shaded
    const Point2 a = outline[i], b = outline[(i + 1) % n];
    const Vec3 n3 = normalised(Vec3{b.b - a.b, 0, -(b.a - a.a)} * out);
    // With `edgeUv` both heights of a side use the same texture point, so the picture's edge is
    // drawn out along y. Otherwise u goes 0 to 1 along the edge and v 0 to 1 from y0 to y1.
    const float ua = edgeUv ? u(a) : 0, va = edgeUv ? v(a) : 0, ub = edgeUv ? u(b) : 1, vb = edgeUv ? v(b) : 0;
    const float va1 = edgeUv ? va : 1, vb1 = edgeUv ? vb : 1;
    const uint32_t i0 = vertex(p, {a.a, y0, a.b}, n3, ua, va, colour);
    const uint32_t i1 = vertex(p, {b.a, y0, b.b}, n3, ub, vb, colour);
    const uint32_t i2 = vertex(p, {b.a, y1, b.b}, n3, ub, vb1, colour);
    const uint32_t i3 = vertex(p, {a.a, y1, a.b}, n3, ua, va1, colour);
    triangle(p, i0, i1, i2);
    triangle(p, i0, i2, i3);
  }
}

// u and v are half-axes, so the plate measures twice their lengths. Exchanging them, or negating
// one, turns its face to the other side. The texture's v is 0 on the +v edge, so a v pointing to
// -y stands the picture upright.
void addPlate(Part& p, Vec3 c, Vec3 u, Vec3 v, Rgba colour, float repeat) {
  const Vec3 n = normalised(cross(u, v));
  const uint32_t i0 = vertex(p, c - u - v, n, 0, repeat, colour);
  const uint32_t i1 = vertex(p, c + u - v, n, repeat, repeat, colour);
  const uint32_t i2 = vertex(p, c + u + v, n, repeat, 0, colour);
  const uint32_t i3 = vertex(p, c - u + v, n, 0, 0, colour);
  triangle(p, i0, i1, i2);
  triangle(p, i0, i2, i3);
}

void addDisc(Part& p, Vec3 c, float radius, Rgba colour, int segments) {
  const Vec3 up{0, -1, 0};
  const uint32_t centre = vertex(p, c, up, 0.5f, 0.5f, colour);
  std::vector<uint32_t> ring;
  for (int s = 0; s <= segments; ++s) {
    const float t = kTwoPi * static_cast<float>(s) / segments;
    // The texture's inscribed circle covers the disc. The last point repeats the first, so the fan
    // closes without wrapping an index.
    ring.push_back(vertex(p, c + Vec3{radius * std::cos(t), 0, radius * std::sin(t)}, up,
                          0.5f + 0.5f * std::cos(t), 0.5f + 0.5f * std::sin(t), colour));
  }
  for (int s = 0; s < segments; ++s) triangle(p, centre, ring[s], ring[s + 1]);
}

// Nodes are added at the end, so earlier indices stay valid for parents, parts and animation
// channels. Neither the parent nor a repeated name is checked.
int ModelBuilder::node(const std::string& name, int parent, Vec3 at) {
  vx::formats::ModelNode n;
  n.name = name;
  n.parent = parent;
  n.translation[0] = at.x;
  n.translation[1] = at.y;
  n.translation[2] = at.z;
  model_.nodes.push_back(n);
  return static_cast<int>(model_.nodes.size()) - 1;
}

int ModelBuilder::material(const std::string& name, Rgba colour, std::vector<uint8_t> png, int blend) {
  // The first call settles a material: a later one with the same name has its colour, picture and
  // blend ignored.
  for (size_t i = 0; i < model_.materials.size(); ++i)
    if (model_.materials[i].name == name) return static_cast<int>(i);
  vx::formats::ModelMaterial m;
  m.name = name;
  m.color[0] = colour.r;
  m.color[1] = colour.g;
  m.color[2] = colour.b;
  m.color[3] = colour.a;
  m.png = std::move(png);
  m.blend = blend;
  model_.materials.push_back(std::move(m));
  return static_cast<int>(model_.materials.size()) - 1;
}

// A node index out of range throws; the material index is not checked. Creating another mesh or
// part can move the existing ones, so fetch the reference again after such a call.
Part& ModelBuilder::part(int node, int material) {
  vx::formats::ModelNode& n = model_.nodes.at(static_cast<size_t>(node));
  if (n.mesh < 0) {
    n.mesh = static_cast<int>(model_.meshes.size());
    model_.meshes.emplace_back();
  }
  vx::formats::Mesh& mesh = model_.meshes[static_cast<size_t>(n.mesh)];
  for (Part& p : mesh.parts)
    if (p.material == material) return p;
  mesh.parts.emplace_back();
  mesh.parts.back().material = material;
  return mesh.parts.back();
}

int ModelBuilder::find(const std::string& name) const {
  // Names must match exactly, case included; of nodes sharing a name, the first added is found.
  for (size_t i = 0; i < model_.nodes.size(); ++i)
    if (model_.nodes[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace assetgen
