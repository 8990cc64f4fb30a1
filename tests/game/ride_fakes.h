// Fakes of the engine's wave and camera calls, the host's line file and number services, and
// the front end's ride calls, for the ride steps and the game modes. They record into the
// same call list as the fixture's other fakes.
#pragma once

#include <deque>
#include <string>
#include <vector>

namespace gametest::ridefakes {

// The values the fakes answer with, set by a test and reached through the pointer R. Calls that
// only report something go to the shared call list instead and do not touch this struct. The
// header takes record, str, SurfaceValues and the game's types from whatever was included before
// it, so it cannot stand first.
struct RideWorld {
  std::deque<std::string> lines;  // the open line file; past its end, empty lines for ever
  std::vector<float> fxPoints;    // 5 floats per effect point (a 20-byte record)
  float surfaceY = 0.0f;          // VX_WaveCollide's y
  int getter = 5;                 // what every statistics getter answers
};
// Must point at a live RideWorld before the game reads a line, a statistic, effect points or a
// wave height: those fakes use it without a null check, and bindRideFakes does not set it.
inline RideWorld* R = nullptr;

inline void fakeVxState(int s) { record("VX_Disable", {str(s)}); }
inline void fakeWaveScale(float x, float y, float z) {
  record("VX_WaveScale", {str(x), str(y), str(z)});
}
inline void fakeWaveScaleColumn(int c, float s, float t) {
  record("VX_WaveScaleColumn", {str(c), str(s), str(t)});
}
// The float arguments are not recorded, so a test cannot notice a change in them; the same holds
// for the light vector and the smoothing below.
inline void fakeWaveCreate(int id, int columns, float, int front, int back, float, float) {
  record("VX_WaveCreate", {str(id), str(columns), str(front), str(back)});
}
inline void fakeWaveSetValues(void* v) {
  const SurfaceValues& s = *static_cast<const SurfaceValues*>(v);
  record("VX_WaveSetValues", {str(s.Size), str(s.FxStart), str(s.ShadeStart)});
}
inline void fakeWaveLoadAnimation(const char* f) { record("VX_WaveLoadAnimation", {f}); }
inline void fakeSetLightVector(float, float, float) {}
inline void fakeSetMatScroll(int m, float u, float v) {
  record("VX_SetMatScroll", {str(m), str(u), str(v)});
}
// Hands out the vector's own storage: ten floats are two points. The pointer is good only until
// fxPoints is resized, and an empty list gives a count of 0 with a null pointer.
inline void fakeWaveGetFX(int* count, void** points) {
  *count = static_cast<int>(R->fxPoints.size() / 5);
  *points = R->fxPoints.empty() ? nullptr : R->fxPoints.data();
}
// Reports a hit wherever it is asked, with the point at x and z zero and the height the test
// chose, so the wave is a flat plane to the caller.
inline int fakeWaveCollide(int, float, float, float* x, float* y, float* z) {
  *x = *z = 0;
  *y = R->surfaceY;
  return 1;
}
inline void fakeWaveSmooth(float) {}

inline void fakeFree3D(int m) { record("vFree3D", {str(m)}); }
// Zero answers 1.0 where std::sqrt would give 0, so a caller that divides by the result stays
// finite; 9 still gives 3.
inline double fakeSqrt(double x) { return x == 0 ? 1.0 : std::sqrt(x); }
inline float fakeAbsf(float f) { return std::fabs(f); }
inline double fakeI2F(int i) { return i; }
inline void fakeRandomize(int row, int pos) { record("vRandomize", {str(row), str(pos)}); }
// Expands the format before recording, so the list shows the final file name and not the pattern.
// Names beyond 255 characters are cut.
inline void fakeOpenFile(const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  char b[256];
  std::vsnprintf(b, sizeof b, format, ap);
  va_end(ap);
  record("vOpenFile", {b});
}
// The text lives in a static string, which gives the caller a writable pointer that lasts until
// the next read; a second call overwrites the first line. Past the end it returns an empty string,
// never null, so a reader has to stop by its own count or marker.
inline char* fakeReadFile() {
  static std::string line;
  line.clear();
  if (!R->lines.empty()) line = R->lines.front(), R->lines.pop_front();
  return line.data();
}
inline void fakeCloseFile() { record("vCloseFile"); }
inline double fakeA2F(const char* s) { return std::atof(s); }
inline int fakeA2I(const char* s) { return std::atoi(s); }

inline void fakeResetScores(float v) { record("Menuhost_ResetScores", {str(v)}); }
inline void fakeStatusMain(int a, int b, int c, int d) {
  record("SQ_STATUS_Main", {str(a), str(b), str(c), str(d)});
}
inline void fakeTimerMessage(int w, int h) { record("SQ_STATUS_TimerMessage", {str(w), str(h)}); }
inline void fakeBeforeHeat(int h) { record("SQ_TOURNAMENT_BeforeHeat", {str(h)}); }
// The player or board number is ignored, so both players get equal statistics.
inline int fakeGetter(int) { return R->getter; }

// Overwrites the table entries in place, so it has to run after anything else that fills the same
// entries and before the first ride step.
inline void bindRideFakes(_calls& calls, GAME& g) {
  calls.vFree3D = fakeFree3D;
  calls.vSqrt = fakeSqrt;
  calls.vabsf = fakeAbsf;
  calls.vI2F = fakeI2F;
  calls.vRandomize = fakeRandomize;
  calls.vOpenFile = fakeOpenFile;
  calls.vReadFile = fakeReadFile;
  calls.vCloseFile = fakeCloseFile;
  calls.vA2F = fakeA2F;
  calls.vA2I = fakeA2I;
  g.Vx.VX_Disable = fakeVxState;
  g.Vx.VX_WaveScale = fakeWaveScale;
  g.Vx.VX_WaveScaleColumn = fakeWaveScaleColumn;
  g.Vx.VX_WaveCreate = fakeWaveCreate;
  g.Vx.VX_WaveSetValues = fakeWaveSetValues;
  g.Vx.VX_WaveLoadAnimation = fakeWaveLoadAnimation;
  g.Vx.VX_SetLightVector = fakeSetLightVector;
  g.Vx.VX_SetMatScroll = fakeSetMatScroll;
  g.Vx.VX_WaveGetFX = fakeWaveGetFX;
  g.Vx.VX_WaveCollide = fakeWaveCollide;
  g.Vx.VX_WaveSmooth = fakeWaveSmooth;
  g.Menu.Menuhost_ResetScores = fakeResetScores;
  g.Menu.SQ_STATUS_Main = fakeStatusMain;
  g.Menu.SQ_STATUS_TimerMessage = fakeTimerMessage;
  g.Menu.SQ_TOURNAMENT_BeforeHeat = fakeBeforeHeat;
  // The loop works because these nine getters share one signature; one with another type would not
  // compile in this list.
  for (auto* getter : {&g.Menu.SQ_PLAYER_GetFlexibility, &g.Menu.SQ_BOARD_GetDurability,
                       &g.Menu.SQ_BOARD_GetSpeed, &g.Menu.SQ_PLAYER_GetSpeed,
                       &g.Menu.SQ_BOARD_GetHandling, &g.Menu.SQ_PLAYER_GetBalance,
                       &g.Menu.SQ_PLAYER_GetFear, &g.Menu.SQ_PLAYER_GetStrength,
                       &g.Menu.SQ_PLAYER_GetEndurance})
    *getter = fakeGetter;
}

}  // namespace gametest::ridefakes
