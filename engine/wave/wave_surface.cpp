// The wave surface: columns shaped by the animation, smoothed, queried and meshed.
#include "engine/wave/wave_surface.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/wave/wave_shapes.h"

namespace vx::wave {

namespace {

constexpr float kSkirtPerUnit = 250.0f;  // flat water reaches +-250 per unit of skirt
constexpr float kPitchStep = 0.25f;      // rows either side of a pitch probe
constexpr float kPi = 3.14159265358979f;
// Effect points need a crest: a column flatter than this throws nothing.
constexpr float kMinCrestHeight = 1.0f;

bool inWindow(float t, float start, float end) {
  // An empty window, or one that starts at 2 or later, is switched off.
  return end > start && start < 2.0f && t >= start && t <= end;
}

float lerp(float a, float b, float f) { return a + (b - a) * f; }

// A cross-section point scaled; scaled rows stay inside the flat water (|z| <= limit) so
// that the skirt always closes the surface.
ProfilePoint scaledPoint(ProfilePoint p, float sz, float sy, float limit) {
  return {std::clamp(p.z * sz, -limit, limit), p.y * sy};
}

// Clamps into 0 .. top; a NaN (a query at x = NaN) goes to 0 rather than into an index.
float clampIndex(float v, float top) { return v > 0.0f ? std::min(v, top) : 0.0f; }

}  // namespace

WaveSurface::WaveSurface(const SurfaceConfig& config)
    : config_(config),
      columns_(config.segments + 1),
      skirtZ_(kSkirtPerUnit * config.skirt),
      animation_(flatAnimation()),
      values_{24, 0.0f, 0.0f, 0.0f, 0.0f, 2.0f},
      pendingTime_(columns_, 0.0f),
      pendingScale_(columns_, 1.0f),
      time_(columns_, 0.0f) {
  animate();
}

void WaveSurface::setAnimation(WaveAnimation animation) {
  if (animation.rows != animation_.rows || animation.lip != animation_.lip) shaped_ = false;
  animation_ = std::move(animation);
}

void WaveSurface::setValues(const SurfaceValues& values) { values_ = values; }

void WaveSurface::setColumnTime(int column, float t) {
  if (column >= 0 && column < columns_ && std::isfinite(t)) pendingTime_[column] = t;
}

void WaveSurface::setColumnScale(int column, float scale) {
  if (column >= 0 && column < columns_ && std::isfinite(scale)) pendingScale_[column] = scale;
}

void WaveSurface::setScale(float sx, float sy, float sz) {
  // A zero spacing would fold every column onto x = 0; keep the spacing then.
  if (std::isfinite(sx) && std::fabs(sx) > 1e-3f) pendingScale3_.x = sx;
  if (std::isfinite(sy)) pendingScale3_.y = sy;
  if (std::isfinite(sz)) pendingScale3_.z = sz;
}

void WaveSurface::setSmoothing(float fraction) {
  if (std::isfinite(fraction)) smoothing_ = std::clamp(fraction, 0.0f, 1.0f);
}

void WaveSurface::animate() {
  const int rows = animation_.rows;
  target_.resize(rows);
  float f = shaped_ ? smoothing_ : 1.0f;
  current_.resize(size_t(columns_) * rows);
  latched_.resize(current_.size());
  // The layout and scale are latched first: each point is latched (rowPoint with the
  // latched scale) as soon as it is shaped.
  shaped_ = true;
  shapeRows_ = rows, shapeLip_ = animation_.lip;
  scale_ = pendingScale3_;
  const float limit = skirtLimit();
  const float sy = scale_.y, sz = scale_.z;
  ProfilePoint* target = target_.data();
  for (int c = 0; c < columns_; ++c) {
    time_[c] = pendingTime_[c];
    animation_.sample(time_[c], target);
    const float columnScale = pendingScale_[c];
    ProfilePoint* cur = &current_[size_t(c) * rows];
    ProfilePoint* latched = &latched_[size_t(c) * rows];
    for (int r = 0; r < rows; ++r) {
      ProfilePoint goal{target[r].z, target[r].y * columnScale};
      const ProfilePoint p =
          f >= 1.0f ? goal : ProfilePoint{lerp(cur[r].z, goal.z, f), lerp(cur[r].y, goal.y, f)};
      cur[r] = p;
      latched[r] = scaledPoint(p, sz, sy, limit);
    }
  }
  // The segments' z ranges are found again as the queries need them.
  spans_.resize(size_t(columns_ - 1) * size_t(rows + 1));
  spansFound_.assign(size_t(columns_ - 1), 0);
  findHighestAndFx();
}

const WaveSurface::ZSpan* WaveSurface::segmentSpans(int c) {
  // Segment i of a cross-section runs from row i - 1 to row i, the skirts at either end
  // (i = 0 from the back skirt, i = rows to the front skirt). Between columns c and c + 1
  // its ends lie between the four points' z; the margin covers the interpolation's rounding.
  const int rows = shapeRows_;
  ZSpan* spans = &spans_[size_t(c) * size_t(rows + 1)];
  if (spansFound_[size_t(c)]) return spans;
  spansFound_[size_t(c)] = 1;
  constexpr float kNoLimit = std::numeric_limits<float>::infinity();
  float prevA = skirtZ_, prevB = skirtZ_;
  for (int i = 0; i <= rows; ++i) {
    const float nextA = i < rows ? latchedPoint(c, i).z : -skirtZ_;
    const float nextB = i < rows ? latchedPoint(c + 1, i).z : -skirtZ_;
    if (std::isnan(prevA) || std::isnan(prevB) || std::isnan(nextA) || std::isnan(nextB)) {
      spans[i] = {-kNoLimit, kNoLimit};
    } else {
      const float lo = std::min(std::min(prevA, prevB), std::min(nextA, nextB));
      const float hi = std::max(std::max(prevA, prevB), std::max(nextA, nextB));
      const float margin = 1e-4f * std::max(std::fabs(lo), std::fabs(hi)) + 1e-3f;
      spans[i] = {lo - margin, hi + margin};
    }
    prevA = nextA, prevB = nextB;
  }
  return spans;
}

float WaveSurface::columnOf(float x, const Scale& scale) const {
  return x / (config_.segmentLength * scale.x) + float(config_.segments) * 0.5f;
}

float WaveSurface::columnX(int column, const Scale& scale) const {
  return (float(column) - float(config_.segments) * 0.5f) * config_.segmentLength * scale.x;
}

float WaveSurface::skirtLimit() const { return std::max(skirtZ_ - 1.0f, 0.0f); }

ProfilePoint WaveSurface::rowPoint(int c, int r, const Scale& scale) const {
  return scaledPoint(current_[size_t(c) * shapeRows_ + r], scale.z, scale.y, skirtLimit());
}

ProfilePoint WaveSurface::pointAt(float cc, float rr) const {
  cc = clampIndex(cc, float(columns_ - 1));
  rr = clampIndex(rr, float(shapeRows_ - 1));
  int c0 = std::min(int(cc), columns_ - 2);  // a wave has two columns at least
  int r0 = std::min(int(rr), shapeRows_ - 2);
  float fc = cc - float(c0);
  float fr = rr - float(r0);
  int c1 = c0 + 1;
  ProfilePoint a0 = latchedPoint(c0, r0), a1 = latchedPoint(c0, r0 + 1);
  ProfilePoint b0 = latchedPoint(c1, r0), b1 = latchedPoint(c1, r0 + 1);
  ProfilePoint a{lerp(a0.z, a1.z, fr), lerp(a0.y, a1.y, fr)};
  ProfilePoint b{lerp(b0.z, b1.z, fr), lerp(b0.y, b1.y, fr)};
  return {lerp(a.z, b.z, fc), lerp(a.y, b.y, fc)};
}

float WaveSurface::pitchAt(float cc, float rr) const {
  // The tangent points toward the lip (falling rows): up the face it runs toward +z and
  // up (-y), so the face has a positive pitch; where it runs back toward -z the lip
  // overhangs and the pitch passes pi/2.
  ProfilePoint toward = pointAt(cc, rr - kPitchStep);
  ProfilePoint from = pointAt(cc, rr + kPitchStep);
  float dz = toward.z - from.z, dy = toward.y - from.y;
  if (dz == 0.0f && dy == 0.0f) return 0.0f;
  // Under the lip the tangent turns on past pi (forward and down, to the tip): keep the
  // angle growing there instead of wrapping to -pi, so the pitch stays continuous under
  // the thrown lip. The range is -pi/2 .. 3pi/2.
  float angle = std::atan2(-dy, dz);
  return angle < -kPi / 2 ? angle + 2 * kPi : angle;
}

WorldPoint WaveSurface::collide(float x, float s) const {
  float rr = float(shapeLip_) + std::clamp(std::isfinite(s) ? s : 0.0f, kFaceMin, kFaceMax);
  ProfilePoint p = pointAt(columnOf(x, scale_), rr);
  return {x, p.y, p.z};
}

float WaveSurface::pitch(float x, float s) const {
  float rr = float(shapeLip_) + std::clamp(std::isfinite(s) ? s : 0.0f, kFaceMin, kFaceMax);
  return pitchAt(columnOf(x, scale_), rr);
}

bool WaveSurface::collidePost(float x, float z, float& y) {
  float cc = columnOf(x, scale_);
  lastPostPitch_ = 0.0f;
  if (!(cc >= 0.0f && cc <= float(columns_ - 1)) || !(z >= -skirtZ_ && z <= skirtZ_)) {
    y = kOffSurface;
    return false;
  }
  // The cross-section at x as a line: the back skirt, rows 0 .. R-1, the front skirt.
  // Every segment that spans z gives a crossing; the highest (smallest y) wins.
  const int rows = shapeRows_;
  bool found = false;
  float bestY = 0.0f, bestRow = 0.0f;
  bool bestOnSkirt = false;
  // pointAt(cc, i) for each whole row i, computed as pointAt does; the last row asked for
  // is kept (the end of one segment is the start of the next).
  const float ccc = clampIndex(cc, float(columns_ - 1));
  const int c0 = std::min(int(ccc), columns_ - 2), c1 = c0 + 1;
  const float fc = ccc - float(c0);
  int keptRow = -1;
  ProfilePoint kept{};
  auto rowPointAt = [&](int i) {
    if (i == keptRow) return kept;
    const float rr = clampIndex(float(i), float(rows - 1));
    const int r0 = std::min(int(rr), rows - 2);
    const float fr = rr - float(r0);
    ProfilePoint a0 = latchedPoint(c0, r0), b0 = latchedPoint(c1, r0);
    ProfilePoint a1 = latchedPoint(c0, r0 + 1), b1 = latchedPoint(c1, r0 + 1);
    ProfilePoint a{lerp(a0.z, a1.z, fr), lerp(a0.y, a1.y, fr)};
    ProfilePoint b{lerp(b0.z, b1.z, fr), lerp(b0.y, b1.y, fr)};
    keptRow = i;
    kept = ProfilePoint{lerp(a.z, b.z, fc), lerp(a.y, b.y, fc)};
    return kept;
  };
  ProfilePoint bestPrev{}, bestNext{};
  const ZSpan* spans = segmentSpans(c0);
  for (int i = 0; i <= rows; ++i) {
    // Most segments lie wholly before or behind z: passed by without their points.
    if (z < spans[i].lo || z > spans[i].hi) continue;
    const ProfilePoint prev = i > 0 ? rowPointAt(i - 1) : ProfilePoint{skirtZ_, 0.0f};
    const ProfilePoint next = i < rows ? rowPointAt(i) : ProfilePoint{-skirtZ_, 0.0f};
    float lo = std::min(prev.z, next.z), hi = std::max(prev.z, next.z);
    if (z >= lo && z <= hi) {
      float f = hi > lo ? (z - prev.z) / (next.z - prev.z) : 0.0f;
      float cy = hi > lo ? lerp(prev.y, next.y, f) : std::min(prev.y, next.y);
      if (!found || cy < bestY) {
        found = true;
        bestY = cy;
        bestOnSkirt = i == 0 || i == rows;
        bestRow = bestOnSkirt ? 0.0f : float(i - 1) + f;
        bestPrev = prev, bestNext = next;
      }
    }
  }
  if (!found) {  // cannot happen: the skirts span the whole z range
    y = kOffSurface;
    return false;
  }
  y = bestY;
  // On a skirt: the tangent toward the back (+z), as pitchAt takes it.
  lastPostPitch_ = bestOnSkirt ? std::atan2(-(bestPrev.y - bestNext.y), bestPrev.z - bestNext.z)
                               : pitchAt(cc, bestRow);
  return true;
}

float WaveSurface::timeAt(float x) const {
  float cc = clampIndex(columnOf(x, scale_), float(columns_ - 1));
  int c0 = std::min(int(cc), columns_ - 2);
  return lerp(time_[c0], time_[c0 + 1], cc - float(c0));
}

void WaveSurface::findHighestAndFx() {
  const int rows = shapeRows_;
  fx_.clear();
  std::vector<float>& crestY = crestY_;
  std::vector<int>& crestRow = crestRow_;
  crestY.resize(columns_);
  crestRow.resize(columns_);
  int top = 0;
  for (int c = 0; c < columns_; ++c) {
    // The first row of the smallest height.
    const ProfilePoint* column = &latched_[size_t(c) * rows];
    int best = 0;
    float bestY = column[0].y;
    for (int r = 1; r < rows; ++r) {
      if (column[r].y < bestY) bestY = column[r].y, best = r;
    }
    const ProfilePoint crest = column[best];
    crestY[c] = crest.y;
    crestRow[c] = best;
    if (crest.y < crestY[top]) top = c;
    float x = columnX(c, scale_);
    if (inWindow(time_[c], values_.fxStart, values_.fxEnd) && crest.y <= -kMinCrestHeight) {
      float u = (time_[c] - values_.fxStart) / (values_.fxEnd - values_.fxStart);
      fx_.push_back({c, x, crest.y, crest.z, 0.2f + 0.4f * std::sin(kPi * u)});
    }
  }
  // The highest vertex jumps from row to row (and column to column) as the wave changes
  // shape; a parabola through it and its neighbours puts the crest between them, which
  // moves smoothly across those switches. y stays the smallest height on the surface.
  auto vertexOffset = [](float before, float at, float after) {
    float curve = before - 2.0f * at + after;
    return curve > 1e-6f ? std::clamp(0.5f * (before - after) / curve, -0.5f, 0.5f) : 0.0f;
  };
  int r = crestRow[top];
  float rowOffset = 0.0f;
  if (r > 0 && r < rows - 1)
    rowOffset = vertexOffset(latchedPoint(top, r - 1).y, crestY[top], latchedPoint(top, r + 1).y);
  float columnOffset = 0.0f;
  if (top > 0 && top < columns_ - 1)
    columnOffset = vertexOffset(crestY[top - 1], crestY[top], crestY[top + 1]);
  float cc = float(top) + columnOffset;
  ProfilePoint crest = pointAt(cc, float(r) + rowOffset);
  highest_ = {(cc - float(config_.segments) * 0.5f) * config_.segmentLength * scale_.x,
              crestY[top], crest.z};
}

WaveSurface::MeshLines WaveSurface::meshLines() const {
  // Lines of the mesh across the wave: the back skirt, every row, the front skirt. The
  // skirts are cut into pieces of about 25 units so that lighting and fog follow them.
  MeshLines m;
  m.skirt = std::max(1, int(std::ceil(skirtZ_ / 25.0f)));
  m.lines = m.skirt + shapeRows_ + m.skirt;
  m.lip = shapeLip_ + m.skirt;
  m.split = m.lip - kFaceRowsBefore;  // the tip of the lip: back meets face
  return m;
}

void WaveSurface::buildOutline(std::vector<Batch>& out) const {
  const MeshLines m = meshLines();
  for (int part = 0; part < 2; ++part) {
    Batch batch;
    batch.material = part == 0 ? config_.frontMaterial : config_.backMaterial;
    const int span = m.last(part) - m.first(part) + 1;
    batch.triangles = size_t(std::max(columns_ - 1, 0)) * size_t(std::max(span - 1, 0)) * 2;
    out.push_back(std::move(batch));
  }
}

void WaveSurface::buildMesh(std::vector<Batch>& out) const {
  const int rows = shapeRows_;
  const Scale& scale = pendingScale3_;  // the draw pass sets the scale right before drawing
  const MeshLines m = meshLines();
  const int skirtLines = m.skirt;
  const int lines = m.lines;
  auto linePoint = [&](int c, int line) -> ProfilePoint {
    if (line < skirtLines) {
      ProfilePoint end = rowPoint(c, 0, scale);
      float f = float(line) / float(skirtLines);
      return {lerp(skirtZ_, end.z, f), lerp(0.0f, end.y, f)};
    }
    if (line >= skirtLines + rows) {
      ProfilePoint end = rowPoint(c, rows - 1, scale);
      float f = float(line - skirtLines - rows + 1) / float(skirtLines);
      return {lerp(end.z, -skirtZ_, f), lerp(end.y, 0.0f, f)};
    }
    return rowPoint(c, line - skirtLines, scale);
  };
  const float texSpan = config_.segmentLength * std::max(config_.textureRepeat, 1e-3f);
  const int lipLine = m.lip;
  const int splitLine = m.split;

  struct Colour {
    float r, g, b;
  };
  // Still water is light. A standing wave's face is coloured by its place on the face: deep
  // and dark low down, lighter and greener toward the lip, where the thin water lets the
  // light through; the thrown lip is lighter still, and white water churns at the foot. The
  // back darkens with its height as the face does. So the wave reads as one under any light.
  constexpr Colour kWater{0.22f, 0.56f, 0.68f}, kDeep{0.05f, 0.22f, 0.40f},
      kCrest{0.28f, 0.76f, 0.68f}, kFoam{0.95f, 0.98f, 1.0f}, kWhite{1.0f, 1.0f, 1.0f},
      kShade{0.06f, 0.14f, 0.22f};
  constexpr float kCrestHeight = 40.0f;
  constexpr float kFoot = 6.5f;  // face parameter of the foot
  auto mixColour = [](Colour a, Colour b, float f) {
    return Colour{lerp(a.r, b.r, f), lerp(a.g, b.g, f), lerp(a.b, b.b, f)};
  };
  auto ramp = [](float a, float b, float x) {
    float u = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return u * u * (3.0f - 2.0f * u);
  };

  for (int part = 0; part < 2; ++part) {
    Batch batch;
    batch.material = part == 0 ? config_.frontMaterial : config_.backMaterial;
    int firstLine = m.first(part);
    int lastLine = m.last(part);
    int span = lastLine - firstLine + 1;
    for (int c = 0; c < columns_; ++c) {
      float t = time_[c];
      float white = inWindow(t, values_.breakWhite, values_.breakEnd) ? 1.0f : 0.0f;
      float shade = values_.shadeStart < 2.0f && t >= values_.shadeStart
                        ? std::min((t - values_.shadeStart) / 0.2f, 1.0f)
                        : 0.0f;
      int cl = std::max(c - 1, 0), cr = std::min(c + 1, columns_ - 1);
      float x = columnX(c, scale);
      // How far the column stands up into a face: 0 for a low swell, 1 from 20 units high.
      float top = 0.0f;
      if (part == 0)
        for (int l = firstLine; l <= lastLine; ++l) top = std::max(top, -linePoint(c, l).y);
      float stand = ramp(6.0f, 20.0f, top);
      float dxAcross = columnX(cr, scale) - columnX(cl, scale);
      // v runs along the cross-section from the lip, in texture spans.
      std::vector<float> arc(lines, 0.0f);
      for (int l = lipLine + 1; l < lines; ++l) {
        ProfilePoint a = linePoint(c, l - 1), b = linePoint(c, l);
        arc[l] = arc[l - 1] + std::hypot(b.z - a.z, b.y - a.y);
      }
      for (int l = lipLine - 1; l >= 0; --l) {
        ProfilePoint a = linePoint(c, l + 1), b = linePoint(c, l);
        arc[l] = arc[l + 1] - std::hypot(b.z - a.z, b.y - a.y);
      }
      for (int l = firstLine; l <= lastLine; ++l) {
        ProfilePoint p = linePoint(c, l);
        ProfilePoint up = linePoint(c, std::max(l - 1, 0));
        ProfilePoint down = linePoint(c, std::min(l + 1, lines - 1));
        ProfilePoint left = linePoint(cl, l), right = linePoint(cr, l);
        // Normal = (along the rows) x (along x), which points up (-y) on still water.
        float rz = down.z - up.z, ry = down.y - up.y;
        float xx = dxAcross, xy = right.y - left.y, xz = right.z - left.z;
        float nx = ry * xz - rz * xy;
        float ny = rz * xx;
        float nz = -ry * xx;
        float len = std::sqrt(nx * nx + ny * ny + nz * nz);
        if (len > 0.0f) {
          nx /= len, ny /= len, nz /= len;
        } else {
          nx = 0.0f, ny = -1.0f, nz = 0.0f;
        }
        // White water covers the lip and the face; the shade darkens the face below it.
        bool foamRow = l >= splitLine && l <= lipLine + 7;
        bool faceRow = l > lipLine && l <= lipLine + 7;
        float height = std::max(-p.y, 0.0f) / kCrestHeight;
        Colour col = mixColour(kWater, kDeep, ramp(0.0f, 0.5f, height));
        col = mixColour(col, kCrest, ramp(0.6f, 1.0f, height));
        if (part == 0) {
          // s: the face parameter of the line, 0 at the lip, negative on the thrown lip.
          float s = float(l - lipLine);
          Colour face = mixColour(kCrest, kDeep, ramp(0.0f, 0.55f * kFoot, s));
          face = mixColour(face, kWater, ramp(kFoot, kFoot + 4.0f, s));
          if (s < 0.0f) face = mixColour(kCrest, kFoam, 0.3f);
          float foot = ramp(kFoot - 1.5f, kFoot, s) * (1.0f - ramp(kFoot + 1.5f, kFoot + 4.0f, s));
          face = mixColour(face, kFoam, 0.9f * foot);
          col = mixColour(col, face, stand);
        }
        if (faceRow && shade > 0.0f) col = mixColour(col, kShade, shade * 0.5f);
        if (foamRow && white > 0.0f) col = kWhite;
        batch.vertices.push_back({x, p.y, p.z, nx, ny, nz, x / texSpan, arc[l] / texSpan,
                                  col.r, col.g, col.b, 1.0f});
      }
    }
    for (int c = 0; c + 1 < columns_; ++c) {
      for (int l = 0; l + 1 < span; ++l) {
        uint32_t p00 = uint32_t(c * span + l), p01 = p00 + 1;
        uint32_t p10 = uint32_t((c + 1) * span + l), p11 = p10 + 1;
        // (b - a) x (c - a) points along the normal.
        batch.indices.insert(batch.indices.end(), {p00, p01, p10, p10, p01, p11});
      }
    }
    batch.triangles = batch.indices.size() / 3;
    out.push_back(std::move(batch));
  }
}

}  // namespace vx::wave
