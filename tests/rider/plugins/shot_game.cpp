// The screenshot run's game controller: the ride wave drawn by the real engine, one rider
// of prototype 1 set up on it as the game does, a fixed camera on the middle of the face,
// and the end of the run after a fixed number of ticks.
//   SHOTGAME_RIDER=0   no rider is spawned: the same view of the empty wave
#include <cstdlib>

#include "enginebind/vxunit.h"
#include "plugin/framework.h"
#include "rider/rider_codes.h"

namespace {
int envInt(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v ? std::atoi(v) : fallback;
}
}  // namespace

class SHOTGAME : public OBJBASE {
 public:
  void Init(float x, float y, float z, void* param) override {
    Setup(x, y, z, param);
    vxBindInline(HostCalls, HostGlobals, VXList::Plugin, "load vx");
    VX_WaveCreate(WAVE_ID, 32, 30.0f, VX_GetMatNum("surf_front"), VX_GetMatNum("surf_back"),
                  5.0f, 1.0f);
    VX_WaveLoadAnimation("wave1.ase");
    for (int c = 0; c <= 32; ++c) {
      VX_WaveSetTime(c, 0.4f);
      VX_WaveScaleColumn(c, 1.0f, 1.0f);
    }
    VX_WaveAnimate(WAVE_ID);
    // The camera looks at the foot of the face, where a rider without controls slides to.
    float px = 0, py = 0, pz = 0;
    VX_WaveCollide(WAVE_ID, 0.0f, 6.0f, &px, &py, &pz);
    _globals& g = *HostGlobals;
    g.CamTarget[0] = px, g.CamTarget[1] = py, g.CamTarget[2] = pz;
    g.CamPos[0] = px + 40.0f, g.CamPos[1] = py - 30.0f, g.CamPos[2] = pz - 60.0f;
    Rider = nullptr;
    Ticks = 0;
  }
  // The rider is spawned in the first logic pass: during this object's Init the host has
  // not yet made it the game controller that the rider's messages reach.
  void Main() override {
    if (++Ticks >= 60) HostGlobals->QuitRequest = 1;
    if (Ticks != 1 || !envInt("SHOTGAME_RIDER", 1)) return;
    Rider = static_cast<OBJBASE*>(HostCalls->vSpawnObject(1, 0, 0, 0, nullptr));
    if (!Rider) return;
    _globals& g = *HostGlobals;
    Rider->SendInfo(RMSG_CONTROLSET, 1, 0, 0);
    Rider->SendInfo(RMSG_DIRECTION, 1, 0, 0);
    Rider->SendInfo(RMSG_LOADBOARD, 1, 1, 0);
    g.InfoResult = 3, g.InfoResult2 = 5, g.InfoValue = 0.7f, g.InfoResult3 = 3;
    g.InfoResult4 = 10, g.InfoResult5 = 5, g.InfoValue2 = 3.0f;
    Rider->SendInfo(RMSG_STATS, 0, 0, 0);
    Rider->SendInfo(RMSG_RESET, 1, 0, 0);
  }
  void Draw() override {
    VX_ClearRGB(1.0f, 0.0f, 1.0f);  // a magenta sky, which nothing else is
    VX_SetLightVector(0.0f, -1.0f, 0.3f);
    VX_SetAmbientLight(0.5f);
    VX_SetFOV(0.785398f);
    VX_SetCameraZoom(1.0f, 1.0f);
    VX_WaveScale(1.0f, 1.0f, 1.0f);
    VX_AddObject(WAVE_ID, 0, 0, 0, 0, 0, 0, 1.0f);
  }
  void* SendInfo(int message, int a, int b, int) override {
    _globals& g = *HostGlobals;
    switch (message) {
      case GMSG_QUERY:
        if (a == GQ_WAVETABLE) g.InfoPtr = WaveTable;
        if (a == GQ_WAVESECONDS) g.InfoResult = 60;
        if (a == GQ_DIRECTION) g.InfoResult = kDirLeft;
        break;
      case GMSG_ANNOUNCE:
        g.InfoResult = 1;
        g.InfoResult2 = PLAY_PRACTICE;
        break;
      case GMSG_P1CONTROLS:
      case GMSG_P2CONTROLS:
        // Nothing held.
        g.InfoResult = g.InfoResult2 = g.InfoResult3 = g.InfoResult4 = 0;
        (void)b;
        break;
      default: break;
    }
    return nullptr;
  }

  OBJBASE* Rider;
  int32_t Ticks;
  float WaveTable[32];
};

VORLIX_PLUGIN(SHOTGAME)
