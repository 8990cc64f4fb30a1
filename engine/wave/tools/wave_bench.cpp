// Times one ride tick of the wave: the controller's 32 column updates and animate, then the
// queries of two riders (about 20) and of the water effects (about 30). Prints microseconds
// per tick.
#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/wave/wave_shapes.h"
#include "engine/wave/wave_surface.h"

using namespace vx::wave;

int main() {
  WaveSurface wave({32, 30.0f, 0, 1, 5.0f, 1.0f});
  wave.setAnimation(rideAnimation());
  wave.setValues({24, 0.3f, 0.9f, 0.9f, 0.6f, 0.7f});
  const int ticks = 20000;
  volatile float sink = 0.0f;
  auto start = std::chrono::steady_clock::now();
  for (int tick = 0; tick < ticks; ++tick) {
    float lead = 0.9f + 0.3f * std::sin(float(tick) * 0.01f);
    for (int c = 0; c < 32; ++c) {
      wave.setColumnTime(c, lead - float(c) / 32.0f);
      wave.setColumnScale(c, 1.0f + 0.05f * std::sin(float(c + tick) * 0.1f));
    }
    wave.setScale(1.0f, 1.0f, 1.0f);
    wave.animate();
    float acc = 0.0f;
    for (int rider = 0; rider < 2; ++rider) {  // 10 queries a rider
      float x = float(rider) * 60.0f - 30.0f, s = 3.0f + float(tick % 7) * 0.2f;
      acc += wave.timeAt(x);
      for (int k = 0; k < 3; ++k) acc += wave.collide(x, s + float(k) * 0.1f).z;
      acc += wave.pitch(x, s);
      float y = 0.0f;
      for (int k = 0; k < 4; ++k) wave.collidePost(x, -30.0f - float(k), y), acc += y;
      acc += wave.pitchPost();
    }
    for (int k = 0; k < 30; ++k) {  // froth, obstacles, effects
      float y = 0.0f;
      wave.collidePost(float(k) * 20.0f - 300.0f, -20.0f - float(k), y);
      acc += y + wave.pitchPost();
    }
    acc += float(wave.fxPoints().size());
    sink = sink + acc;
  }
  double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                  .count() / ticks;
  std::printf("wave tick (animate + ~50 queries): %.2f us\n", us);
  return 0;
}
