// The contest's catch-wave phase and its hand-off to the ride.
#include "game/game.h"

// --- set-up stubs: the catch-wave hand-off comes next ---

void GAME::B4CatchWave() {
  VTRACE("GAME::B4CatchWave");
  State = ST_CATCHWAVE;
}
void GAME::CatchWave() { VTRACE("GAME::CatchWave"); }
