// The title pair (states 4 and 1) and the wave-effect pair (33 and 34): Main and Draw serve
// them, but no transition of the running game enters either, so their methods do nothing.
#include "game/game.h"

void GAME::B4Title() { VTRACE("GAME::B4Title"); }
void GAME::Title() { VTRACE("GAME::Title"); }
void GAME::B4WaveEffect() { VTRACE("GAME::B4WaveEffect"); }
void GAME::WaveEffect() { VTRACE("GAME::WaveEffect"); }
