// The engine functions the resource services call, pointed at recorders: each call is
// written as one line ("VX_LoadObject 1 ship.3dx") into a log the test reads.
#pragma once

#include <string>
#include <vector>

#include "enginebind/vxunit.h"

namespace fake {

// Swaps the engine's function pointers for small lambdas that append one text line per call to a
// shared log. install() empties the log, restarts the handle counters and then assigns the
// pointers, so it has to run before the host code under test calls the engine. Afterwards a test
// compares the log as a whole, looks at its last line or counts lines by prefix. The allocators
// and the box query leave no line, so they never show up in an expected list.
inline std::vector<std::string> calls;
inline int nextObject = 0;
// Counted up before use, so the first sound handle is 101 while the first object handle is 1.
inline int nextSound = 100;

inline void record(const std::string& line) { calls.push_back(line); }
// %g drops trailing zeros, so 1.0f is logged as "1" and 0.25f as "0.25"; the expected strings in
// the tests depend on this form.
inline std::string num(float f) {
  char b[32];
  std::snprintf(b, sizeof b, "%g", f);
  return b;
}

// Installs the recorders and clears the log.
inline void install() {
  calls.clear();
  nextObject = 0;
  nextSound = 100;
  // Handles only count up and a freed one is not given out again, so a repeated number means a
  // shared object.
  VX_AllocObject = [] { return ++nextObject; };
  VX_LoadObject = [](int o, const char* f) {
    record("VX_LoadObject " + std::to_string(o) + " " + f);
    return 0;
  };
  VX_FreeObject = [](int o) { record("VX_FreeObject " + std::to_string(o)); };
  // The fixed box runs from (-1, -2, -3) to (4, 6, 8), which makes the widths 5, 8 and 11.
  VX_GetObjectBox = [](int, float* a, float* b, float* c, float* d, float* e, float* f) {
    *a = -1, *b = -2, *c = -3, *d = 4, *e = 6, *f = 8;
  };
  VQ_AllocSound = [] { return ++nextSound; };
  VQ_LoadSound = [](int s, const char* f, int) {
    record("VQ_LoadSound " + std::to_string(s) + " " + f);
  };
  VQ_PlaySound = [](int s, int m) {
    record("VQ_PlaySound " + std::to_string(s) + " " + std::to_string(m));
  };
  VQ_SetSoundVolume = [](int s, int v) {
    record("VQ_SetSoundVolume " + std::to_string(s) + " " + std::to_string(v));
  };
  VQ_StopSound = [](int s) { record("VQ_StopSound " + std::to_string(s)); };
  VQ_FreeSound = [](int s) { record("VQ_FreeSound " + std::to_string(s)); };
  VX_Enable = [](int s) { record("VX_Enable " + std::to_string(s)); };
  VX_Disable = [](int s) { record("VX_Disable " + std::to_string(s)); };
  VX_MatriceClear = [] { record("VX_MatriceClear"); };
  VX_ClearRGB = [](float, float, float) { record("VX_ClearRGB"); };
  VX_PageFlip = [](VXWindow) { record("VX_PageFlip"); };
  VX_ClearObjects = [] { record("VX_ClearObjects"); };
  VX_LoadBkg = [](int b, const char* f) { record("VX_LoadBkg " + std::to_string(b) + " " + f); };
  VX_DrawBkg = [](int, int, int) { record("VX_DrawBkg"); };
  VX_SetCamera = [](float x, float y, float z, float a, float b) {
    record("VX_SetCamera " + num(x) + " " + num(y) + " " + num(z) + " " + num(a) + " " + num(b));
  };
  VX_SetCameraVector = [](float x, float y, float z, float tx, float ty, float tz) {
    record("VX_SetCameraVector " + num(x) + " " + num(y) + " " + num(z) + " " + num(tx) + " " +
           num(ty) + " " + num(tz));
  };
  VX_AddSpriteSection = [](int mat, int, float, float, float, float, float, float, float,
                           float, float (*c)[4][2]) {
    std::string line = "VX_AddSpriteSection " + std::to_string(mat);
    for (auto& corner : *c) line += " " + num(corner[0]) + "," + num(corner[1]);
    record(line);
    // A fixed answer that lets a test see the engine's result passed back to the caller.
    return 7;
  };
}

inline size_t count(const std::string& prefix) {
  size_t n = 0;
  // rfind at position 0 matches only the start of a line, so "VX_LoadObject 1" would also count
  // object 10.
  for (const std::string& c : calls) n += c.rfind(prefix, 0) == 0;
  return n;
}

}  // namespace fake
