// The front-end and list-screen libraries as the game controller binds them: one ordered
// name list each, typed members named like the exports, and the binder that fills them
// through the host's vLoadDLL and vGetProcAddr.
#pragma once

#include <cstddef>
#include <iterator>

#include "host/api/calls.h"
#include "host/api/calltrace.h"
#include "host/api/globals.h"
#include "menuhost/api/menuhost.h"
#include "tallyreel/api/tallyreel.h"

// "MENUHOST.DLL", in binding order.
#define MENUHOST_EXPORTS(X)                                                                  \
  X(Menuhost_Init) X(Menuhost_SetVolume) X(Menuhost_GetMenuPoints) X(Menuhost_ResetScores)   \
  X(Menuhost_LoadGameData) X(Menuhost_SaveGameData) X(SQ_STATUS_Init) X(SQ_STATUS_Draw)      \
  X(SQ_STATUS_CatchWaveDraw) X(SQ_STATUS_CatchWaveShowRanking) X(SQ_STATUS_Main)             \
  X(SQ_STATUS_GameMessage) X(SQ_STATUS_TimerMessage) X(SQ_STATUS_ClearTrickMessages)         \
  X(SQ_STATUS_SetGameMode) X(SQ_SELECT_Destroy) X(SQ_SELECT_InitShack)                       \
  X(SQ_SELECT_LoadGraphics) X(SQ_SELECT_Main) X(SQ_SELECT_Draw) X(SQ_SetInputs)              \
  X(SQ_SELECT_Finished) X(SQ_PAUSE_Init) X(SQ_PAUSE_Main) X(SQ_PAUSE_Draw)                   \
  X(SQ_PAUSE_Finished) X(SQ_MENU_Init) X(SQ_MENU_Main) X(SQ_MENU_Draw) X(SQ_MENU_Finished)   \
  X(SQ_SCORE_Init) X(SQ_SCORE_GetScore) X(SQ_SCORE_GetTournamentScore)                       \
  X(SQ_SCORE_ScoreTrick) X(SQ_CONTEST_DropIn) X(SQ_TRICKLIST_Init) X(SQ_TRICKLIST_Main)      \
  X(SQ_TRICKLIST_Draw) X(SQ_TRICKLIST_Finished) X(SQ_SELECT_GetDifficulty)                   \
  X(SQ_SELECT_GetCharacter) X(SQ_SELECT_GetBoard) X(SQ_SELECT_GetBeach)                      \
  X(SQ_TOURNAMENT_Finished) X(SQ_TOURNAMENT_BeforeHeat) X(SQ_TOURNAMENT_AfterHeat)           \
  X(SQ_TOURNAMENT_DrawHeatResults) X(SQ_TOURNAMENT_DrawTournamentResults)                    \
  X(SQ_TOURNAMENT_DrawHeatInit) X(SQ_TOURNAMENT_DrawTournamentInit) X(SQ_TOURNAMENT_Main)    \
  X(CW_Init) X(CW_Logic) X(CW_Draw) X(CW_Done) X(SQ_FINISH_Init) X(SQ_FINISH_Main)           \
  X(SQ_FINISH_Draw) X(SQ_FINISH_Finished) X(SQ_PLAYER_GetStrength) X(SQ_PLAYER_GetFear)      \
  X(SQ_PLAYER_GetEndurance) X(SQ_PLAYER_GetBalance) X(SQ_PLAYER_GetSpeed)                    \
  X(SQ_PLAYER_GetFlexibility) X(SQ_BOARD_GetSpeed) X(SQ_BOARD_GetHandling)                   \
  X(SQ_BOARD_GetDurability) X(SQ_WipeOut) X(SQ_NextWave) X(SQ_NextBeach) X(SQ_SetDropKnee)   \
  X(SQ_SetProne) X(SQ_PushScores) X(SQ_PopScores)

// "TALLYREEL.DLL", in binding order.
#define TALLYREEL_EXPORTS(X)                                                                 \
  X(RHS_InitHighScores) X(RHS_InitReplay) X(RHS_HighScoresLogic) X(RHS_HighScoresDraw)       \
  X(RHS_ReplayLogic) X(RHS_ReplayDraw)

#define GAME_DECLARE_MEMBER(name) decltype(&::name) name;

// The front end's entry points as the game controller keeps them.
struct MenuTable {
  unsigned int MenuLib;  // the library's token from vLoadDLL
  MENUHOST_EXPORTS(GAME_DECLARE_MEMBER)
};

// The list screens' entry points.
struct TallyTable {
  unsigned int TallyLib;  // the library's token from vLoadDLL
  TALLYREEL_EXPORTS(GAME_DECLARE_MEMBER)
};

#undef GAME_DECLARE_MEMBER

// One exported name and where its member lies in its table.
struct LibraryName {
  const char* name;
  size_t offset;
};

#define GAME_MENU_NAME(name) LibraryName{#name, offsetof(MenuTable, name)},
inline constexpr LibraryName kMenuNames[] = {MENUHOST_EXPORTS(GAME_MENU_NAME)};
#undef GAME_MENU_NAME
#define GAME_TALLY_NAME(name) LibraryName{#name, offsetof(TallyTable, name)},
inline constexpr LibraryName kTallyNames[] = {TALLYREEL_EXPORTS(GAME_TALLY_NAME)};
#undef GAME_TALLY_NAME

static_assert(std::size(kMenuNames) == 75, "the front end binds 75 names");
static_assert(std::size(kTallyNames) == 6, "the list screens bind 6 names");

// Loads `library` and fills each member of `names` in order under the block label `label`;
// a library or name that is missing ends the run inside the host's services.
template <class Table, size_t N>
unsigned int bindLibrary(Table& table, const char* library, const LibraryName (&names)[N],
                         _calls* calls, _globals* record, const char* label) {
  TraceGuard block(record, label, calls->vFAIL, calls->vDOUT, "R");
  const unsigned int handle = calls->vLoadDLL(library);
  char* base = reinterpret_cast<char*>(&table);
  for (const LibraryName& n : names)
    *reinterpret_cast<void**>(base + n.offset) = calls->vGetProcAddr(handle, n.name);
  return handle;
}
