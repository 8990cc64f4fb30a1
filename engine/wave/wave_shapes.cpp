// Builds the ride and catch-wave profiles from four forms of a breaking wave: a swell, the
// thrown lip of the tube, the plunge of the lip into the flat water and the white-water mound.
#include "engine/wave/wave_shapes.h"

#include <array>
#include <cmath>

namespace vx::wave {

namespace {

using Profile = std::array<ProfilePoint, kShapeRows>;

constexpr float kLipZ = -10.0f;      // the lip of the ride wave
constexpr float kFaceLength = 50.0f; // lip to foot in z: the foot lies at z -60
constexpr float kFootS = 6.5f;       // face parameter of the foot
constexpr float kBackLength = 120.0f;
constexpr float kRideHeight = 38.0f;
constexpr float kSwellHeight = 8.0f;
constexpr float kMoundHeight = 12.0f;
constexpr float kPi = 3.14159265358979f;

float smoothstep(float a, float b, float x) {
  float u = std::fmin(std::fmax((x - a) / (b - a), 0.0f), 1.0f);
  return u * u * (3.0f - 2.0f * u);
}

// The face rows s = 0 .. 8 and the flat rows in front of them. `steep` 0 gives a concave
// face whose top stays ridable; 1 turns the top of the face vertical (the tube).
void buildFace(Profile& p, float height, float steep) {
  float rowStep = kFaceLength / kFootS;
  for (int s = 0; s <= kFaceRowsAfter; ++s) {
    float u = std::fmin(float(s) / kFootS, 1.0f);
    float w = (1.0f - steep) * u + steep * u * u;
    float z = kLipZ - kFaceLength * w;
    if (float(s) > kFootS) z = kLipZ - kFaceLength - (float(s) - kFootS) * rowStep;
    p[kShapeLip + s] = {z, -height * std::pow(1.0f - u, 1.5f)};
  }
  float z = p[kShapeLip + kFaceRowsAfter].z;
  for (int r = kShapeLip + kFaceRowsAfter + 1; r < kShapeRows; ++r) {
    z -= 12.0f;
    p[r] = {z, 0.0f};
  }
}

// The back of the wave: rows `last` down to 0 fall from (z, y) to still water behind it.
void buildBack(Profile& p, int last, float z, float y) {
  for (int r = last; r >= 0; --r) {
    float v = float(last - r + 1) / float(last + 1);
    p[r] = {z + kBackLength * v, y * 0.5f * (1.0f + std::cos(kPi * v))};
  }
}

// A rounded swell: over the lip to a crest at s = -2, then down the back.
Profile swell(float height) {
  Profile p{};
  buildFace(p, height, 0.0f);
  p[kShapeLip - 1] = {kLipZ + 4.0f, -height - 1.5f};
  p[kShapeLip - 2] = {kLipZ + 8.0f, -height - 2.0f};
  buildBack(p, kShapeLip - 3, kLipZ + 8.0f, -height - 2.0f);
  return p;
}

// The tube: the top of the face vertical, the lip thrown forward over it (rows s < 0 are
// its underside and tip), its upper side curving back over the crest.
Profile tube(float height) {
  Profile p{};
  buildFace(p, height, 1.0f);
  p[kShapeLip - 1] = {kLipZ - 5.0f, -height - 5.0f};
  p[kShapeLip - 2] = {kLipZ - 13.0f, -height + 1.0f};
  p[kShapeLip - 3] = {kLipZ - 12.0f, -height - 6.0f};
  p[kShapeLip - 4] = {kLipZ - 6.0f, -height - 10.0f};
  buildBack(p, kShapeLip - 5, kLipZ + 2.0f, -height - 11.0f);
  return p;
}

// The plunge: the lip has fallen forward and its tip meets the water ahead of the face.
Profile plunge(float height) {
  Profile p{};
  float h = height * 0.8f;
  buildFace(p, h, 1.0f);
  p[kShapeLip - 1] = {kLipZ - 22.0f, -h - 4.0f};
  p[kShapeLip - 2] = {kLipZ - 40.0f, -2.0f};
  p[kShapeLip - 3] = {kLipZ - 30.0f, -h - 2.0f};
  p[kShapeLip - 4] = {kLipZ - 14.0f, -h - 8.0f};
  buildBack(p, kShapeLip - 5, kLipZ + 0.0f, -h - 8.0f);
  return p;
}

Profile mix(const Profile& a, const Profile& b, float f) {
  Profile p{};
  for (int r = 0; r < kShapeRows; ++r) {
    p[r].z = a[r].z + (b[r].z - a[r].z) * f;
    p[r].y = a[r].y + (b[r].y - a[r].y) * f;
  }
  return p;
}

// The ride wave's profile at phase t: the swell grows until 0.35, throws its lip from 0.45
// (the tube stands at 0.63), plunges by 0.8 and is a mound of white water at 1.
Profile rideProfile(float t) {
  if (t < 0.45f) return swell(kSwellHeight + (kRideHeight - kSwellHeight) * smoothstep(0.0f, 0.35f, t));
  if (t < 0.63f) return mix(swell(kRideHeight), tube(kRideHeight), smoothstep(0.45f, 0.63f, t));
  if (t < 0.8f) return mix(tube(kRideHeight), plunge(kRideHeight), smoothstep(0.63f, 0.8f, t));
  return mix(plunge(kRideHeight), swell(kMoundHeight), smoothstep(0.8f, 1.0f, t));
}

WaveAnimation build(int keys, float (*shiftZ)(float), float heightScale) {
  WaveAnimation a;
  a.rows = kShapeRows;
  a.lip = kShapeLip;
  for (int k = 0; k < keys; ++k) {
    float t = float(k) / float(keys - 1);
    a.times.push_back(t);
    Profile p = rideProfile(t);
    float dz = shiftZ(t);
    for (const ProfilePoint& q : p) a.points.push_back({q.z + dz, q.y * heightScale});
  }
  return a;
}

float noShift(float) { return 0.0f; }

// The catch-wave's crest is meant to stand at z = 167 - 316.67 t, where the breaker
// sprites are drawn. The phase runs its wave with a smoothing of 0.02 per tick while t
// grows by 0.002, so the surface trails its target by about 31 units: the target leads.
float catchShift(float t) {
  float crest = 167.0f - 316.6667f * t - 31.0f;
  return crest - (kLipZ + 8.0f);
}

}  // namespace

WaveAnimation rideAnimation() { return build(41, noShift, 1.0f); }

WaveAnimation catchAnimation() { return build(41, catchShift, 6.0f / kRideHeight); }

WaveAnimation flatAnimation() {
  WaveAnimation a;
  a.rows = kShapeRows;
  a.lip = kShapeLip;
  a.times.push_back(0.0f);
  for (const ProfilePoint& q : swell(0.0f)) a.points.push_back({q.z, 0.0f});
  return a;
}

}  // namespace vx::wave
