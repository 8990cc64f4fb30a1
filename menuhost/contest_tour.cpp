// The contest tour and its heats. Until the tour is built its exports answer neutral values.
#include "menuhost/api/menuhost.h"

VORLIX_EXPORT void SQ_TOURNAMENT_BeforeHeat(int) {}
VORLIX_EXPORT int SQ_TOURNAMENT_AfterHeat() { return 1; }
VORLIX_EXPORT int SQ_NextBeach() { return 0; }
VORLIX_EXPORT void SQ_TOURNAMENT_DrawHeatInit() {}
VORLIX_EXPORT void SQ_TOURNAMENT_DrawTournamentInit() {}
VORLIX_EXPORT void SQ_TOURNAMENT_Main() {}
VORLIX_EXPORT int SQ_TOURNAMENT_Finished() { return 0; }
VORLIX_EXPORT void SQ_TOURNAMENT_DrawHeatResults(int) {}
VORLIX_EXPORT void SQ_TOURNAMENT_DrawTournamentResults() {}
