// The host's float-to-int conversion (the service vF2I): floor as an int, a value that is
// not a number or is infinite answering 0 and one beyond an int held to its nearest end.
// Header-only, so that test hosts convert exactly as the program does.
#pragma once

#include <cmath>
#include <limits>

inline int floorToInt(float f) {
  if (!std::isfinite(f)) return 0;
  const float r = std::floor(f);
  if (r >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (r < -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(r);
}
