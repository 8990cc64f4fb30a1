// Turns the queue into draw calls in draw order: opaque 3D in add order, then blended 3D and
// world sprites (depth test, no depth write), then camera-space sprites (no depth test), then
// texts. A call names its vertices (a model's mesh part, a wave batch, or quads of the
// frame's stream) with the matrices, material and light to draw them with; no model or wave
// vertex is touched here. For a renderer that draws no pixels no call is made either: the
// calls an item would make and their triangles are only counted, both 3D passes of an item
// in one sweep. The entries of the frame record are written alongside; the record itself is
// made from them when a test asks for it.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/core.h"
#include "engine/core/renderer.h"

namespace vx {

namespace {

enum Pass { kOpaque, kBlended, kCameraSprites, kTexts, kPasses };

struct ResolvedMaterial {
  const Material* material = nullptr;
  int textureMaterial = 0;
  const std::shared_ptr<Texture>* texture = nullptr;
  glm::vec4 color{1};  // clamped
  glm::vec2 scroll{0};
};

// The snapshot list of the items being resolved (or recorded).
const std::vector<MaterialSnapshot>* itemSnapshots = nullptr;

// The item's snapshot of material `id`; "no material" when it has none.
const MaterialSnapshot& snapshotOf(const Item& it, int id) {
  static const MaterialSnapshot noSnapshot{0, glm::vec4(1), -1, glm::vec2(0)};
  const MaterialSnapshot* s = &noSnapshot;
  const MaterialSnapshot* run = itemSnapshots->data() + it.firstSnapshot;
  for (uint32_t i = 0; i < it.snapshotCount; ++i)
    if (run[i].id == id) s = &run[i];
  return *s;
}

// The id of the item's first material snapshot, 0 when it has none.
int firstMaterial(const Item& it) {
  return it.snapshotCount ? (*itemSnapshots)[it.firstSnapshot].id : 0;
}

// The material a snapshot names, which decides a part's pass.
const Material& materialOf(const MaterialSnapshot& s) {
  static const Material none;
  const auto& table = core().materials;
  return s.id > 0 && size_t(s.id) < table.size() ? table[s.id] : none;
}

// The material whose texture shows: the frame set by VX_SetMatFrame when there is one.
int textureMaterialOf(const MaterialSnapshot& s) {
  return s.frame >= 0 && size_t(s.frame) < core().materials.size() ? s.frame : s.id;
}

ResolvedMaterial resolveMaterial(const Item& it, int id) {
  static const std::shared_ptr<Texture> noTexture;
  const auto& table = core().materials;
  ResolvedMaterial r;
  const MaterialSnapshot* s = &snapshotOf(it, id);
  r.material = &materialOf(*s);
  r.textureMaterial = textureMaterialOf(*s);
  r.texture = table.empty() ? &noTexture : &table[r.textureMaterial].texture;
  r.color = glm::clamp(s->color, 0.0f, 1.0f);
  r.scroll = s->scroll;
  return r;
}

// A sprite's alpha: its material's (clamped) times its own, clamped.
float spriteAlpha(const Item& it) {
  return std::clamp(glm::clamp(snapshotOf(it, it.id).color, 0.0f, 1.0f).a * it.alpha, 0.0f, 1.0f);
}

// Blend of a 3D part: engine state 8 (with its value) overrides the material's; an object
// faded by its alpha blends even when its material is opaque.
int partBlend(const Item& it, const Material& m) {
  if (it.states & (1 << 8)) return it.blendState ? it.blendState : 1;
  if (m.blend) return m.blend;
  return it.alpha < 1 ? 1 : 0;
}

void setMask(DrawCall& call, const Material& m) {
  call.alphaTest = m.masked == 1;
  call.colorKey = m.masked == 2;
  call.keyColor = m.colorKey;
}

// The light of a 3D item: the view's light and ambient, the object light (clamped 0..2) and
// the light colour at the add; the material lifts it toward full by its ambient percentage.
void setLight(DrawCall& call, const Item& it, const Material& m) {
  call.lit = true;
  call.lightVector = it.view.lightVector;
  call.ambientLight = it.view.ambientLight;
  call.objectLight = std::clamp(it.light, 0.0f, 2.0f);
  call.lightColor = it.lightColor;
  call.selfLight = std::clamp(m.ambient / 100.0f, 0.0f, 1.0f);
}

struct Builder {
  Builder(DrawList& l, int w, int h, bool v) : list(l), renderW(w), renderH(h), vertices(v) {}
  DrawList& list;
  int renderW, renderH;
  bool vertices;  // the renderer draws: it gets the calls and the stream of sprite and text quads
  int calls = 0;  // the current item's calls and triangles, for the record
  size_t triangles = 0;
  int projected = -1;  // the item whose projection `proj` is
  glm::mat4 proj{1};

