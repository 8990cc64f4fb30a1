// FLAG: an animated marker floating on the wave. It follows the wave's direction every
// pass and throws splashes while on the wave; it lays no zones.
#include "world/common/obstacle.h"

namespace {
int FlagModel = 0;
}  // namespace

class FLAG : public OBSTACLE {
 public:
  void Init(float x, float y, float z, void* param) override {
    VTRACE("FLAG::Init");
    Setup(x, y, z, param);
    if (bindEngine(VXList::Plugin)) {
      VBLOCK("load sfx");
      FlagModel = HostCalls->vLoad3D("flag_red.3dx");
      VX_LoadAnimation(FlagModel, "flag.ase", "flag.vat", 0, 0);
    }
    VBLOCK("load more");
    startObstacle(TYPE_FLAG);
    Frame = 1;
  }

  void Main() override {
    VTRACE("FLAG::Main");
    if (!activePass()) return;
    HostCalls->vGetInfo(INFO_GAME, GMSG_QUERY, GQ_DIRECTION, 0);
    Speed() = HostGlobals->InfoResult == DIR_LEFT ? -3.0f : 3.0f;
    {
      VBLOCK("create splashes");
      if (OffWave == 0 && chance(7)) {
        const float sx = Pos[0] + jitter();
        const float sz = Pos[2] + jitter();
        spawnSplash(sx, Pos[1] + 10.0f, sz, 0.7f, splashSize());
      }
    }
    Frame += 1;
    if (Frame > 80) Frame = 1;
    VBLOCK("move and kill");
    moveAndRemove();
  }

  void Draw() override {
    VTRACE("FLAG::Draw");
    if (!drawPass()) return;
    OffWave = 0;
    if (!waveHeight(Pos[1])) {
      OffWave = 1;
      return;
    }
    if (Pos[1] < -20.0f) Pos[1] = -10.0f;
    {
      VBLOCK("blend in");
      fadeIn({FlagModel});
    }
    {
      VBLOCK("FLAG 1");
      VX_Animate(FlagModel, Frame);
      VX_AddObject(FlagModel, Pos[0], Pos[1], Pos[2], 0.0f, 0.0f, 0.0f, 0.1f);
    }
    VX_Disable(8);
  }

  void* SendInfo(int message, int, int, int) override {
    VTRACE("FLAG::SendInfo");
    return obstacleMessage(message, TYPE_FLAG);
  }

  int32_t Frame;    // animation frame 1 to 80
  uint8_t OffWave;  // 1 while not over the wave
};

VORLIX_PLUGIN(FLAG)
