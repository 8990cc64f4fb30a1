// Water effects of a rider: spray and froth off the board, droplets in the air and the
// row of splashes at the end of a flight. The amounts follow the host's detail level.
#include "rider/ridercore.h"

namespace {

// The wake nodes a spray burst starts from, as indexes of Nodes (left front, right
// front, middle front, left back, right back).
constexpr int kBurstNodes[5] = {0, 2, 1, 3, 5};

// The engine's position of a node of the character mesh; false when it has none.
bool nodePosition(int node, float out[3]) {
  if (SkinMesh == 0) return false;
  float x = 0, y = 0, z = 0;
  if (!vxCall(VX_GetNodePos, SkinMesh, node, &x, &y, &z)) return false;
  out[0] = x, out[1] = y, out[2] = z;
  return true;
}

// A froth patch reads its rider and its size from the mailbox.
void spawnFroth(RIDERCORE* r, float size, float x, float y, float z) {
  record().InfoPtr = r;
  record().InfoValue = size;
  host().vSpawnObject(TYPE_FROTH, x, y, z, r);
}

void spawnSpray(RIDERCORE* r, float x, float y, float z) {
  record().InfoPtr = r;
  record().InfoValue = 0.0f;
  host().vSpawnObject(TYPE_SPRAY, x, y, z, r);
}

// vRandom(n) scaled, for the scatter of spawn points.
float scatter(int n, float step) { return float(host().vRandom(n)) * step; }

}  // namespace

void spawnSplash(RIDERCORE* rider, float x, float y, float z) {
  record().InfoValue = 0.0f;
  record().InfoValue2 = 0.0f;
  host().vSpawnObject(TYPE_SPLASH, x, y, z, rider);
}

void RIDERCORE::DoSprayOffBoard(int) {
  VTRACE("RIDERCORE::DoSprayOffBoard");
  if (State != RS_SURFING) return;
  bool carving = (CtlFire0 && (SpinRight > 10.0f || SpinLeft > 10.0f)) || CutRight > 1.0f ||
                 CutLeft > 1.0f;
  if (Detail == 2 && carving) {
    VBLOCK("spray burst");
    for (int i = 0; i < 3; ++i) {
      float ox = float(host().vRandom(40) - 20) * 0.2f;
      float oz = float(host().vRandom(40) - 20) * 0.2f;
      int node = Nodes[kBurstNodes[randomIndex(5)]];
      if (!nodePosition(node, NodePos)) continue;
      float x = NodePos[0] - 0.25f + scatter(100, 0.005f);
      float z = NodePos[2] - 0.25f + scatter(100, 0.005f);
      float size = scatter(40, 0.025f) + 1.0f;
      spawnFroth(this, size, x + ox, SurfaceY, z + oz);
    }
  }
  FrothTimer += Detail == 2 ? 0.6f : 0.2f;
  if (FrothTimer <= 1.0f) return;
  FrothTimer -= 1.0f;
  // The trail lies behind the board, on the side the wave runs from.
  bool waveLeft = Direction == kDirLeft;
  {
    VBLOCK("spawn froth");
    int patches = randomIndex(3) + 1;
    for (int i = 0; i < patches; ++i) {
      float x = waveLeft ? NodePos[0] + 0.5f - scatter(100, 0.06f)
                         : NodePos[0] - 0.5f + scatter(100, 0.06f);
      float z = NodePos[2] - 4.0f + scatter(100, 0.08f);
      spawnFroth(this, 1.0f, x, SurfaceY, z);
    }
  }
  NodePos[0] = 0.0f;
  NodePos[2] = DrawZ;
  if (Energy * 100.0f / Tuning.MaxEnergy <= 25.0f) return;
  VBLOCK("spawn spray");
  int drops = randomIndex(6) + 1;
  for (int i = 0; i < drops; ++i) {
    float x = waveLeft ? 0.5f - scatter(100, 0.1f) : -0.5f + scatter(100, 0.1f);
    float z = DrawZ - 0.25f + scatter(100, 0.005f);
    spawnSpray(this, x, DrawY, z);
  }
}

void RIDERCORE::Droplets() {
  VTRACE("RIDERCORE::Droplets");
  if (host().vRandom(DropletOdds) != 0) return;
  VBLOCK("spawn droplets");
  // Each fourth frame that drops water makes the next drop less likely.
  if (record().FrameCount % 4 == 0) ++DropletOdds;
  float p[3];
  if (nodePosition(Nodes[randomIndex(8)], p)) spawnSpray(this, p[0], p[1], p[2]);
}

void RIDERCORE::CheckDoLandingSplash() {
  VTRACE("RIDERCORE::CheckDoLandingSplash");
  if (Detail == 0 || SplashFrames == 0) return;
  int frame = record().FrameCount;
  if (Detail == 1 && frame % 6 != 0) return;
  // The row counts down on every frame it runs; only every third frame splashes.
  if (frame % 3 == 0) {
    if (SplashFrames == int(Tuning.TriggerSplashTime))
      host().vPlaySFX(SplashB[randomIndex(3)], 22050, 0, 0, 0, 0);
    spawnSplash(this, WaveX, DrawY, DrawZ);
    DoSprayOffBoard(0);
  }
  --SplashFrames;
}
