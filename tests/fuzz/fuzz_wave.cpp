// Fuzz entry for the wave animation: a file is refused with its line, or read into an
// animation that keeps the format's rules, samples at any phase and writes back to itself.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/wave/wave_animation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const vx::wave::ParsedAnimation parsed = vx::wave::parseWaveAnimation({data, size});
  if (!parsed.ok) {
    if (parsed.error.rfind("line ", 0) != 0) std::abort();
    return 0;
  }
  const vx::wave::WaveAnimation& a = parsed.animation;
  if (!vx::wave::validateWaveAnimation(a).empty()) std::abort();
  std::vector<vx::wave::ProfilePoint> profile(size_t(a.rows));
  for (float t : {-1e30f, a.times.front(), 0.5f * (a.times.front() + a.times.back()), a.times.back(),
                  1e30f, std::nanf("")}) {
    a.sample(t, profile.data());
    for (const auto& p : profile)
      if (!std::isfinite(p.z) || !std::isfinite(p.y)) std::abort();
  }
  const std::string text = vx::wave::writeWaveAnimation(a);
  const vx::wave::ParsedAnimation again =
      vx::wave::parseWaveAnimation({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
  if (!again.ok || again.animation.times != a.times || again.animation.rows != a.rows) std::abort();
  return 0;
}
