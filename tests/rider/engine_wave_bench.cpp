// The bench's wave queries answered by the engine's wave surface: the built ride wave as
// the game sets it up (33 columns 30 apart), every column at one phase.
#include <memory>

#include "engine/wave/wave_shapes.h"
#include "engine/wave/wave_surface.h"
#include "tests/rider/bench.h"

void useEngineWave(Bench& bench, float phase) {
  vx::wave::SurfaceConfig config;
  config.segments = 32;
  config.segmentLength = 30.0f;
  auto surface = std::make_shared<vx::wave::WaveSurface>(config);
  surface->setAnimation(vx::wave::rideAnimation());
  for (int c = 0; c <= 32; ++c) surface->setColumnTime(c, phase);
  surface->animate();
  bench.wave.time = phase;
  bench.wave.timeAt = [surface](float x) { return surface->timeAt(x); };
  bench.wave.pitch = 0.0f;
  bench.wave.collide = [surface](float x, float s, float& wx, float& wy, float& wz) {
    vx::wave::WorldPoint p = surface->collide(x, s);
    wx = p.x, wy = p.y, wz = p.z;
  };
  bench.wave.heightUnder = [surface](float x, float z) {
    float y = 0.0f;
    surface->collidePost(x, z, y);
    return y;
  };
  bench.wave.pitchAt = [surface](float x, float s) { return surface->pitch(x, s); };
}
