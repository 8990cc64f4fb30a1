// The replay recorder and player: both players' controls into and out of the replay
// buffer, one record per ride frame.
#include "game/game.h"

// --- set-up stubs: recording and playback come next ---

void GAME::VCRRecord() { VTRACE("GAME::VCRRecord"); }
int GAME::VCRPlay() {
  VTRACE("GAME::VCRPlay");
  return 0;
}
