// The engine's CPU-side state, shared by the core's files: materials, textures, models and
// their poses, fonts, the queue of added items and the view. Both renderers draw from it and
// every query is answered from it, so answers are the same with or without a window.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/formats/font.h"
#include "engine/formats/model.h"
#include "engine/formats/vat.h"
#include "engine/frame_record.h"
#include "engine/parts.h"

namespace vx {

constexpr int kWaveId = 10000;
constexpr int kMaxObjects = 32768;  // ids 0..32767: the host keeps them in 16 bits
constexpr int kFontSlots = 16;

struct Texture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // rows top to bottom
  uint64_t serial = 0;        // unique per texture, so a renderer can cache its copy
};

struct Material {
  std::string name;
  bool defined = false;               // a file has described it (not just a placeholder)
  glm::vec4 color{1, 1, 1, 1};        // as set; clamped only when drawn
  std::shared_ptr<Texture> texture;
  int frame = -1;                     // the material whose texture shows; -1 for its own
  glm::vec2 scroll{0, 0};             // absolute texture offset
  float ambient = 0;                  // self-illumination, percent
  int blend = 0;                      // 0 opaque, 1 alpha, 2 darken, 5 additive
  int masked = 0;                     // 0 off, 1 alpha test, 2 colour key
  glm::vec3 colorKey{0};              // masked 2: the texel colour cut away, 0..1
  bool twoSided = false;               // both faces drawn; otherwise back faces are culled
  bool envmap = false;                // texture coordinates from a sphere map
  int overlay = -1;                   // a second layer drawn while state 24 is on
};

// A material as an item saw it when it was added.
struct MaterialSnapshot {
  int id = 0;
  glm::vec4 color{1};
  int frame = -1;
  glm::vec2 scroll{0};
};

struct Animation;

// A mesh part as a node draws it: its core material and its triangles.
struct DrawnPart {
  int material = 0;
  size_t triangles = 0;
};

// A model as loaded; shared by every object that holds it.
struct ModelData {
  formats::Model model;
  std::vector<std::vector<int>> partMaterials;  // core material of each mesh part
  // Every part of every node that has a mesh, in the order they are drawn (node, then part).
  std::vector<DrawnPart> drawnParts;
  glm::vec3 boxMin{0}, boxMax{0};
  std::shared_ptr<Animation> own;  // the file's own node animation, looped by the host's tick
};

// A skeleton animation (channels retargeted to the model's nodes) and a vertex animation.
struct Animation {
  std::vector<formats::Channel> channels;  // node = index into the model's nodes
  int lastFrame = 0;
  uint32_t vatFrames = 0;
  std::vector<int> vatMesh;                  // per vat track: the model mesh it moves
  std::vector<std::vector<float>> vatTracks;  // per vat track: frames x vertices x 3
};

// Per-node local transforms plus the vertex-animated positions of each mesh.
struct Pose {
  std::vector<glm::vec3> t;
  std::vector<glm::quat> r;
  std::vector<glm::vec3> s;
  std::vector<std::vector<float>> meshPositions;  // per mesh; empty when not vertex-animated
};

struct Object {
  bool used = false;
  std::shared_ptr<ModelData> model;
  std::shared_ptr<Animation> anim;
  Pose pose;
  int ownFrame = -1;  // the frame of the model's own animation that `pose` shows, -1 for none
  float light = 1, alpha = 1;
  // The node matrices last made for an add (posedNodeMatrices), and what they were made from.
  std::vector<glm::mat4> posedMatrices;
  std::shared_ptr<ModelData> posedModel;  // held, so that no later model takes its address
  Pose posedFrom;
};

struct Font {
  bool loaded = false;
  formats::FontMetrics metrics;
  int material = 0;
};

// The view in force at an add.
struct View {
  glm::mat4 view{1};         // world to eye (x right, y down, z forward)
  float fov = 0.7853982f;    // horizontal
  glm::vec2 zoom{1, 1};
  glm::ivec4 viewport{0};    // x, y, w, h in render pixels, top-left origin
  float farClip = 10000, fogNear = 0;
  bool fog = false;
  glm::vec3 fogColor{0};
  glm::vec3 lightVector{0, -1, 0};  // toward the light
  float ambientLight = 0.5f;
};

