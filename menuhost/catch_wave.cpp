// The catch-wave phase. Until the phase is built its exports answer neutral values: the
// wave is never caught.
#include "menuhost/api/menuhost.h"

VORLIX_EXPORT void CW_Init(CatchWaveParams*) {}
VORLIX_EXPORT int CW_Logic(CatchControls*) { return CW_RUNNING; }
VORLIX_EXPORT void CW_Draw() {}
VORLIX_EXPORT void CW_Done() {}
VORLIX_EXPORT int CW_TheyDroppenIn(int) { return 0; }
