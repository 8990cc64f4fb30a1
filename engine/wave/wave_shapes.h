// The game's two wave animations, built by code: the ride wave and the catch-wave.
#pragma once

#include "engine/wave/wave_animation.h"

namespace vx::wave {

// Rows of every built profile and the lip row among them.
inline constexpr int kShapeRows = 26;
inline constexpr int kShapeLip = 14;

// The ride wave: lip at z -10, foot at z -60; swell, face, tube, collapse over t 0 .. 1.
WaveAnimation rideAnimation();
// The catch-wave: a low wave (scaled up by the columns) whose crest travels from z +167
// toward z -150 over one cycle of t 0 .. 1.
WaveAnimation catchAnimation();
// Still water in the ride wave's row layout; a new wave starts with it.
WaveAnimation flatAnimation();

}  // namespace vx::wave
