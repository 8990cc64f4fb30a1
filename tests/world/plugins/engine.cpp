// The world tests' engine: every name the binders ask for exists (stubs.cpp answers
// zero); the wave, node, box and drawing calls the world objects make answer from and
// record into one EngineState.
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/plat/export.h"
#include "tests/world/plugins/engine_state.h"

using worldtest::EngineState;

namespace {
// All the exported calls below share this one record, so a value the test sets through
// worldEngine() shapes the very next answer.
EngineState state;

// Walks back from the end over the digits and converts that tail in base 10, so "x_05" gives 5. A
// name without a final digit gives 0, the same as one ending in 0.
int trailingNumber(const char* name) {
  const char* end = name + std::strlen(name);
  const char* p = end;
  while (p > name && p[-1] >= '0' && p[-1] <= '9') --p;
  return p == end ? 0 : std::atoi(p);
}
}  // namespace

VORLIX_EXPORT EngineState* worldEngine() { return &state; }

VORLIX_EXPORT int VX_AllocObject() { return state.nextObject++; }
// Loading the same file name again replaces the id that model() finds; the earlier id stays valid
// for drawing.
VORLIX_EXPORT int VX_LoadObject(int object, const char* file) {
  state.models[file] = object;
  return 1;
}
// Empties the per-frame lists only. lastDrawn has to survive, because node positions are also
// asked for in logic passes after the drawing.
VORLIX_EXPORT void VX_ClearObjects() { state.clearFrame(); }
VORLIX_EXPORT int VX_AddObject(int object, float x, float y, float z, float ax, float ay,
                               float az, float scale) {
  const worldtest::ObjectCall call{object, x, y, z, ax, ay, az, scale};
  state.objects.push_back(call);
  // Keyed by model, so when two objects share a model the later draw decides where its nodes are.
  state.lastDrawn[object] = call;
  return 1;
}
VORLIX_EXPORT int VX_AddSprite(int mat, int, float x, float y, float z, float angle, float w,
                               float h, float, float alpha) {
  state.sprites.push_back({mat, x, y, z, angle, w, h, alpha});
  return 1;
}
VORLIX_EXPORT int VX_AddSpriteSection(int mat, int, float x, float y, float z, float angle,
                                      float w, float h, float, float alpha,
                                      float (*)[4][2]) {
  state.sprites.push_back({mat, x, y, z, angle, w, h, alpha});
  return 1;
}
VORLIX_EXPORT void VX_SetObjectLight(int, float level) { state.lights.push_back(level); }
// The count runs on across frames: two models faded over 30 frames make 60.
VORLIX_EXPORT void VX_SetObjectLightA(int, float, float alpha) {
  state.lightCalls += 1;
  state.lastLightAlpha = alpha;
}
VORLIX_EXPORT int VX_GetMatNum(const char* name) {
  auto it = state.materials.find(name);
  if (it != state.materials.end()) return it->second;
  // The size is read before the insertion below, so the first name gets 1000 and the second 1001.
  const int id = 1000 + static_cast<int>(state.materials.size());
  state.materials[name] = id;
  return id;
}
VORLIX_EXPORT int VX_GetNodeNum(int, const char* node) { return 100 + trailingNumber(node); }
// Node 105 of a model last drawn at x 20 answers x 70. For a model not drawn yet it returns 0 and
// leaves the outputs untouched.
VORLIX_EXPORT int VX_GetNodePos(int object, int node, float* x, float* y, float* z) {
  auto it = state.lastDrawn.find(object);
  if (!state.nodesPlaced || it == state.lastDrawn.end()) return 0;
  *x = it->second.x + 10.0f * static_cast<float>(node - 100);
  *y = it->second.y;
  *z = it->second.z;
  return 1;
}
VORLIX_EXPORT void VX_GetObjectBox(int, float* minX, float* minY, float* minZ, float* maxX,
                                   float* maxY, float* maxZ) {
  *minX = state.box[0], *minY = state.box[1], *minZ = state.box[2];
  *maxX = state.box[3], *maxY = state.box[4], *maxZ = state.box[5];
}
// Both edges count as on the wave, and z plays no part. The height is written even when the answer
// is 0.
VORLIX_EXPORT int VX_WaveCollidePost(int, float x, float, float* height) {
  const bool on = x >= state.waveMinX && x <= state.waveMaxX;
  *height = on ? state.waveHeight : -10000.0f;
  return on ? 1 : 0;
}
VORLIX_EXPORT float VX_WaveGetPitchPost(int) { return state.pitch; }
VORLIX_EXPORT float VX_WaveGetTimeXZ(int, float, float) { return state.waveTime; }
// Hands out the record's own storage, not a copy, so the pointer holds only until fx is resized.
VORLIX_EXPORT void VX_WaveGetFX(int* count, void** points) {
  *count = static_cast<int>(state.fx.size());
  *points = state.fx.empty() ? nullptr : state.fx.data();
}
// Host start-up answers, for the in-process host.
VORLIX_EXPORT int VX_InitGL(void*, int, int) { return 1; }
