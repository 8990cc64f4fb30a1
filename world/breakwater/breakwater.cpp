// BREAKWATER: a wall at sea level that lays no zones; it tests both riders against its
// own model box, narrowed by 20 on both z sides, and tells a rider inside it to crash.
#include "world/common/obstacle.h"

namespace {
int BreakModel = 0;
}  // namespace

class BREAKWATER : public OBSTACLE {
 public:
  void Init(float x, float y, float z, void* param) override {
    VTRACE("BREAKWATER::Init");
    Setup(x, y, z, param);
    if (bindEngine(VXList::PluginNoA)) BreakModel = HostCalls->vLoad3D("break.3dx");
    startObstacle(TYPE_BREAKWATER);
  }

  void Main() override {
    VTRACE("BREAKWATER::Main");
    if (!activePass()) return;
    Pos[0] -= Speed();  // no drift up the face
    if (Pos[0] < -1000.0f) {
      HostCalls->vKillObject(this);
      return;
    }
    VX_GetObjectBox(BreakModel, &Box[0], &Box[1], &Box[2], &Box[3], &Box[4], &Box[5]);
    Box[0] += Pos[0];
    Box[3] += Pos[0];
    Box[2] += Pos[2] + 20.0f;
    Box[5] += Pos[2] - 20.0f;
    HostCalls->vGetInfo(INFO_GAME, GMSG_QUERY, GQ_PLAYERS, 0);
    void* riders[2] = {HostGlobals->InfoPtr, HostGlobals->InfoPtr2};
    {
      VBLOCK("check 4 P1 collision");
      check(riders[0]);
    }
    VBLOCK("check 4 P2 collision");
    check(riders[1]);
  }

  void Draw() override {
    VTRACE("BREAKWATER::Draw");
    if (!drawPass()) return;
    if (!waveHeight(Pos[1])) return;
    {
      VBLOCK("blend in");
      fadeIn({BreakModel});
    }
    VX_AddObject(BreakModel, Pos[0], 0.0f, Pos[2], 0.0f, 0.0f, 0.0f, 1.0f);
    VX_Disable(8);
  }

  void* SendInfo(int message, int, int, int) override {
    VTRACE("BREAKWATER::SendInfo");
    return obstacleMessage(message, TYPE_BREAKWATER);
  }

  float Box[6];  // min x, y, z, max x, y, z in world coordinates, rebuilt every pass

 private:
  // Strictly inside the box in x and z (the rider's y plays no part): crash now.
  void check(void* rider) const {
    if (rider == nullptr) return;
    asObject(rider)->SendInfo(RMSG_QUERY, RQ_POSITION, 0, 0);
    const float x = HostGlobals->InfoValue;
    const float z = HostGlobals->InfoValue3;
    if (Box[0] < x && x < Box[3] && Box[2] < z && z < Box[5])
      asObject(rider)->SendInfo(RMSG_CRASH, 0, 0, 0);
  }
};

VORLIX_PLUGIN(BREAKWATER)
