// MISTEL: a one-shot splash, the 16 cells of a 4 by 4 sheet played over 16 logic passes
// while it drifts, stretches and fades; then it removes itself.
#include <cstdint>

#include "enginebind/vxunit.h"
#include "plugin/framework.h"
#include "world/common/codes.h"

namespace {
int SplashMaterial = 0;
int SplashCount = 0;  // raised by every Init, lowered while above 1: never back to 0
}  // namespace

class MISTEL : public OBJBASE {
 public:
  // Grow lives in a base working word: 1.0 at spawn, added once to the sprite's size.
  float& Grow() { return Work[0].f; }

  void Init(float x, float y, float z, void* param) override {
    VTRACE("MISTEL::Init");
    Setup(x, y, z, param);
    vxBindInline(HostCalls, HostGlobals, VXList::PluginNoA, "load vx");
    {
      VBLOCK("load gfx");
      if (SplashCount == 0) SplashMaterial = VX_GetMatNum("splash_01");
      SplashCount += 1;
    }
    _globals& g = *HostGlobals;
    HostCalls->vGetInfo(INFO_PLAYER, RMSG_QUERY, RQ_DIRECTION, 0);
    Dir = static_cast<uint8_t>(g.InfoResult & 0xFF);
    Grow() = 1.0f;
    Sprite.Material = SplashMaterial;
    Sprite.Mode = 0;
    Sprite.X = x, Sprite.Y = y - 20.0f, Sprite.Z = z;
    Sprite.Angle = 0.0f;
    Sprite.Width = static_cast<float>(HostCalls->vRandom(30) + 40);
    Sprite.Height = static_cast<float>(HostCalls->vRandom(50) + 30);
    Sprite.Frame = 0;
    // The spawn parameters are consumed, so a spawner sets them before every splash.
    if (g.InfoValue != 0.0f) {
      Sprite.Width *= g.InfoValue;
      g.InfoValue = 0.0f;
    }
    if (g.InfoValue2 != 0.0f) {
      Sprite.Width *= g.InfoValue2;
      Sprite.Height *= g.InfoValue2;
      g.InfoValue2 = 0.0f;
    }
    Sprite.Extra = 0.0f;
    Sprite.Alpha = 1.0f;
    Sprite.CellW = Sprite.CellH = 64;
    Sprite.Columns = 4;
    Sprite.SheetW = Sprite.SheetH = 256;
  }

  void Main() override {
    VTRACE("MISTEL::Main");
    if (HostGlobals->GameState == GS_FROZEN) return;
    if (Grow() != 0.0f) {
      Sprite.Width += Grow();
      Sprite.Height += Grow();
      Grow() = 0.0f;
    }
    {
      VBLOCK("frame advance");
      Sprite.Frame += 1;
      if (Sprite.Frame >= 16) {
        if (SplashCount > 1) SplashCount -= 1;
        HostCalls->vKillObject(this);
        return;
      }
    }
    VBLOCK("more vars");
    Sprite.X += Dir == DIR_LEFT ? 1.0f : -1.0f;
    Sprite.Y += 0.5f;
    Sprite.Height *= 0.998f;
    Sprite.Width *= 1.0f / 0.998f;
    Sprite.Alpha -= 0.05f;
  }

  void Draw() override {
    VTRACE("MISTEL::Draw");
    if (HostGlobals->GameState == GS_FROZEN) return;
    VBLOCK("draw w-spray");
    VX_SetMatColor(SplashMaterial, 0.5f, 0.5f, 0.5f);
    HostCalls->vDSprite(&Sprite);
  }

  void* SendInfo(int message, int, int, int) override {
    VTRACE("MISTEL::SendInfo");
    if (message == MSG_KILL) {
      VBLOCK("kill me");
      VXHandle = 0;
      HostCalls->vKillObject(this);
    }
    return nullptr;
  }

  _dsprite Sprite;
  uint8_t Dir;  // the player rider's direction at spawn
};

VORLIX_PLUGIN(MISTEL)
