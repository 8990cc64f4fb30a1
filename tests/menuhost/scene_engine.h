// The tests' engine grown by the 3D calls of the shack and the catch-wave phase: it counts
// object allocations and frees, names materials, records queued objects, sprites and clip
// rectangles, answers whether the voice is playing, and gives the wave a surface and a crest
// the test chooses.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/menuhost/fake_engine.h"

namespace scene {

struct QueuedObject {
  int object;
  float x, y, z, ax, ay, az, scale;
  float light;  // the object's light level when it was queued
};

struct Sprite {
  int mat;
  float x, y, z, angle, w, h, extra, alpha;
};

struct Engine {
  std::set<int> live;            // allocated objects not yet freed
  std::vector<int> allocated, freed;
  std::map<int, std::string> loadedFile;  // object -> file loaded into it
  std::map<std::string, int> materials;   // name -> number, made on first look-up
  std::map<int, float> light;
  std::vector<QueuedObject> objects;
  std::vector<Sprite> sprites;
  std::vector<std::array<int, 4>> clips;
  bool voicePlaying = false;
  // The wave: the height at (x, z) and the crest the engine reports.
  std::function<float(float, float)> surface = [](float, float) { return 0.0f; };
  float crest[3] = {0, 0, 0};

  int mat(const std::string& name);
  // Objects queued of one engine object.
  std::vector<QueuedObject> queued(int object) const;
};

// fake::install() and then every 3D call of the shack and the catch-wave phase.
Engine& install();
Engine& engine();

}  // namespace scene
