// The screenshot run's game controller: an arcade-like ride view of the wave with a pier,
// a buoy and a shark placed on it, then the end of the run after a fixed number of ticks.
#include <initializer_list>

#include "enginebind/vxunit.h"
#include "plugin/framework.h"
#include "world/common/codes.h"

class SHOTGAME : public OBJBASE {
 public:
  void Init(float x, float y, float z, void* param) override {
    Setup(x, y, z, param);
    vxBindInline(HostCalls, HostGlobals, VXList::Plugin, "Load VX");
    VX_WaveCreate(WAVE_ID, 32, 30.0f, VX_GetMatNum("surf_front"), VX_GetMatNum("surf_back"),
                  5.0f, 1.0f);
    VX_WaveLoadAnimation("wave1.ase");
    for (int c = 0; c <= 32; ++c) {
      VX_WaveSetTime(c, 0.4f);
      VX_WaveScaleColumn(c, 1.0f, 1.0f);
    }
    VX_WaveAnimate(WAVE_ID);
    _globals& g = *HostGlobals;
    g.CamPos[0] = 0.0f, g.CamPos[1] = -40.0f, g.CamPos[2] = -220.0f;
    g.CamTarget[0] = 0.0f, g.CamTarget[1] = -10.0f, g.CamTarget[2] = -40.0f;
    // Toward +x at 3 a pass: about 25 passes pass before the picture, so they stand in view.
    spawn(TYPE_PIER, -160.0f, -45.0f);
    spawn(TYPE_BUOY, -110.0f, -30.0f);
    spawn(TYPE_SHARK, -40.0f, -55.0f);
    // Every other world class binds the real engine too, out of sight: obstacles far off
    // the wave, effects without a rider or far away, the crest particles hidden.
    for (int type : {TYPE_FLAG, TYPE_ROCK, TYPE_SWIMMER, TYPE_BREAKWATER})
      spawn(type, -5000.0f, 0.0f);
    g.InfoPtr = nullptr;
    g.InfoValue = 1.0f;
    HostCalls->vSpawnObject(TYPE_FROTH, 0, 0, 0, nullptr);
    g.InfoPtr = nullptr;
    g.InfoValue = 0.0f;
    HostCalls->vSpawnObject(TYPE_SPRAY, 0, -5000.0f, 5000.0f, nullptr);
    g.InfoResult = 0;
    HostCalls->vSpawnObject(TYPE_BUBBLE, 0, -5000.0f, 5000.0f, nullptr);
    void* crest = HostCalls->vSpawnObject(TYPE_SCENE, 0, 0, 0, nullptr);
    if (crest) asObject(crest)->SendInfo(CMSG_HIDE, 0, 0, 0);
  }
  void Main() override {
    if (++Ticks >= 150) HostGlobals->QuitRequest = 1;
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
  void* SendInfo(int message, int a, int, int) override {
    if (message != GMSG_QUERY) return nullptr;
    if (a == GQ_DIRECTION) HostGlobals->InfoResult = DIR_LEFT;
    if (a == GQ_PLAYERS) HostGlobals->InfoPtr = HostGlobals->InfoPtr2 = nullptr;
    return nullptr;
  }

  int32_t Ticks;

 private:
  static void spawn(int type, float x, float z) {
    HostGlobals->InfoResult = 0;
    HostGlobals->InfoResult2 = SPAWN_TOWARD_PLUSX;
    HostCalls->vSpawnObject(type, x, 0.0f, z, nullptr);
  }
};

VORLIX_PLUGIN(SHOTGAME)
