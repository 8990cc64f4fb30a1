// The null renderer of headless runs: no window, no GL; it draws nothing. What a frame held
// is in the frame record, which the core writes for both renderers.
#include "engine/core/renderer.h"

namespace vx {

namespace {

class NullRenderer final : public Renderer {
 public:
  bool start(void*, int, int, std::string&) override { return true; }
  void stop() override {}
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
