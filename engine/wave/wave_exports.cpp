// The engine's VX_Wave* exports: a thin layer over one table of wave surfaces by id.
// Calls without an id (times, scales, values, effect points) go to the wave created last.
#include <cmath>
#include <cstring>
#include <map>
#include <memory>

#include "engine/parts.h"
#include "engine/wave/wave_surface.h"
#include "platform/plat/export.h"

namespace vx::wave {

namespace {

// A wave has one column more than it has segments, so 1024 segments of the 26-row shapes come to
// 1025 * 26 = 26650 points.
constexpr int kMaxSegments = 1024;

// Owns the surfaces. A pointer from find or last stays good until the same id is created again,
// which destroys the old surface.
struct WaveTable {
  std::map<int, std::unique_ptr<WaveSurface>> waves;
  // Kept as an id, not a pointer, so re-creating that wave cannot leave it dangling. Any int may
  // be an id, hence the separate flag.
  int current = 0;
  bool hasCurrent = false;

  WaveSurface* find(int id) {
    auto it = waves.find(id);
    return it == waves.end() ? nullptr : it->second.get();
  }
  WaveSurface* last() { return hasCurrent ? find(current) : nullptr; }
};

WaveTable& table() {
  static WaveTable* t = new WaveTable();  // never destroyed: exports may run during exit
  return *t;
}

// Handed out when a wave has no effect points, so the pointer is never null.
const FxRecord kNoFx{};

}  // namespace

// Appends two batches to out, front then back; an unknown id leaves out untouched.
bool buildMesh(int id, std::vector<Batch>& out) {
  WaveSurface* wave = table().find(id);
  if (!wave) return false;
  wave->buildMesh(out);
  return true;
}

bool meshOutline(int id, std::vector<Batch>& out) {
  WaveSurface* wave = table().find(id);
  if (!wave) return false;
  wave->buildOutline(out);
  return true;
}

}  // namespace vx::wave

using vx::wave::table;
using vx::wave::WaveSurface;

VORLIX_EXPORT void VX_WaveCreate(int id, int segments, float segmentLength, int frontMaterial,
                                 int backMaterial, float textureRepeat, float skirt) {
  // A refused call changes nothing, so the earlier wave stays current. One segment is the least
  // because queries interpolate between two columns.
  if (segments < 1 || segments > vx::wave::kMaxSegments || !std::isfinite(segmentLength) ||
      !(segmentLength > 0.0f) || !std::isfinite(skirt) || !(skirt > 0.0f) ||
      !std::isfinite(textureRepeat)) {
    vx::engineError("VX_WaveCreate(%d): refused %d segments of %g, skirt %g", id, segments,
                    double(segmentLength), double(skirt));
    return;
  }
  vx::wave::SurfaceConfig config{segments, segmentLength, frontMaterial, backMaterial,
                                 textureRepeat, skirt};
  // An id already in use gets a fresh surface, back on flat water with default values.
  table().waves[id] = std::make_unique<WaveSurface>(config);
  table().current = id;
  table().hasCurrent = true;
}

VORLIX_EXPORT void VX_WaveLoadAnimation(const char* file) {
  WaveSurface* wave = table().last();
  if (!wave || !file || !*file) return;
  std::vector<uint8_t> bytes;
  if (!vx::loadFile(file, bytes, true)) return;
  vx::wave::ParsedAnimation parsed = vx::wave::parseWaveAnimation(bytes);
  if (!parsed.ok) {
    vx::engineError("wave animation %s: %s", file, parsed.error.c_str());
    return;
  }
  // Only stored here: the shape changes at the next VX_WaveAnimate, and without smoothing if the
  // row layout differs.
  wave->setAnimation(std::move(parsed.animation));
}

// Latches the pending times and scales, then moves each point by the smoothing fraction: at 0.02,
// a height of 0 with target -10 becomes -0.2. Every call is another step, so calling twice per
// tick doubles the speed.
VORLIX_EXPORT void VX_WaveAnimate(int id) {
  if (WaveSurface* wave = table().find(id)) wave->animate();
}

VORLIX_EXPORT void VX_WaveSetTime(int column, float t) {
  if (WaveSurface* wave = table().last()) wave->setColumnTime(column, t);
}

