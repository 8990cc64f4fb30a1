// SPRAY: single drops thrown up by the riders' boards and the breaking wave. A drop rises,
// falls under its own gravity, drifts with its rider and is freed below y 0.5 (y grows
// downward) or after 30 logic passes.
#include <cstdint>

#include "enginebind/vxunit.h"
#include "world/common/codes.h"
#include "world/common/container.h"

struct SprayItem {
  uint8_t InUse;
  float Pos[3];
  float Size;      // sprite width and height
  float Drift;     // x drift of the current pass
  float VelY, VelZ;
  int32_t Age;
  int32_t Material;
  float Rotation;  // sprite angle, radians
  float Gravity;   // added to VelY every pass
  float VelX;      // the drop's own x speed, signed
  void* Spawner;   // the rider it follows; without one it drifts with the wave alone
};

namespace {
int Materials[4] = {};

float ask(void* rider, int query) {
  asObject(rider)->SendInfo(RMSG_QUERY, query, 0, 0);
  return HostGlobals->InfoValue;
}
float tenths(int n) { return static_cast<float>(n) * 0.1f; }
}  // namespace

class SPRAY : public CONTAINER<SprayItem, 100> {
 public:
  void Init(float x, float y, float z, void* param) override {
    VTRACE("SPRAY::Init");
    CONTAINER::Init(x, y, z, param);
    if (VXHandle == 0) {
      vxBindInline(HostCalls, HostGlobals, VXList::PluginNoA, "load vx");
      VBLOCK("load gfx");
      const char* names[4] = {"spray_01", "spray_02", "spray_03", "spray_04"};
      for (int m = 0; m < 4; ++m) Materials[m] = VX_GetMatNum(names[m]);
    }
    VBLOCK("find,init stuff");
    SprayItem& item = Pool[FindASlot()];
    _calls& c = *HostCalls;
    Sprite.Mode = 0;
    Sprite.Extra = 0.0f;
    Sprite.CellW = Sprite.CellH = 32;
    Sprite.Columns = 4;
    Sprite.SheetW = Sprite.SheetH = 32;
    Sprite.Frame = 0;
    item.Material = Materials[c.vRandom(4)];
    item.Pos[0] = x, item.Pos[1] = y, item.Pos[2] = z;
    item.Rotation = static_cast<float>(
        c.vFMod(static_cast<float>(c.vRandom(64)) * (3.14159265f / 32.0f), 2.0 * 3.14159265));
    item.Size = static_cast<float>(c.vRandom(15)) * (1.0f / 13.0f) + 30.0f / 13.0f +
                HostGlobals->InfoValue;
    item.Age = 0;
    item.VelX = tenths(c.vRandom(10) + 1);
    if (c.vRandom(10) > 5) item.VelX = -item.VelX;
    item.VelY = -tenths(c.vRandom(20) + 1);
    item.VelZ = tenths(c.vRandom(20) + 1);
    if (c.vRandom(10) > 8) item.VelZ = -item.VelZ;
    item.Gravity = tenths(c.vRandom(8) + 1);
    item.Spawner = HostGlobals->InfoPtr;
    leaveUnlessOwner();
  }

  void* SendInfo(int message, int a, int b, int c) override {
    VTRACE("SPRAY::SendInfo");
    CONTAINER::SendInfo(message, a, b, c);
    VBLOCK("clear");
    for (SprayItem& item : Pool) item.InUse = 0;
    return nullptr;
  }

  void MainItem(int i) override {
    VTRACE("SPRAY::MainItem");
    SprayItem& item = Pool[i];
    item.Age += 1;
    if (item.Age == 2) item.Pos[1] -= 5.0f;  // one jump up in the second pass
    if (item.Age > 30 || item.Pos[1] > 0.5f) item.InUse = 0;
    // A drop without a rider has no board speed to follow: it drifts by its own speed.
    item.Drift = 0.0f;
    if (item.Spawner != nullptr) {
      const float a = ask(item.Spawner, RQ_TEXSPEED);
      const float s = ask(item.Spawner, RQ_SCALE);
      item.Drift = s * 0.5f + a * 5.0f;
    }
    item.Pos[1] += item.VelY;
    item.Pos[2] += item.VelZ;
    HostCalls->vGetInfo(INFO_GAME, GMSG_QUERY, GQ_DIRECTION, 0);
    if (HostGlobals->InfoResult == DIR_LEFT) item.Pos[0] -= item.Drift + item.VelX;
    else item.Pos[0] += item.Drift + item.VelX;
    item.VelY += item.Gravity;
  }

  void DrawItem(int i) override {
    VTRACE("SPRAY::DrawItem");
    const SprayItem& item = Pool[i];
    Sprite.X = item.Pos[0], Sprite.Y = item.Pos[1], Sprite.Z = item.Pos[2];
    Sprite.Angle = item.Rotation;
    Sprite.Width = Sprite.Height = item.Size;
    Sprite.Alpha = 0.4f;
    Sprite.Material = item.Material;
    HostCalls->vDSprite(&Sprite);
  }

  _dsprite Sprite;  // filled for each drop drawn
};

VORLIX_PLUGIN(SPRAY)
