// Obstacle hits: the rider's test against the collision-zone pool and the hit itself,
// which every forced wipe-out (message 18) takes without a test.
#include <cmath>

#include "rider/ridercore.h"

void RIDERCORE::Check4Obsticles(int forced) {
  VTRACE("RIDERCORE::Check4Obsticles");
  if (!DeathPool) return;
  if (!forced) {
    // STUB (rider part 2): ask the pool (its SendInfo 2 with WaveX, DrawY, DrawZ in the
    // mailbox) unless immune, and fall through to the hit when it answers nonzero.
    return;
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
