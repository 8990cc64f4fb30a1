// What the core hands a renderer, and the one interface both renderers (OpenGL, null) offer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/core.h"
#include "engine/formats/image.h"

namespace vx {

// One vertex as the renderers' buffers hold it: the wave surface's own layout, which the
// static model buffers and the frame's stream of sprites and texts share.
using DrawVertex = wave::Vertex;

// Where a draw call's vertices are.
enum class DrawSource {
  Model,   // a mesh part in the model's static buffer (or its vertex-animated positions)
  Wave,    // a batch of the wave surface, written once a frame
  Stream,  // sprite and text quads of the frame, eye or pixel space
};

// One draw: the vertices, the transforms and the material and light as they are drawn. No
// vertex is touched to make one; the OpenGL renderer transforms and lights in its shaders.
struct DrawCall {
  DrawSource source = DrawSource::Stream;
  int item = 0;  // the queue item it draws
  // Model: mesh part `part` of node `node`'s mesh `mesh`.
  const ModelData* model = nullptr;
  int node = 0, mesh = 0, part = 0;
  const float* animated = nullptr;  // vertex-animated positions of the part (x, y, z each)
  // Wave
  const wave::Batch* wave = nullptr;
  // Stream: the vertex range of DrawList::stream, three per triangle.
  size_t first = 0, count = 0;
  size_t triangles = 0;

  glm::mat4 toWorld{1};       // vertex space to world (identity for stream vertices)
  glm::mat4 toEye{1};         // world to eye (identity for eye- and pixel-space vertices)
  glm::mat4 projection{1};    // eye to GL clip space
  glm::mat3 normalMatrix{1};  // model normals to world
  glm::ivec4 viewport{0};     // render pixels, top-left origin

  std::shared_ptr<Texture> texture;  // null draws the colour alone
  glm::vec4 color{1};                // material colour (clamped), alpha times the object's
  glm::vec2 scroll{0};
  bool mirrorU = false;  // u negated (the wave under engine state 28)
  bool envmap = false;   // sphere-mapped texture coordinates
  // Per-vertex light: min(1, ambient + max(0, n.L)) x object light x light colour, lifted
  // toward full by the material's self-illumination. Off: the colours as they are.
  bool lit = false;
  bool flatNormals = false;  // faces lit as seen from the side the camera sees
  glm::vec3 eye{0};          // the camera in world space
  glm::vec3 lightVector{0, -1, 0};
  float ambientLight = 0, objectLight = 1, selfLight = 0;
  glm::vec3 lightColor{1};

  int blend = 0;           // 0 opaque, 1 alpha, 2 darken, 5 additive
  bool alphaTest = false;  // texels below alpha 0.5 are cut away
  bool colorKey = false;   // texels of keyColor are cut away
  glm::vec3 keyColor{0};
  bool cullBack = false;   // back faces culled (3D parts whose material is not two-sided)
  bool depthTest = true, depthWrite = true;
  bool fog = false;
  glm::vec3 fogColor{0};
  float fogNear = 0, fogFar = 1;
};

struct DrawList {
  std::vector<DrawVertex> stream;  // sprite and text quads; only when the renderer draws them
  std::vector<DrawCall> calls;     // in draw order
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  // Makes the render target of w x h; false with `error` set for the player.
  virtual bool start(void* window, int w, int h, std::string& error) = 0;
  virtual void stop() = 0;
  // False when the renderer draws no pixels: the core then makes no vertices for it.
  virtual bool drawsPixels() const = 0;
  // A model just loaded: its static vertices can go to the renderer's buffers now.
  virtual void modelLoaded(const std::shared_ptr<ModelData>& model) = 0;
  // Immediate operations on the render target.
  virtual void clear(glm::vec3 rgb) = 0;
  virtual void drawImage(const Texture& image) = 0;  // stretched to the whole target
  virtual void clearDepth() = 0;
  virtual void draw(const DrawList& list) = 0;
  // Shows the target in the window, scaled to fit at 4:3.
  virtual void present(void* window) = 0;
  // The target's pixels (rows top to bottom); false when there are none.
  virtual bool readPixels(formats::Image& out) = 0;
  // Keeps a copy of the last presented frame, and draws it.
  virtual void pushPresented() = 0;
  virtual void drawPushed() = 0;
  virtual int driverId() const = 0;
  virtual const char* name() const = 0;
};

std::unique_ptr<Renderer> makeNullRenderer();
std::unique_ptr<Renderer> makeGlRenderer();
// The renderer started by VX_InitGL; null before it and after VX_Exit.
Renderer* activeRenderer();

// The queue resolved into draw calls (and the frame record's entries), in draw order; the
// stream of sprite and text vertices only with `vertices`.
void resolveQueue(DrawList& list, std::vector<RecordEntry>& entries, bool vertices);
// Eye positions to render pixels (top-left origin) through a view; false when any of them
// lies before the near plane.
bool eyeToPixels(const View& v, const glm::vec3* eye, glm::vec2* pixel, int n);
// The eye-space corners (TL, TR, BR, BL) of a sprite item.
void spriteEyeCorners(const Item& item, glm::vec3 out[4]);

constexpr float kNearPlane = 0.5f;

}  // namespace vx
