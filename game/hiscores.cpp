// The high-score table: its file, the entry after a run and the table screen.
#include "game/game.h"

// --- set-up stubs: the high-score table comes next. Until then the table screen goes back
// to the main menu. ---

void GAME::B4ShowHiScore() {
  VTRACE("GAME::B4ShowHiScore");
  State = ST_B4MAINMENU;
}
void GAME::ShowHiScore() { VTRACE("GAME::ShowHiScore"); }
void GAME::B4EnterHiScore() { VTRACE("GAME::B4EnterHiScore"); }
void GAME::EnterHiScore() { VTRACE("GAME::EnterHiScore"); }
