// The OpenGL 3.3 core-profile renderer: draws into an offscreen target of the render size
// and shows it in the host's SDL window, scaled to fit at 4:3.
#include <epoxy/gl.h>
#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/renderer.h"
#include "engine/parts.h"

namespace vx {

namespace {

// The shaders are built in variants, one for each set of features a draw uses (the defines
// below, each 0 or 1), so that no vertex or fragment pays for lighting, sphere maps, cut-outs
// or fog it does not use: a software rasteriser runs every branch of a shader for every
// fragment, and a shader that may discard loses its early depth test.
const char* kVertexShader = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uToWorld;
uniform mat4 uToEye;
uniform mat4 uProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uColor;
uniform vec2 uScroll;
uniform bool uMirrorU;
uniform vec3 uEye;
uniform vec3 uLightVector;
uniform float uAmbientLight;
uniform float uObjectLight;
uniform float uSelfLight;
uniform vec3 uLightColor;
out vec2 vUv;
out vec4 vColor;
#if FOG
out float vDistance;
#endif
void main() {
#if BLIT
  // A full-target quad: its corners are clip positions and its colour is white.
  gl_Position = vec4(aPos, 1.0);
  vUv = aUv;
  vColor = vec4(1.0);
#else
  vec4 world = uToWorld * vec4(aPos, 1.0);
  vec4 eye = uToEye * world;
  gl_Position = uProjection * eye;
#if FOG
  vDistance = length(eye.xyz);
#endif
#if LIT || ENVMAP
  vec3 n = vec3(0.0, -1.0, 0.0);
  vec3 m = uNormalMatrix * aNormal;
  if (dot(m, m) > 0.0) n = normalize(m);
#if FLAT
  // A face without normals in its file is lit as seen from the side the camera sees.
  if (dot(n, uEye - world.xyz) < 0.0) n = -n;
#endif
#endif
  vec4 color = uColor * aColor;
#if LIT
  float intensity = min(1.0, uAmbientLight + max(0.0, dot(n, uLightVector))) * uObjectLight;
  color *= vec4(mix(vec3(intensity) * uLightColor, vec3(1.0), uSelfLight), 1.0);
#endif
  vColor = clamp(color, 0.0, 1.0);
  vec2 uv = vec2(uMirrorU ? -aUv.x : aUv.x, aUv.y);
#if ENVMAP
  // Sphere map: the view reflected about the normal, in GL's eye frame (y up, looking
  // down -z); the texture's v grows downward.
  vec3 e = normalize(vec3(eye.x, -eye.y, -eye.z));
  vec3 en = mat3(uToEye) * n;
  vec3 r = reflect(e, normalize(vec3(en.x, -en.y, -en.z)));
  float mm = 2.0 * sqrt(r.x * r.x + r.y * r.y + (r.z + 1.0) * (r.z + 1.0));
  uv = mm > 0.0 ? vec2(0.5 + r.x / mm, 0.5 - r.y / mm) : vec2(0.5);
#endif
  vUv = uv + uScroll;
#endif
}
)";

const char* kFragmentShader = R"(
in vec2 vUv;
in vec4 vColor;
#if FOG
in float vDistance;
#endif
uniform sampler2D uTex;
uniform vec3 uKeyColor;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 outColor;
void main() {
#if BLIT
  outColor = texture(uTex, vUv);
#else
#if TEXTURED
  vec4 texel = texture(uTex, vUv);
#if COLOR_KEY
  if (all(lessThan(abs(texel.rgb - uKeyColor), vec3(1.5 / 255.0)))) discard;
#endif
  vec4 c = texel * vColor;
#else
  vec4 c = vColor;  // an untextured draw: the texel would be white
#endif
#if ALPHA_TEST
  if (c.a < 0.5) discard;
#endif
#if FOG
  float f = clamp((vDistance - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
  c.rgb = mix(c.rgb, uFogColor, f);
#endif
#if DARKEN
  // Darkening multiplies what is there: full alpha darkens by the colour, none leaves it.
  c = vec4(mix(vec3(1.0), c.rgb, c.a), 1.0);
#endif
  outColor = c;
#endif
}
)";

// The features of a shader variant, one bit each; the names are the shaders' defines.
enum Feature : unsigned {
  kLitBit = 1, kEnvmapBit = 2, kFlatBit = 4, kFogBit = 8, kTexturedBit = 16, kColorKeyBit = 32,
  kAlphaTestBit = 64, kDarkenBit = 128, kBlitBit = 256, kVariants = 512
};
const char* const kFeatureNames[] = {"LIT", "ENVMAP", "FLAT", "FOG", "TEXTURED", "COLOR_KEY",
                                     "ALPHA_TEST", "DARKEN", "BLIT"};

// The variant a draw call needs.
unsigned featuresOf(const DrawCall& c) {
  unsigned f = 0;
  if (c.lit) f |= kLitBit;
  if (c.envmap) f |= kEnvmapBit;
  if ((c.lit || c.envmap) && c.flatNormals) f |= kFlatBit;
  if (c.fog) f |= kFogBit;
  // A colour key is tested against the texel, which is white without a texture.
  if (c.texture || c.colorKey) f |= kTexturedBit;
  if (c.colorKey) f |= kColorKeyBit;
  if (c.alphaTest) f |= kAlphaTestBit;
  if (c.blend == 2) f |= kDarkenBit;
  return f;
}

// Two draws that look the same but for their vertices: drawn as one, they give the same
// pixels, as a draw's triangles are drawn in their order.
bool sameLook(const DrawCall& a, const DrawCall& b) {
  const unsigned f = featuresOf(a);
  if (a.source != b.source || f != featuresOf(b) || a.texture != b.texture || a.blend != b.blend)
    return false;
  if (a.depthTest != b.depthTest || a.depthWrite != b.depthWrite || a.cullBack != b.cullBack ||
      a.viewport != b.viewport)
    return false;
  if (a.toWorld != b.toWorld || a.toEye != b.toEye || a.projection != b.projection) return false;
  if (a.color != b.color || a.scroll != b.scroll || a.mirrorU != b.mirrorU) return false;
  if ((f & (kLitBit | kEnvmapBit)) && (a.normalMatrix != b.normalMatrix || a.eye != b.eye))
    return false;
  if ((f & kLitBit) && (a.lightVector != b.lightVector || a.ambientLight != b.ambientLight ||
                        a.objectLight != b.objectLight || a.selfLight != b.selfLight ||
                        a.lightColor != b.lightColor))
    return false;
  if ((f & kColorKeyBit) && a.keyColor != b.keyColor) return false;
  if ((f & kFogBit) && (a.fogColor != b.fogColor || a.fogNear != b.fogNear || a.fogFar != b.fogFar))
    return false;
  return true;
}

struct Target {
  GLuint fbo = 0, color = 0;
};

enum Uniform {
  kToWorld, kToEye, kProjection, kNormalMatrix, kColor, kScroll, kMirrorU, kEye, kLightVector,
  kAmbientLight, kObjectLight, kSelfLight, kLightColor, kKeyColor, kFogColor, kFogRange, kUniforms
};
const char* const kUniformNames[kUniforms] = {
    "uToWorld", "uToEye", "uProjection", "uNormalMatrix", "uColor", "uScroll", "uMirrorU", "uEye",
    "uLightVector", "uAmbientLight", "uObjectLight", "uSelfLight", "uLightColor", "uKeyColor",
    "uFogColor", "uFogRange"};

// The triangles of a mesh part whose file gives normals, as indices into its own vertices
// (from `base` on); a triangle naming a vertex the part lacks is left out. `positions` are
// the part's own or its vertex-animated ones.
void indexPart(const formats::MeshPart& part, const float* positions, uint32_t base,
               std::vector<DrawVertex>& vertices, std::vector<uint32_t>& indices) {
  const size_t n = part.positions.size() / 3;
  for (size_t i = 0; i < n; ++i) {
    DrawVertex v{positions[i * 3], positions[i * 3 + 1], positions[i * 3 + 2],
                 part.normals[i * 3], part.normals[i * 3 + 1], part.normals[i * 3 + 2], 0, 0, 1, 1, 1, 1};
    if (!part.uvs.empty()) v.u = part.uvs[i * 2], v.v = part.uvs[i * 2 + 1];
    if (!part.colors.empty())
      v.r = part.colors[i * 4], v.g = part.colors[i * 4 + 1], v.b = part.colors[i * 4 + 2], v.a = part.colors[i * 4 + 3];
    vertices.push_back(v);
  }
  for (size_t t = 0; t + 2 < part.indices.size(); t += 3) {
    if (part.indices[t] >= n || part.indices[t + 1] >= n || part.indices[t + 2] >= n) continue;
    for (int k = 0; k < 3; ++k) indices.push_back(base + part.indices[t + k]);
  }
}

// The triangles of a mesh part as drawn, three vertices each: the file's normals, or the
// face's own where it has none; `positions` are the part's own or its vertex-animated ones.
void expandPart(const formats::MeshPart& part, const float* positions, std::vector<DrawVertex>& out) {
  const size_t n = part.positions.size() / 3;
  for (size_t t = 0; t + 2 < part.indices.size(); t += 3) {
    const uint32_t idx[3] = {part.indices[t], part.indices[t + 1], part.indices[t + 2]};
    if (idx[0] >= n || idx[1] >= n || idx[2] >= n) continue;
    glm::vec3 p[3];
    for (int k = 0; k < 3; ++k) p[k] = glm::make_vec3(positions + size_t(idx[k]) * 3);
    glm::vec3 face(0);
    if (part.normals.empty()) {
      face = glm::cross(p[1] - p[0], p[2] - p[0]);
      face = glm::length(face) > 0 ? glm::normalize(face) : glm::vec3(0);  // the shader's default
    }
    for (int k = 0; k < 3; ++k) {
      const size_t i = idx[k];
      DrawVertex v{p[k].x, p[k].y, p[k].z, face.x, face.y, face.z, 0, 0, 1, 1, 1, 1};
      if (!part.normals.empty()) v.nx = part.normals[i * 3], v.ny = part.normals[i * 3 + 1], v.nz = part.normals[i * 3 + 2];
      if (!part.uvs.empty()) v.u = part.uvs[i * 2], v.v = part.uvs[i * 2 + 1];
      if (!part.colors.empty())
        v.r = part.colors[i * 4], v.g = part.colors[i * 4 + 1], v.b = part.colors[i * 4 + 2], v.a = part.colors[i * 4 + 3];
      out.push_back(v);
    }
  }
}

// The vertex layout of every buffer: position, normal, texture coordinates, colour.
void describeVertices() {
  const GLsizei stride = sizeof(DrawVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(DrawVertex, x));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(DrawVertex, nx));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(DrawVertex, u));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(DrawVertex, r));
}