  // A call with the view's viewport, projection and fog; world space unless `eyeSpace`.
  DrawCall& begin(const Item& it, int index, DrawSource source, bool eyeSpace) {
    ++calls;
    if (projected != index) proj = projection(it.view, kNearPlane, it.view.farClip), projected = index;
    DrawCall& c = list.calls.emplace_back();
    c.source = source;
    c.item = index;
    c.viewport = it.view.viewport;
    c.projection = proj;
    if (!eyeSpace) c.toEye = it.view.view;
    c.fog = it.view.fog;
    c.fogColor = it.view.fogColor;
    c.fogNear = it.view.fogNear;
    c.fogFar = it.view.farClip;
    c.first = list.stream.size();
    return c;
  }
  // A call that ended up drawing nothing.
  void drop() {
    --calls;
    list.calls.pop_back();
  }
  // A call of `n` triangles that is only counted: the renderer draws no pixels.
  void count(size_t n) {
    ++calls;
    triangles += n;
  }
  void quad(const glm::vec3 p[4], const glm::vec2 uv[4]) {
    for (int i : {0, 1, 2, 0, 2, 3})
      list.stream.push_back({p[i].x, p[i].y, p[i].z, 0, 0, 0, uv[i].x, uv[i].y, 1, 1, 1, 1});
  }
  void endStream(DrawCall& c, size_t quads) {
    c.count = list.stream.size() - c.first;
    c.triangles = quads * 2;
    triangles += c.triangles;
  }
};

void emitObject(Builder& b, const Item& it, int index, Pass pass, bool& any) {
  const ModelData& md = *it.model;
  glm::vec3 eye(0);
  bool eyeKnown = false;
  for (size_t n = 0; n < md.model.nodes.size(); ++n) {
    int mesh = md.model.nodes[n].mesh;
    if (mesh < 0) continue;
    size_t base = 0;
    bool nodeKnown = false;
    glm::mat4 m(1);
    glm::mat3 normalMatrix(1);
    const auto& parts = md.model.meshes[mesh].parts;
    for (size_t p = 0; p < parts.size(); ++p) {
      const auto& part = parts[p];
      size_t vertexCount = part.positions.size() / 3;
      size_t at = base;
      base += vertexCount;
      const int material = md.partMaterials[mesh][p];
      int blend = partBlend(it, materialOf(snapshotOf(it, material)));
      if ((blend ? kBlended : kOpaque) != pass) continue;
      any = true;
      size_t triangles = part.indices.size() / 3;
      if (triangles == 0) continue;
      ResolvedMaterial rm = resolveMaterial(it, material);
      const std::vector<float>* animated =
          it.meshPositions && !(*it.meshPositions)[mesh].empty() ? &(*it.meshPositions)[mesh] : nullptr;
      if (!eyeKnown) eye = glm::vec3(glm::inverse(it.view.view)[3]), eyeKnown = true;
      if (!nodeKnown) {
        m = it.world * it.nodeMatrices[n];
        normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
        nodeKnown = true;
      }
      DrawCall& c = b.begin(it, index, DrawSource::Model, false);
      c.model = &md;
      c.node = int(n), c.mesh = mesh, c.part = int(p);
      c.animated = animated ? animated->data() + at * 3 : nullptr;
      c.triangles = triangles;
      b.triangles += triangles;
      c.toWorld = m;
      c.normalMatrix = normalMatrix;
      c.eye = eye;
      c.texture = *rm.texture;
      c.blend = blend;
      setMask(c, *rm.material);
      c.depthWrite = blend == 0;
      c.cullBack = !rm.material->twoSided;
      c.envmap = rm.material->envmap;
      c.color = glm::vec4(glm::vec3(rm.color), rm.color.a * std::clamp(it.alpha, 0.0f, 1.0f));
      c.scroll = rm.scroll;
      c.flatNormals = part.normals.empty();
      setLight(c, it, *rm.material);
    }
  }
}

void emitWave(Builder& b, const Item& it, int index, Pass pass, bool& any) {
  bool mirrorU = it.states & (1 << 28);
  const auto& table = core().materials;
  for (const auto& wb : *it.wave) {
    ResolvedMaterial rm = resolveMaterial(it, wb.material);
    int layers = core().states[24] && rm.material->overlay > 0 ? 2 : 1;
    for (int layer = 0; layer < layers; ++layer) {
      ResolvedMaterial lm = layer ? resolveMaterial(it, rm.material->overlay) : rm;
      if (layer) lm.texture = &table[rm.material->overlay].texture, lm.material = &table[rm.material->overlay];
      int blend = layer ? 1 : (rm.material->blend ? rm.material->blend : 0);
      if ((blend ? kBlended : kOpaque) != pass) continue;
      any = true;
      DrawCall& c = b.begin(it, index, DrawSource::Wave, false);
      c.wave = &wb;
      c.triangles = wb.triangles;
      b.triangles += wb.triangles;
      c.texture = *lm.texture;
      c.blend = blend;
      c.depthWrite = blend == 0;
      c.color = rm.color;
      c.scroll = lm.scroll;
      c.mirrorU = mirrorU;
      c.envmap = lm.material->envmap;
      setLight(c, it, *rm.material);
    }
  }
}

void emitSprite(Builder& b, const Item& it, int index, RecordEntry& entry) {
  ResolvedMaterial rm = resolveMaterial(it, it.id);
  const int blend = rm.material->blend ? rm.material->blend : 1;
  if (b.vertices) {
    const glm::vec3* eye = it.eyeCorners;  // as the add placed them
    DrawCall& c = b.begin(it, index, DrawSource::Stream, true);
    c.texture = *rm.texture;
    c.blend = blend;
    setMask(c, *rm.material);
    c.depthTest = it.kind == VXR_WORLD_SPRITE;
    c.depthWrite = false;
    if (it.kind == VXR_CAMERA_SPRITE) c.fog = false;
    c.color = glm::vec4(glm::vec3(rm.color), spriteAlpha(it));
    glm::vec2 uv[4];
    for (int i = 0; i < 4; ++i) uv[i] = it.uv[i] + rm.scroll;
    b.quad(eye, uv);
    b.endStream(c, 1);
  } else {
    b.count(2);
  }
  entry.blend = blend;
}

void emitText(Builder& b, const Item& it, int index, RecordEntry& entry) {
  const Font& f = core().fonts[it.id];
  ResolvedMaterial rm = resolveMaterial(it, f.material);
  float kx = float(b.renderW) / 640, ky = float(b.renderH) / 480;
  const int blend = rm.material->blend ? rm.material->blend : 1;
  DrawCall* c = nullptr;  // none when the calls are only counted
  if (b.vertices) {
    c = &b.begin(it, index, DrawSource::Stream, true);
    c->viewport = {0, 0, b.renderW, b.renderH};
    // Pixels (top-left origin) straight to clip space.
    glm::mat4 ortho(1);
    ortho[0][0] = 2.0f / b.renderW, ortho[1][1] = -2.0f / b.renderH;
    ortho[3][0] = -1, ortho[3][1] = 1;
    c->projection = ortho;
    c->fog = false;
    c->texture = *rm.texture;
    c->blend = blend;
    c->depthTest = c->depthWrite = false;
    c->color = rm.color;
  }
  const auto& m = f.metrics;
  const Texture* atlas = rm.texture->get();
  float aw = atlas ? float(atlas->width) : 1, ah = atlas ? float(atlas->height) : 1;
  float pen = it.x;
  size_t quads = 0;
  for (unsigned char ch : it.text) {
    const formats::Glyph& g = m.glyphs[ch];
    if (!g.present) continue;
    if (g.w > 0 && g.h > 0) {
      ++quads;
      if (c) {
        float gx = pen + g.xoff / m.unit * it.sx, gy = it.y + g.yoff / m.unit * it.sy;
        float gw = g.w / m.unit * it.sx, gh = g.h / m.unit * it.sy;
        glm::vec3 p[4] = {{gx * kx, gy * ky, 0}, {(gx + gw) * kx, gy * ky, 0},
                          {(gx + gw) * kx, (gy + gh) * ky, 0}, {gx * kx, (gy + gh) * ky, 0}};
        glm::vec2 uv[4] = {{g.x / aw, g.y / ah}, {(g.x + g.w) / aw, g.y / ah},
                           {(g.x + g.w) / aw, (g.y + g.h) / ah}, {g.x / aw, (g.y + g.h) / ah}};
        b.quad(p, uv);
      }
    }
    pen += g.advance / m.unit * it.sx;
  }
  // Nothing to draw: no call.
  if (c) {
    b.endStream(*c, quads);
    if (quads == 0) b.drop();
  } else if (quads > 0) {
    b.count(quads * 2);
  }
  entry.blend = blend;
  entry.textBox = true;
  entry.width = textWidth(it.id, it.text.c_str()) * it.sx;
  entry.height = m.height * it.sy;
}

// The item's entry at the end of the list, with what the record reads from the materials now.
RecordEntry& recordEntry(std::vector<RecordEntry>& entries, const Item& it, int index) {
  RecordEntry& e = entries.emplace_back();
  e.item = index;
  const MaterialSnapshot& s = snapshotOf(it, firstMaterial(it));
  const Material& m = materialOf(s);
  e.textureMaterial = textureMaterialOf(s);
  e.blend = it.kind == VXR_OBJECT ? partBlend(it, m) : m.blend;
  return e;
}

// The calls and triangles of an object or the wave in each 3D pass, counted in one sweep,
// and the passes in which an item does anything.
struct Counted {
  bool any[2] = {false, false};  // a part (or layer) falls into the pass, drawn or empty
  int calls[2] = {0, 0};
  size_t triangles[2] = {0, 0};
  unsigned passes = 0;  // bit p: the item takes part in pass p
};

Counted countObject(const Item& it) {
  Counted k;
  int material = 0, blend = 0;
  bool known = false;
  for (const DrawnPart& part : it.model->drawnParts) {
    if (!known || part.material != material) {
      material = part.material, known = true;
      blend = partBlend(it, materialOf(snapshotOf(it, material)));
    }
    const int pass = blend ? kBlended : kOpaque;
    k.any[pass] = true;
    if (part.triangles == 0) continue;
    ++k.calls[pass];
    k.triangles[pass] += part.triangles;
  }
  return k;
}

Counted countWave(const Item& it) {
  Counted k;
  const bool overlays = core().states[24];
  for (const auto& wb : *it.wave) {
    const Material& m = materialOf(snapshotOf(it, wb.material));
    const int layers = overlays && m.overlay > 0 ? 2 : 1;
    for (int layer = 0; layer < layers; ++layer) {
      const int pass = layer || m.blend ? kBlended : kOpaque;
      k.any[pass] = true;
      ++k.calls[pass];
      k.triangles[pass] += wb.triangles;
    }
  }
  return k;
}

Pass spritePass(const Item& it) {
  if (it.kind == VXR_CAMERA_SPRITE) return kCameraSprites;
  if (it.kind == VXR_TEXT) return kTexts;
  return kBlended;
}

// Storage kept from draw to draw.
std::vector<int>& recordPlaces() {
  static auto* v = new std::vector<int>();
  return *v;
}
std::vector<Counted>& countedItems() {
  static auto* v = new std::vector<Counted>();
  return *v;
}

// The record's item for an entry, from the drawn item's own
// state and what the entry kept of the materials and fonts.
void fillRecordItem(VxRecordItem& r, const Item& it, const RecordEntry& e, int renderW, int renderH) {
  r.kind = it.kind;
  r.id = it.id;
  r.addIndex = it.addIndex;
  const int first = firstMaterial(it);
  r.material = first;
  r.texture = e.textureMaterial;
  const glm::vec4 color = glm::clamp(snapshotOf(it, first).color, 0.0f, 1.0f);
  for (int i = 0; i < 4; ++i) r.color[i] = color[i];
  r.light = it.light;
  r.alpha = std::clamp(it.alpha, 0.0f, 1.0f);
  for (int i = 0; i < 3; ++i) r.lightColor[i] = it.lightColor[i];
  r.states = it.states;
  r.blend = e.blend;
  r.onScreen = it.onScreen;
  r.drawCalls = e.drawCalls;
  r.triangles = e.triangles;
  std::memcpy(r.matrix, glm::value_ptr(it.world), sizeof r.matrix);
  for (int i = 0; i < 4; ++i) r.viewport[i] = it.view.viewport[i];
  r.fov = it.view.fov;
  r.zoom[0] = it.view.zoom.x, r.zoom[1] = it.view.zoom.y;
  if (it.kind == VXR_WORLD_SPRITE || it.kind == VXR_CAMERA_SPRITE) {
    for (int i = 0; i < 4; ++i) {
      r.corners[i][0] = it.pixelCorners[i].x, r.corners[i][1] = it.pixelCorners[i].y;
      r.uv[i][0] = it.uv[i].x, r.uv[i][1] = it.uv[i].y;
    }
    r.depth = (it.eyeCorners[0].z + it.eyeCorners[2].z) / 2;
    r.alpha = spriteAlpha(it);
  } else if (it.kind == VXR_TEXT && e.textBox) {
    const float kx = float(renderW) / 640, ky = float(renderH) / 480;
    const float box[4][2] = {{it.x, it.y}, {it.x + e.width, it.y}, {it.x + e.width, it.y + e.height},
                             {it.x, it.y + e.height}};
    for (int i = 0; i < 4; ++i) r.corners[i][0] = box[i][0] * kx, r.corners[i][1] = box[i][1] * ky;
    r.layout[0] = it.x, r.layout[1] = it.y, r.layout[2] = e.width;
    std::snprintf(r.text, sizeof r.text, "%s", it.text.c_str());
  }
}

// A renderer without pixels: the items' calls are only counted. Each item is read once to
// find the passes it takes part in, and then only in those.
void countQueue(Builder& b, std::vector<RecordEntry>& entries) {
  Core& c = core();
  const size_t n = c.queue.size();
  std::vector<int>& recorded = recordPlaces();  // the item's place among the entries
  recorded.assign(n, -1);
  std::vector<Counted>& counted = countedItems();
  counted.resize(n);
  for (size_t i = 0; i < n; ++i) {
    const Item& it = c.queue[i];
    Counted& k = counted[i];
    if (it.kind == VXR_OBJECT || it.kind == VXR_WAVE) {
      k = it.kind == VXR_OBJECT ? countObject(it) : countWave(it);
      k.passes = (k.any[kOpaque] ? 1u << kOpaque : 0u) | (k.any[kBlended] ? 1u << kBlended : 0u);
    } else {
      k = Counted{};
      k.passes = 1u << spritePass(it);
    }
  }
  for (int pass = 0; pass < kPasses; ++pass) {
    for (size_t i = 0; i < n; ++i) {
      const Counted& k = counted[i];
      if (!(k.passes & (1u << pass))) continue;
      const Item& it = c.queue[i];
      const int index = int(i);
      RecordEntry* entry = recorded[i] >= 0 ? &entries[size_t(recorded[i])] : nullptr;
      if (!entry) recorded[i] = int(entries.size()), entry = &recordEntry(entries, it, index);
      if (it.kind == VXR_OBJECT || it.kind == VXR_WAVE) {
        entry->drawCalls += k.calls[pass];
        entry->triangles += int(k.triangles[pass]);
        continue;
      }
      b.calls = 0, b.triangles = 0;
      if (it.kind != VXR_TEXT) emitSprite(b, it, index, *entry);
      else if (c.fonts[it.id].loaded) emitText(b, it, index, *entry);
      entry->drawCalls += b.calls;
      entry->triangles += int(b.triangles);
    }
  }
  // Items that drew nothing (an empty model) still appear, after the rest.
  for (size_t i = 0; i < n; ++i)
    if (recorded[i] < 0) recordEntry(entries, c.queue[i], int(i));
}

}  // namespace

void resolveQueue(DrawList& list, std::vector<RecordEntry>& entries, bool vertices) {
  Core& c = core();
  list.stream.clear();
  list.calls.clear();
  entries.clear();
  itemSnapshots = &c.snapshots;
  Builder b{list, c.renderW, c.renderH, vertices};
  if (!vertices) {
    countQueue(b, entries);
    return;
  }
  std::vector<int>& recorded = recordPlaces();  // the item's place among the entries
  recorded.assign(c.queue.size(), -1);
  for (int pass = 0; pass < kPasses; ++pass) {
    for (size_t i = 0; i < c.queue.size(); ++i) {
      const Item& it = c.queue[i];
      const int index = int(i);
      b.calls = 0, b.triangles = 0;
      bool any = false;
      if (it.kind == VXR_OBJECT) {
        if (pass <= kBlended) emitObject(b, it, index, Pass(pass), any);
      } else if (it.kind == VXR_WAVE) {
        if (pass <= kBlended) emitWave(b, it, index, Pass(pass), any);
      } else if (spritePass(it) == pass) {
        any = true;
        recorded[i] = int(entries.size());
        RecordEntry& entry = recordEntry(entries, it, index);
        if (it.kind == VXR_TEXT) {
          if (c.fonts[it.id].loaded) emitText(b, it, index, entry);
        } else {
          emitSprite(b, it, index, entry);
        }
      }
      if (any && recorded[i] < 0) {
        recorded[i] = int(entries.size());
        recordEntry(entries, it, index);
      }
      if (recorded[i] >= 0) {
        RecordEntry& entry = entries[size_t(recorded[i])];
        entry.drawCalls += b.calls;
        entry.triangles += int(b.triangles);
      }
    }
  }
  // Items that drew nothing (an empty model) still appear, after the rest.
  for (size_t i = 0; i < c.queue.size(); ++i)
    if (recorded[i] < 0) recordEntry(entries, c.queue[i], int(i));
}

void makeFrameRecord() {
  Core& c = core();
  if (!c.recordPending) return;
  c.recordPending = false;
  const std::vector<Item>& queue = c.recordInDrawn ? c.drawnQueue : c.queue;
  itemSnapshots = c.recordInDrawn ? &c.drawnSnapshots : &c.snapshots;
  c.record.clear();
  for (const RecordEntry& e : c.recordEntries)
    fillRecordItem(c.record.emplace_back(), queue[size_t(e.item)], e, c.recordRenderW, c.recordRenderH);
  c.frameRecord.itemCount = int(c.record.size());
  c.frameRecord.items = c.record.data();
}

}  // namespace vx
