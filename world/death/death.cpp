// DEATH: the pool of short-lived cubic collision zones that obstacles lay every pass and
// riders ask once per frame. Zones are never drawn, so the library binds no engine.
// A later DEATH object only carries its zone into the pool; its removal in Init cannot
// reach the host (the object is in no table yet), so it would hold a kind-2 entry into the
// next pass, and obstacles laying up to 16 zones a pass would fill the 50 entries. So
// vStart frees a carrier as soon as its Init has written the zone and answers null: the
// owner is the only DEATH object that ever holds an entry.
#include <cstdint>
#include <cstring>

#include "world/common/codes.h"
#include "world/common/container.h"

struct DeathZone {
  uint8_t InUse;
  float Pos[3];       // the centre the query tests
  float HitPos[3];    // the centre reported on a hit
  float Size;         // half the cube's edge
  uint32_t SpawnValue;  // InfoValue2 at spawn, as raw bits
  uint32_t HitTag;      // copied to InfoResult2 on a hit
  uint8_t Life;         // owner passes left
};

constexpr uint8_t ZONE_LIFE = 2;

class DEATH : public CONTAINER<DeathZone, 100> {
 public:
  void Init(float x, float y, float z, void* param) override {
    VTRACE("DEATH::Init");
    CONTAINER::Init(x, y, z, param);
    TypeId = TYPE_DEATH;
    {
      VBLOCK("init data");
      DeathZone& zone = Pool[FindASlot()];
      zone.Pos[0] = zone.HitPos[0] = x;
      zone.Pos[1] = zone.HitPos[1] = y;
      zone.Pos[2] = zone.HitPos[2] = z;
      zone.Life = ZONE_LIFE;
      zone.Size = HostGlobals->InfoValue;
      std::memcpy(&zone.SpawnValue, &HostGlobals->InfoValue2, sizeof zone.SpawnValue);
    }
    leaveUnlessOwner();
  }

  void* SendInfo(int message, int, int, int) override {
    VTRACE("DEATH::SendInfo");
    if (message == DMSG_RESET) {
      VBLOCK("reset slots");
      for (DeathZone& zone : Pool) zone.InUse = 0;
    } else if (message == DMSG_COLLIDE) {
      VBLOCK("detect any collisions");
      collide();
    }
    return nullptr;
  }

  void MainItem(int i) override {
    VTRACE("MainItem");
    Pool[i].Life -= 1;
    if (Pool[i].Life == 0) Pool[i].InUse = 0;
  }

 private:
  // The first live zone, in item order, whose cube holds the query point strictly.
  static void collide() {
    _globals& g = *HostGlobals;
    const float p[3] = {g.InfoValue, g.InfoValue2, g.InfoValue3};
    g.InfoResult = 0;
    for (const DeathZone& zone : Pool) {
      if (zone.InUse == 0) continue;
      bool inside = true;
      for (int axis = 0; axis < 3 && inside; ++axis)
        inside = HostCalls->vabsf(p[axis] - zone.Pos[axis]) < zone.Size;
      if (!inside) continue;
      g.InfoResult = 1;
      g.InfoValue = zone.HitPos[0];
      g.InfoValue2 = zone.HitPos[1];
      g.InfoValue3 = zone.HitPos[2];
      g.InfoResult2 = static_cast<int32_t>(zone.HitTag);
      return;
    }
  }
};

VORLIX_PLUGIN_INITDLL()
VORLIX_EXPORT void* vStart(float x, float y, float z, void* param) {
  void* object = vorlix::plugin::start<DEATH>(x, y, z, param);
  if (object != nullptr && static_cast<DEATH*>(object)->Owner == 0) {
    vorlix::plugin::destroy(object);
    CurrentObject = nullptr;
    return nullptr;
  }
  return object;
}
VORLIX_EXPORT void vMain(void* object, int pass) { vorlix::plugin::main(object, pass); }
VORLIX_EXPORT void* vSendInfo(void* object, int message, int a, int b, int c) {
  return vorlix::plugin::sendInfo(object, message, a, b, c);
}
VORLIX_EXPORT void vDestroy(void* object) { vorlix::plugin::destroy(object); }
