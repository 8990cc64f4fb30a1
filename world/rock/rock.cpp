// ROCK: one of two rock models at a random heading with water breaking on it: a splash
// from one of its splash nodes every pass while on the wave, and one wide zone.
#include "world/common/node.h"
#include "world/common/obstacle.h"

namespace {
int RockModels[2] = {};  // Variant 1 draws the first, 0 the second
}  // namespace

class ROCK : public OBSTACLE {
 public:
  static constexpr int kNodeRoom = 10;
  static constexpr int kSplashNodes = 5;

  float& Heading() { return Work[1].f; }

  void Init(float x, float y, float z, void* param) override {
    VTRACE("ROCK::Init");
    Setup(x, y, z, param);
    if (bindEngine(VXList::Plugin)) {
      VBLOCK("load gfx");
      RockModels[0] = HostCalls->vLoad3D("ROCK_01.3dx");
      VX_LoadAnimation(RockModels[0], "ROCK_01.ASE", nullptr, 0, 0);
      RockModels[1] = HostCalls->vLoad3D("ROCK_02.3dx");
      VX_LoadAnimation(RockModels[1], "ROCK_02.ASE", nullptr, 0, 0);
    }
    startObstacle(TYPE_ROCK);
    {
      VBLOCK("get nodes");
      for (int i = 0; i < kSplashNodes; ++i) {
        Nodes[0][i].Node = VX_GetNodeNum(RockModels[0], HostCalls->vSprintf("N_SPLASH%02d", i + 1));
        Nodes[1][i].Node = VX_GetNodeNum(RockModels[1], HostCalls->vSprintf("N_SPLASH%02d", i + 1));
      }
    }
    VBLOCK("set 2");
    Variant = HostCalls->vRandom(2);
    // A pseudo-random angle, 200 pi / r; r 0 is taken as 1 so the angle stays finite.
    int r = HostCalls->vRandom(100);
    if (r == 0) r = 1;
    Heading() = 628.31854f / static_cast<float>(r);
  }

  void Main() override {
    VTRACE("ROCK::Main");
    if (!activePass()) return;
    {
      VBLOCK("wave spray");
      if (OffWave == 0)
        spawnSplash(SplashPos[0], SplashPos[1] + 15.0f, SplashPos[2], 0.7f, splashSize());
    }
    {
      VBLOCK("move/kill");
      if (moveAndRemove()) return;
    }
    spawnZone(Pos[0], Pos[1], Pos[2], 15.0f);
  }

  void Draw() override {
    VTRACE("ROCK::Draw");
    if (!drawPass()) return;
    OffWave = 0;
    // Asked into a local so that a rock off the wave keeps its last drawn height.
    float height = 0.0f;
    VX_WaveCollidePost(WAVE_ID, Pos[0], Pos[2], &height);
    if (height == WAVE_OFF || height == -WAVE_OFF) {
      OffWave = 1;
      return;
    }
    Pos[1] = height;
    {
      VBLOCK("check blend");
      if (Pos[1] < -10.0f) Pos[1] = -10.0f;
      fadeIn({RockModels[0], RockModels[1]});
    }
    {
      VBLOCK("draw mesh");
      const int table = Variant == 1 ? 0 : 1;
      const int model = RockModels[table];
      VX_AddObject(model, Pos[0], Pos[1], Pos[2], 0.0f, Heading(), 0.0f, 0.1f);
      const NodeRecord& node = Nodes[table][HostCalls->vRandom(kSplashNodes)];
      VX_GetNodePos(model, node.Node, &SplashPos[0], &SplashPos[1], &SplashPos[2]);
    }
    VX_Disable(8);
  }

  void* SendInfo(int message, int, int, int) override {
    VTRACE("ROCK::SendInfo");
    return obstacleMessage(message, TYPE_ROCK);
  }

  int32_t Variant;
  uint8_t OffWave;     // 1 while not over the wave
  float SplashPos[3];  // the splash node chosen in the last draw
  NodeRecord Nodes[2][kNodeRoom];  // "N_SPLASH01".."05" of each model
};

VORLIX_PLUGIN(ROCK)
