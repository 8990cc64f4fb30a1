// Angle helpers of the shack camera; angles in radians, kept in 0 to 2 pi.
#pragma once

namespace menuhost {

// Pitch and yaw of the direction (x, y, z); the pitch is left as it was for a zero vector.
void AnglesFromVector(float* pitch, float* yaw, float x, float y, float z);
// a moved toward b by 1 / divisor of the difference, the shorter way round.
float EaseAngle(float a, float b, float divisor);
// True when a and b are at most `tolerance` apart the shorter way round.
bool AngleWithin(float a, float b, float tolerance);

}  // namespace menuhost
