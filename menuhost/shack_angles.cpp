// Angle helpers of the shack camera.
#include "menuhost/shack_angles.h"

#include <cmath>
#include <numbers>

namespace menuhost {

namespace {

// Turns directions into pitch and yaw, and moves or compares angles across the seam where 2 pi
// meets 0. At most one turn is added or taken off, so inputs must already lie near that range.
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2.0f * kPi;

float intoTurn(float a) {
  if (a < 0.0f) return a + kTwoPi;
  if (a > kTwoPi) return a - kTwoPi;
  return a;
}

}  // namespace

void AnglesFromVector(float* pitch, float* yaw, float x, float y, float z) {
  *yaw = intoTurn(std::atan2(x, z));
  float length = std::sqrt(x * x + y * y + z * z);
  if (length != 0.0f) *pitch = intoTurn(std::acos(-y / length) - kPi / 2.0f);
}

float EaseAngle(float a, float b, float divisor) {
  if (std::fabs(b - a) <= kPi) return a + (b - a) / divisor;
  // From 0.1 toward 6.2 with divisor 10, the gap across the seam is 0.183 and the result 0.082; a
  // step past the seam stops on it.
  if (b > kPi) {
    float r = a - (a + kTwoPi - b) / divisor;
    return r < 0.0f ? kTwoPi : r;
  }
  float r = a + (b + kTwoPi - a) / divisor;
  return r > kTwoPi ? 0.0f : r;
}

bool AngleWithin(float a, float b, float tolerance) {
  float d = std::fabs(a - b);
  if (d > kPi) d = kTwoPi - std::fmax(a, b) + std::fmin(a, b);
  return d <= tolerance;
}

}  // namespace menuhost
