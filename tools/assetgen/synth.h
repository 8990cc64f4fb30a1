// Synthesised sound effects: splashes from filtered noise, the end-of-heat horn, menu
// blips, applause and the win and lose stings. Every effect is a pure function of its
// arguments, so the same name always sounds the same.
#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

// A splash: a burst of noise that opens bright and closes dark. `weight` 0..1 runs from a
// paddle stroke (short, light) to a rider falling in (long, heavy).
std::vector<float> synthSplash(uint64_t seed, double weight);
// Two detuned reed tones a minor third apart with a slow swell: the end of a heat.
std::vector<float> synthHorn();
// A short falling sine blip with a splash tail, for moving through the menu.
std::vector<float> synthMenuBlip(uint64_t seed);
// A crowd clapping: many short noise claps spread over about three seconds.
std::vector<float> synthApplause(uint64_t seed);
// A rising major arpeggio (won) or a falling "wah wah" (lost).
std::vector<float> synthSting(bool won);
// A bell chime at the level of the effects, to preview the effect volume.
std::vector<float> synthChime();

}  // namespace assetgen
