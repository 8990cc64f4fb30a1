// Procedural solids for the models: boxes, capsules, lathed and extruded shapes, discs and
// plates, added into a mesh part of the engine's model form with normals, texture
// coordinates and vertex colours. Coordinates are the engine's: x right, y down, z forward.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/formats/model.h"

namespace assetgen {

struct Vec3 {
  float x = 0, y = 0, z = 0;
};
Vec3 operator+(Vec3 a, Vec3 b);
Vec3 operator-(Vec3 a, Vec3 b);
Vec3 operator*(Vec3 a, float s);
float dot(Vec3 a, Vec3 b);
Vec3 cross(Vec3 a, Vec3 b);
Vec3 normalised(Vec3 a);

struct Rgba {
  float r = 1, g = 1, b = 1, a = 1;
};

using Part = vx::formats::MeshPart;

// A point of a lathe or extrusion profile.
struct Point2 {
  float a = 0, b = 0;
};

// Corners at centre ± half, faces flat-shaded; u, v span each face once.
void addBox(Part& part, Vec3 centre, Vec3 half, Rgba colour);
// A rod with round ends from a to b.
void addCapsule(Part& part, Vec3 a, Vec3 b, float radius, Rgba colour, int segments = 10);
// An ellipsoid: a sphere of radius 1 scaled by `radii`.
void addEllipsoid(Part& part, Vec3 centre, Vec3 radii, Rgba colour, int segments = 12);
// A surface of revolution around the axis from `base` along `axis`: each profile point is
// (radius, distance along the axis). The ends are left open unless a radius there is 0.
void addLathe(Part& part, const std::vector<Point2>& profile, Vec3 base, Vec3 axis, Rgba colour,
              int segments = 16);
// A prism: a convex or star-shaped outline (x, z) from y0 to y1, capped at both ends. The
// caps' texture spans the outline once; the sides span it once a face, or with `edgeUv` take
// the caps' coordinates at the outline.
void addExtrusion(Part& part, const std::vector<Point2>& outline, float y0, float y1, Rgba colour,
                  bool edgeUv = false);
// A flat rectangle through `centre` spanned by the half-axes u and v; the texture covers it
// `repeat` times. The normal is u × v.
void addPlate(Part& part, Vec3 centre, Vec3 u, Vec3 v, Rgba colour, float repeat = 1.0f);
// A flat disc facing -y (up), for shadows and froth.
void addDisc(Part& part, Vec3 centre, float radius, Rgba colour, int segments = 24);

// Builds a model: named nodes in the order they are added, meshes and materials.
class ModelBuilder {
 public:
  // Returns the node's index; parents must be added first.
  int node(const std::string& name, int parent = -1, Vec3 at = {});
  // A material by name, once; later calls give the same index.
  int material(const std::string& name, Rgba colour = {}, std::vector<uint8_t> png = {},
               int blend = 0);
  // The mesh of a node (created on first use) and one of its parts in `material`.
  Part& part(int node, int material);
  // The index of a named node, -1 when there is none.
  int find(const std::string& name) const;
  vx::formats::Model& model() { return model_; }

 private:
  vx::formats::Model model_;
};

}  // namespace assetgen
