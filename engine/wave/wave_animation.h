// The wave animation: cross-section profiles keyed by break phase, its reader and writer.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vx::wave {

// One point of a cross-section: world z and height y (y down, still water at 0).
struct ProfilePoint {
  float z = 0.0f;
  float y = 0.0f;
};

// Face rows that every profile must have around the lip: s = -2 .. 8.
inline constexpr int kFaceRowsBefore = 2;
inline constexpr int kFaceRowsAfter = 8;

struct WaveAnimation {
  int rows = 0;                       // points per profile, back (row 0) to front
  int lip = 0;                        // the row of face parameter s = 0
  std::vector<float> times;           // key phases, strictly increasing
  std::vector<ProfilePoint> points;   // times.size() * rows, key after key

  const ProfilePoint* key(size_t k) const { return points.data() + k * rows; }
  // The profile at phase t (clamped to the keys), rows interpolated linearly between keys.
  void sample(float t, ProfilePoint* out) const;
};

struct ParsedAnimation {
  bool ok = false;
  std::string error;   // why the file was refused, with its line
  WaveAnimation animation;
};

// True when the bytes start like a wave animation file.
bool looksLikeWaveAnimation(std::span<const uint8_t> bytes);
// Reads a wave animation file; refuses anything that breaks the format's rules.
ParsedAnimation parseWaveAnimation(std::span<const uint8_t> bytes);
// Checks the rules a parsed or built animation must keep; empty when it does.
std::string validateWaveAnimation(const WaveAnimation& animation);
// The file text of an animation (what parseWaveAnimation reads back exactly).
std::string writeWaveAnimation(const WaveAnimation& animation);

}  // namespace vx::wave
