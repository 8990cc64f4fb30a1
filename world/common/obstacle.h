// The obstacles' shared behaviour: the spawn delay, the fade-in, the drift along the wave,
// the removal past x -1000, the splash and zone spawns and the one message handler. Each
// class keeps its own Main order and calls these pieces in it.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "enginebind/vxunit.h"
#include "plugin/framework.h"
#include "world/common/codes.h"

class OBSTACLE : public OBJBASE {
 public:
  int32_t Delay;  // logic passes still to wait
  float Alpha;    // fade-in level, 0 at spawn, 1 when fully shown

  // Speed lives in a base working word: x decreases by it every pass.
  float& Speed() { return Work[0].f; }

 protected:
  // Binds the engine only while the library has no binding; true when it bound now, so
  // the caller loads its models in the same case.
  static bool bindEngine(VXList list) {
    if (VXHandle != 0) return false;
    vxBindInline(HostCalls, HostGlobals, list, "load vx");
    return true;
  }

  // The common part of every Init after the binding: type, delay, direction, fade level.
  void startObstacle(int32_t type) {
    TypeId = type;
    Delay = HostGlobals->InfoResult;
    Speed() = HostGlobals->InfoResult2 == SPAWN_TOWARD_PLUSX ? -3.0f : 3.0f;
    Alpha = 0.0f;
  }

  // The common frame of Main: false while frozen or waiting (a waiting pass counts down).
  bool activePass() {
    if (HostGlobals->GameState == GS_FROZEN) return false;
    if (Delay > 0) {
      Delay -= 1;
      return false;
    }
    return true;
  }
  // The common frame of Draw.
  bool drawPass() const { return HostGlobals->GameState != GS_FROZEN && Delay == 0; }

  // The wave height under the obstacle into `height`; false when it is not over the wave.
  bool waveHeight(float& height) const {
    VX_WaveCollidePost(WAVE_ID, Pos[0], Pos[2], &height);
    return height != WAVE_OFF;
  }

  // One drawn frame of the fade-in over 30 frames, for every model of the class.
  void fadeIn(std::initializer_list<int> models) {
    if (Alpha < 1.0f) {
      Alpha += 1.0f / 30.0f;
      VX_EnableVal(8, 5);
      for (int model : models) VX_SetObjectLightA(model, 1.0f, Alpha);
    } else {
      VX_Disable(8);
    }
  }

  // Moves along the wave and, past x -1000, flags itself for removal: true then. Only the
  // -x side removes: an obstacle moving toward +x lasts until the kill message.
  bool moveAndRemove(bool driftUpFace = true) {
    Pos[0] -= Speed();
    if (driftUpFace) Pos[2] += 0.02f;
    if (Pos[0] < -1000.0f) {
      HostCalls->vKillObject(this);
      return true;
    }
    return false;
  }

  static bool chance(int inTen) { return HostCalls->vRandom(10) < inTen; }
  // A jitter of -5 to +4 units.
  static float jitter() { return static_cast<float>(HostCalls->vRandom(10) - 5); }
  // The splash size factor of the obstacles, 0.20 to 0.49.
  static float splashSize() { return static_cast<float>(HostCalls->vRandom(30) + 20) * 0.01f; }

  // A splash sprite; it consumes its two spawn parameters.
  static void spawnSplash(float x, float y, float z, float width, float size) {
    HostGlobals->InfoValue = width;
    HostGlobals->InfoValue2 = size;
    HostCalls->vSpawnObject(TYPE_SPLASH, x, y, z, nullptr);
  }
  // A collision zone of half edge `size`, live for this pass and the next.
  static void spawnZone(float x, float y, float z, float size) {
    HostGlobals->InfoValue = size;
    HostGlobals->InfoValue2 = 1.0f;
    HostCalls->vSpawnObject(TYPE_DEATH, x, y, z, nullptr);
  }

  // The handler all obstacles share; `type` is the class's constant, not the field.
  void* obstacleMessage(int message, int32_t type) {
    if (message == MSG_KILL) {
      VBLOCK("kill me");
      VXHandle = 0;  // the next Init of this library binds again
      HostCalls->vKillObject(this);
    } else if (message == MSG_TYPEQUERY) {
      HostGlobals->InfoResult = type;
    }
    return nullptr;
  }
};
