// FROTH: patches of foam the riders leave on the wave. Each patch lies on the surface,
// tilts with its slope, grows, fades and drifts with the wave and its rider for at most
// 30 logic passes.
#include <cstdint>

#include "enginebind/vxunit.h"
#include "world/common/codes.h"
#include "world/common/container.h"

struct FrothItem {
  uint8_t InUse;
  float Scale;      // draw scale, grows 0.02 a pass
  int32_t Age;      // passes lived; freed past 30
  float Pos[3];     // y unused: the wave gives the height
  float Flow;       // drift factor of the pass
  float WaveDrift;  // 0.7 x the break phase under the patch
  float Light;      // 2.0 at spawn, fading to at most 0.02
  float Yaw;        // the rider's yaw at spawn
  void* Spawner;    // the rider that made it; a patch without one stays put unseen
};

namespace {
int FrothModel = 0;

// One answer of the rider: RMSG_QUERY with `query`, taken from InfoValue.
float ask(void* rider, int query) {
  asObject(rider)->SendInfo(RMSG_QUERY, query, 0, 0);
  return HostGlobals->InfoValue;
}
}  // namespace

class FROTH : public CONTAINER<FrothItem, 100> {
 public:
  void Init(float x, float y, float z, void* param) override {
    VTRACE("FROTH::Init");
    CONTAINER::Init(x, y, z, param);
    if (VXHandle == 0) {
      vxBindInline(HostCalls, HostGlobals, VXList::PluginNoA, "load vx");
      VBLOCK("load gfx");
      FrothModel = HostCalls->vLoad3D("Froth.3df");
    }
    {
      VBLOCK("find,init vars");
      FrothItem& item = Pool[FindASlot()];
      _globals& g = *HostGlobals;
      item.Spawner = g.InfoPtr;
      item.Age = 0;
      item.Light = 2.0f;
      item.Pos[0] = x;
      item.Pos[1] = y;
      item.Pos[2] = z + static_cast<float>(HostCalls->vRandom(100) - 50) * 0.04f;
      item.Scale = g.InfoValue * 0.15f;  // before the yaw query overwrites InfoValue
      item.Yaw = item.Spawner ? ask(item.Spawner, RQ_YAW) : 0.0f;
    }
    leaveUnlessOwner();
  }

  // Any message empties the pool; the tear-down's kill message so ends every patch.
  void* SendInfo(int message, int a, int b, int c) override {
    VTRACE("FROTH::SendInfo");
    CONTAINER::SendInfo(message, a, b, c);
    VBLOCK("clear all");
    for (FrothItem& item : Pool) item.InUse = 0;
    return nullptr;
  }

  void MainItem(int i) override {
    VTRACE("FROTH::MainItem");
    FrothItem& item = Pool[i];
    if (item.Spawner == nullptr) return;
    {
      VBLOCK("counter");
      item.Age += 1;
      if (item.Age > 30) item.InUse = 0;  // the rest of this pass still runs
      if (item.Light > 0.02f) item.Light -= 0.14f;
    }
    const float s = ask(item.Spawner, RQ_SCALE);
    const float w = ask(item.Spawner, RQ_WAVETIME);
    item.Flow = s - 0.2f * item.Pos[2];
    float dz = 0.0f;
    float t = 0.0f;
    {
      VBLOCK("bit 2");
      const float dx = static_cast<float>(-HostCalls->vSin(item.Yaw)) * w * item.Flow;
      dz = static_cast<float>(HostCalls->vCos(item.Yaw)) * w * item.Flow;
      t = w * item.Flow + HostCalls->vabsf(dx);
    }
    {
      VBLOCK("bit 3");
      HostCalls->vGetInfo(INFO_GAME, GMSG_QUERY, GQ_DIRECTION, 0);
      if (HostGlobals->InfoResult == DIR_LEFT) item.Pos[0] += 0.7f * t;
      else item.Pos[0] -= 0.7f * t;
    }
    // Slow patches die sooner.
    if (t < 5.0f) item.Age += static_cast<int32_t>(HostCalls->vFloor(5.0f - t));
    item.Pos[2] += 0.2f * HostCalls->vabsf(dz);
    item.WaveDrift = VX_WaveGetTimeXZ(WAVE_ID, item.Pos[0], item.Pos[2]) * 0.7f;
    item.Pos[2] += item.WaveDrift / 6.0f;
    item.Scale += 0.02f;
  }

  void DrawItem(int i) override {
    VTRACE("FROTH::DrawItem");
    const FrothItem& item = Pool[i];
    if (item.Spawner == nullptr) return;
    VX_WaveCollidePost(WAVE_ID, item.Pos[0], item.Pos[2], &WaveHeight);
    const float pitch = VX_WaveGetPitchPost(WAVE_ID);
    VX_SetObjectLight(FrothModel, item.Light);
    VX_AddObject(FrothModel, item.Pos[0], WaveHeight - 1.0f, item.Pos[2] - 1.0f, pitch, 0.0f,
                 0.0f, item.Scale);
  }

  float WaveHeight;  // the wave height under the patch being drawn
};

VORLIX_PLUGIN(FROTH)
