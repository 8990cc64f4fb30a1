// Objects: ids, models with named nodes and materials, node and vertex animation, poses.
#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/core.h"
#include "engine/core/renderer.h"
#include "platform/plat/export.h"

namespace vx {

namespace {

bool validObjectId(int id) { return id >= 0 && id < kMaxObjects && id != kWaveId; }

// Object 0 (the world) exists without allocation; others once allocated or loaded.
Object* objectAt(int id) {
  if (!validObjectId(id)) return nullptr;
  Object& o = core().objects[id];
  return id == 0 || o.used ? &o : nullptr;
}

// The model's rest pose into `p`, keeping its lists' storage (poses are sampled every frame).
void setRestPose(const ModelData& m, Pose& p) {
  p.t.clear(), p.r.clear(), p.s.clear();
  for (const auto& n : m.model.nodes) {
    p.t.emplace_back(n.translation[0], n.translation[1], n.translation[2]);
    p.r.emplace_back(n.rotation[3], n.rotation[0], n.rotation[1], n.rotation[2]);
    p.s.emplace_back(n.scale[0], n.scale[1], n.scale[2]);
  }
  for (auto& positions : p.meshPositions) positions.clear();
  p.meshPositions.resize(m.model.meshes.size());
}

Pose restPose(const ModelData& m) {
  Pose p;
  setRestPose(m, p);
  return p;
}

size_t meshVertexCount(const formats::Mesh& mesh) {
  size_t n = 0;
  for (const auto& part : mesh.parts) n += part.positions.size() / 3;
  return n;
}

// One channel's value at time t: clamped to its keys, linear (spherical for rotations) or step.
glm::vec4 sampleChannel(const formats::Channel& c, float t) {
  int comps = c.path == formats::Channel::Rotation ? 4 : 3;
  auto key = [&](size_t i) {
    glm::vec4 v(0);
    for (int k = 0; k < comps; ++k) v[k] = c.values[i * comps + k];
    return v;
  };
  size_t n = c.times.size();
  if (t <= c.times[0]) return key(0);
  if (t >= c.times[n - 1]) return key(n - 1);
  size_t i = size_t(std::upper_bound(c.times.begin(), c.times.end(), t) - c.times.begin()) - 1;
  if (c.step) return key(i);
  float span = c.times[i + 1] - c.times[i];
  float f = span > 0 ? (t - c.times[i]) / span : 0;
  glm::vec4 a = key(i), b = key(i + 1);
  if (comps == 4) {
    glm::quat q = glm::slerp(glm::quat(a.w, a.x, a.y, a.z), glm::quat(b.w, b.x, b.y, b.z), f);
    return {q.x, q.y, q.z, q.w};
  }
  return a + (b - a) * f;
}

// The animation's pose at `frame` into `p`.
void samplePose(const ModelData& m, const Animation& a, int frame, Pose& p) {
  setRestPose(m, p);
  frame = std::clamp(frame, 0, a.lastFrame);
  float t = float(frame) / 30.0f;
  for (const auto& c : a.channels) {
    glm::vec4 v = sampleChannel(c, t);
    if (c.path == formats::Channel::Translation) p.t[c.node] = glm::vec3(v);
    else if (c.path == formats::Channel::Scale) p.s[c.node] = glm::vec3(v);
    else p.r[c.node] = glm::normalize(glm::quat(v.w, v.x, v.y, v.z));
  }
  // Vertex-animated positions are only drawn: a renderer without pixels gets none.
  if (const Renderer* r = activeRenderer(); r && !r->drawsPixels()) return;
  for (size_t k = 0; k < a.vatMesh.size(); ++k) {
    const auto& track = a.vatTracks[k];
    size_t perFrame = track.size() / a.vatFrames;
    size_t f = size_t(std::min<int>(frame, int(a.vatFrames) - 1));
    p.meshPositions[a.vatMesh[k]].assign(track.begin() + f * perFrame,
                                         track.begin() + (f + 1) * perFrame);
  }
}

// Moves `pose` toward `target` by the fraction f.
void blendPose(Pose& pose, const Pose& target, float f) {
  for (size_t i = 0; i < pose.t.size(); ++i) {
    pose.t[i] = glm::mix(pose.t[i], target.t[i], f);
    pose.s[i] = glm::mix(pose.s[i], target.s[i], f);
    pose.r[i] = glm::slerp(pose.r[i], target.r[i], f);
  }
  for (size_t m = 0; m < pose.meshPositions.size(); ++m) {
    auto& cur = pose.meshPositions[m];
    const auto& to = target.meshPositions[m];
    if (cur.size() != to.size()) {
      cur = to;
      continue;
    }
    for (size_t i = 0; i < cur.size(); ++i) cur[i] += (to[i] - cur[i]) * f;
  }
}

int nodeByName(const formats::Model& m, const std::string& name) {
  for (size_t i = 0; i < m.nodes.size(); ++i)
    if (equalsNoCase(m.nodes[i].name, name)) return int(i);
  return -1;
}

// The animation of the model's own file, when it carries one: channels on its own nodes.
std::shared_ptr<Animation> ownAnimation(const formats::Model& model) {
  if (model.channels.empty()) return nullptr;
  auto anim = std::make_shared<Animation>();
  anim->channels = model.channels;
  float last = 0;
  for (const auto& c : anim->channels) last = std::max(last, c.times.back());
  anim->lastFrame = int(std::lround(last * 30.0f));
  return anim;
}

}  // namespace

// The own animation loops over frames 0 to its last frame - 1 (a file whose last key repeats
// its first joins without a jump): frame = tick mod last frame, the same in every run.
void poseByOwnAnimation(Object& o) {
  if (o.anim || !o.model || !o.model->own) return;
  const Animation& a = *o.model->own;
  int frame = a.lastFrame > 0 ? int(hostTickNow() % uint32_t(a.lastFrame)) : 0;
  if (frame == o.ownFrame) return;
  samplePose(*o.model, a, frame, o.pose);
  o.ownFrame = frame;
}

namespace {

template <class T>
bool sameBits(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

}  // namespace

// An object is added many times a frame with the pose it had (every patch of froth is one
// model), so its matrices are kept with the pose they were made from, compared bit for bit.
const std::vector<glm::mat4>& posedNodeMatrices(Object& o) {
  const Pose& p = o.pose;
  const Pose& from = o.posedFrom;
  if (o.posedModel != o.model || !sameBits(p.t, from.t) || !sameBits(p.r, from.r) ||
      !sameBits(p.s, from.s)) {
    nodeMatrices(*o.model, p, o.posedMatrices);
    o.posedModel = o.model;
    o.posedFrom.t = p.t, o.posedFrom.r = p.r, o.posedFrom.s = p.s;
  }
  return o.posedMatrices;
}

void nodeMatrices(const ModelData& m, const Pose& pose, std::vector<glm::mat4>& out) {
  out.resize(m.model.nodes.size());
  for (size_t i = 0; i < out.size(); ++i) {
    glm::mat4 local = glm::translate(glm::mat4(1), pose.t[i]) * glm::mat4_cast(pose.r[i]) *
                      glm::scale(glm::mat4(1), pose.s[i]);
    int parent = m.model.nodes[i].parent;
    out[i] = parent >= 0 ? out[parent] * local : local;
  }
}

}  // namespace vx

using namespace vx;

// Lowest free id from 1, never 10000 (the wave's id), at most 32767; -1 when all are taken.
VORLIX_EXPORT int VX_AllocObject() {
  auto& objects = core().objects;
  for (int id = 1; id < kMaxObjects; ++id) {
    if (id == kWaveId || objects[id].used) continue;
    objects[id] = Object{};
    objects[id].used = true;
    return id;
  }
  return -1;
}

VORLIX_EXPORT void VX_FreeObject(int id) {
  if (Object* o = objectAt(id)) *o = Object{};
}

VORLIX_EXPORT int VX_LoadObject(int id, char* file) {
  if (!validObjectId(id) || !file) return 0;
  std::vector<uint8_t> bytes;
  if (!loadFile(file, bytes, true)) return 0;
  auto data = std::make_shared<ModelData>();
  std::string error;
  if (!formats::parseModel(bytes.data(), bytes.size(), data->model, error)) {
    engineError("%s: %s", file, error.c_str());
    return 0;
  }
  // Materials are global: the model names them, and fills in what is not yet defined.
  std::vector<int> ids;
  for (size_t i = 0; i < data->model.materials.size(); ++i) {
    auto& mm = data->model.materials[i];
    std::string name = mm.name.empty() ? std::string(file) + "#" + std::to_string(i) : mm.name;
    int mid = findOrAddMaterial(name);
    std::shared_ptr<Texture> tex;
    if (!mm.png.empty()) tex = makeTexture(mm.png.data(), mm.png.size(), name.c_str());
    Material& m = core().materials[mid];
    if (tex) m.texture = tex;
    if (!m.defined) {
      m.color = {mm.color[0], mm.color[1], mm.color[2], mm.color[3]};
      m.blend = mm.blend;
      m.masked = mm.masked ? 1 : 0;
      m.defined = true;
    }
    mm.png.clear();  // the texture holds the pixels now
    ids.push_back(mid);
  }
  for (const auto& mesh : data->model.meshes) {
    std::vector<int> parts;
    for (const auto& part : mesh.parts) parts.push_back(part.material >= 0 ? ids[part.material] : 0);
    data->partMaterials.push_back(parts);
  }
  for (const auto& node : data->model.nodes) {
    if (node.mesh < 0) continue;
    const auto& parts = data->model.meshes[size_t(node.mesh)].parts;
    for (size_t p = 0; p < parts.size(); ++p)
      data->drawnParts.push_back({data->partMaterials[size_t(node.mesh)][p], parts[p].indices.size() / 3});
  }
  // The box of every vertex under its node's rest transform.
  Pose rest = restPose(*data);
  std::vector<glm::mat4> nodes;
  nodeMatrices(*data, rest, nodes);
  bool any = false;
  for (size_t n = 0; n < data->model.nodes.size(); ++n) {
    int mesh = data->model.nodes[n].mesh;
    if (mesh < 0) continue;
    for (const auto& part : data->model.meshes[mesh].parts)
      for (size_t v = 0; v + 2 < part.positions.size(); v += 3) {
        glm::vec3 p = glm::vec3(nodes[n] * glm::vec4(part.positions[v], part.positions[v + 1],
                                                     part.positions[v + 2], 1));
        data->boxMin = any ? glm::min(data->boxMin, p) : p;
        data->boxMax = any ? glm::max(data->boxMax, p) : p;
        any = true;
      }
  }
  data->own = ownAnimation(data->model);
  Object& o = core().objects[id];
  o.used = true;
  o.model = data;
  o.anim = nullptr;
  o.pose = rest;
  o.ownFrame = -1;
  if (Renderer* r = activeRenderer()) r->modelLoaded(data);
  return 1;
}

VORLIX_EXPORT void VX_GetObjectBox(int id, float* minX, float* minY, float* minZ, float* maxX,
                                   float* maxY, float* maxZ) {
  glm::vec3 lo(0), hi(0);
  if (Object* o = objectAt(id); o && o->model) lo = o->model->boxMin, hi = o->model->boxMax;
  if (minX) *minX = lo.x;
  if (minY) *minY = lo.y;
  if (minZ) *minZ = lo.z;
  if (maxX) *maxX = hi.x;
  if (maxY) *maxY = hi.y;
  if (maxZ) *maxZ = hi.z;
}

VORLIX_EXPORT int VX_GetNodeNum(int id, char* name) {
  Object* o = objectAt(id);
  if (!o || !o->model || !name) return -1;
  return nodeByName(o->model->model, name);
}

// A skeleton (node animation) and an optional vertex animation; loading again replaces both.
VORLIX_EXPORT void VX_LoadAnimation(int id, char* skeleton, char* vat, int, int) {
  Object* o = objectAt(id);
  if (!o || !o->model) return;
  const formats::Model& model = o->model->model;
  auto anim = std::make_shared<Animation>();
  std::vector<uint8_t> bytes;
  std::string error;
  if (skeleton && *skeleton && loadFile(skeleton, bytes, true)) {
    formats::Model skel;
    if (!formats::parseModel(bytes.data(), bytes.size(), skel, error)) {
      engineError("%s: %s", skeleton, error.c_str());
    } else {
      float last = 0;
      for (auto c : skel.channels) {
        int node = nodeByName(model, skel.nodes[c.node].name);
        if (node < 0) continue;
        c.node = node;
        last = std::max(last, c.times.back());
        anim->channels.push_back(std::move(c));
      }
      anim->lastFrame = int(std::lround(last * 30.0f));
    }
  }
  if (vat && *vat && loadFile(vat, bytes, true)) {
    formats::VertexAnimation va;
    if (!formats::parseVertexAnimation(bytes.data(), bytes.size(), va, error)) {
      engineError("%s: %s", vat, error.c_str());
    } else {
      anim->vatFrames = va.frameCount;
      for (auto& t : va.tracks) {
        int node = nodeByName(model, t.node);
        int mesh = node >= 0 ? model.nodes[node].mesh : -1;
        if (mesh < 0 || meshVertexCount(model.meshes[mesh]) != t.vertexCount) {
          engineError("%s: track \"%s\" matches no mesh of its size", vat, t.node.c_str());
          continue;
        }
        anim->vatMesh.push_back(mesh);
        anim->vatTracks.push_back(std::move(t.positions));
      }
      if (!anim->vatMesh.empty()) anim->lastFrame = std::max(anim->lastFrame, int(va.frameCount) - 1);
    }
  }
  o->anim = anim;
}

VORLIX_EXPORT void VX_Animate(int id, int frame) {
  Object* o = objectAt(id);
  if (o && o->model && o->anim) samplePose(*o->model, *o->anim, frame, o->pose);
}

// Blends the object's current pose toward the frame by f (1 jumps there).
VORLIX_EXPORT void VX_AnimateCustom(int id, int frame, float f) {
  Object* o = objectAt(id);
  if (!o || !o->model || !o->anim) return;
  static Pose target;  // kept: a rider blends several poses a frame
  samplePose(*o->model, *o->anim, frame, target);
  blendPose(o->pose, target, std::clamp(f, 0.0f, 1.0f));
}

VORLIX_EXPORT void VX_SetObjectLight(int id, float light) {
  if (Object* o = objectAt(id)) o->light = light;
}

VORLIX_EXPORT void VX_SetObjectLightA(int id, float light, float alpha) {
  if (Object* o = objectAt(id)) o->light = light, o->alpha = alpha;
}
