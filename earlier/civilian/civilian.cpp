// CIVILIAN: the earlier swimmer, of the mid service layout. It drifts toward -x along the
// wave, animates, throws splashes and lays a collision zone every pass; only its own
// movement ends it (it ignores the kill message).
#include "earlier/layout.h"
#include "host/api/objects.h"

namespace earlier {

namespace {

using Host = Services<Layout::Mid>;
using Trace = RingTrace<TraceForm::Mid>;

constexpr int WAVE_ID = 10000;
constexpr int TYPE_SWIMMER = 18;
constexpr int TYPE_SPLASH = 4;
constexpr int TYPE_DEATH = 8;
constexpr int MSG_TYPEQUERY = 1000;

int SwimmerModel = 0;

}  // namespace

class CIVILIAN : public OBJBASE {
 public:
  void Init(float x, float y, float z, void* param) override {
    Trace trace(900);
    Setup(x, y, z, param);
    if (VXHandle == 0) {
      bindEngine<Layout::Mid>(VXList::Earlier);
      SwimmerModel = Host::vLoad3D()("swimmer_01.3dx");
      VX_LoadAnimation(SwimmerModel, "swimmer_01.ase", "swimmer_01.vat", 0, 0);
    }
    TypeId = TYPE_SWIMMER;
    Delay = HostGlobals->InfoResult;
    Frame = Host::vRandom()(40);
  }

  void* SendInfo(int msg, int, int, int) override {
    Trace trace(901);
    if (msg == MSG_TYPEQUERY) HostGlobals->InfoResult = TYPE_SWIMMER;
    return nullptr;  // every other message, the kill message too, does nothing
  }

  void Draw() override {
    Trace trace(902);
    if (HostGlobals->GameState == GS_FROZEN || Delay != 0) return;
    VX_WaveCollidePost(WAVE_ID, Pos[0], Pos[2], &Pos[1]);
    if (Pos[1] < -10.0f) Pos[1] = -10.0f;  // also the answer off the wave
    VX_Animate(SwimmerModel, Frame);
    VX_AddObject(SwimmerModel, Pos[0], Pos[1], Pos[2], 0, 0, 0, 0.1f);
  }

  void Main() override {
    Trace trace(903);
    _globals* g = HostGlobals;
    if (g->GameState == GS_FROZEN) return;
    if (Delay >= 1) {
      --Delay;
      return;
    }
    const auto random = Host::vRandom();
    if (random(10) < 7) {
      const float size = static_cast<float>(random(30) + 20) * 0.01f;
      const float sx = Pos[0] + static_cast<float>(random(10) - 5);
      const float sz = Pos[2] + static_cast<float>(random(10) - 5);
      g->InfoValue = 0.7f;
      g->InfoValue2 = size;
      Host::vSpawnObject()(TYPE_SPLASH, sx, Pos[1] + 10, sz, nullptr);
    }
    if (++Frame >= 40) Frame = 0;
    Pos[0] -= 3;
    Pos[2] += 0.02f;
    if (Pos[0] < -1000) Host::vKillObject()(this);  // the pass still lays its zone
    g->InfoValue = 5;
    g->InfoValue2 = 1.0f;
    Host::vSpawnObject()(TYPE_DEATH, Pos[0], Pos[1], Pos[2], nullptr);
  }

  int32_t Delay;  // passes to wait, from InfoResult at the spawn
  int32_t Frame;  // animation frame 0 to 39
};

}  // namespace earlier

VORLIX_PLUGIN_WITH_LAYOUT(earlier::CIVILIAN, earlier::Allocation<earlier::Layout::Mid>)
