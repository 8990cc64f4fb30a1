// Stands in for the wave surface while engine/wave/ is not in the tree: every VX_Wave* name
// answers as if there were no wave (off the surface, no effect points), and no mesh is drawn.
#include "engine/parts.h"
#include "platform/plat/export.h"

namespace vx::wave {
bool buildMesh(int, std::vector<Batch>&) { return false; }
bool meshOutline(int, std::vector<Batch>&) { return false; }
}  // namespace vx::wave

VORLIX_EXPORT void VX_WaveCreate(int, int, float, int, int, float, float) {}
VORLIX_EXPORT void VX_WaveLoadAnimation(char*) {}
VORLIX_EXPORT void VX_WaveAnimate(int) {}
VORLIX_EXPORT void VX_WaveSetTime(int, float) {}
VORLIX_EXPORT float VX_WaveGetTimeXZ(int, float, float) { return 0; }
VORLIX_EXPORT int VX_WaveCollide(int, float x, float, float* wx, float* wy, float* wz) {
  if (wx) *wx = x;
  if (wy) *wy = 0;
  if (wz) *wz = 0;
  return 0;
}
VORLIX_EXPORT float VX_WaveGetPitch(int, float, float) { return 0; }
VORLIX_EXPORT int VX_WaveCollidePost(int, float, float, float* y) {
  if (y) *y = -10000;
  return 0;
}
VORLIX_EXPORT float VX_WaveGetPitchPost(int) { return 0; }
VORLIX_EXPORT void VX_WaveScale(float, float, float) {}
VORLIX_EXPORT void VX_WaveSetValues(void*) {}
VORLIX_EXPORT void VX_WaveSmooth(float) {}
VORLIX_EXPORT void VX_WaveGetFX(int* count, void** points) {
  if (count) *count = 0;
  if (points) *points = nullptr;
}
VORLIX_EXPORT int VX_WaveGetLastFrame() { return 0; }
VORLIX_EXPORT void VX_WaveScaleColumn(int, float, float) {}
VORLIX_EXPORT void VX_WaveHighestPoint(float* x, float* y, float* z) {
  if (x) *x = 0;
  if (y) *y = 0;
  if (z) *z = 0;
}
VORLIX_EXPORT int VX_WaveGetTime() { return 0; }
VORLIX_EXPORT int VX_WaveScroll() { return 0; }
