// The queue of added items: objects and sprites (texts in text.cpp). Each add snapshots the state in force at that moment, since
// callers change materials, lights and poses between adds within one frame.
#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/core.h"
#include "engine/core/renderer.h"
#include "platform/plat/export.h"

namespace vx {

namespace {

constexpr int kCapturedStates[] = {2, 3, 8, 25, 28};

// Empties a list of items, keeping their lists' storage for the next adds.
void recycleItems(std::vector<Item>& items) {
  Core& c = core();
  for (Item& it : items) {
    if (it.nodeMatrices.capacity()) {
      it.nodeMatrices.clear();
      c.spareMatrices.push_back(std::move(it.nodeMatrices));
    }
  }
  items.clear();
}

}  // namespace

Item& beginItem(VxRecordKind kind, int id) {
  Core& c = core();
  const int addIndex = int(c.queue.size());
  Item& it = c.queue.emplace_back();
  it.kind = kind;
  it.id = id;
  it.addIndex = addIndex;
  it.view = c.view;
  if (it.view.viewport.z <= 0) it.view.viewport = {0, 0, c.renderW, c.renderH};
  for (int s : kCapturedStates)
    if (c.states[s]) it.states |= 1 << s;
  it.blendState = c.states[8] ? int(c.stateValues[8]) : 0;
  it.lightColor = c.lightColor;
  it.firstSnapshot = uint32_t(c.snapshots.size());
  return it;
}

void addMaterialSnapshot(Item& it, int material) {
  auto& list = core().snapshots;
  for (uint32_t i = it.firstSnapshot; i < it.firstSnapshot + it.snapshotCount; ++i)
    if (list[i].id == material) return;
  list.push_back(snapshotMaterial(material));
  ++it.snapshotCount;
}

namespace {

// T * [custom matrix under state 3] * Ry * Rx * Rz * S * [mirror x under state 25]
glm::mat4 objectTransform(const Item& it, glm::vec3 pos, glm::vec3 angles, float scale) {
  glm::mat4 m = glm::translate(glm::mat4(1), pos);
  if (it.states & (1 << 3)) m *= core().customMatrix;
  m = glm::rotate(m, angles.y, glm::vec3(0, 1, 0));
  m = glm::rotate(m, angles.x, glm::vec3(1, 0, 0));
  m = glm::rotate(m, angles.z, glm::vec3(0, 0, 1));
  m = glm::scale(m, glm::vec3(scale));
  if (it.states & (1 << 25)) m = glm::scale(m, glm::vec3(-1, 1, 1));
  return m;
}

// The view's eye-to-clip transform times its world-to-eye, for the view of the last add:
// made again only when the view changes (a frame adds hundreds of objects under one view).
const glm::mat4& viewToClip(const View& v) {
  struct Kept {
    bool made = false;
    float fov = 0, farClip = 0;
    glm::vec2 zoom{0};
    glm::mat4 view{0};
    glm::mat4 toClip{0};
  };
  static Kept kept;
  const bool same = kept.made && std::memcmp(&kept.fov, &v.fov, sizeof v.fov) == 0 &&
                    std::memcmp(&kept.farClip, &v.farClip, sizeof v.farClip) == 0 &&
                    std::memcmp(&kept.zoom, &v.zoom, sizeof v.zoom) == 0 &&
                    std::memcmp(&kept.view, &v.view, sizeof v.view) == 0;
  if (!same) {
    kept.made = true;
    kept.fov = v.fov, kept.farClip = v.farClip, kept.zoom = v.zoom, kept.view = v.view;
    kept.toClip = projection(v, kNearPlane, v.farClip) * v.view;
  }
  return kept.toClip;
}

// True when any part of the box lies inside the view's frustum (a corner test, so a box
// that surrounds the eye also counts).
bool boxInView(const Item& it, glm::vec3 lo, glm::vec3 hi) {
  const glm::mat4 toClip = viewToClip(it.view) * it.world;
  // Each corner is toClip * (x, y, z, 1), summed as the matrix product sums it,
  // ((c0 x + c1 y) + (c2 z + c3)); the corners share their columns' products.
  const glm::vec4 xs[2] = {toClip[0] * lo.x, toClip[0] * hi.x};
  const glm::vec4 ys[2] = {toClip[1] * lo.y, toClip[1] * hi.y};
  const glm::vec4 w = toClip[3] * 1.0f;
  const glm::vec4 zs[2] = {toClip[2] * lo.z + w, toClip[2] * hi.z + w};
  int outside[6] = {};
  for (int i = 0; i < 8; ++i) {
    const glm::vec4 p = (xs[i & 1] + ys[(i >> 1) & 1]) + zs[(i >> 2) & 1];
    outside[0] += p.x < -p.w, outside[1] += p.x > p.w;
    outside[2] += p.y < -p.w, outside[3] += p.y > p.w;
    outside[4] += p.z < -p.w, outside[5] += p.z > p.w;
  }
  for (int o : outside)
    if (o == 8) return false;
  return true;
}

int addSprite(int mat, float x, float y, float z, float angle, float w, float h, float extra,
              float alpha, const float (*uv)[2]) {
  Core& c = core();
  bool camera = c.states[2];
  Item& it = beginItem(camera ? VXR_CAMERA_SPRITE : VXR_WORLD_SPRITE, mat);
  it.pos = {x, y, z};
  it.angle = angle, it.width = w, it.height = h, it.extra = extra, it.alpha = alpha;
  for (int i = 0; i < 4; ++i) it.uv[i] = {uv[i][0], uv[i][1]};
  addMaterialSnapshot(it, mat);
  spriteEyeCorners(it, it.eyeCorners);
  glm::vec2 lo(1e9f), hi(-1e9f);
  const bool visible = eyeToPixels(it.view, it.eyeCorners, it.pixelCorners, 4);
  for (const glm::vec2& p : it.pixelCorners) lo = glm::min(lo, p), hi = glm::max(hi, p);
  const glm::ivec4& vp = it.view.viewport;
  it.onScreen = visible && hi.x >= vp.x && lo.x < vp.x + vp.z && hi.y >= vp.y && lo.y < vp.y + vp.w;
  return it.onScreen ? 1 : 0;
}

}  // namespace

// The eye-space corners of a sprite: centred on its point, w by h, turned by its angle in
// the screen plane; a world sprite faces the camera and moves `extra` units toward it.
void spriteEyeCorners(const Item& it, glm::vec3 out[4]) {
  glm::vec3 e = it.kind == VXR_CAMERA_SPRITE ? it.pos : glm::vec3(it.view.view * glm::vec4(it.pos, 1));
  if (it.kind == VXR_WORLD_SPRITE && it.extra != 0) {
    float len = glm::length(e);
    if (len > 1e-6f) e -= e / len * std::min(it.extra, len - kNearPlane);
  }
  const float hw = it.width / 2, hh = it.height / 2;
  const float off[4][2] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
  float c = std::cos(it.angle), s = std::sin(it.angle);
  for (int i = 0; i < 4; ++i)
    out[i] = e + glm::vec3(off[i][0] * c - off[i][1] * s, off[i][0] * s + off[i][1] * c, 0);
}

}  // namespace vx

