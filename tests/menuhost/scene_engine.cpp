// The tests' engine for the 3D screens.
#include "tests/menuhost/scene_engine.h"

#include "enginebind/vxunit.h"

namespace scene {

namespace {

// Stands in for the 3D engine by pointing its calls at functions that share one Engine value.
// install() resets that value and the object numbering; the screens under test then fill it
// through the calls, and the tests read the lists or set the surface, crest and voice that the
// calls answer with.
Engine theEngine;
int nextObject = 1;

}  // namespace

int Engine::mat(const std::string& name) {
  auto it = materials.find(name);
  if (it != materials.end()) return it->second;
  // The number is taken before the name is added: the first material gets 500 and the next 501.
  int number = 500 + int(materials.size());
  materials[name] = number;
  return number;
}

std::vector<QueuedObject> Engine::queued(int object) const {
  std::vector<QueuedObject> out;
  for (const QueuedObject& o : objects)
    if (o.object == object) out.push_back(o);
  return out;
}

Engine& engine() { return theEngine; }

Engine& install() {
  // This has to come first, because a call that both engines set keeps the function assigned last.
  fake::install();
  theEngine = Engine{};
  nextObject = 1;
  VX_GetMatNum = [](const char* name) { return theEngine.mat(name); };
  VX_AllocObject = [] {
    int id = nextObject++;
    theEngine.live.insert(id);
    theEngine.allocated.push_back(id);
    return id;
  };
  VX_FreeObject = [](int id) {
    theEngine.live.erase(id);
    theEngine.freed.push_back(id);
  };
  VX_LoadObject = [](int id, const char* file) {
    theEngine.loadedFile[id] = file;
    return 1;
  };
  VX_LoadAnimation = [](int, const char*, const char*, int, int) {};
  VX_LoadMatProperties = [](const char*) {};
  VX_SetObjectLight = [](int id, float level) { theEngine.light[id] = level; };
  VX_AddObject = [](int id, float x, float y, float z, float ax, float ay, float az, float s) {
    // The level is copied into the queued entry, so a later light change does not alter it. An
    // object whose light was never set counts as fully lit, 1.0.
    float level = theEngine.light.count(id) ? theEngine.light[id] : 1.0f;
    theEngine.objects.push_back({id, x, y, z, ax, ay, az, s, level});
    return 0;
  };
  VX_AddSprite = [](int mat, int, float x, float y, float z, float angle, float w, float h,
                    float extra, float alpha) {
    theEngine.sprites.push_back({mat, x, y, z, angle, w, h, extra, alpha});
    return 0;
  };
  VX_ClipOn = [](int x0, int y0, int x1, int y1) { theEngine.clips.push_back({x0, y0, x1, y1}); };
  // Only the queue is emptied; allocations, lights and loaded files stay recorded.
  VX_ClearObjects = [] { theEngine.objects.clear(); };
  VQ_IsSoundPlaying = [](int) { return theEngine.voicePlaying ? 1 : 0; };
  VX_WaveCollidePost = [](int, float x, float z, float* y) {
    *y = theEngine.surface(x, z);
    return 1;
  };
  VX_WaveHighestPoint = [](float* x, float* y, float* z) {
    *x = theEngine.crest[0];
    *y = theEngine.crest[1];
    *z = theEngine.crest[2];
  };
  return theEngine;
}

}  // namespace scene
