// What the engine's parts (core and renderers, wave surface, sound) offer each other inside
// the engine library. Nothing here is exported.
#pragma once

#include <cstdint>
#include <vector>

namespace vx {

// --- provided by the core -----------------------------------------------------------------

// Reads a whole file through the host's file callback (VX_SetFileCallback). With
// required = false a missing file answers false quietly; with required = true a missing
// file is also written to the engine's error file.
bool loadFile(const char* name, std::vector<uint8_t>& out, bool required);
// Appends one line to the engine's error file (printf-style).
void engineError(const char* format, ...) __attribute__((format(printf, 1, 2)));
// True when the engine runs without a window (VORLIX_PLATFORM=headless).
bool headlessMode();
// The id a material name has in the core's material table; -1 when unknown.
int materialByName(const char* name);

// --- provided by the wave surface ---------------------------------------------------------

namespace wave {

struct Vertex {
  float x, y, z;     // world position (y points down, still water at 0)
  float nx, ny, nz;  // unit normal
  float u, v;        // texture coordinates
  float r, g, b, a;  // colour, multiplied with the material's
};

struct Batch {
  int material;  // core material id, as passed to VX_WaveCreate (front or back surf)
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;  // triangles
  size_t triangles = 0;           // how many, also when only the outline was asked for
};

// The triangles of wave `id` as it stands now, in world coordinates, one batch per
// material. False (and nothing added) when there is no such wave.
bool buildMesh(int id, std::vector<Batch>& out);
// The same batches with their materials and triangle counts but no vertices or indices, for
// a renderer that draws no pixels.
bool meshOutline(int id, std::vector<Batch>& out);

}  // namespace wave

// --- provided by the sound ----------------------------------------------------------------

namespace sound {
// Stops every sound and closes the audio device (called from VX_Exit as well as VQ_Exit).
void shutdown();
}  // namespace sound

}  // namespace vx