using namespace vx;

VORLIX_EXPORT void VX_ClearObjects() {
  Core& c = core();
  // The items of a draw whose record is not made yet wait in drawnQueue until it is.
  if (c.recordPending && !c.recordInDrawn) {
    recycleItems(c.drawnQueue);
    c.drawnSnapshots.clear();
    std::swap(c.queue, c.drawnQueue);
    std::swap(c.snapshots, c.drawnSnapshots);
    c.recordInDrawn = true;
    return;
  }
  recycleItems(c.queue);
  c.snapshots.clear();
}

VORLIX_EXPORT int VX_AddObject(int id, float x, float y, float z, float ax, float ay, float az,
                               float scale) {
  Core& c = core();
  if (id == kWaveId) {
    auto batches = std::make_shared<std::vector<wave::Batch>>();
    // A renderer that draws no pixels needs no vertices: the outline names the materials.
    const Renderer* r = activeRenderer();
    if (!(r && r->drawsPixels() ? wave::buildMesh(id, *batches) : wave::meshOutline(id, *batches)))
      return 0;
    Item& it = beginItem(VXR_WAVE, id);
    for (const auto& b : *batches) addMaterialSnapshot(it, b.material);
    it.wave = batches;
    it.onScreen = true;
    return 1;
  }
  if (id < 0 || id >= kMaxObjects) return 0;
  Object& o = c.objects[id];
  if ((id != 0 && !o.used) || !o.model) return 0;
  Item& it = beginItem(VXR_OBJECT, id);
  it.world = objectTransform(it, {x, y, z}, {ax, ay, az}, scale);
  it.model = o.model;
  if (!c.spareMatrices.empty()) {
    it.nodeMatrices = std::move(c.spareMatrices.back());
    c.spareMatrices.pop_back();
  }
  poseByOwnAnimation(o);
  it.nodeMatrices = posedNodeMatrices(o);
  // Vertex-animated positions are only drawn: a renderer without pixels needs none.
  const Renderer* r = activeRenderer();
  bool animated = false;
  if (!r || r->drawsPixels())
    for (const auto& p : o.pose.meshPositions) animated = animated || !p.empty();
  if (animated) it.meshPositions = std::make_shared<std::vector<std::vector<float>>>(o.pose.meshPositions);
  it.light = o.light;
  it.alpha = o.alpha;
  for (const auto& parts : o.model->partMaterials)
    for (int m : parts) addMaterialSnapshot(it, m);
  it.onScreen = boxInView(it, o.model->boxMin, o.model->boxMax);
  return it.onScreen ? 1 : 0;
}

// The node's world position under the latest add of that object since VX_ClearObjects.
VORLIX_EXPORT int VX_GetNodePos(int id, int node, float* x, float* y, float* z) {
  const auto& q = core().queue;
  for (auto it = q.rbegin(); it != q.rend(); ++it) {
    if (it->kind != VXR_OBJECT || it->id != id) continue;
    if (node < 0 || size_t(node) >= it->nodeMatrices.size()) return 0;
    glm::vec4 p = it->world * it->nodeMatrices[node] * glm::vec4(0, 0, 0, 1);
    if (x) *x = p.x;
    if (y) *y = p.y;
    if (z) *z = p.z;
    return 1;
  }
  return 0;
}

VORLIX_EXPORT int VX_AddSprite(int mat, int, float x, float y, float z, float angle, float w,
                               float h, float extra, float alpha) {
  static const float whole[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  return addSprite(mat, x, y, z, angle, w, h, extra, alpha, whole);
}

// corners: (u, v) of top-left, top-right, bottom-right, bottom-left, v growing downward.
VORLIX_EXPORT int VX_AddSpriteSection(int mat, int, float x, float y, float z, float angle,
                                      float w, float h, float extra, float alpha,
                                      float (*corners)[4][2]) {
  static const float whole[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  return addSprite(mat, x, y, z, angle, w, h, extra, alpha, corners ? *corners : whole);
}
