// SWIMMER: an animated swimmer that always turns to face player 1's rider and lays one
// zone every pass; it throws no splashes.
#include <cmath>

#include "world/common/obstacle.h"

namespace {
int SwimmerModel = 0;
}  // namespace

class SWIMMER : public OBSTACLE {
 public:
  void Init(float x, float y, float z, void* param) override {
    VTRACE("SWIMMER::Init");
    Setup(x, y, z, param);
    if (bindEngine(VXList::PluginNoA)) {
      VBLOCK("load gfx");
      SwimmerModel = HostCalls->vLoad3D("swimmer_01.3dx");
      VX_LoadAnimation(SwimmerModel, "swimmer_01.ase", "swimmer_01.vat", 0, 0);
    }
    VBLOCK("set vars");
    startObstacle(TYPE_SWIMMER);
    Frame = HostCalls->vRandom(39);
  }

  void Main() override {
    VTRACE("SWIMMER::Main");
    if (!activePass()) return;
    VBLOCK("anim,move,kill");
    Frame += 1;
    if (Frame >= 40) Frame = 1;
    if (moveAndRemove()) return;
    spawnZone(Pos[0], Pos[1], Pos[2], 5.0f);
  }

  void Draw() override {
    VTRACE("SWIMMER::Draw");
    if (!drawPass()) return;
    if (!waveHeight(Pos[1])) return;
    if (Pos[1] < -10.0f) Pos[1] = -10.0f;
    {
      VBLOCK("fade");
      fadeIn({SwimmerModel});
    }
    {
      VBLOCK("draw mesh");
      VX_Animate(SwimmerModel, Frame);
      VX_AddObject(SwimmerModel, Pos[0], Pos[1], Pos[2], 0.0f, yawToPlayer1(), 0.0f, 0.1f);
    }
    VX_Disable(8);
  }

  void* SendInfo(int message, int, int, int) override {
    VTRACE("SWIMMER::SendInfo");
    return obstacleMessage(message, TYPE_SWIMMER);
  }

  int32_t Frame;  // animation frame, 1 to 39 after the first pass

 private:
  // The yaw toward player 1's rider; with no rider (between runs) it keeps facing 0. The
  // rider's base position is only where it was spawned: where it is now is its answer to
  // the position query.
  float yawToPlayer1() const {
    HostCalls->vGetInfo(INFO_GAME, GMSG_QUERY, GQ_PLAYERS, 0);
    void* rider = HostGlobals->InfoPtr;
    if (rider == nullptr) return 0.0f;
    asObject(rider)->SendInfo(RMSG_QUERY, RQ_POSITION, 0, 0);
    const float x = HostGlobals->InfoValue;
    const float z = HostGlobals->InfoValue3;
    return static_cast<float>(HostCalls->vATan2(z - Pos[2], x - Pos[0]));
  }
};

VORLIX_PLUGIN(SWIMMER)
