// One breaking wave on the CPU: columns of break phase and height scale, the smoothed
// cross-sections they give, and every query the game makes of them. No GL, no SDL.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/parts.h"
#include "engine/wave/wave_animation.h"

namespace vx::wave {

// What VX_WaveCreate gives.
struct SurfaceConfig {
  int segments = 32;          // columns 0 .. segments
  float segmentLength = 30;   // x spacing of the columns
  int frontMaterial = -1;     // the face (toward -z)
  int backMaterial = -1;      // the back of the wave
  float textureRepeat = 5;    // columns a surf texture spans
  float skirt = 1;            // flat water reaches z = +-250 * skirt
};

// The record of VX_WaveSetValues, as the game lays it out.
struct SurfaceValues {
  int32_t size;       // 24
  float fxStart;      // effect points on columns with fxStart <= t <= fxEnd
  float fxEnd;
  float breakEnd;     // white water for breakWhite <= t <= breakEnd
  float breakWhite;
  float shadeStart;   // the face darkens for t >= shadeStart
};
static_assert(sizeof(SurfaceValues) == 24);

// One effect point of VX_WaveGetFX, as the game reads it.
struct FxRecord {
  int32_t column;
  float x, y, z;      // world point of the crest
  float strength;     // 0.2 .. 0.6, the spray's alpha
};
static_assert(sizeof(FxRecord) == 20 && offsetof(FxRecord, x) == 4 &&
              offsetof(FxRecord, y) == 8 && offsetof(FxRecord, z) == 12 &&
              offsetof(FxRecord, strength) == 16);

struct WorldPoint {
  float x = 0, y = 0, z = 0;
};

// Off the surface, VX_WaveCollidePost writes this height.
inline constexpr float kOffSurface = -10000.0f;
// Face parameters outside this range are clamped.
inline constexpr float kFaceMin = -float(kFaceRowsBefore);
inline constexpr float kFaceMax = float(kFaceRowsAfter);

class WaveSurface {
 public:
  explicit WaveSurface(const SurfaceConfig& config);

  // --- shaping (takes effect at the next animate) ---
  void setAnimation(WaveAnimation animation);
  void setValues(const SurfaceValues& values);
  void setColumnTime(int column, float t);
  void setColumnScale(int column, float scale);
  // Acts on the drawn mesh at once and on the queries from the next animate on.
  void setScale(float sx, float sy, float sz);
  void setSmoothing(float fraction);
  void animate();

  // --- queries: the surface of the last animate, with its latched scale ---
  // The world point of face parameter s at x (wx = x).
  WorldPoint collide(float x, float s) const;
  // The slope of the y-z tangent against +z at face parameter s: 0 on flat water, about
  // pi/2 at a vertical face, above pi/2 where the lip overhangs.
  float pitch(float x, float s) const;
  // The highest surface height over world (x, z); false and kOffSurface off the surface.
  // Remembers the slope there for pitchPost().
  bool collidePost(float x, float z, float& y);
  float pitchPost() const { return lastPostPitch_; }
  // The break phase at x, interpolated between columns (z plays no part).
  float timeAt(float x) const;
  WorldPoint highestPoint() const { return highest_; }
  const std::vector<FxRecord>& fxPoints() const { return fx_; }

  // --- drawing ---
  void buildMesh(std::vector<Batch>& out) const;
  // Its batches' materials and triangle counts alone.
  void buildOutline(std::vector<Batch>& out) const;

  // Row r of column c's cross-section after the last animate, scaled (for tools).
  ProfilePoint rowAt(int c, int r) const { return latchedPoint(c, r); }
  int columns() const { return columns_; }
  int rows() const { return shapeRows_; }
  const SurfaceConfig& config() const { return config_; }

 private:
  struct Scale {
    float x = 1, y = 1, z = 1;
  };
  // The mesh's lines across the wave (skirts, rows, skirts) and where its two batches
  // start and end among them (the front surface, then the back).
  struct MeshLines {
    int skirt = 0, lines = 0, lip = 0, split = 0;
    int first(int part) const { return part == 0 ? split : 0; }
    int last(int part) const { return part == 0 ? lines - 1 : split; }
  };
  MeshLines meshLines() const;
  // Column coordinate of world x (unclamped).
  float columnOf(float x, const Scale& scale) const;
  float columnX(int column, const Scale& scale) const;
  // How far from z = 0 a scaled row may lie: inside the flat water.
  float skirtLimit() const;
  // The scaled cross-section point of column c, row r.
  ProfilePoint rowPoint(int c, int r, const Scale& scale) const;
  // The same with the scale latched at the last animate, as the queries read it.
  ProfilePoint latchedPoint(int c, int r) const { return latched_[size_t(c) * shapeRows_ + r]; }
  // The surface point at fractional column cc and row rr (both clamped).
  ProfilePoint pointAt(float cc, float rr) const;
  float pitchAt(float cc, float rr) const;
  void findHighestAndFx();

  SurfaceConfig config_;
  int columns_;
  float skirtZ_;
  WaveAnimation animation_;
  SurfaceValues values_;
  float smoothing_ = 1.0f;

  std::vector<float> pendingTime_, pendingScale_;   // as the game set them
  std::vector<float> time_;                          // latched at animate
  std::vector<ProfilePoint> current_;                // columns * rows, column scale applied
  std::vector<ProfilePoint> latched_;                // current_ with scale_ applied, for queries
  bool shaped_ = false;                              // current_ follows animation_'s layout
  // The row layout of current_ as the last animate made it: an animation set since then
  // takes effect at the next animate, and until then the queries and the mesh keep this one.
  int shapeRows_ = 0, shapeLip_ = 0;
  Scale pendingScale3_, scale_;

  // The z range of each segment of the cross-section between each two columns, row layout
  // of the last animate: (columns - 1) x (rows + 1), the skirts included; a column pair's
  // ranges are found at its first post collision after an animate.
  struct ZSpan {
    float lo = 0, hi = 0;
  };
  const ZSpan* segmentSpans(int column);
  std::vector<ZSpan> spans_;
  std::vector<uint8_t> spansFound_;  // per column pair: its ranges are those of this animate

  WorldPoint highest_;
  std::vector<FxRecord> fx_;
  // Scratch of animate: one column's sampled key, and each column's crest height and row.
  std::vector<ProfilePoint> target_;
  std::vector<float> crestY_;
  std::vector<int> crestRow_;
  float lastPostPitch_ = 0.0f;
};

}  // namespace vx::wave
