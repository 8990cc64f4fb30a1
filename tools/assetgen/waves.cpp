// The wave animations: the ride wave ("wave1.ase", which every beach file names) and the
// catch wave, written from the engine's own shapes so the files are the waves its tests check.
#include "engine/wave/wave_animation.h"
#include "engine/wave/wave_shapes.h"
#include "tools/assetgen/assets.h"

namespace assetgen {

namespace {

Asset waveFile(const std::string& name, vx::wave::WaveAnimation (*shape)()) {
  return {name, [shape](const Sources&) {
            const std::string text = vx::wave::writeWaveAnimation(shape());
            return Bytes(text.begin(), text.end());
          }};
}

}  // namespace

void addWaves(std::vector<Asset>& out) {
  out.push_back(waveFile("wave1.ase", vx::wave::rideAnimation));
  out.push_back(waveFile("catch_wave_01.ase", vx::wave::catchAnimation));
}

}  // namespace assetgen
