// CHURNLET: one object that keeps up to 50 spray particles alive along the wave's breaking
// crest. Each particle starts at one of the wave's effect points, rises, falls and drifts,
// and starts again elsewhere after 40 passes or below y 0.5. The detail level sets how
// many run and are drawn; hiding stops the drawing only.
#include <cstdint>

#include "enginebind/vxunit.h"
#include "plugin/framework.h"
#include "world/common/codes.h"

// One effect point of the wave as the engine publishes it.
struct VXWAVEFX {
  int32_t Column;
  float X, Y, Z;
  float Strength;  // becomes the particle's alpha, at most 0.6
};
static_assert(sizeof(VXWAVEFX) == 20);

constexpr int kParticles = 50;

namespace {
int Materials[4] = {};
int InitCount = 0;  // Inits of the library's life: the materials are looked up once

float tenths(int n) { return static_cast<float>(n) * 0.1f; }
}  // namespace

class CHURNLET : public OBJBASE {
 public:
  void Init(float x, float y, float z, void* param) override {
    VTRACE("CHURNLET::Init");
    Setup(x, y, z, param);
    vxBindInline(HostCalls, HostGlobals, VXList::PluginNoA, "load vx");
    {
      VBLOCK("load gfx");
      if (InitCount++ == 0) {
        const char* names[4] = {"spray_01", "spray_02", "spray_03", "spray_04"};
        for (int m = 0; m < 4; ++m) Materials[m] = VX_GetMatNum(names[m]);
      }
    }
    Hidden = 0;
    VBLOCK("get fx stuff");
    VX_WaveGetFX(&FxCount, reinterpret_cast<void**>(&FxPoints));
    for (int p = 0; p < kParticles; ++p) {
      ResetParticle(p);
      Age[p] = HostCalls->vRandom(60);
    }
  }

  void Main() override {
    VTRACE("CHURNLET::Main");
    if (HostGlobals->GameState == GS_FROZEN) return;
    {
      VBLOCK("get detail level");
      HostCalls->vGetInfo(INFO_SYSTEM, SYS_DETAIL, 0, 0);
      Detail = HostGlobals->InfoResult;
    }
    VX_WaveGetFX(&FxCount, reinterpret_cast<void**>(&FxPoints));
    int live = 0;
    {
      VBLOCK("set gromit");
      live = Detail == 0 ? 0 : Detail == 1 ? 25 : kParticles;
    }
    VBLOCK("adjust particles");
    for (int p = 0; p < live; ++p) {
      _dsprite& s = Sprites[p];
      Age[p] += 1;
      if (Age[p] == 2) s.Y -= 5.0f;
      if (Age[p] > 40 || s.Y > 0.5f) ResetParticle(p);
      s.Y += VelY[p];
      s.X += DriftX[p];
      s.Z += VelZ[p];
      VelY[p] += Gravity[p];
    }
  }

  void Draw() override {
    VTRACE("CHURNLET::Draw");
    if (HostGlobals->GameState == GS_FROZEN || Hidden != 0 || FxCount == 0) return;
    VBLOCK("draw sprites");
    const int shown = Detail == 2 ? kParticles : Detail == 1 ? 25 : 0;
    for (int p = 0; p < shown; ++p) HostCalls->vDSprite(&Sprites[p]);
  }

  void* SendInfo(int message, int, int, int) override {
    VTRACE("CHURNLET::SendInfo");
    if (message == MSG_KILL) {
      VBLOCK("kill me");
      VXHandle = 0;
      HostCalls->vKillObject(this);
    } else if (message == CMSG_SHOW) {
      Hidden = 0;
    } else if (message == CMSG_HIDE) {
      Hidden = 1;
    }
    return nullptr;
  }

  // Slot 5: starts particle p again at a random effect point.
  virtual void ResetParticle(int p) {
    VTRACE("CHURNLET::ResetParticle");
    if (FxCount <= 0 || FxPoints == nullptr) return;
    _calls& c = *HostCalls;
    const VXWAVEFX& fx = FxPoints[c.vRandom(FxCount)];
    _dsprite& s = Sprites[p];
    s.Frame = 0;
    s.Material = Materials[c.vRandom(4)];
    s.Mode = 0;
    s.X = fx.X, s.Y = fx.Y, s.Z = fx.Z;
    s.Angle = static_cast<float>(
        c.vFMod(static_cast<float>(c.vRandom(64)) * (3.14159265f / 32.0f), 2.0 * 3.14159265));
    s.Width = s.Height = static_cast<float>(c.vRandom(15)) / 3.0f + 5.0f / 3.0f;
    s.Extra = 0.0f;
    s.Alpha = fx.Strength > 0.6f ? 0.6f : fx.Strength;
    s.CellW = s.CellH = 32;
    s.Columns = 4;
    s.SheetW = s.SheetH = 32;
    Age[p] = 0;
    DriftX[p] = tenths(c.vRandom(10) + 1);
    if (c.vRandom(10) > 5) DriftX[p] = -DriftX[p];
    VelY[p] = -tenths(c.vRandom(20) + 1);
    VelZ[p] = tenths(c.vRandom(20) + 1);
    if (c.vRandom(10) > 8) VelZ[p] = -VelZ[p];
    Gravity[p] = tenths(c.vRandom(8) + 1);
  }

  _dsprite Sprites[kParticles];
  int32_t Age[kParticles];
  float Gravity[kParticles];
  float DriftX[kParticles];
  float VelY[kParticles];
  float VelZ[kParticles];
  VXWAVEFX* FxPoints;
  int32_t FxCount;
  int32_t Detail;
  uint8_t Hidden;
};

VORLIX_PLUGIN(CHURNLET)