class GlRenderer final : public Renderer {
 public:
  bool start(void* window, int w, int h, std::string& error) override {
    if (!window) {
      error = "No display to draw on: the game needs a window (or set VORLIX_PLATFORM=headless).";
      return false;
    }
    window_ = static_cast<SDL_Window*>(window);
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
      error = std::string("Could not start OpenGL (") + SDL_GetError() +
              "). The game needs a graphics driver with OpenGL 3.3.";
      return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    int version = epoxy_gl_version();
    if (version < 33) {
      error = "The graphics driver offers OpenGL " + std::to_string(version / 10) + "." +
              std::to_string(version % 10) +
              "; the game needs OpenGL 3.3 or later. Updating the graphics driver may help.";
      stop();
      return false;
    }
    // A size past the driver's limits is refused before any target is made: some drivers
    // do not survive being asked for one.
    GLint maxTexture = 0, maxRenderbuffer = 0, maxViewport[2] = {0, 0};
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTexture);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxRenderbuffer);
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, maxViewport);
    const int maxW = std::min({maxTexture, maxRenderbuffer, maxViewport[0]});
    const int maxH = std::min({maxTexture, maxRenderbuffer, maxViewport[1]});
    if (w > maxW || h > maxH) {
      error = "The render size of " + std::to_string(w) + " by " + std::to_string(h) +
              " pixels is more than the graphics driver can draw (at most " +
              std::to_string(maxW) + " by " + std::to_string(maxH) + " pixels).";
      stop();
      return false;
    }
    SDL_GL_SetSwapInterval(1);
    if (!core().states[19]) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    w_ = w, h_ = h;
    // Two frame targets share one depth buffer. A frame is drawn into the one that holds
    // the frame presented last, over its picture, unless it begins by covering the whole
    // target (a clear, a picture): then into the other, which keeps the presented frame
    // for VX_PushBkg at no cost.
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w_, h_);
    if (!makeTarget(frames_[0], depth_) || !makeTarget(frames_[1], depth_) || !makeTarget(pushed_, 0)) {
      error = "OpenGL could not make a render target of " + std::to_string(w) + " by " +
              std::to_string(h) + " pixels.";
      stop();
      return false;
    }
    // The variant with every feature: a driver that builds it builds the others.
    if (!program(kLitBit | kEnvmapBit | kFlatBit | kFogBit | kTexturedBit | kColorKeyBit | kAlphaTestBit |
                     kDarkenBit, &error) ||
        !program(kBlitBit, &error)) {
      stop();
      return false;
    }
    makeSamplers();
    // The frame's dynamic buffer: sprites, texts, the wave and vertex-animated parts.
    glGenVertexArrays(1, &dynamicVao_);
    glGenBuffers(1, &dynamicVbo_);
    glGenBuffers(1, &dynamicEbo_);
    glBindVertexArray(dynamicVao_);
    glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, dynamicEbo_);
    describeVertices();
    // Two full-target quads: images (rows top to bottom) and GL targets (bottom to top).
    const DrawVertex quads[12] = {
        {-1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1},  {1, 1, 0, 0, 0, 0, 1, 0, 1, 1, 1, 1},
        {1, -1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1},  {-1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1},
        {1, -1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1},  {-1, -1, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1},
        {-1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1},  {1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1},
        {1, -1, 0, 0, 0, 0, 1, 0, 1, 1, 1, 1},  {-1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1},
        {1, -1, 0, 0, 0, 0, 1, 0, 1, 1, 1, 1},  {-1, -1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}};
    glGenVertexArrays(1, &quadVao_);
    glGenBuffers(1, &quadVbo_);
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof quads, quads, GL_STATIC_DRAW);
    describeVertices();
    glBindVertexArray(0);
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, frames_[0].fbo);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Models loaded before the start get their buffers now.
    for (const auto& o : core().objects)
      if (o.model) modelLoaded(o.model);
    return true;
  }

  void stop() override {
    if (!context_) return;
    SDL_GL_MakeCurrent(window_, context_);
    for (auto& [serial, t] : textures_) glDeleteTextures(1, &t.name);
    textures_.clear();
    for (auto& [model, b] : models_) deleteModelBuffer(b);
    models_.clear();
    for (Target* t : {&frames_[0], &frames_[1], &pushed_}) {
      glDeleteFramebuffers(1, &t->fbo);
      glDeleteTextures(1, &t->color);
      *t = Target{};
    }
    glDeleteRenderbuffers(1, &depth_);
    depth_ = 0;
    glDeleteTextures(1, &white_);
    glDeleteSamplers(2, samplers_);
    for (GLuint* b : {&dynamicVbo_, &dynamicEbo_, &quadVbo_}) glDeleteBuffers(1, b);
    for (GLuint* a : {&dynamicVao_, &quadVao_}) glDeleteVertexArrays(1, a);
    for (auto& [features, p] : programs_) glDeleteProgram(p.name);
    programs_.clear();
    usedProgram_ = nullptr;
    SDL_GL_DeleteContext(context_);
    context_ = nullptr;
  }

  bool drawsPixels() const override { return true; }

  // The model's vertices go to one static buffer and its triangles to one index buffer,
  // each mesh part a range of indices; parts without normals have three vertices a face.
  void modelLoaded(const std::shared_ptr<ModelData>& model) override {
    if (!context_ || !model || models_.count(model.get())) return;
    ModelBuffer b;
    b.owner = model;
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    for (const auto& mesh : model->model.meshes) {
      auto& ranges = b.parts.emplace_back();
      for (const auto& part : mesh.parts) {
        const size_t first = indices.size();
        const uint32_t base = uint32_t(vertices.size());
        if (part.normals.empty()) {
          expandPart(part, part.positions.data(), vertices);
          for (uint32_t i = base; i < vertices.size(); ++i) indices.push_back(i);
        } else {
          indexPart(part, part.positions.data(), base, vertices, indices);
        }
        ranges.push_back({GLint(first), GLsizei(indices.size() - first)});
      }
    }
    glGenVertexArrays(1, &b.vao);
    glGenBuffers(1, &b.vbo);
    glGenBuffers(1, &b.ebo);
    glBindVertexArray(b.vao);
    glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(DrawVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    describeVertices();
    glBindVertexArray(0);
    boundVao_ = 0;
    models_[model.get()] = std::move(b);
  }

  void clear(glm::vec3 rgb) override {
    beginDrawing(true);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(rgb.r, rgb.g, rgb.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }

  void drawImage(const Texture& image) override {
    beginDrawing(true);
    drawFullTarget(textureFor(image), samplers_[kFlat], false);
  }

  void clearDepth() override {
    beginDrawing(false);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
  }

  void draw(const DrawList& list) override {
    if (list.calls.empty()) return;
    beginDrawing(false);
    writeDynamicBuffer(list);
    mergeDraws(list);
    updateSamplers();
    glActiveTexture(GL_TEXTURE0);
    glDepthFunc(GL_LEQUAL);
    for (size_t i = 0; i < list.calls.size(); ++i) {
      const DrawCall& c = list.calls[i];
      const Placed& at = placed_[i];
      if (at.count <= 0) continue;
      const unsigned features = featuresOf(c);
      Program* p = program(features, nullptr);
      if (!p) continue;
      use(*p);
      glViewport(c.viewport.x, h_ - c.viewport.y - c.viewport.w, c.viewport.z, c.viewport.w);
      setMat4(*p, kToWorld, c.toWorld);
      setMat4(*p, kToEye, c.toEye);
      setMat4(*p, kProjection, c.projection);
      setValues(*p, kColor, glm::value_ptr(c.color), 4);
      setValues(*p, kScroll, glm::value_ptr(c.scroll), 2);
      setInt(*p, kMirrorU, c.mirrorU);
      if (c.lit || c.envmap) {
        setValues(*p, kNormalMatrix, glm::value_ptr(c.normalMatrix), 9);
        setValues(*p, kEye, glm::value_ptr(c.eye), 3);
      }
      if (c.lit) {
        setValues(*p, kLightVector, glm::value_ptr(c.lightVector), 3);
        setValues(*p, kAmbientLight, &c.ambientLight, 1);
        setValues(*p, kObjectLight, &c.objectLight, 1);
        setValues(*p, kSelfLight, &c.selfLight, 1);
        setValues(*p, kLightColor, glm::value_ptr(c.lightColor), 3);
      }
      if (c.colorKey) setValues(*p, kKeyColor, glm::value_ptr(c.keyColor), 3);
      if (c.fog) {
        setValues(*p, kFogColor, glm::value_ptr(c.fogColor), 3);
        const float range[2] = {c.fogNear, c.fogFar};
        setValues(*p, kFogRange, range, 2);
      }
      setBlend(c.blend);
      if (c.depthTest) glEnable(GL_DEPTH_TEST);
      else glDisable(GL_DEPTH_TEST);
      glDepthMask(c.depthWrite ? GL_TRUE : GL_FALSE);
      if (c.cullBack) {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        // Faces are wound counter-clockwise as seen from their front; a mirrored transform
        // turns the winding round.
        bool mirrored = glm::determinant(glm::mat3(c.toEye) * glm::mat3(c.toWorld)) < 0;
        glFrontFace(mirrored ? GL_CW : GL_CCW);
      } else {
        glDisable(GL_CULL_FACE);
      }
      if (features & kTexturedBit) {
        // Models and the wave are seen from afar and at a slant, where mipmaps serve;
        // sprites and texts (the pause's curtains, the status panels, glyphs) are drawn at
        // about their own size and sample the full-size texture alone, so that no edge row
        // or glyph is averaged with its neighbours.
        const bool world = c.source != DrawSource::Stream;
        bindTexture(c.texture ? textureFor(*c.texture, world && core().states[22]) : white_);
        bindSampler(samplers_[world ? kWorld : kFlat]);
      }
      bindVao(at.vao);
      if (at.indexed)
        glDrawElementsBaseVertex(GL_TRIANGLES, at.count, GL_UNSIGNED_INT,
                                 (void*)(at.firstIndex * sizeof(uint32_t)), at.first);
      else
        glDrawArrays(GL_TRIANGLES, at.first, at.count);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
  }

  void present(void* window) override {
    if (window) window_ = static_cast<SDL_Window*>(window);
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    float scale = std::min(dw / 4.0f, dh / 3.0f);
    int rw = int(scale * 4), rh = int(scale * 3);
    int rx = (dw - rw) / 2, ry = (dh - rh) / 2;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, dw, dh);
    if (rw != dw || rh != dh) {  // the letterbox bars; a 4:3 window is covered by the picture
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frames_[current_].fbo);
    glBlitFramebuffer(0, 0, w_, h_, rx, ry, rx + rw, ry + rh, GL_COLOR_BUFFER_BIT,
                      rw == w_ && rh == h_ ? GL_NEAREST : GL_LINEAR);  // the same picture at 1:1
    SDL_GL_SwapWindow(window_);
    glBindFramebuffer(GL_FRAMEBUFFER, frames_[current_].fbo);
    // The target now holds the presented frame, kept until the next frame draws.
    shown_ = true;
    dropUnused();
  }

  bool readPixels(formats::Image& out) override {
    out.width = w_, out.height = h_;
    out.rgba.assign(size_t(w_) * h_ * 4, 0);
    std::vector<uint8_t> rows(out.rgba.size());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frames_[current_].fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w_, h_, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL's rows run bottom to top.
    for (int y = 0; y < h_; ++y)
      std::copy_n(rows.data() + size_t(h_ - 1 - y) * w_ * 4, size_t(w_) * 4, out.rgba.data() + size_t(y) * w_ * 4);
    for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
    glBindFramebuffer(GL_FRAMEBUFFER, frames_[current_].fbo);
    return true;
  }

  // The last presented frame (black before the first flip): in the current target until
  // the next frame draws, and in the other while a frame that began by covering the whole
  // target draws. The game pushes between frames; a frame that draws over the presented
  // one has left no other copy of it, so a push during such a frame keeps the picture as
  // drawn so far.
  void pushPresented() override {
    blit(frames_[shown_ || !presentedKept_ ? current_ : 1 - current_].fbo, pushed_.fbo, 0, 0, w_, h_);
    hasPushed_ = true;
  }

  void drawPushed() override {
    if (!hasPushed_) return;
    beginDrawing(true);
    drawFullTarget(pushed_.color, 0, true);
  }

  int driverId() const override { return 1; }
  const char* name() const override { return "OpenGL"; }

 private:
  struct CachedTexture {
    GLuint name = 0;
    bool mipmapped = false;  // its smaller levels are made (when the 3D world first needs them)
    std::weak_ptr<const Texture> owner;
  };
  struct Cached {
    float v[16] = {};
    int n = -1;
  };
  // A shader variant, built at its first use, with the uniform values it was last given.
  struct Program {
    GLuint name = 0;
    bool failed = false;
    GLint location[kUniforms] = {};
    Cached cache[kUniforms];
  };
  enum SamplerKind { kWorld, kFlat };
  struct Range {
    GLint first = 0;  // first index
    GLsizei count = 0;
  };
  struct ModelBuffer {
    GLuint vao = 0, vbo = 0, ebo = 0;
    std::vector<std::vector<Range>> parts;  // per mesh, per part: its indices
    std::weak_ptr<const ModelData> owner;
  };
  // Where a call's vertices lie this frame.
  struct Placed {
    GLuint vao = 0;
    GLint first = 0;        // first vertex (the base vertex when indexed)
    GLsizei count = 0;      // vertices (indices when indexed)
    size_t firstIndex = 0;  // into the dynamic index buffer
    bool indexed = false;
  };
  struct WavePlace {
    GLint base = 0;
    size_t firstIndex = 0;
    GLsizei count = 0;
  };

  // The frame's sprites and texts, the wave batches (each once, whatever its layers and
  // passes) and the vertex-animated parts, written to the dynamic buffer in one go.
  void writeDynamicBuffer(const DrawList& list) {
    placed_.assign(list.calls.size(), Placed{});
    animated_.clear();
    indices_.clear();
    waves_.clear();
    size_t vertexCount = list.stream.size();
    for (size_t i = 0; i < list.calls.size(); ++i) {
      const DrawCall& c = list.calls[i];
      Placed& at = placed_[i];
      if (c.source == DrawSource::Stream) {
        at = {dynamicVao_, GLint(c.first), GLsizei(c.count), 0, false};
      } else if (c.source == DrawSource::Wave) {
        auto [w, fresh] = waves_.try_emplace(c.wave);
        if (fresh) {
          w->second.base = GLint(vertexCount);
          w->second.firstIndex = indices_.size();
          for (uint32_t index : c.wave->indices)
            if (index < c.wave->vertices.size()) indices_.push_back(index);
          w->second.count = GLsizei((indices_.size() - w->second.firstIndex) / 3 * 3);
          waveOrder_.push_back(c.wave);
          vertexCount += c.wave->vertices.size();
        }
        at = {dynamicVao_, w->second.base, w->second.count, w->second.firstIndex, true};
      } else if (c.animated) {
        const auto& part = c.model->model.meshes[size_t(c.mesh)].parts[size_t(c.part)];
        // A part with normals keeps its shared vertices, as in the static buffer; one
        // without has three a face, for the face's own normal.
        const size_t first = animated_.size(), firstIndex = indices_.size();
        if (part.normals.empty()) {
          expandPart(part, c.animated, animated_);
          at = {dynamicVao_, GLint(first), GLsizei(animated_.size() - first), 0, false};
        } else {
          indexPart(part, c.animated, 0, animated_, indices_);
          at = {dynamicVao_, GLint(first), GLsizei(indices_.size() - firstIndex), firstIndex, true};
        }
      } else {
        const ModelBuffer* b = bufferFor(c);
        if (!b) continue;
        const Range& r = b->parts[size_t(c.mesh)][size_t(c.part)];
        at = {b->vao, 0, r.count, size_t(r.first), true};
      }
    }
    // Animated parts follow the waves (`first` is the base vertex of the indexed ones).
    const size_t animatedBase = vertexCount;
    for (size_t i = 0; i < list.calls.size(); ++i)
      if (list.calls[i].source == DrawSource::Model && list.calls[i].animated) placed_[i].first += GLint(animatedBase);
    vertexCount += animated_.size();
    bindVao(dynamicVao_);
    glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertexCount * sizeof(DrawVertex)), nullptr, GL_STREAM_DRAW);
    size_t at = 0;
    auto put = [&](const DrawVertex* v, size_t n) {
      if (n) glBufferSubData(GL_ARRAY_BUFFER, GLintptr(at * sizeof(DrawVertex)), GLsizeiptr(n * sizeof(DrawVertex)), v);
      at += n;
    };
    put(list.stream.data(), list.stream.size());
    for (const wave::Batch* w : waveOrder_) put(w->vertices.data(), w->vertices.size());
    waveOrder_.clear();
    put(animated_.data(), animated_.size());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices_.size() * sizeof(uint32_t)), indices_.data(),
                 GL_STREAM_DRAW);
  }

  // A draw that looks like the one drawn before it and whose vertices follow that one's in
  // the same buffer joins it: glyphs of a text, sprites of a material, a model's parts that
  // share a material and a transform.
  void mergeDraws(const DrawList& list) {
    size_t open = list.calls.size();  // the last call that draws
    for (size_t i = 0; i < list.calls.size(); ++i) {
      Placed& at = placed_[i];
      if (at.count <= 0) continue;
      if (open < i) {
        Placed& to = placed_[open];
        const bool follows = to.vao == at.vao && to.indexed == at.indexed &&
                             (at.indexed ? to.first == at.first && to.firstIndex + size_t(to.count) == at.firstIndex
                                         : to.first + to.count == at.first);
        if (follows && sameLook(list.calls[open], list.calls[i])) {
          to.count += at.count;
          at.count = 0;
          continue;
        }
      }
      open = i;
    }
  }

  // The static buffer of a call's model: made at its load, or now for one loaded earlier.
  const ModelBuffer* bufferFor(const DrawCall& c) {
    auto found = models_.find(c.model);
    if (found == models_.end() || found->second.owner.expired()) {
      if (found != models_.end()) {
        deleteModelBuffer(found->second);
        models_.erase(found);
      }
      const auto& queue = core().queue;
      if (size_t(c.item) >= queue.size() || queue[size_t(c.item)].model.get() != c.model) return nullptr;
      modelLoaded(queue[size_t(c.item)].model);
      found = models_.find(c.model);
      if (found == models_.end()) return nullptr;
    }
    return &found->second;
  }

  void deleteModelBuffer(ModelBuffer& b) {
    glDeleteBuffers(1, &b.vbo);
    glDeleteBuffers(1, &b.ebo);
    glDeleteVertexArrays(1, &b.vao);
    if (boundVao_ == b.vao) boundVao_ = 0;
    b = ModelBuffer{};
  }

  void bindVao(GLuint vao) {
    if (vao == boundVao_) return;
    glBindVertexArray(vao);
    boundVao_ = vao;
  }

  void bindTexture(GLuint texture) {
    if (texture == boundTexture_) return;
    glBindTexture(GL_TEXTURE_2D, texture);
    boundTexture_ = texture;
  }

  void bindSampler(GLuint sampler) {
    if (sampler == boundSampler_) return;
    glBindSampler(0, sampler);
    boundSampler_ = sampler;
  }

  void use(const Program& p) {
    if (&p == usedProgram_) return;
    glUseProgram(p.name);
    usedProgram_ = &p;
  }

  // Uniforms are set only when their value changes, each variant keeping its own; those a
  // variant does without are not set at all.
  static bool changed(Program& p, Uniform u, const float* v, int n) {
    if (p.location[u] < 0) return false;
    Cached& c = p.cache[u];
    if (c.n == n && std::memcmp(c.v, v, sizeof(float) * size_t(n)) == 0) return false;
    c.n = n;
    std::memcpy(c.v, v, sizeof(float) * size_t(n));
    return true;
  }
  static void setMat4(Program& p, Uniform u, const glm::mat4& m) {
    if (changed(p, u, glm::value_ptr(m), 16)) glUniformMatrix4fv(p.location[u], 1, GL_FALSE, glm::value_ptr(m));
  }
  static void setValues(Program& p, Uniform u, const float* v, int n) {
    if (!changed(p, u, v, n)) return;
    switch (n) {
      case 1: glUniform1fv(p.location[u], 1, v); break;
      case 2: glUniform2fv(p.location[u], 1, v); break;
      case 3: glUniform3fv(p.location[u], 1, v); break;
      case 4: glUniform4fv(p.location[u], 1, v); break;
      case 9: glUniformMatrix3fv(p.location[u], 1, GL_FALSE, v); break;
    }
  }
  static void setInt(Program& p, Uniform u, int value) {
    float v;
    std::memcpy(&v, &value, sizeof v);
    if (changed(p, u, &v, 1)) glUniform1i(p.location[u], value);
  }

  bool makeTarget(Target& t, GLuint depth) {
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w_, h_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    if (depth) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    boundTexture_ = 0;
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }

  // The first drawing of a frame: one that covers the whole target (a clear, a picture)
  // goes to the other target, which keeps the presented frame; one that does not draws
  // over the presented frame where it is, with no copy.
  void beginDrawing(bool coversAll) {
    if (shown_) {
      shown_ = false;
      presentedKept_ = coversAll;
      if (coversAll) current_ = 1 - current_;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, frames_[current_].fbo);
  }

  GLuint compile(GLenum kind, const std::string& defines, const char* source, std::string& error) {
    GLuint s = glCreateShader(kind);
    const char* parts[3] = {"#version 330 core\n", defines.c_str(), source};
    glShaderSource(s, 3, parts, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
      char log[1024] = {};
      glGetShaderInfoLog(s, sizeof log - 1, nullptr, log);
      error = std::string("The graphics driver rejected the engine's shaders: ") + log;
      glDeleteShader(s);
      return 0;
    }
    return s;
  }

  // The variant of `features`, built now if it is new; null (with `error` set, or the engine's
  // error file told once) when the driver cannot build it.
  Program* program(unsigned features, std::string* error) {
    Program& p = programs_[features];
    if (p.name) return &p;
    if (p.failed) return nullptr;
    std::string defines, why;
    for (unsigned bit = 0; (1u << bit) < kVariants; ++bit)
      defines += std::string("#define ") + kFeatureNames[bit] + ((features >> bit) & 1 ? " 1\n" : " 0\n");
    GLuint vs = compile(GL_VERTEX_SHADER, defines, kVertexShader, why);
    GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, defines, kFragmentShader, why) : 0;
    GLint ok = 0;
    if (fs) {
      p.name = glCreateProgram();
      glAttachShader(p.name, vs);
      glAttachShader(p.name, fs);
      glLinkProgram(p.name);
      glGetProgramiv(p.name, GL_LINK_STATUS, &ok);
      if (!ok) why = "The graphics driver could not link the engine's shaders.";
    }
    glDeleteShader(vs);
    glDeleteShader(fs);
    if (!ok) {
      glDeleteProgram(p.name);
      p = Program{};
      p.failed = true;
      if (error) *error = why;
      else engineError("OpenGL: shader variant %u: %s", features, why.c_str());
      return nullptr;
    }
    for (int u = 0; u < kUniforms; ++u) p.location[u] = glGetUniformLocation(p.name, kUniformNames[u]);
    use(p);
    glUniform1i(glGetUniformLocation(p.name, "uTex"), 0);
    return &p;
  }

  // The two ways textures are sampled (see draw); engine state 6 picks nearest filtering,
  // 22 mipmaps in the 3D world. Both repeat.
  void makeSamplers() {
    glGenSamplers(2, samplers_);
    for (GLuint s : samplers_) {
      glSamplerParameteri(s, GL_TEXTURE_WRAP_S, GL_REPEAT);
      glSamplerParameteri(s, GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
    samplerStates_ = -1;
    updateSamplers();
  }

  void updateSamplers() {
    const bool nearest = core().states[6], mip = core().states[22];
    const int states = nearest | mip << 1;
    if (states == samplerStates_) return;
    samplerStates_ = states;
    const GLint flat = nearest ? GL_NEAREST : GL_LINEAR;
    glSamplerParameteri(samplers_[kWorld], GL_TEXTURE_MIN_FILTER,
                        mip ? (nearest ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR) : flat);
    glSamplerParameteri(samplers_[kFlat], GL_TEXTURE_MIN_FILTER, flat);
    for (GLuint s : samplers_) glSamplerParameteri(s, GL_TEXTURE_MAG_FILTER, flat);
  }

  // Uploaded once per texture; its mipmaps are made when the 3D world first draws it.
  GLuint textureFor(const Texture& t, bool mipmaps = false) {
    auto it = textures_.find(t.serial);
    if (it == textures_.end()) {
      CachedTexture c;
      glGenTextures(1, &c.name);
      glBindTexture(GL_TEXTURE_2D, c.name);
      boundTexture_ = c.name;
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, t.rgba.data());
      c.owner = findOwner(t);
      it = textures_.emplace(t.serial, c).first;
    }
    if (mipmaps && !it->second.mipmapped) {
      bindTexture(it->second.name);
      glGenerateMipmap(GL_TEXTURE_2D);
      it->second.mipmapped = true;
    }
    return it->second.name;
  }

  // The shared pointer that holds a texture, so its GL copy can go when the texture goes.
  std::weak_ptr<const Texture> findOwner(const Texture& t) {
    for (const auto& m : core().materials)
      if (m.texture.get() == &t) return m.texture;
    for (const auto& b : core().backgrounds)
      if (b.get() == &t) return b;
    return {};
  }

  // The GL copies of textures and models that are gone.
  void dropUnused() {
    for (auto it = textures_.begin(); it != textures_.end();) {
      if (it->second.owner.expired()) {
        if (boundTexture_ == it->second.name) boundTexture_ = 0;
        glDeleteTextures(1, &it->second.name);
        it = textures_.erase(it);
      } else {
        ++it;
      }
    }
    for (auto it = models_.begin(); it != models_.end();) {
      if (it->second.owner.expired()) {
        deleteModelBuffer(it->second);
        it = models_.erase(it);
      } else {
        ++it;
      }
    }
  }

  void setBlend(int blend) {
    switch (blend) {
      case 0: glDisable(GL_BLEND); return;
      case 2: glEnable(GL_BLEND); glBlendFunc(GL_DST_COLOR, GL_ZERO); return;
      case 5: glEnable(GL_BLEND); glBlendFunc(GL_SRC_ALPHA, GL_ONE); return;
      default: glEnable(GL_BLEND); glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA); return;
    }
  }

  void blit(GLuint from, GLuint to, int x, int y, int w, int h) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(x, y, x + w, y + h, x, y, x + w, y + h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, frames_[current_].fbo);
  }

  // A texture over the whole target, sampled through `sampler` (0: the texture's own
  // filtering). Images run top to bottom; GL targets bottom to top.
  void drawFullTarget(GLuint texture, GLuint sampler, bool glRows) {
    Program* p = program(kBlitBit, nullptr);
    if (!p) return;
    updateSamplers();
    use(*p);
    glViewport(0, 0, w_, h_);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
    bindTexture(texture);
    bindSampler(sampler);
    bindVao(quadVao_);
    glDrawArrays(GL_TRIANGLES, glRows ? 6 : 0, 6);
  }

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  int w_ = 0, h_ = 0;
  Target frames_[2], pushed_;
  GLuint depth_ = 0;
  int current_ = 0;     // the frame target drawn into
  bool shown_ = false;  // it holds the frame presented last, and nothing has drawn since
  bool presentedKept_ = true;  // the other target holds the frame presented last
  bool hasPushed_ = false;
  std::unordered_map<unsigned, Program> programs_;  // by features (nodes stay put)
  const Program* usedProgram_ = nullptr;
  GLuint samplers_[2] = {0, 0};
  int samplerStates_ = -1;  // engine states 6 and 22 as the samplers were set for them
  GLuint white_ = 0;
  GLuint dynamicVao_ = 0, dynamicVbo_ = 0, dynamicEbo_ = 0, quadVao_ = 0, quadVbo_ = 0;
  GLuint boundVao_ = 0, boundTexture_ = 0, boundSampler_ = 0;
  std::unordered_map<uint64_t, CachedTexture> textures_;
  std::unordered_map<const ModelData*, ModelBuffer> models_;
  // The frame's working lists, kept to spare their allocations.
  std::vector<Placed> placed_;
  std::vector<DrawVertex> animated_;
  std::vector<uint32_t> indices_;
  std::unordered_map<const wave::Batch*, WavePlace> waves_;
  std::vector<const wave::Batch*> waveOrder_;
};

}  // namespace

std::unique_ptr<Renderer> makeGlRenderer() { return std::make_unique<GlRenderer>(); }

}  // namespace vx
