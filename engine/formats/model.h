// Models and node animations as glTF 2.0 binary: the in-memory form, its writer and reader.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vx::formats {

// A material as a model carries it; the engine's material table is global and keyed by name.
struct ModelMaterial {
  std::string name;
  float color[4] = {1, 1, 1, 1};  // base colour and alpha
  std::vector<uint8_t> png;       // embedded texture (PNG bytes), empty for none
  int blend = 0;                  // 0 opaque, 1 alpha blend (glTF alphaMode "BLEND")
  bool masked = false;            // alpha test (glTF alphaMode "MASK")
};

// One run of triangles in one material.
struct MeshPart {
  int material = -1;              // index into Model::materials, -1 for none
  std::vector<float> positions;   // x, y, z per vertex (engine frame: y down)
  std::vector<float> normals;     // x, y, z per vertex, or empty
  std::vector<float> uvs;         // u, v per vertex, or empty (v grows downward)
  std::vector<float> colors;      // r, g, b, a per vertex, or empty
  std::vector<uint32_t> indices;  // three per triangle; empty means 0, 1, 2, ...
};

struct Mesh {
  std::vector<MeshPart> parts;
};

// A node of the tree; parents always come before their children.
struct ModelNode {
  std::string name;
  int parent = -1;                      // index into Model::nodes, -1 for a root
  int mesh = -1;                        // index into Model::meshes, -1 for none
  float translation[3] = {0, 0, 0};
  float rotation[4] = {0, 0, 0, 1};     // quaternion x, y, z, w
  float scale[3] = {1, 1, 1};
};

// One animated property of one node; times in seconds (30 frames a second).
struct Channel {
  enum Path { Translation, Rotation, Scale };
  int node = 0;             // index into Model::nodes
  Path path = Translation;
  bool step = false;        // STEP instead of LINEAR interpolation
  std::vector<float> times;
  std::vector<float> values;  // 3 per key (4 for rotations)
};

struct Model {
  std::vector<ModelNode> nodes;
  std::vector<Mesh> meshes;
  std::vector<ModelMaterial> materials;
  std::vector<Channel> channels;  // the first animation, empty for none
};

// The .glb bytes of `model`. Same model, same bytes.
std::vector<uint8_t> writeModel(const Model& model);

// Reads a .glb; false with `error` set when the bytes are not one we can use.
bool parseModel(const uint8_t* data, size_t size, Model& out, std::string& error);

}  // namespace vx::formats
