// What the world tests' engine answers and what it saw: the test reaches this record in
// the loaded engine through its exported worldEngine().
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace worldtest {

struct ObjectCall {  // VX_AddObject
  int model;
  float x, y, z, ax, ay, az, scale;
};
struct SpriteCall {  // VX_AddSprite, and VX_AddSpriteSection from the host's vDSprite
  int material;
  float x, y, z, angle, width, height, alpha;
};
struct FxPoint {  // one record of VX_WaveGetFX
  int32_t column;
  float x, y, z, strength;
};

struct EngineState {
  // The wave: the surface height between waveMinX and waveMaxX, off it -10000.
  float waveHeight = 0.0f;
  float waveMinX = -1.0e9f, waveMaxX = 1.0e9f;
  float pitch = 0.0f;
  float waveTime = 0.0f;
  std::vector<FxPoint> fx;
  // Nodes: a named node's id is 100 + the number its name ends with; its world position
  // is the model's last drawn position + (10 x number, 0, 0). nodesPlaced false answers 0.
  bool nodesPlaced = true;
  // The model box of VX_GetObjectBox: min x, y, z, max x, y, z.
  float box[6] = {-50.0f, -5.0f, -50.0f, 50.0f, 5.0f, 50.0f};

  // Loaded models by file name (the ids stay for the process, as the host's registry).
  std::map<std::string, int> models;
  std::map<std::string, int> materials;  // by name, for the process as well
  std::map<int, ObjectCall> lastDrawn;  // by model
  int nextObject = 1;

  std::vector<ObjectCall> objects;  // this frame's VX_AddObject calls
  std::vector<SpriteCall> sprites;  // this frame's sprites
  std::vector<float> lights;        // this frame's VX_SetObjectLight levels
  int lightCalls = 0;               // VX_SetObjectLightA calls
  float lastLightAlpha = 0.0f;

  void clearFrame() {
    objects.clear();
    sprites.clear();
    lights.clear();
  }
  int model(const std::string& name) const {
    auto it = models.find(name);
    return it == models.end() ? -1 : it->second;
  }
  int material(const std::string& name) const {
    auto it = materials.find(name);
    return it == materials.end() ? -1 : it->second;
  }
  int spritesOf(int mat) const {
    int n = 0;
    for (const SpriteCall& c : sprites) n += c.material == mat;
    return n;
  }
  int drawnOf(int m) const {
    int n = 0;
    for (const ObjectCall& c : objects) n += c.model == m;
    return n;
  }
};

}  // namespace worldtest

// Exported by the test engine.
using WorldEngineFn = worldtest::EngineState* (*)();
