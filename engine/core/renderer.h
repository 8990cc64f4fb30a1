// What the core hands a renderer, and the one interface both renderers (OpenGL, null) offer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/core.h"
#include "engine/formats/image.h"

namespace vx {

// Vertices arrive lit and coloured by the core; a renderer only rasterises them.
struct DrawVertex {
  float x, y, z;     // world, eye or pixel space, as the batch's matrix expects
  float u, v;
  float r, g, b, a;  // clamped 0..1
};

struct DrawBatch {
  size_t first = 0, count = 0;      // vertex range, three per triangle
  std::shared_ptr<Texture> texture;  // null draws the colour alone
  int blend = 0;                     // 0 opaque, 1 alpha, 2 darken, 5 additive
  bool alphaTest = false;            // texels below alpha 0.5 are cut away
  bool colorKey = false;             // texels of keyColor are cut away
  glm::vec3 keyColor{0};
  bool depthTest = true, depthWrite = true;
  glm::mat4 toClip{1};               // vertex space to GL clip space
  glm::mat4 toEye{1};                // vertex space to eye space, for fog
  glm::ivec4 viewport{0};            // render pixels, top-left origin
  bool fog = false;
  glm::vec3 fogColor{0};
  float fogNear = 0, fogFar = 1;
};

struct DrawList {
  std::vector<DrawVertex> vertices;
  std::vector<DrawBatch> batches;  // in draw order
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  // Makes the render target of w x h; false with `error` set for the player.
  virtual bool start(void* window, int w, int h, std::string& error) = 0;
  virtual void stop() = 0;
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

// The queue resolved into batches (and the frame record), in draw order.
void resolveQueue(DrawList& list, std::vector<VxRecordItem>& record);
// Eye position to render pixels (top-left origin) through a view; false behind the eye.
bool eyeToPixel(const View& v, glm::vec3 eye, glm::vec2& pixel);
// The eye-space corners (TL, TR, BR, BL) of a sprite item.
void spriteEyeCorners(const Item& item, glm::vec3 out[4]);

constexpr float kNearPlane = 0.5f;

}  // namespace vx