VORLIX_EXPORT void VX_WaveScaleColumn(int column, float scale, float /*always 1*/) {
  if (WaveSurface* wave = table().last()) wave->setColumnScale(column, scale);
}

// Drawing uses the new scale at once, but collisions and pitch keep the old one until the next
// VX_WaveAnimate.
VORLIX_EXPORT void VX_WaveScale(float sx, float sy, float sz) {
  if (WaveSurface* wave = table().last()) wave->setScale(sx, sy, sz);
}

// 1 jumps straight to the target shape, 0 freezes the current one.
VORLIX_EXPORT void VX_WaveSmooth(float fraction) {
  if (WaveSurface* wave = table().last()) wave->setSmoothing(fraction);
}

VORLIX_EXPORT void VX_WaveSetValues(void* record) {
  WaveSurface* wave = table().last();
  if (!wave || !record) return;
  vx::wave::SurfaceValues values;
  // Copies the full record before its size field is checked, so all 24 bytes must be readable.
  std::memcpy(&values, record, sizeof values);
  if (values.size != int32_t(sizeof values)) {
    vx::engineError("VX_WaveSetValues: record size %d, expected 24", int(values.size));
    return;
  }
  wave->setValues(values);
}

// With 4 segments of 10 at scale 1, x = 5 gives column 5 / 10 + 2 = 2.5, the mean of columns 2 and
// 3. Beyond the ends the edge column answers.
VORLIX_EXPORT float VX_WaveGetTimeXZ(int id, float x, float /*z*/) {
  WaveSurface* wave = table().find(id);
  return wave ? wave->timeAt(x) : 0.0f;
}

VORLIX_EXPORT int VX_WaveCollide(int id, float x, float s, float* wx, float* wy, float* wz) {
  WaveSurface* wave = table().find(id);
  // An unknown id reports still water at x.
  vx::wave::WorldPoint p{x, 0.0f, 0.0f};
  if (wave) p = wave->collide(x, s);
  if (wx) *wx = p.x;
  if (wy) *wy = p.y;
  if (wz) *wz = p.z;
  return wave ? 1 : 0;
}

VORLIX_EXPORT float VX_WaveGetPitch(int id, float x, float s) {
  WaveSurface* wave = table().find(id);
  return wave ? wave->pitch(x, s) : 0.0f;
}

VORLIX_EXPORT int VX_WaveCollidePost(int id, float x, float z, float* y) {
  WaveSurface* wave = table().find(id);
  float h = vx::wave::kOffSurface;
  bool on = wave && wave->collidePost(x, z, h);
  if (y) *y = h;
  return on ? 1 : 0;
}

// Reads what the last VX_WaveCollidePost on this id left behind, so call it straight after; a miss
// resets it to 0.
VORLIX_EXPORT float VX_WaveGetPitchPost(int id) {
  WaveSurface* wave = table().find(id);
  return wave ? wave->pitchPost() : 0.0f;
}

VORLIX_EXPORT void VX_WaveHighestPoint(float* x, float* y, float* z) {
  WaveSurface* wave = table().last();
  vx::wave::WorldPoint p = wave ? wave->highestPoint() : vx::wave::WorldPoint{};
  if (x) *x = p.x;
  if (y) *y = p.y;
  if (z) *z = p.z;
}

VORLIX_EXPORT void VX_WaveGetFX(int* count, void** points) {
  WaveSurface* wave = table().last();
  // Points into the wave's own list, which the next VX_WaveAnimate rebuilds, so callers must not
  // keep the pointer.
  const auto* fx = wave ? &wave->fxPoints() : nullptr;
  if (count) *count = fx ? int(fx->size()) : 0;
  if (points) {
    const vx::wave::FxRecord* first = fx && !fx->empty() ? fx->data() : &vx::wave::kNoFx;
    *points = const_cast<vx::wave::FxRecord*>(first);
  }
}

// Bound by the game but never called: neutral answers.
VORLIX_EXPORT int VX_WaveGetLastFrame() { return 0; }
VORLIX_EXPORT int VX_WaveGetTime() { return 0; }
VORLIX_EXPORT int VX_WaveScroll() { return 0; }
