// Replay files: the ten slots, the load and save screens and the start of a replay.
#include "game/game.h"

// --- set-up stubs: replay files come next. Until then the load screen goes back to the
// main menu and a replay start does nothing. ---

void GAME::B4LoadReplay() {
  VTRACE("GAME::B4LoadReplay");
  State = ST_B4MAINMENU;
}
void GAME::LoadReplay() { VTRACE("GAME::LoadReplay"); }
void GAME::B4SaveReplay() { VTRACE("GAME::B4SaveReplay"); }
void GAME::SaveReplay() { VTRACE("GAME::SaveReplay"); }
void GAME::StartReplay(const char* name) {
  VTRACE("GAME::StartReplay");
  (void)name;
}
