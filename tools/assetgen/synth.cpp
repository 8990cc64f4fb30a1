// The effect recipes: noise, oscillators and envelopes at the game's sample rate.
#include "tools/assetgen/synth.h"

#include <cmath>
#include <numbers>

#include "tools/assetgen/rng.h"
#include "tools/assetgen/wav.h"

namespace assetgen {

namespace {

// Builds each effect as a float buffer at the game's rate. A recipe sizes its buffer with
// samplesFor, fills it with noise or tones, then calls applyEdges and, last, normalise. Levels
// inside a recipe are therefore only relative and may pass 1, since the final scaling sets the
// peak. Noise comes from an Rng seeded by the caller, so the order and number of draws are part of
// the sound: one extra draw changes everything after it.
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kRate = kSoundRate;

size_t samplesFor(double seconds) { return static_cast<size_t>(seconds * kRate); }

// A one-pole low-pass whose corner can move from sample to sample.
struct LowPass {
  double y = 0;
  double step(double x, double cornerHz) {
    // The share of the gap to x closed in one sample: about 0.05 at 180 Hz and 0.9 at 8300 Hz. It
    // stays between 0 and 1 for any positive corner, so a moving corner cannot make the filter run
    // away.
    const double a = 1.0 - std::exp(-kTwoPi * cornerHz / kRate);
    y += a * (x - y);
    return y;
  }
};

// Fades in over `attack` seconds and out over the last `release` seconds, so no effect
// starts or stops with a click.
void applyEdges(std::vector<float>& w, double attack, double release) {
  const size_t a = samplesFor(attack), r = samplesFor(release);
  for (size_t i = 0; i < w.size(); ++i) {
    double g = 1.0;
    if (i < a) g = static_cast<double>(i) / a;
    // Written as i + r because size minus r would wrap around in a buffer shorter than the
    // release. A fade of no samples never enters its branch, so neither division is by zero.
    if (i + r > w.size()) g *= static_cast<double>(w.size() - i) / r;
    w[i] = static_cast<float>(w[i] * g);
  }
}

void normalise(std::vector<float>& w, double peak) {
  double m = 0;
  for (float s : w) m = std::max(m, std::fabs(static_cast<double>(s)));
  // A silent buffer has no peak to scale by; going on would divide by zero.
  if (m <= 0) return;
  for (float& s : w) s = static_cast<float>(s * peak / m);
}

// A tone of a few harmonics with a gentle vibrato, added into `w` from `start` seconds.
void addTone(std::vector<float>& w, double start, double length, double hz, double level,
             int harmonics, double vibrato) {
  const size_t s0 = samplesFor(start), n = samplesFor(length);
  double phase = 0;
  for (size_t i = 0; i < n && s0 + i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The phase is summed step by step because the vibrato moves the pitch; multiplying a moving
    // pitch by t would bend it further and further as t grows.
    phase += kTwoPi * hz * (1.0 + vibrato * std::sin(kTwoPi * 5.0 * t)) / kRate;
    double v = 0;
    for (int h = 1; h <= harmonics; ++h) v += std::sin(phase * h) / h;
    const double env = std::min(1.0, t / 0.02) * std::min(1.0, (length - t) / 0.08);
    w[s0 + i] += static_cast<float>(level * v * std::max(0.0, env));
  }
}

}  // namespace

std::vector<float> synthSplash(uint64_t seed, double weight) {
  Rng rng(seed);
  const double length = 0.35 + 1.1 * weight + 0.15 * rng.unit();
  std::vector<float> w(samplesFor(length));
  LowPass body, rumble;
  const double bright = 5000 + 3000 * rng.unit();
  for (size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double env = std::exp(-t * (6.0 - 3.5 * weight)) * std::min(1.0, t / 0.008);
    // Droplets: sparse clicks that thin out as the splash settles.
    const double drop = rng.unit() < 0.004 * (1.0 - t / length) ? rng.signedUnit() : 0.0;
    const double n = rng.signedUnit();
    const double corner = 300 + bright * std::exp(-t * 4.0);
    // The same noise feeds both filters: body follows the falling corner, while rumble stays at
    // 180 Hz and vanishes at weight 0.
    const double v = body.step(n, corner) * 1.6 + rumble.step(n, 180) * 2.5 * weight + drop;
    w[i] = static_cast<float>(v * env);
  }
  applyEdges(w, 0.002, 0.05);
  normalise(w, 0.8);
  return w;
}

std::vector<float> synthHorn() {
  std::vector<float> w(samplesFor(1.6));
  addTone(w, 0.0, 1.6, 233.08, 0.5, 7, 0.004);
  addTone(w, 0.0, 1.6, 277.18, 0.4, 7, 0.005);
  addTone(w, 0.0, 1.6, 116.54, 0.3, 5, 0.003);
  for (size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The swell starts at 0.4 and is full after 0.2 s.
    w[i] = static_cast<float>(w[i] * std::min(1.0, 0.4 + t * 3.0));
  }
  applyEdges(w, 0.03, 0.25);
  normalise(w, 0.85);
  return w;
}

std::vector<float> synthMenuBlip(uint64_t seed) {
  std::vector<float> w(samplesFor(0.45));
  double phase = 0;
  for (size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double hz = 1200 * std::exp(-t * 9.0) + 300;
    phase += kTwoPi * hz / kRate;
    w[i] = static_cast<float>(0.6 * std::sin(phase) * std::exp(-t * 14.0));
  }
  const std::vector<float> tail = synthSplash(seed, 0.0);
  // The tail lasts 0.35 to 0.5 s against the blip's 0.45 s, so either can end first and both
  // bounds are needed.
  for (size_t i = 0; i < w.size() && i < tail.size(); ++i) w[i] += 0.35f * tail[i];
  applyEdges(w, 0.001, 0.05);
  normalise(w, 0.8);
  return w;
}

std::vector<float> synthApplause(uint64_t seed) {
  Rng rng(seed);
  std::vector<float> w(samplesFor(2.6 + 0.8 * rng.unit()));
  const int claps = 260 + rng.below(120);
  // The power 1.6 pulls start times forward: a draw of 0.5 lands at about 0.33 of the span. The
  // 0.1 s held back leaves room for a whole 25 ms clap.
  for (int c = 0; c < claps; ++c) {
    // Claps bunch at the start and die away as the crowd stops.
    const double at = std::pow(rng.unit(), 1.6) * (w.size() / kRate - 0.1);
    const double level = 0.3 + 0.7 * rng.unit();
    const double corner = 1500 + 2500 * rng.unit();
    LowPass lp;
    const size_t s0 = samplesFor(at), n = samplesFor(0.025);
    for (size_t i = 0; i < n && s0 + i < w.size(); ++i) {
      const double t = static_cast<double>(i) / kRate;
      w[s0 + i] += static_cast<float>(level * lp.step(rng.signedUnit(), corner) *
                                      std::exp(-t * 180.0));
    }
  }
  applyEdges(w, 0.01, 0.5);
  normalise(w, 0.8);
  return w;
}

std::vector<float> synthSting(bool won) {
  std::vector<float> w(samplesFor(won ? 1.6 : 2.0));
  if (won) {
    const double notes[] = {523.25, 659.25, 783.99, 1046.5};
    // Each note starts 0.12 s after the one before and is shorter by as much, so all four end
    // together at 1.6 s.
    for (int k = 0; k < 4; ++k) addTone(w, 0.12 * k, 1.6 - 0.12 * k, notes[k], 0.35, 4, 0.003);
  } else {
    const double notes[] = {392.0, 369.99, 349.23, 329.63};
    // Notes of 0.38 s start 0.4 s apart and so stay separate; the last starts at 1.2 s and fills
    // the buffer to 2.0 s.
    for (int k = 0; k < 4; ++k) addTone(w, 0.4 * k, k == 3 ? 0.8 : 0.38, notes[k], 0.5, 6, 0.02);
  }
  applyEdges(w, 0.005, 0.2);
  normalise(w, 0.8);
  return w;
}

std::vector<float> synthChime() {
  std::vector<float> w(samplesFor(0.9));
  const double partials[][2] = {{880.0, 0.6}, {1760.0, 0.25}, {2640.0, 0.12}, {1318.5, 0.2}};
  for (size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    double v = 0;
    for (const auto& p : partials) v += p[1] * std::sin(kTwoPi * p[0] * t) * std::exp(-t * 4.5);
    w[i] = static_cast<float>(v);
  }
  applyEdges(w, 0.003, 0.1);
  normalise(w, 0.8);
  return w;
}

}  // namespace assetgen
