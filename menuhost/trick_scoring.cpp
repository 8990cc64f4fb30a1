// Trick scoring and wave judging. Until scoring is built its exports answer neutral values.
#include "menuhost/api/menuhost.h"

VORLIX_EXPORT void SQ_SCORE_Init() {}
VORLIX_EXPORT float SQ_SCORE_GetScore(int) { return 0.0f; }
VORLIX_EXPORT float SQ_SCORE_GetTournamentScore() { return 0.0f; }
VORLIX_EXPORT void SQ_SCORE_ScoreTrick(int, int, float) {}
VORLIX_EXPORT void SQ_CONTEST_DropIn(int) {}
VORLIX_EXPORT int SQ_NextWave() { return 0; }
VORLIX_EXPORT void SQ_SetProne(int) {}
VORLIX_EXPORT void SQ_SetDropKnee(int) {}
VORLIX_EXPORT void SQ_PushScores() {}
VORLIX_EXPORT void SQ_PopScores() {}
VORLIX_EXPORT int SQ_WipeOut() { return 0; }
