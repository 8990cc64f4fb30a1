// The rider bench: a rider plug-in opened fresh for each test, driven through its five
// entry points by a fake host whose game controller answers the rider's queries, feeds a
// scripted control stream and records what the rider reports, on a known wave.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/api/calls.h"
#include "host/api/globals.h"
#include "host/api/objects.h"
#include "rider/ridercore.h"
#include "tests/support/rider_info.h"

using Controls = standin::PadState;

// An object the rider spawned, with the mailbox values it read at that moment.
struct SpawnRecord {
  int type;
  float x, y, z;
  float value;  // InfoValue
  void* ptr;    // InfoPtr
};

// A mesh the draw pass queued, with the light colour and mirror state it was queued in.
struct PlacedMesh {
  int mesh;
  float x, y, z, scale;
  float light;  // red part of the light colour
  bool mirrored;
};

struct EventRecord {
  int code;
  int variant;
  float value;  // InfoValue when it was sent
  int frame;    // host frame count when it was sent
};

// The known wave: a face that falls 1.5 units in height and runs 2 units deep per unit of
// FaceZ from the lip at height -10 (the y axis points down), a back that falls away behind
// the lip, one break phase and one slope everywhere. Tests replace parts of it.
struct WaveModel {
  float time = 0.4f;
  std::function<float(float x)> timeAt;  // when set, the phase along the wave instead
  std::function<float(float x, float z)> pitchAt;  // when set, the slope instead
  float pitch = 0.3f;
  std::function<void(float x, float z, float& wx, float& wy, float& wz)> collide =
      [](float x, float z, float& wx, float& wy, float& wz) {
        wx = x, wy = -10.0f + 1.5f * z, wz = 2.0f * z;
      };
  std::function<float(float x, float drawZ)> heightUnder = [](float, float dz) {
    return dz >= 0.0f ? -10.0f + 0.75f * dz : -10.0f - 0.4f * dz;
  };
};

class Bench;
// The engine's own wave surface (the ride wave with every column at `phase`) behind the
// bench's wave queries.
void useEngineWave(Bench& bench, float phase);

class Bench {
 public:
  explicit Bench(const std::string& stem);  // opens <game dir>/<stem>.so afresh
  ~Bench();

  // A rider as the game controller sets one up: spawn, control set, direction (1: 0x25,
  // 2: 0x27), board, statistics, reset on the wave.
  RIDERCORE* spawn(int directionSubcode = 1);
  RIDERCORE* spawnBare();  // vStart only
  void* send(RIDERCORE* r, int message, int a = 0, int b = 0);
  // One logic pass (and draw pass) for every spawned rider, then the frame count moves on.
  void frame(int n = 1);
  int eventCount(int code) const;
  int gameMessageCount(int msg) const;

  // The game controller's side.
  int difficulty = 1;
  int playMode = 17;
  int waveSeconds = 60;
  int direction = 0x25;
  int detail = 2;
  std::function<Controls(int frame)> controls = [](int) { return Controls{}; };
  std::vector<EventRecord> events;
  std::vector<int> gameMessages;  // GMSG_RESET, GMSG_WIPEOUT, GMSG_PRONE in order
  // The statistics of message 29.
  int landWindow = 3, durability = 5, handling = 3, fear = 10, strength = 5;
  float speed = 0.7f, endurance = 3.0f;

  // The host's side.
  std::map<std::string, double> values;  // the open value file; a missing key reads 0
  bool poolPresent = true;               // a collision-zone pool in the kind-2 table
  int randomAnswer = 0;                  // what vRandom answers (kept below n)
  bool randomUnbounded = false;          // vRandom answers randomAnswer whatever n is
  std::vector<int> soundsPlayed;         // ids passed to vPlaySFX
  std::vector<int> randomRanges;         // the n of every vRandom call
  struct Random2Call { int row, n; };
  std::vector<Random2Call> random2Calls; // every vRandom2 call
  int loadDllCalls = 0;
  std::vector<std::string> models;       // vLoad3D names in order
  std::vector<std::string> modelLabels;  // the call-trace stack at each vLoad3D
  std::vector<std::string> soundLabels;  // the call-trace stack at each vLoadSFX
  struct AnimationLoad { int mesh; std::string file, vat; };
  std::vector<AnimationLoad> animations;
  std::vector<int> meshCalls;            // meshes named in VX_AnimateCustom and node queries
  std::vector<std::string> debugLines;
  std::vector<void*> killed;
  int fails = 0;
  std::vector<float> collideZ;           // z of every VX_WaveCollide call
  std::vector<SpawnRecord> spawns;       // vSpawnObject calls in order
  int spawnCount(int type) const;
  // The engine's side of drawing: what is queued, animated and rotated.
  std::vector<PlacedMesh> placed;        // VX_AddObject calls in order
  struct Animation { int mesh, frame; float fraction; bool custom; };
  std::vector<Animation> animated;       // VX_Animate / VX_AnimateCustom calls
  std::vector<std::string> matrixOps;    // "clear", "rot x|y|z <angle>" in order
  bool nodesKnown = true;                // VX_GetNodePos answers nodePos, else 0
  float nodePos[3] = {1.0f, 2.0f, 3.0f};
  // The collision-zone pool's answer, and the points it was asked about.
  std::function<int(float x, float y, float z)> zoneHit = [](float, float, float) { return 0; };
  std::vector<std::vector<float>> zoneQueries;
  WaveModel wave;

  _calls calls{};
  _globals record{};
  std::vector<RIDERCORE*> riders;

  static Bench* current;

 private:
  void* lib_ = nullptr;
  vInitDllFn initDll_ = nullptr;
  vStartFn start_ = nullptr;
  vMainFn main_ = nullptr;
  vSendInfoFn sendInfo_ = nullptr;
  vDestroyFn destroy_ = nullptr;
  const char* labels_[kTraceLabels] = {};
  int depth_ = 0, saved_ = 0;
};

// The scripted jump: full speed down the face, a turn with the left key (frames 20 to 44)
// until the board points up the face, over the lip; `downInAir` holds down in the air until
// the board pitches to about pi/2. Stops at the landing frame. RIDER_TRACE=1 prints the
// trace (frame, FaceZ, Pitch, Energy, DrawY).
struct JumpResult {
  int launchFrame = -1, landFrame = -1;
  std::string trace;
};
JumpResult scriptedJump(Bench& bench, RIDERCORE* r, bool downInAir, int frames = 200);
