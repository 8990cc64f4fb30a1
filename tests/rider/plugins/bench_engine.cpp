// The bench engine: a stand-in for vx.so that starts up without a display, hands out
// model and sound ids, and answers the wave queries from the engine's own wave surface
// (the built ride wave; every column at the phase the game sets).
#include <memory>

#include "engine/wave/wave_shapes.h"
#include "engine/wave/wave_surface.h"
#include "platform/plat/export.h"

namespace {
std::unique_ptr<vx::wave::WaveSurface> wave;
int nextObject = 0, nextSound = 0;
char deviceName[] = "bench device";
}  // namespace

VORLIX_EXPORT int VX_InitGL(void*, int, int) { return 1; }
VORLIX_EXPORT char* VX_GetInitError() { return deviceName; }
VORLIX_EXPORT char* VX_GetHardware(int) { return deviceName; }
VORLIX_EXPORT char* VQ_GetDirectSound(int) { return deviceName; }
VORLIX_EXPORT int VX_AllocObject() { return ++nextObject; }
VORLIX_EXPORT int VQ_AllocSound() { return ++nextSound; }

VORLIX_EXPORT void VX_WaveCreate(int, int segments, float length, int, int, float, float) {
  vx::wave::SurfaceConfig config;
  config.segments = segments;
  config.segmentLength = length;
  wave = std::make_unique<vx::wave::WaveSurface>(config);
  wave->setAnimation(vx::wave::rideAnimation());
}
VORLIX_EXPORT void VX_WaveSetTime(int column, float t) {
  if (wave) wave->setColumnTime(column, t);
}
VORLIX_EXPORT void VX_WaveAnimate(int) {
  if (wave) wave->animate();
}
VORLIX_EXPORT float VX_WaveGetTimeXZ(int, float x, float) { return wave ? wave->timeAt(x) : 0; }
VORLIX_EXPORT int VX_WaveCollide(int, float x, float s, float* wx, float* wy, float* wz) {
  if (!wave) return 0;
  vx::wave::WorldPoint p = wave->collide(x, s);
  *wx = p.x, *wy = p.y, *wz = p.z;
  return 1;
}
VORLIX_EXPORT float VX_WaveGetPitch(int, float x, float s) { return wave ? wave->pitch(x, s) : 0; }
VORLIX_EXPORT int VX_WaveCollidePost(int, float x, float z, float* y) {
  *y = vx::wave::kOffSurface;
  return wave && wave->collidePost(x, z, *y) ? 1 : 0;
}
