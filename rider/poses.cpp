// The rider's steering on the face and its choice of animation frame from the controls.
//
// The steering half of HandleLeftRightMovement (roll and turn) rides the wave and is
// here; the pose choice of both methods is a STUB for rider part 2 (marked below).
#include "rider/ridercore.h"

namespace {
constexpr float kPi = 3.14159265358979f;
}

void RIDERCORE::HandleLeftRightMovement() {
  VTRACE("RIDERCORE::HandleLeftRightMovement");
  if (CtlLeft) {
    Roll() -= kPi / 64.0f;
    if (Roll() < -kPi / 8.0f) Roll() = -kPi / 8.0f;
    YawTarget += kPi / 25.0f;
  } else if (CtlRight) {
    Roll() += kPi / 64.0f;
    if (Roll() > kPi / 8.0f) Roll() = kPi / 8.0f;
    YawTarget -= kPi / 25.0f;
  } else if (!CtlUp && !CtlDown) {
    // Nothing held: the board levels out again.
    if (Roll() > 0.0f) Roll() -= kPi / 128.0f;
    else if (Roll() < 0.0f) Roll() += kPi / 128.0f;
  }
  // STUB (rider part 2): the drop-knee change frames 301..329, TweenDiv, the poses P0..P3
  // and P4/P5 by direction and button 0, and the swim frame while up is held.
}

void RIDERCORE::SetAnimFrame() {}  // STUB (rider part 2): air poses P4..P7
