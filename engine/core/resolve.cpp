// Turns the queue into lit, coloured triangles in draw order: opaque 3D in add order, then
// blended 3D and world sprites (depth test, no depth write), then camera-space sprites
// (no depth test), then texts. The frame record is written alongside.
#include <algorithm>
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
  std::shared_ptr<Texture> texture;
  glm::vec4 color{1};  // clamped
  glm::vec2 scroll{0};
};

ResolvedMaterial resolveMaterial(const Item& it, int id) {
  static const Material none;
  const auto& table = core().materials;
  ResolvedMaterial r;
  MaterialSnapshot s;
  s.id = 0;
  for (const auto& m : it.materials)
    if (m.id == id) s = m;
  r.material = s.id > 0 && size_t(s.id) < table.size() ? &table[s.id] : &none;
  r.textureMaterial = s.frame >= 0 && size_t(s.frame) < table.size() ? s.frame : s.id;
  r.texture = table.empty() ? nullptr : table[r.textureMaterial].texture;
  r.color = glm::clamp(s.color, 0.0f, 1.0f);
  r.scroll = s.scroll;
  return r;
}

// Blend of a 3D part: engine state 8 (with its value) overrides the material's; an object
// faded by its alpha blends even when its material is opaque.
int partBlend(const Item& it, const Material& m) {
  if (it.states & (1 << 8)) return it.blendState ? it.blendState : 1;
  if (m.blend) return m.blend;
  return it.alpha < 1 ? 1 : 0;
}

void setMask(DrawBatch& batch, const Material& m) {
  batch.alphaTest = m.masked == 1;
  batch.colorKey = m.masked == 2;
  batch.keyColor = m.colorKey;
}

struct Builder {
  DrawList& list;
  int renderW, renderH;

