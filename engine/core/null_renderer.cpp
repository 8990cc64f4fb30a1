// The null renderer of headless runs: no window, no GL; it draws nothing, and the core makes
// no vertices for it. What a frame held (its items and their draw calls, with counts) is in
// the frame record, which the core writes for both renderers.
#include "engine/core/renderer.h"

namespace vx {

namespace {

class NullRenderer final : public Renderer {
 public:
  bool start(void*, int, int, std::string&) override { return true; }
  void stop() override {}
  bool drawsPixels() const override { return false; }
  void modelLoaded(const std::shared_ptr<ModelData>&) override {}
  void clear(glm::vec3) override {}
  void drawImage(const Texture&) override {}
  void clearDepth() override {}
  void draw(const DrawList&) override {}
  void present(void*) override {}
  bool readPixels(formats::Image&) override { return false; }
  void pushPresented() override {}
  void drawPushed() override {}
  int driverId() const override { return 0; }
  const char* name() const override { return "null"; }
};

}  // namespace

std::unique_ptr<Renderer> makeNullRenderer() { return std::make_unique<NullRenderer>(); }

}  // namespace vx
