// The heat clock and the screens after a run: sponsor, judges, heat and tour tables,
// trophy, game over, well done and the arcade end menu.
#include "game/game.h"

// --- set-up stubs: the heat clock and the result screens come next ---

void GAME::HandleHeatTimer() { VTRACE("GAME::HandleHeatTimer"); }
void GAME::B4HeatScreen() { VTRACE("GAME::B4HeatScreen"); }
void GAME::HeatScreen() { VTRACE("GAME::HeatScreen"); }
void GAME::B4TornScreen() { VTRACE("GAME::B4TornScreen"); }
void GAME::TornScreen() { VTRACE("GAME::TornScreen"); }
void GAME::B4ScoreGirls() { VTRACE("GAME::B4ScoreGirls"); }
void GAME::ScoreGirls() { VTRACE("GAME::ScoreGirls"); }
void GAME::B4Trophy() { VTRACE("GAME::B4Trophy"); }
void GAME::Trophy() { VTRACE("GAME::Trophy"); }
void GAME::B4YouLost() { VTRACE("GAME::B4YouLost"); }
void GAME::YouLost() { VTRACE("GAME::YouLost"); }
void GAME::B4ArcadeEndMenu() { VTRACE("GAME::B4ArcadeEndMenu"); }
void GAME::ArcadeEndMenu() { VTRACE("GAME::ArcadeEndMenu"); }
void GAME::SponserScreen() { VTRACE("GAME::SponserScreen"); }
void GAME::B4ArcadeWellDone() { VTRACE("GAME::B4ArcadeWellDone"); }
void GAME::ArcadeWellDone() { VTRACE("GAME::ArcadeWellDone"); }
