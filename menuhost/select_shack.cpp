// The select shack: stages, choices, statistics and drawing. Until the shack is built its
// exports answer neutral values; the screen id and the release of the UI sound ring are in
// place already.
#include "menuhost/api/menuhost.h"
#include "menuhost/module_state.h"
#include "menuhost/sound_players.h"

VORLIX_EXPORT void SQ_SELECT_Destroy() { menuhost::FreeUiSounds(); }
VORLIX_EXPORT void SQ_SELECT_InitShack() {}
VORLIX_EXPORT void SQ_SELECT_LoadGraphics() {}
VORLIX_EXPORT void SQ_SELECT_Main() { menuhost::state().ScreenId = 2; }
VORLIX_EXPORT void SQ_SELECT_Draw() {}
VORLIX_EXPORT int SQ_SELECT_Finished() { return MR_RUNNING; }
VORLIX_EXPORT int SQ_SELECT_GetDifficulty() { return 0; }
VORLIX_EXPORT int SQ_SELECT_GetCharacter(int) { return 0; }
VORLIX_EXPORT int SQ_SELECT_GetBoard(int) { return 1; }
VORLIX_EXPORT int SQ_SELECT_GetBeach() { return 0; }
VORLIX_EXPORT int SQ_PLAYER_GetStrength(int) { return 0; }
VORLIX_EXPORT int SQ_PLAYER_GetFear(int) { return 0; }
VORLIX_EXPORT int SQ_PLAYER_GetEndurance(int) { return 0; }
VORLIX_EXPORT int SQ_PLAYER_GetBalance(int) { return 0; }
VORLIX_EXPORT int SQ_PLAYER_GetSpeed(int) { return 0; }
VORLIX_EXPORT int SQ_PLAYER_GetFlexibility(int) { return 0; }
VORLIX_EXPORT int SQ_BOARD_GetSpeed(int) { return 0; }
VORLIX_EXPORT int SQ_BOARD_GetHandling(int) { return 0; }
VORLIX_EXPORT int SQ_BOARD_GetDurability(int) { return 0; }
