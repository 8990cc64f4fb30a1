// Obstacle hits: the rider's test against the collision-zone pool and the hit itself,
// which every forced wipe-out (message 18) takes without a test.
#include <cmath>

#include "rider/ridercore.h"

void RIDERCORE::Check4Obsticles(int forced) {
  VTRACE("RIDERCORE::Check4Obsticles");
  if (!DeathPool) return;
  if (!forced) {
    if (ImmuneFrames > 0) return;
    // The pool answers whether the point lies in one of its zones; a pool that leaves the
    // answer unwritten is no hit.
    _globals& g = record();
    g.InfoValue = WaveX, g.InfoValue2 = DrawY, g.InfoValue3 = DrawZ;
    g.InfoResult = 0;
    DeathPool->SendInfo(2, 0, 0, 0);
    if (g.InfoResult == 0) return;
  }
  bool counts = Difficulty == 1 || Difficulty == 2;
  if (counts && BoardDamage < 100)
    BoardDamage += int(std::floor(Energy * 300.0f * float(Durability) * 0.1f));
  if (counts) ++CrashCount;
  if (float(CrashCount) > Endurance) {
    CrashCount = 0;
    LandWindow += 10;
    TrickWindow += 10;
  }
  startWipeOut(float(-1 - host().vRandom(boardCrashBounceRange())), EV_HIT);
}
