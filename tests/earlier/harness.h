// The harness host of the earlier builds: stand-in host services filled into the current
// table, an earlier table of a build's layout made from it (every other slot poisoned), a
// game controller and engine that answer what the builds ask, and a ring trace kept in
// storage of its own. Each test loads a fresh copy of its build.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "earlier/layout.h"
#include "host/api/calls.h"
#include "host/api/globals.h"
#include "host/api/objects.h"
#include "plugin/objbase.h"
#include "tests/platform/scratch.h"

namespace harness {

struct Spawn {
  int type;
  float x, y, z;
  void* param;
  void* infoPtr;
  float infoValue, infoValue2;
};

struct Message {
  int target, a, b, c;
  bool operator==(const Message&) const = default;
};

struct Pad {
  int left = 0, right = 0, up = 0, down = 0, fire0 = 0, fire1 = 0;
};

// What a froth spawn answers: an object of its own whose working words the rider writes.
class FrothStandIn : public OBJBASE {
 public:
  void Init(float, float, float, void*) override {}
};

struct Added {
  int object;
  float x, y, z;
};

// Everything the stand-in host and engine see and answer. One harness lives at a time.
struct State {
  // answers
  std::vector<int> randoms;  // vRandom answers in turn; afterwards randomDefault
  int randomDefault = 0;
  Pad pad;
  bool shift = false, f1 = false, f2 = false;
  float waveTable[32] = {};
  int waveSeconds = 50;
  int detail = 0;
  float waveTime = 0.5f;       // VX_WaveGetTimeXZ
  float surfaceY = 0;          // y of VX_WaveCollide
  float surfaceZOffset = 0;    // z of VX_WaveCollide is the asked z plus this
  float wavePitch = 0;         // VX_WaveGetPitch
  float postHeight = 0;        // VX_WaveCollidePost
  int nodePosAnswer = 1;       // VX_GetNodePos
  OBJBASE* objects[50] = {};   // kind-2 table for vGetObj
  std::string dir;             // where "playback.1" is kept
  // what was seen
  std::vector<int> poisoned;   // slots outside the layout that were called
  int allocs = 0, frees = 0;
  std::vector<std::string> lines;
  std::vector<Message> messages;  // vGetInfo calls
  std::vector<Spawn> spawns;
  std::vector<void*> killed;
  std::vector<std::string> boundNames;
  int dllLoads = 0;
  std::vector<std::string> engine;  // engine and resource calls in order, as text
  std::vector<Added> added;
  FILE* bfile = nullptr;
  FrothStandIn froth;
};

inline State* H = nullptr;

// A build loaded from a fresh copy, with its own earlier table and host record.
class Plugin {
 public:
  Plugin(const std::string& soPath, earlier::Layout layout, const test::ScratchDir& dir);
  ~Plugin();
  void* start(float x = 0, float y = 0, float z = 0, void* param = nullptr) {
    void* o = start_(x, y, z, param);
    if (o) live_.push_back(o);
    return o;
  }
  void logic(void* o) { main_(o, PASS_LOGIC); }
  void draw(void* o) { main_(o, PASS_DRAW); }
  void* send(void* o, int msg, int a = 0, int b = 0, int c = 0) { return send_(o, msg, a, b, c); }
  void destroy(void* o) {
    std::erase(live_, o);
    destroy_(o);
  }

  _globals record{};
  int32_t ringIndex = 0;  // TraceSaved: the ring index
  int32_t depth = 0;      // TraceDepth
  const char* ring[earlier::kTraceRing] = {};
  int32_t ringEntry(int i) const {
    return static_cast<int32_t>(reinterpret_cast<uintptr_t>(ring[i]));
  }

 private:
  void* lib_ = nullptr;
  std::vector<void*> live_;  // destroyed with the plug-in, as the host does at exit
  std::array<void*, earlier::kEarlierSlots> table_{};
  _calls current_{};
  vStartFn start_ = nullptr;
  vMainFn main_ = nullptr;
  vSendInfoFn send_ = nullptr;
  vDestroyFn destroy_ = nullptr;
};

// The stand-in host services, in the current table.
_calls currentServices();

}  // namespace harness
