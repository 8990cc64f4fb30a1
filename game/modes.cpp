// The four game modes: each set-up spawns and arms the riders and builds the beach, each
// ride frame hands the riders their controls and runs the ride steps.
#include "game/game.h"

// --- set-up stubs: the modes come next. Until then each set-up goes straight to its ride
// state, whose frame does nothing, so the pause menu can be reached from every mode. ---

void GAME::B4Practice() {
  VTRACE("GAME::B4Practice");
  State = ST_PRACTICE;
}
void GAME::Practice() { VTRACE("GAME::Practice"); }
void GAME::B4Arcade() {
  VTRACE("GAME::B4Arcade");
  State = ST_ARCADE;
}
void GAME::Arcade() { VTRACE("GAME::Arcade"); }
void GAME::B4Contest() {
  VTRACE("GAME::B4Contest");
  State = ST_CONTEST;
}
void GAME::Contest() { VTRACE("GAME::Contest"); }
void GAME::B4P2Vs() {
  VTRACE("GAME::B4P2Vs");
  State = ST_P2VS;
}
void GAME::P2Vs() { VTRACE("GAME::P2Vs"); }
void GAME::ReadArcadeData() { VTRACE("GAME::ReadArcadeData"); }
