// The status display and trick messages. Until the display is built its exports draw
// nothing; the game mode is kept already, since the menus read it.
#include "menuhost/api/menuhost.h"
#include "menuhost/module_state.h"

VORLIX_EXPORT void SQ_STATUS_Init() {}
VORLIX_EXPORT void SQ_STATUS_Draw(int) {}
VORLIX_EXPORT void SQ_STATUS_CatchWaveDraw() {}
VORLIX_EXPORT void SQ_STATUS_CatchWaveShowRanking() {}
VORLIX_EXPORT void SQ_STATUS_Main(int, int, int, int) {}
VORLIX_EXPORT void SQ_STATUS_GameMessage(const char*) {}
VORLIX_EXPORT void SQ_STATUS_TimerMessage(int, int) {}
VORLIX_EXPORT void SQ_STATUS_ClearTrickMessages() {}
VORLIX_EXPORT void SQ_STATUS_SetGameMode(int mode) { menuhost::state().GameMode = mode; }
