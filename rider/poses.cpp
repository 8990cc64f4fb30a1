// The rider's steering on the face and its choice of animation frame from the controls:
// the poses on the face and in the air, the swim frame, and the change into drop-knee.
#include "rider/ridercore.h"

namespace {

constexpr float kPi = 3.14159265358979f;

// The eight entries of Poses.
enum Pose { P0, P1, P2, P3, P4, P5, P6, P7 };

// Frames 301..329 play the change into drop-knee stance, one frame per logic pass.
bool playsStanceChange(RIDERCORE& r) {
  if (r.AnimFrame < 301 || r.AnimFrame > 329) return false;
  r.TweenDiv = 5;
  ++r.AnimFrame;
  return true;
}

void show(RIDERCORE& r, Pose p) { r.AnimFrame = r.Poses[p]; }

}  // namespace

void RIDERCORE::HandleLeftRightMovement() {
  VTRACE("RIDERCORE::HandleLeftRightMovement");
  if (playsStanceChange(*this)) return;
  TweenDiv = 15;
  // Turning with the wave's own key leans into P0 (P4 carving), against it P1 (P5).
  auto turnPose = [&](bool ownKey) {
    if (ownKey) show(*this, CtlFire0 ? P4 : P0);
    else show(*this, CtlFire0 ? P5 : P1);
  };
  if (CtlLeft) {
    Roll() -= kPi / 64.0f;
    if (Roll() < -kPi / 8.0f) Roll() = -kPi / 8.0f;
    YawTarget += kPi / 25.0f;
    turnPose(Direction == kDirLeft);
  } else if (CtlRight) {
    Roll() += kPi / 64.0f;
    if (Roll() > kPi / 8.0f) Roll() = kPi / 8.0f;
    YawTarget -= kPi / 25.0f;
    turnPose(Direction != kDirLeft);
  } else if (CtlUp && !DropKnee) {
    // Paddling: the swim animation's step from frame 1, unblended.
    TweenDiv = 0;
    AnimFrame = host().vAS_Animate(AnimScript, 1);
  } else if (CtlDown) {
    show(*this, P2);
  } else {
    // Nothing held: the board levels out again.
    if (Roll() > 0.0f) Roll() -= kPi / 128.0f;
    else if (Roll() < 0.0f) Roll() += kPi / 128.0f;
    show(*this, P3);
  }
}

void RIDERCORE::SetAnimFrame() {
  VTRACE("RIDERCORE::SetAnimFrame");
  if (playsStanceChange(*this)) return;
  TweenDiv = 5;
  bool waveLeft = Direction == kDirLeft;
  if (CtlLeft && !CtlFire1) {
    show(*this, waveLeft ? P4 : P5);
  } else if (CtlRight && !CtlFire1) {
    show(*this, waveLeft ? P5 : P4);
  } else if ((CtlDown && !DropKnee) || CtlUp) {
    show(*this, P7);
  } else {
    show(*this, P6);
  }
}
