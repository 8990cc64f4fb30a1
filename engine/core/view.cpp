// The view and the state that adds capture: engine states, camera, projection, clip,
// the custom matrix and the lights.
#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/core.h"
#include "engine/core/renderer.h"
#include "platform/plat/export.h"

namespace vx {

namespace {

// The eye frame from the camera's axes: world to eye is the transpose of the axes, after
// moving the camera to the origin.
void updateViewMatrix() {
  Core& c = core();
  glm::mat4 v(1);
  glm::mat3 inv = glm::transpose(c.cameraAxes);
  for (int col = 0; col < 3; ++col)
    for (int row = 0; row < 3; ++row) v[col][row] = inv[col][row];
  glm::vec3 t = -(inv * c.cameraPos);
  v[3] = glm::vec4(t, 1);
  c.view.view = v;
}

// Axes from a forward direction: right is level (no roll) and "up" is -y.
void setForward(glm::vec3 forward) {
  Core& c = core();
  float len = glm::length(forward);
  if (!(len > 1e-6f)) forward = {0, 0, 1};
  else forward /= len;
  glm::vec3 right = glm::cross(glm::vec3(0, 1, 0), forward);
  if (glm::length(right) < 1e-6f) right = {1, 0, 0};  // looking straight up or down
  right = glm::normalize(right);
  glm::vec3 down = glm::cross(forward, right);
  c.cameraAxes = glm::mat3(right, down, forward);
  updateViewMatrix();
}

}  // namespace

// Eye space (x right, y down, z forward) to GL clip space, for the captured view: the
// horizontal field of view with a fixed 4:3 aspect, magnified by the zoom.
namespace {

// tan(fov / 2) of the last field of view asked for: adds and draws ask for the same one.
float halfTan(float fov) {
  static float lastFov = 0, lastTan = std::tan(std::clamp(0.0f, 0.01f, 3.1f) / 2);
  if (fov != lastFov) lastFov = fov, lastTan = std::tan(std::clamp(fov, 0.01f, 3.1f) / 2);
  return lastTan;
}

}  // namespace

glm::mat4 projection(const View& v, float n, float f) {
  float t = halfTan(v.fov);
  float sx = v.zoom.x / t, sy = v.zoom.y / (t * 0.75f);
  glm::mat4 p(0);
  p[0][0] = sx;
  p[1][1] = -sy;  // y down in the eye, up in GL
  p[2][2] = (f + n) / (f - n);
  p[3][2] = -2 * f * n / (f - n);
  p[2][3] = 1;
  return p;
}

bool eyeToPixels(const View& v, const glm::vec3* eye, glm::vec2* pixel, int n) {
  float t = halfTan(v.fov);
  float sx = v.zoom.x / t, sy = v.zoom.y / (t * 0.75f);
  bool inFront = true;
  for (int i = 0; i < n; ++i) {
    float z = std::max(eye[i].z, 1e-4f);
    pixel[i].x = v.viewport.x + (1 + sx * eye[i].x / z) / 2 * v.viewport.z;
    pixel[i].y = v.viewport.y + (1 + sy * eye[i].y / z) / 2 * v.viewport.w;
    inFront = inFront && eye[i].z >= kNearPlane;
  }
  return inFront;
}

}  // namespace vx

using namespace vx;

VORLIX_EXPORT void VX_Enable(int n) {
  if (n >= 0 && n < 64) core().states[n] = true;
}

VORLIX_EXPORT void VX_Disable(int n) {
  if (n >= 0 && n < 64) core().states[n] = false, core().stateValues[n] = 0;
}

VORLIX_EXPORT void VX_EnableVal(int n, unsigned int value) {
  if (n >= 0 && n < 64) core().states[n] = true, core().stateValues[n] = value;
}

// The view direction is (sin yaw cos pitch, sin pitch, cos yaw cos pitch): positive pitch
// looks down (+y).
VORLIX_EXPORT void VX_SetCamera(float x, float y, float z, float pitch, float yaw) {
  core().cameraPos = {x, y, z};
  setForward({std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch)});
}

VORLIX_EXPORT void VX_SetCameraVector(float x, float y, float z, float tx, float ty, float tz) {
  core().cameraPos = {x, y, z};
  setForward({tx - x, ty - y, tz - z});
}

VORLIX_EXPORT void VX_SetCameraZoom(float zx, float zy) { core().view.zoom = {zx, zy}; }

VORLIX_EXPORT void VX_SetFOV(float a) { core().view.fov = a; }

// Far clip a*c; fog (once a fog colour is set) from b*c to a*c.
VORLIX_EXPORT void VX_SetFarPlaneEx(float a, float b, float c) {
  View& v = core().view;
  v.farClip = std::max(a * c, 2.0f);
  v.fogNear = b * c;
}

VORLIX_EXPORT void VX_SetFogColor(float r, float g, float b) {
  core().view.fog = true;
  core().view.fogColor = {r, g, b};
}

// Inclusive render pixels; the rectangle becomes the viewport.
VORLIX_EXPORT void VX_ClipOn(int x0, int y0, int x1, int y1) {
  Core& c = core();
  x0 = std::clamp(x0, 0, c.renderW - 1), x1 = std::clamp(x1, 0, c.renderW - 1);
  y0 = std::clamp(y0, 0, c.renderH - 1), y1 = std::clamp(y1, 0, c.renderH - 1);
  if (x1 < x0) std::swap(x0, x1);
  if (y1 < y0) std::swap(y0, y1);
  c.view.viewport = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
  c.clipOn = true;
}

VORLIX_EXPORT void VX_ClipOff() {
  Core& c = core();
  c.view.viewport = {0, 0, c.renderW, c.renderH};
  c.clipOn = false;
}

VORLIX_EXPORT void VX_MatriceClear() { core().customMatrix = glm::mat4(1); }

// Post-multiplies: M := M * R(angle about the axis).
VORLIX_EXPORT void VX_MatriceRotate(float angle, float ax, float ay, float az) {
  glm::vec3 axis(ax, ay, az);
  if (glm::length(axis) < 1e-6f) return;
  core().customMatrix = glm::rotate(core().customMatrix, angle, glm::normalize(axis));
}

VORLIX_EXPORT void VX_SetLightVector(float x, float y, float z) {
  glm::vec3 v(x, y, z);
  if (glm::length(v) > 1e-6f) core().view.lightVector = glm::normalize(v);
}

VORLIX_EXPORT void VX_SetAmbientLight(float a) { core().view.ambientLight = a; }

VORLIX_EXPORT void VX_SetLightColor(float r, float g, float b) { core().lightColor = {r, g, b}; }
