// The world tests' rider: answers the queries world objects ask, counts crash messages,
// and, when told, asks the zone pool every logic pass the way a rider finds it: the first
// kind-2 object whose TypeId is 8.
#include "plugin/framework.h"
#include "tests/world/plugins/actors.h"
#include "world/common/codes.h"

// Stands in for a rider so that world objects can be tested against known answers. Values a test
// puts in `d` come back out through SendInfo, which replies in the host's shared Info fields, not
// by its return value. Main runs in a fixed order: it lays its own zone if this is the chosen
// frame, then finds the pool and asks it about Pos, so a zone laid in this pass can already be
// hit.
class TESTRIDER : public OBJBASE {
 public:
  void Init(float x, float y, float z, void* param) override {
    Setup(x, y, z, param);
    d.direction = DIR_RIGHT;
    // No frame counted from zero up equals -1, so no zone is laid until a test picks a frame.
    d.layZoneAt = -1;
  }

  void Main() override {
    _globals& g = *HostGlobals;
    if (g.FrameCount == d.layZoneAt) {
      g.InfoValue = 5.0f;
      g.InfoValue2 = 1.0f;
      HostCalls->vSpawnObject(TYPE_DEATH, Pos[0], Pos[1], Pos[2], nullptr);
    }
    if (!d.asksPool) return;
    OBJBASE* pool = nullptr;
    for (int i = 0; i < kWeaponEntries && !pool; ++i) {
      OBJBASE* o = static_cast<OBJBASE*>(HostCalls->vGetObj(KIND_WEAPON, i));
      if (o && o->TypeId == TYPE_DEATH) pool = o;
    }
    if (!pool) return;
    // The question and the answer share these fields, so the position must be written right before
    // the call and InfoResult read right after it.
    g.InfoValue = Pos[0], g.InfoValue2 = Pos[1], g.InfoValue3 = Pos[2];
    pool->SendInfo(DMSG_COLLIDE, 0, 0, 0);
    if (g.InfoResult != 1) return;
    d.hits += 1;
    if (d.firstHitFrame == 0) d.firstHitFrame = g.FrameCount;
    // The log has kHitLog entries; hits in later frames still count in `hits` but leave no mark
    // here.
    if (g.FrameCount >= 0 && g.FrameCount < worldtest::kHitLog) d.hitLog[g.FrameCount] = 1;
  }

  void* SendInfo(int message, int a, int, int) override {
    _globals& g = *HostGlobals;
    if (message == RMSG_CRASH) d.crashes += 1;
    if (message != RMSG_QUERY) return nullptr;
    switch (a) {
      case RQ_YAW: g.InfoValue = d.yaw; break;
      case RQ_SCALE: g.InfoValue = d.scale; break;
      case RQ_WAVETIME: g.InfoValue = d.waveTime; break;
      case RQ_TEXSPEED: g.InfoValue = d.texSpeed; break;
      case RQ_DIRECTION: g.InfoResult = d.direction; break;
      case RQ_POSITION: {
        // A test can report a place other than the object's real one by setting `moved`; Main's
        // pool query still uses Pos.
        const float* p = d.moved ? d.at : Pos;
        g.InfoResult = 1;
        g.InfoValue = p[0], g.InfoValue2 = p[1], g.InfoValue3 = p[2];
        break;
      }
      default: break;
    }
    return nullptr;
  }

  worldtest::RiderData d;
};
static_assert(sizeof(TESTRIDER) >= sizeof(OBJBASE) + sizeof(worldtest::RiderData));

VORLIX_PLUGIN(TESTRIDER)
