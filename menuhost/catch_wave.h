// The catch-wave phase's objects and state: lane markers and swimmers in 100 slots on the
// one wave surface, which rises and breaks in cycles of 500 ticks.
#pragma once

#include <cstdint>
#include <memory>

#include "anim/animscript.h"
#include "menuhost/api/menuhost.h"

namespace menuhost {

constexpr int kCatchSlots = 100;
constexpr int kPlayerSlot = 26;
constexpr int kFirstComputerSlot = 27;
constexpr int kComputerSwimmers = 3;
constexpr int kSplashSounds = 10;
constexpr float kCaughtZ = -115.0f;   // riding past this line catches the wave
constexpr int kRespawnTicks = 900;
constexpr float kTakeOffPhase = 0.376f;  // the wave breaks from this phase of its cycle

class CatchObject {
 public:
  virtual ~CatchObject() = default;
  virtual void Main() = 0;
  virtual void Draw() = 0;

  int32_t Mesh = 0;
  int32_t State = 0;  // swimmers: 0 paddling, 1 riding, 2 caught
  float X = 0, Y = 0, Z = 0;
  float Yaw = 0;  // radians
  float Scale = 0;
  float VelX = 0, VelZ = 0;
  float Power = 0;
  float TakeOffPhase = 0;  // the wave phase at take-off
  int32_t Moving = 0;
  int32_t Frame = 0;
};

class LaneMarker : public CatchObject {
 public:
  LaneMarker(int mesh, float x, float z);
  void Main() override;
  void Draw() override;
};

class CatchSwimmer : public CatchObject {
 public:
  CatchSwimmer(int mesh, float x, float z, bool computer);
  void Main() override;
  void Draw() override;
  void Retarget(int force);

  int32_t IsComputer = 0;
  ANIMSCRIPT Anim;
  int32_t AnimTick = 0, CurAnimNo = 0, Blend = 0;
  int32_t IdleAnim = 0, SwimAnim = 0, PaddleAnim = 0;
  float TargetDX = 0, TargetDZ = 45;  // the computer swimmer's goal, from the crest
  float PaddleSpeed = 0.65f;
  struct TrailPoint {
    int32_t active;
    float x, y, z, jitter;
  } Trail[32] = {};
  int32_t TrailHead = 0;
  struct SplashPoint {
    float x, y, z, age;
  } Splash[4] = {};
  struct NodePoint {
    int32_t node, found;
    float x, y, z;
  } Nodes[4] = {};

 private:
  void Move();
  void Animate(bool moving);
};

struct CatchPhase {
  bool Live = false;  // between CW_Init and CW_Done
  CatchWaveParams* Params = nullptr;
  std::unique_ptr<CatchObject> Objects[kCatchSlots];
  int CurrentSlot = 0;
  const CatchControls* Controls = nullptr;
  int FrameCounter = 0;
  float WavePhase = 0;
  int BreakDir = 0, RiseColumn = 12;
  float ShadowScroll = 0;
  float CrestX = 0, CrestY = 0, CrestZ = 0;
  float BreakLeft = 0, BreakRight = 0;
  int Decided = 0, ComputerLeft = 0;
  int RespawnTimer[kComputerSwimmers] = {};
  int DroppedIn[kComputerSwimmers] = {};
  int SplashSound[kSplashSounds] = {};
  int NextSplash = 0;
  int Froth = -1;
  // Materials looked up at the start.
  int Breakers = 0, Breakers2 = 0, SplashMat = 0, ArrowMat = 0, BoardMat = 0, ShadowMat = 0;
  int GirlMats[3] = {}, GuyMats[3] = {};
  int MarkerMat = 0;

  CatchSwimmer* swimmer(int slot) const {
    return static_cast<CatchSwimmer*>(Objects[slot].get());
  }
};

// The one phase.
CatchPhase& catchPhase();
// A number from 0 to 1 inclusive in steps of 1/1023, from the front end's generator.
float Rand01();
// The wave's height at (x, z).
float WaveHeight(float x, float z);
// Starts a new cycle of the wave (at the start and whenever the phase reaches 1).
void StartWaveCycle();

}  // namespace menuhost

// Not one of the game's names: the host hands over its clock of whole seconds when it loads
// the library; the catch-wave phase seeds from it (from the system's time until then).
VORLIX_EXPORT void VORLIXHOST_SetSecondsClock(uint32_t (*seconds)());
