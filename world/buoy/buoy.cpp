// BUOY: floats on the wave in one of two models and carries a blinking light; it throws
// splashes while on the wave and lays one zone every pass. "PHOTOGRAPHER" is a buoy too.
#include "world/common/node.h"
#include "world/common/obstacle.h"

namespace {
int BuoyModels[2] = {};
int LightMaterial = 0;
}  // namespace

class BUOY : public OBSTACLE {
 public:
  void Init(float x, float y, float z, void* param) override {
    VTRACE("BUOY::Init");
    Setup(x, y, z, param);
    if (bindEngine(VXList::PluginNoA)) {
      VBLOCK("load sfx");
      BuoyModels[0] = HostCalls->vLoad3D("bouy_01.3dx");
      BuoyModels[1] = HostCalls->vLoad3D("bouy_02.3dx");
      VX_LoadAnimation(BuoyModels[0], "bouy_01.ase", nullptr, 0, 0);
      VX_LoadAnimation(BuoyModels[1], "bouy_02.ase", nullptr, 0, 0);
      LightMaterial = VX_GetMatNum("light_01");
    }
    startObstacle(TYPE_BUOY);
    {
      VBLOCK("load more");
      Lights[0].Node = VX_GetNodeNum(BuoyModels[0], "N_LIGHT");
      Lights[1].Node = VX_GetNodeNum(BuoyModels[1], "N_LIGHT");
    }
    Variant = HostCalls->vRandom(100) > 50 ? 1 : 2;
  }

  void Main() override {
    VTRACE("BUOY::Main");
    if (!activePass()) return;
    {
      VBLOCK("create splashes");
      if (OffWave == 0 && chance(7)) {
        const float sx = Pos[0] + jitter();
        const float sz = Pos[2] + jitter();
        spawnSplash(sx, Pos[1] + 10.0f, sz, 0.7f, splashSize());
      }
    }
    {
      VBLOCK("move and kill");
      if (moveAndRemove()) return;
    }
    spawnZone(Pos[0], Pos[1], Pos[2], 5.0f);
  }

  void Draw() override {
    VTRACE("BUOY::Draw");
    if (!drawPass()) return;
    if (!waveHeight(Pos[1])) {
      OffWave = 1;
      return;
    }
    if (Pos[1] < -20.0f) Pos[1] = -10.0f;
    {
      VBLOCK("blend in");
      fadeIn({BuoyModels[0], BuoyModels[1]});
    }
    {
      VBLOCK(Variant == 1 ? "buoy 1" : "buoy 2");
      drawVariant();
    }
    VX_Disable(8);
  }

  void* SendInfo(int message, int, int, int) override {
    VTRACE("BUOY::SendInfo");
    return obstacleMessage(message, TYPE_BUOY);
  }

  int32_t Variant;      // 1 or 2: which model
  NodeRecord Lights[2];  // "N_LIGHT" of model 1 and of model 2
  uint8_t OffWave;      // 1 off the wave or while the light has no position

 private:
  void drawVariant() {
    const int model = BuoyModels[Variant == 1 ? 0 : 1];
    NodeRecord& light = Lights[Variant == 1 ? 0 : 1];
    VX_AddObject(model, Pos[0], Pos[1], Pos[2], 0.0f, 0.0f, 0.0f, 0.1f);
    if (VX_GetNodePos(model, light.Node, &light.X, &light.Y, &light.Z) == 0) {
      OffWave = 1;
      return;
    }
    if (Variant == 1) VX_SetMatColor(LightMaterial, 0.3f, 0.7f, 0.7f);
    else VX_SetMatColor(LightMaterial, 0.7f, 0.3f, 0.0f);
    if (HostGlobals->FrameCount % 10 > 5)  // blinks: 4 frames of every 10
      VX_AddSprite(LightMaterial, 0, light.X, light.Y, light.Z, 0.0f, 50.0f, 50.0f, 1.0f, 1.0f);
    OffWave = 0;
  }
};

VORLIX_PLUGIN(BUOY)