struct Item {
  // Every member has its first value below, so an item made in place (a frame adds hundreds)
  // is not zeroed first.
  Item() {}
  VxRecordKind kind = VXR_OBJECT;
  int id = 0;
  int addIndex = 0;
  View view;
  int states = 0;          // bits of engine states 2, 3, 8, 25, 28 at the add
  int blendState = 0;      // the value of state 8
  float light = 1, alpha = 1;
  glm::vec3 lightColor{1};
  // Its material snapshots: a run of the snapshot list of its queue (Core::snapshots).
  uint32_t firstSnapshot = 0, snapshotCount = 0;
  bool onScreen = false;
  // objects
  glm::mat4 world{1};
  std::shared_ptr<ModelData> model;
  std::vector<glm::mat4> nodeMatrices;                  // model space, posed at the add
  std::shared_ptr<std::vector<std::vector<float>>> meshPositions;  // vertex animation
  // the wave
  std::shared_ptr<std::vector<wave::Batch>> wave;
  // sprites
  glm::vec3 pos{0};
  float angle = 0, width = 0, height = 0, extra = 0;
  glm::vec2 uv[4] = {};
  glm::vec3 eyeCorners[4] = {};    // TL, TR, BR, BL in eye space, placed at the add
  glm::vec2 pixelCorners[4] = {};  // the same in render pixels
  // texts
  float x = 0, y = 0, sx = 1, sy = 1;
  std::string text;
};

// An item of the frame record as the draw left it: the queue item, what it drew, and what
// the entry reads from state that may change before the record is made (materials, fonts).
struct RecordEntry {
  int item = 0;
  int drawCalls = 0, triangles = 0;
  int blend = 0;
  int textureMaterial = 0;
  bool textBox = false;          // a text whose font was loaded: its box is recorded
  float width = 0, height = 0;   // that box in layout units
};

struct Core {
  // start-up and window
  void (*fileCallback)(char*, char*) = nullptr;
  std::string lastFilePath;  // what VX_GetFile answers
  std::string initError = "The 3D engine has not been started.";
  int renderW = 640, renderH = 480;
  void* window = nullptr;
  bool started = false;
  bool states[64] = {};
  unsigned stateValues[64] = {};

  std::vector<Material> materials;  // index 0 is "no material"
  std::vector<Object> objects = std::vector<Object>(kMaxObjects);
  Font fonts[kFontSlots];
  std::shared_ptr<Texture> backgrounds[2];
  uint64_t nextTextureSerial = 1;

  // the view as it stands
  glm::vec3 cameraPos{0};
  glm::mat3 cameraAxes{1};  // columns: right, down, forward
  View view;
  bool clipOn = false;
  glm::mat4 customMatrix{1};
  glm::vec3 lightColor{1};

  std::vector<Item> queue;
  // The material snapshots of the queue's items, each item's in one run, in add order: one
  // list a frame, written in turn, rather than a list an item.
  std::vector<MaterialSnapshot> snapshots;
  // The lists of cleared items, kept for the next adds so that an add allocates nothing.
  std::vector<std::vector<glm::mat4>> spareMatrices;
  // The frame record is made from the entries of the last draw only when a test asks for it
  // (VXTEST_FrameRecord). Until then the entries name items of the drawn queue: a clear
  // moves those items to drawnQueue rather than dropping them.
  std::vector<RecordEntry> recordEntries;
  bool recordPending = false;
  bool recordInDrawn = false;  // the entries name items of drawnQueue, not of queue
  int recordRenderW = 640, recordRenderH = 480;
  std::vector<Item> drawnQueue;
  std::vector<MaterialSnapshot> drawnSnapshots;  // the snapshots of drawnQueue's items
  std::vector<VxRecordItem> record;
  VxFrameRecord frameRecord = {};
};

Core& core();

// Shared operations of the core's files.
std::shared_ptr<Texture> makeTexture(const uint8_t* data, size_t size, const char* name);
int findOrAddMaterial(const std::string& name);
void applyMaterialCommand(int material, const std::string& command);
MaterialSnapshot snapshotMaterial(int id);
glm::mat4 projection(const View& v, float nearPlane, float farPlane);  // eye to GL clip
void nodeMatrices(const ModelData& m, const Pose& pose, std::vector<glm::mat4>& out);  // model space
// The object's node matrices for its pose, made again only when its model or pose changed.
const std::vector<glm::mat4>& posedNodeMatrices(Object& o);
// An object without an attached animation whose model carries its own: posed at the frame
// the host's tick gives.
void poseByOwnAnimation(Object& o);
uint32_t hostTickNow();
void recordImmediate(int code);
// A new item at the end of the queue, with the state every add captures; the material's
// state joins it. Made in place: an item is large, and a frame adds hundreds.
Item& beginItem(VxRecordKind kind, int id);
// Adds to the item last begun.
void addMaterialSnapshot(Item& item, int material);
bool equalsNoCase(const std::string& a, const std::string& b);
float textWidth(int font, const char* text);  // layout units at scale 1
// The frame record of the last draw, made now if it was not yet.
void makeFrameRecord();

}  // namespace vx
