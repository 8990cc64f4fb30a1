// Water effects of the earlier rider: splashes, froth and spray off the board, droplets in
// the air. The effect objects read their spawner and sizes from the mailbox, so every
// spawn sets InfoPtr, InfoValue and InfoValue2 first.
#include "earlier/rider/basic_player.h"
#include "earlier/rider/build.h"

namespace earlier {

namespace {
constexpr int TYPE_FROTH = 2;
constexpr int TYPE_SPRAY = 3;
constexpr int TYPE_SPLASH = 4;
}  // namespace

void BASIC_PLAYER::spawnEffect(int type, float x, float y, float z, float size) {
  _globals* g = HostGlobals;
  g->InfoPtr = this;
  g->InfoValue = size;
  g->InfoValue2 = 0;
  void* o = Host::vSpawnObject()(type, x, y, z, this);
  if (o && type == TYPE_FROTH) asObject(o)->Work[3].f = 2.0f;
}

// A splash with no width or size factor of its own.
void BASIC_PLAYER::splashAt(float x, float y, float z) { spawnEffect(TYPE_SPLASH, x, y, z, 0); }

void BASIC_PLAYER::DoSprayOffBoard(int) {
  Trace trace(710);
  FrothTimer += Detail == 2 ? 0.6f : 0.2f;
  if (!(FrothTimer > 1.0f)) return;
  FrothTimer -= 1.0f;
  const int32_t skin = drawnSkin();
  if (kBuild.skinMessages && skin == 0) return;  // an empty skin entry has no nodes
  float nx = 0, ny = 0, nz = 0;
  if (!VX_GetNodePos(skin, Nodes[4], &nx, &ny, &nz)) return;
  const auto random = Host::vRandom();
  const int r1 = random(100);
  const int r2 = random(100);
  spawnEffect(TYPE_FROTH, nx - 0.25f + r1 * 0.005f, SurfaceY, nz - 0.25f + r2 * 0.005f, 1.0f);
  if (!(WaveTime > 0.2f)) return;
  for (int i = 0; i < 4; ++i) {
    const int d1 = random(100);
    const int d2 = random(100);
    spawnEffect(TYPE_SPRAY, WaveX - 3.0f - 0.25f + d1 * 0.005f, DrawY,
                DrawZ - 0.25f + d2 * 0.005f, 0);
  }
}

void BASIC_PLAYER::Droplets() {
  Trace trace(711);
  const auto random = Host::vRandom();
  if (random(DropletOdds) != 0) return;
  if (HostGlobals->FrameCount % 4 == 0) ++DropletOdds;  // droplets get rarer
  const int k = random(8);
  const int32_t skin = drawnSkin();
  if (kBuild.skinMessages && skin == 0) return;
  float x = 0, y = 0, z = 0;
  if (VX_GetNodePos(skin, Nodes[k], &x, &y, &z)) spawnEffect(TYPE_SPRAY, x, y, z, 0);
}

}  // namespace earlier