  DrawBatch& begin(const View& v, bool eyeSpace) {
    DrawBatch b;
    b.first = list.vertices.size();
    b.viewport = v.viewport;
    glm::mat4 proj = projection(v, kNearPlane, v.farClip);
    b.toClip = eyeSpace ? proj : proj * v.view;
    b.toEye = eyeSpace ? glm::mat4(1) : v.view;
    b.fog = v.fog;
    b.fogColor = v.fogColor;
    b.fogNear = v.fogNear;
    b.fogFar = v.farClip;
    list.batches.push_back(b);
    return list.batches.back();
  }
  void end() {
    DrawBatch& b = list.batches.back();
    b.count = list.vertices.size() - b.first;
    if (b.count == 0) list.batches.pop_back();
  }
  void vertex(glm::vec3 p, glm::vec2 uv, glm::vec4 c) {
    c = glm::clamp(c, 0.0f, 1.0f);
    list.vertices.push_back({p.x, p.y, p.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
  }
  void quad(const glm::vec3 p[4], const glm::vec2 uv[4], glm::vec4 c) {
    for (int i : {0, 1, 2, 0, 2, 3}) vertex(p[i], uv[i], c);
  }
};

// Lighting as the core computes it per vertex: ambient plus the directional light, times the
// object light and the light colour; the material's ambient percentage lifts it toward full.
glm::vec3 lightAt(const Item& it, const Material& m, glm::vec3 normal) {
  float diffuse = std::max(0.0f, glm::dot(normal, it.view.lightVector));
  float intensity = std::min(1.0f, it.view.ambientLight + diffuse) * std::clamp(it.light, 0.0f, 2.0f);
  glm::vec3 lit = glm::vec3(intensity) * it.lightColor;
  return glm::mix(lit, glm::vec3(1), std::clamp(m.ambient / 100.0f, 0.0f, 1.0f));
}

void emitObject(Builder& b, const Item& it, Pass pass, bool& any) {
  const ModelData& md = *it.model;
  const glm::vec3 eye = glm::vec3(glm::inverse(it.view.view)[3]);
  for (size_t n = 0; n < md.model.nodes.size(); ++n) {
    int mesh = md.model.nodes[n].mesh;
    if (mesh < 0) continue;
    glm::mat4 m = it.world * it.nodeMatrices[n];
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
    const std::vector<float>* animated =
        it.meshPositions && !(*it.meshPositions)[mesh].empty() ? &(*it.meshPositions)[mesh] : nullptr;
    size_t base = 0;
    const auto& parts = md.model.meshes[mesh].parts;
    for (size_t p = 0; p < parts.size(); ++p) {
      const auto& part = parts[p];
      size_t vertexCount = part.positions.size() / 3;
      ResolvedMaterial rm = resolveMaterial(it, md.partMaterials[mesh][p]);
      int blend = partBlend(it, *rm.material);
      if ((blend ? kBlended : kOpaque) != pass) {
        base += vertexCount;
        continue;
      }
      any = true;
      DrawBatch& batch = b.begin(it.view, false);
      batch.texture = rm.texture;
      batch.blend = blend;
      setMask(batch, *rm.material);
      batch.depthWrite = blend == 0;
      glm::vec4 color(rm.color.r, rm.color.g, rm.color.b, rm.color.a * std::clamp(it.alpha, 0.0f, 1.0f));
      const float* pos = animated ? animated->data() + base * 3 : part.positions.data();
      for (size_t t = 0; t + 2 < part.indices.size(); t += 3) {
        glm::vec3 corner[3];
        for (int k = 0; k < 3; ++k) {
          uint32_t i = part.indices[t + k];
          corner[k] = glm::vec3(m * glm::vec4(pos[i * 3], pos[i * 3 + 1], pos[i * 3 + 2], 1));
        }
        // Without normals in the file, a face is lit as seen from the side the camera sees.
        glm::vec3 flat = glm::cross(corner[1] - corner[0], corner[2] - corner[0]);
        flat = glm::length(flat) > 0 ? glm::normalize(flat) : glm::vec3(0, -1, 0);
        if (glm::dot(flat, eye - corner[0]) < 0) flat = -flat;
        for (int k = 0; k < 3; ++k) {
          uint32_t i = part.indices[t + k];
          glm::vec3 normal = part.normals.empty()
                                 ? flat
                                 : glm::normalize(normalMatrix * glm::vec3(part.normals[i * 3],
                                                                           part.normals[i * 3 + 1],
                                                                           part.normals[i * 3 + 2]));
          glm::vec2 uv = part.uvs.empty() ? glm::vec2(0) : glm::vec2(part.uvs[i * 2], part.uvs[i * 2 + 1]);
          glm::vec4 vc = part.colors.empty() ? glm::vec4(1) : glm::make_vec4(&part.colors[i * 4]);
          b.vertex(corner[k], uv + rm.scroll, color * vc * glm::vec4(lightAt(it, *rm.material, normal), 1));
        }
      }
      b.end();
      base += vertexCount;
    }
  }
}

void emitWave(Builder& b, const Item& it, Pass pass, bool& any) {
  bool mirrorU = it.states & (1 << 28);
  for (const auto& wb : *it.wave) {
    ResolvedMaterial rm = resolveMaterial(it, wb.material);
    int layers = core().states[24] && rm.material->overlay > 0 ? 2 : 1;
    for (int layer = 0; layer < layers; ++layer) {
      ResolvedMaterial lm = layer ? resolveMaterial(it, rm.material->overlay) : rm;
      if (layer) lm.texture = core().materials[rm.material->overlay].texture;
      int blend = layer ? 1 : (rm.material->blend ? rm.material->blend : 0);
      if ((blend ? kBlended : kOpaque) != pass) continue;
      any = true;
      DrawBatch& batch = b.begin(it.view, false);
      batch.texture = lm.texture;
      batch.blend = blend;
      batch.depthWrite = blend == 0;
      for (uint32_t i : wb.indices) {
        if (i >= wb.vertices.size()) continue;
        const auto& v = wb.vertices[i];
        glm::vec2 uv(mirrorU ? -v.u : v.u, v.v);
        glm::vec4 c = rm.color * glm::vec4(v.r, v.g, v.b, v.a) *
                      glm::vec4(lightAt(it, *rm.material, {v.nx, v.ny, v.nz}), 1);
        b.vertex({v.x, v.y, v.z}, uv + lm.scroll, c);
      }
      b.end();
    }
  }
}

void emitSprite(Builder& b, const Item& it, VxRecordItem& rec) {
  ResolvedMaterial rm = resolveMaterial(it, it.id);
  glm::vec3 eye[4];
  spriteEyeCorners(it, eye);
  DrawBatch& batch = b.begin(it.view, true);
  batch.texture = rm.texture;
  batch.blend = rm.material->blend ? rm.material->blend : 1;
  setMask(batch, *rm.material);
  batch.depthTest = it.kind == VXR_WORLD_SPRITE;
  batch.depthWrite = false;
  if (it.kind == VXR_CAMERA_SPRITE) batch.fog = false;
  glm::vec2 uv[4];
  for (int i = 0; i < 4; ++i) uv[i] = it.uv[i] + rm.scroll;
  float alpha = std::clamp(rm.color.a * it.alpha, 0.0f, 1.0f);
  b.quad(eye, uv, glm::vec4(glm::vec3(rm.color), alpha));
  rec.blend = batch.blend;
  b.end();
  for (int i = 0; i < 4; ++i) {
    glm::vec2 p;
    eyeToPixel(it.view, eye[i], p);
    rec.corners[i][0] = p.x, rec.corners[i][1] = p.y;
    rec.uv[i][0] = it.uv[i].x, rec.uv[i][1] = it.uv[i].y;
  }
  rec.depth = (eye[0].z + eye[2].z) / 2;
  rec.alpha = alpha;
}

void emitText(Builder& b, const Item& it, VxRecordItem& rec) {
  const Font& f = core().fonts[it.id];
  ResolvedMaterial rm = resolveMaterial(it, f.material);
  float kx = float(b.renderW) / 640, ky = float(b.renderH) / 480;
  DrawBatch& batch = b.begin(it.view, true);
  batch.viewport = {0, 0, b.renderW, b.renderH};
  // Pixels (top-left origin) straight to clip space.
  glm::mat4 ortho(1);
  ortho[0][0] = 2.0f / b.renderW, ortho[1][1] = -2.0f / b.renderH;
  ortho[3][0] = -1, ortho[3][1] = 1;
  batch.toClip = ortho;
  batch.fog = false;
  batch.texture = rm.texture;
  batch.blend = rm.material->blend ? rm.material->blend : 1;
  batch.depthTest = batch.depthWrite = false;
  const auto& m = f.metrics;
  float aw = rm.texture ? float(rm.texture->width) : 1, ah = rm.texture ? float(rm.texture->height) : 1;
  float pen = it.x;
  for (unsigned char ch : it.text) {
    const formats::Glyph& g = m.glyphs[ch];
    if (!g.present) continue;
    float gx = pen + g.xoff / m.unit * it.sx, gy = it.y + g.yoff / m.unit * it.sy;
    float gw = g.w / m.unit * it.sx, gh = g.h / m.unit * it.sy;
    glm::vec3 p[4] = {{gx * kx, gy * ky, 0}, {(gx + gw) * kx, gy * ky, 0},
                      {(gx + gw) * kx, (gy + gh) * ky, 0}, {gx * kx, (gy + gh) * ky, 0}};
    glm::vec2 uv[4] = {{g.x / aw, g.y / ah}, {(g.x + g.w) / aw, g.y / ah},
                       {(g.x + g.w) / aw, (g.y + g.h) / ah}, {g.x / aw, (g.y + g.h) / ah}};
    if (g.w > 0 && g.h > 0) b.quad(p, uv, rm.color);
    pen += g.advance / m.unit * it.sx;
  }
  rec.blend = batch.blend;
  b.end();
  float width = textWidth(it.id, it.text.c_str()) * it.sx, height = m.height * it.sy;
  const float box[4][2] = {{it.x, it.y}, {it.x + width, it.y}, {it.x + width, it.y + height},
                           {it.x, it.y + height}};
  for (int i = 0; i < 4; ++i) rec.corners[i][0] = box[i][0] * kx, rec.corners[i][1] = box[i][1] * ky;
  rec.layout[0] = it.x, rec.layout[1] = it.y, rec.layout[2] = width;
  std::snprintf(rec.text, sizeof rec.text, "%s", it.text.c_str());
}

VxRecordItem recordFor(const Item& it) {
  VxRecordItem r;
  std::memset(&r, 0, sizeof r);
  r.kind = it.kind;
  r.id = it.id;
  r.addIndex = it.addIndex;
  int first = it.materials.empty() ? 0 : it.materials.front().id;
  ResolvedMaterial rm = resolveMaterial(it, first);
  r.material = first;
  r.texture = rm.textureMaterial;
  for (int i = 0; i < 4; ++i) r.color[i] = rm.color[i];
  r.light = it.light;
  r.alpha = std::clamp(it.alpha, 0.0f, 1.0f);
  for (int i = 0; i < 3; ++i) r.lightColor[i] = it.lightColor[i];
  r.states = it.states;
  r.blend = it.kind == VXR_OBJECT ? partBlend(it, *rm.material) : rm.material->blend;
  r.onScreen = it.onScreen;
  std::memcpy(r.matrix, glm::value_ptr(it.world), sizeof r.matrix);
  for (int i = 0; i < 4; ++i) r.viewport[i] = it.view.viewport[i];
  r.fov = it.view.fov;
  r.zoom[0] = it.view.zoom.x, r.zoom[1] = it.view.zoom.y;
  return r;
}

Pass spritePass(const Item& it) {
  if (it.kind == VXR_CAMERA_SPRITE) return kCameraSprites;
  if (it.kind == VXR_TEXT) return kTexts;
  return kBlended;
}

}  // namespace

void resolveQueue(DrawList& list, std::vector<VxRecordItem>& record) {
  Core& c = core();
  list.vertices.clear();
  list.batches.clear();
  record.clear();
  Builder b{list, c.renderW, c.renderH};
  std::vector<bool> recorded(c.queue.size());
  for (int pass = 0; pass < kPasses; ++pass) {
    for (size_t i = 0; i < c.queue.size(); ++i) {
      const Item& it = c.queue[i];
      bool any = false;
      VxRecordItem rec = recordFor(it);
      if (it.kind == VXR_OBJECT) {
        if (pass <= kBlended) emitObject(b, it, Pass(pass), any);
      } else if (it.kind == VXR_WAVE) {
        if (pass <= kBlended) emitWave(b, it, Pass(pass), any);
      } else if (spritePass(it) == pass) {
        any = true;
        if (it.kind == VXR_TEXT) {
          if (c.fonts[it.id].loaded) emitText(b, it, rec);
        } else {
          emitSprite(b, it, rec);
        }
      }
      if (any && !recorded[i]) {
        recorded[i] = true;
        record.push_back(rec);
      }
    }
  }
  // Items that drew nothing (an empty model) still appear, after the rest.
  for (size_t i = 0; i < c.queue.size(); ++i)
    if (!recorded[i]) record.push_back(recordFor(c.queue[i]));
}

}  // namespace vx
