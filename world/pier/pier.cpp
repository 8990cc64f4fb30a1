// PIER: a long structure on sixteen pylons standing at sea level while the wave runs
// through it. Each pylon it has seen drawn throws splashes and lays a zone every pass,
// while the pier is over the wave: the pylon positions are those of the last draw, so a
// pier that has left the wave would otherwise keep marking water it is no longer in.
#include "world/common/node.h"
#include "world/common/obstacle.h"

namespace {
int PierModel = 0;
}  // namespace

class PIER : public OBSTACLE {
 public:
  static constexpr int kPylons = 16;

  void Init(float x, float y, float z, void* param) override {
    VTRACE("PIER::Init");
    Setup(x, y, z, param);
    if (bindEngine(VXList::PluginNoA)) {
      VBLOCK("load gfx");
      PierModel = HostCalls->vLoad3D("pier_01.3dx");
      VX_LoadAnimation(PierModel, "pier_01.ase", nullptr, 0, 0);
    }
    startObstacle(TYPE_PIER);
    VBLOCK("get nodes");
    for (int i = 0; i < kPylons; ++i)
      Pylons[i].Node = VX_GetNodeNum(PierModel, HostCalls->vSprintf("N_PYLON_%02d", i + 1));
  }

  void Main() override {
    VTRACE("PIER::Main");
    if (!activePass()) return;
    const bool marks = OffWave == 0;
    if (marks) {
      VBLOCK("add wave spray");
      for (const NodeRecord& p : Pylons) {
        if (!p.placed() || !chance(5)) continue;
        const float sx = p.X + jitter();
        const float sz = p.Z + jitter();
        spawnSplash(sx, Pos[1] + 10.0f, sz, 0.7f, splashSize());
      }
    }
    {
      VBLOCK("move/kill");
      if (moveAndRemove()) return;
    }
    if (!marks) return;
    VBLOCK("do deaths");
    for (const NodeRecord& p : Pylons)
      if (p.placed()) spawnZone(p.X, Pos[1], p.Z, 10.0f);
  }

  void Draw() override {
    VTRACE("PIER::Draw");
    if (!drawPass()) return;
    float height = 0.0f;
    if (!waveHeight(height)) {
      OffWave = 1;
      return;
    }
    OffWave = 0;
    {
      VBLOCK("blend");
      fadeIn({PierModel});
    }
    {
      VBLOCK("add,get nodes");
      VX_AddObject(PierModel, Pos[0], 0.0f, Pos[2], 0.0f, 0.0f, 0.0f, 0.3f);
      for (NodeRecord& p : Pylons)
        if (VX_GetNodePos(PierModel, p.Node, &p.X, &p.Y, &p.Z) == 0) p.X = p.Y = p.Z = 0.0f;
    }
    VX_Disable(8);
  }

  void* SendInfo(int message, int, int, int) override {
    VTRACE("PIER::SendInfo");
    return obstacleMessage(message, TYPE_PIER);
  }

  NodeRecord Pylons[kPylons];
  uint8_t OffWave;  // 1 while the last draw found the pier off the wave: no marks then
};

VORLIX_PLUGIN(PIER)
