// SHARK: weaves from side to side as it goes, throws spray from its fin and lays one zone
// every pass.
#include "world/common/obstacle.h"

namespace {
int SharkModel = 0;
constexpr float kWeaveTurn = 0.06283186f;  // 2 pi / 100 per weave step
}  // namespace

class SHARK : public OBSTACLE {
 public:
  // Heading lives in a base working word: the yaw the model is drawn with.
  float& Heading() { return Work[1].f; }

  void Init(float x, float y, float z, void* param) override {
    VTRACE("SHARK::Init");
    Setup(x, y, z, param);
    if (bindEngine(VXList::PluginNoA)) {
      VBLOCK("load gfx");
      SharkModel = HostCalls->vLoad3D("SHARK.3dx");
    }
    VBLOCK("set vars");
    const bool towardPlusX = HostGlobals->InfoResult2 == SPAWN_TOWARD_PLUSX;
    startObstacle(TYPE_SHARK);
    Heading() = towardPlusX ? 1.0681415f : -2.0734513f;  // the two differ by pi
    WeaveClock = WeaveStep = 0.0f;
  }

  void Main() override {
    VTRACE("SHARK::Main");
    if (!activePass()) return;
    {
      VBLOCK("code 1");
      weave();
    }
    {
      VBLOCK("spawn wave spray");
      if (chance(8)) spawnSplash(Pos[0] - 3.0f, Pos[1] + 18.0f, Pos[2], 0.0f, 0.2f);
    }
    {
      VBLOCK("move,kill");
      moveAndRemove();  // a shark that leaves still lays its zone in this pass
    }
    spawnZone(Pos[0], Pos[1], Pos[2], 5.0f);
  }

  void Draw() override {
    VTRACE("SHARK::Draw");
    if (!drawPass()) return;
    if (!waveHeight(Pos[1])) return;
    {
      VBLOCK("check fade");
      fadeIn({SharkModel});
    }
    {
      VBLOCK("draw obj");
      VX_AddObject(SharkModel, Pos[0], Pos[1] + 1.0f, Pos[2], 0.0f, Heading(), 0.0f, 0.1f);
    }
    VX_Disable(8);
  }

  void* SendInfo(int message, int, int, int) override {
    VTRACE("SHARK::SendInfo");
    return obstacleMessage(message, TYPE_SHARK);
  }

  float WeaveClock;  // half a step per pass
  float WeaveStep;   // 0 to 15 in a cycle

 private:
  // One weave step every second pass: steps up to 7 turn down and move toward -z, the rest
  // of the 16 turn up and move toward +z.
  void weave() {
    WeaveClock += 0.5f;
    if (WeaveClock < 1.0f) return;
    WeaveClock = 0.0f;
    WeaveStep += 1.0f;
    if (WeaveStep <= 7.0f) {
      Heading() -= kWeaveTurn;
      Pos[2] -= 1.0f;
    } else {
      Heading() += kWeaveTurn;
      Pos[2] += 1.0f;
    }
    if (WeaveStep > 15.0f) WeaveStep = 0.0f;
  }
};

VORLIX_PLUGIN(SHARK)
