// The exports of the front-end library "MENUHOST.DLL": every name the game controller binds,
// with the records and codes that cross the boundary. Plain C names, one instance, one thread.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/plat/export.h"

// What a front-end screen answers when asked whether it has finished (the `_Finished`
// exports); also the value the screen keeps in `ScreenResult`.
enum MenuResult : int32_t {
  MR_RUNNING = 0,       // every screen while it runs
  MR_ACCEPT = 1,        // pause resume or fire1, trick list fire1, shack done, results left
  MR_CONTEST = 2,       // main menu row 0
  MR_ARCADE = 3,        // main menu row 1
  MR_PRACTICE = 4,      // main menu row 2
  MR_2PVS = 5,          // main menu row 3
  MR_OPTIONS = 6,       // options row 0; pause entry 4
  MR_TRICKLIST = 7,     // pause entry 0
  MR_BACK = 8,          // options back row, pause quit entry, shack back-out, end-of-round row 4
  MR_ENDWAVE = 10,      // pause entry 2
  MR_RESTART = 11,      // pause entry 3
  MR_QUIT = 12,         // main menu row 5
  MR_IDLE = 13,         // 900 frames without a press in the main menu, options or shack
  MR_LOADREPLAY = 14,   // options row 2
  MR_HISCORES = 15,     // options row 1
  MR_CONTINUE = 16,     // end-of-round row 0 in arcade
  MR_WATCHREPLAY = 17,  // end-of-round row 1
  MR_SAVEREPLAY = 18,   // end-of-round row 2
  MR_PLAYAGAIN = 19,    // end-of-round row 3 in arcade, row 0 in two-player versus
  MR_SHACK = 20,        // end-of-round row 3 in two-player versus
};

// The front end's numbering of the game modes (`GameMode`); 0 while the main menu runs.
enum GameMode : int32_t {
  MODE_NONE = 0,
  MODE_CONTEST = 2,
  MODE_ARCADE = 3,
  MODE_PRACTICE = 4,
  MODE_2PVS = 5,
};

// The catch-wave phase's record, owned by the game controller and kept by the phase from
// `CW_Init` to `CW_Done`; the phase writes the last four words.
struct CatchWaveParams {
  int32_t WaveId;        // in: the wave surface's id (10000)
  int32_t RiderMesh;     // in: engine object of the player's swimmer
  int32_t BoardMesh;     // in: engine object of the board under every swimmer
  int32_t SwimmerMesh;   // in: engine object of the computer swimmers
  int32_t BoardMatA;     // in: frame of "board_01" while a computer swimmer's board is drawn
  int32_t BoardMatB;     // in: frame of "board_01" after that board
  float PaddlePower;     // in: the player's steering response
  int32_t ShowHint;      // in: nonzero draws the take-off hint and the arrow
  int32_t BuoyMesh;      // in: engine object of the lane markers
  int32_t FrontSurfMat;  // in: front surf material of the wave
  int32_t BackSurfMat;   // in: back surf material of the wave
  int32_t FrothMat;      // in: not read by the phase
  int32_t BreakMode;     // in: 0 or 1 that break direction, 2 a random one each cycle
  int32_t OutDirection;  // out: break direction of the wave the player caught
  float OutStrength;     // out: strength of the current cycle, 0.5 to 1.0
  float OutTakeOff;      // out: smallest phase at which the player took off this cycle
  int32_t OutBump;       // out: 1 when the player was pushed apart from a swimmer
};
static_assert(sizeof(CatchWaveParams) == 68, "CatchWaveParams is 17 words");
static_assert(offsetof(CatchWaveParams, BreakMode) == 48);
static_assert(offsetof(CatchWaveParams, OutBump) == 64);

// What `CW_Logic` answers (`CatchResult`); 1 is never answered.
enum CatchResult : int32_t {
  CW_RUNNING = 0,
  CW_CAUGHT = 2,        // the player caught the wave
  CW_PLAYERDROPIN = 3,  // the player dropped in on a computer swimmer
  CW_AIDROPIN = 4,      // a computer swimmer dropped in on the player
};

// The controls `CW_Logic` reads each tick: nonzero = held; only the first four are read.
struct CatchControls {
  int32_t Left, Right, Up, Down;
  int32_t Fire0, Fire1;
  int32_t Spare[2];
};
static_assert(sizeof(CatchControls) == 32);

// --- module services, language text and saved progress -------------------------------------

// Keeps the screen size and the four fonts (text, shadow, title, symbols), reads "text.val",
// sets the scene light, reads the driver id and empties the UI sound ring.
VORLIX_EXPORT void Menuhost_Init(int screenWidth, int screenHeight, int fontText,
                                 int fontShadow, int fontTitle, int fontSymbols);
// The volume of every sound the library starts from now on.
VORLIX_EXPORT void Menuhost_SetVolume(int volume);
// Writes the screen box of the highlighted menu row; four zeros outside the menus.
VORLIX_EXPORT void Menuhost_GetMenuPoints(int* left, int* top, int* right, int* bottom);
// Both players' `Score` := value.
VORLIX_EXPORT void Menuhost_ResetScores(float value);
// Reads "save.val" into the four unlock counters (defaults and clamping included).
VORLIX_EXPORT void Menuhost_LoadGameData();
// Writes the four unlock counters to "save.val" in the working directory.
VORLIX_EXPORT void Menuhost_SaveGameData();
// This frame's controls: player 0's left, right, up, down, fire0, fire1, then player 1's.
VORLIX_EXPORT void SQ_SetInputs(int left0, int right0, int up0, int down0, int fire00,
                                int fire10, int left1, int right1, int up1, int down1,
                                int fire01, int fire11);

// --- status display and trick messages ------------------------------------------------------

// Looks up the meter materials, clears every message and both clocks.
VORLIX_EXPORT void SQ_STATUS_Init();
// Queues the ride overlay; arcadeTotal is the arcade run's banked points.
VORLIX_EXPORT void SQ_STATUS_Draw(int arcadeTotal);
// Queues the catch-wave overlay.
VORLIX_EXPORT void SQ_STATUS_CatchWaveDraw();
// Queues the heat ranking shown during the catch-wave.
VORLIX_EXPORT void SQ_STATUS_CatchWaveShowRanking();
// Stores both riders' damage and energy and advances the message animation one frame.
VORLIX_EXPORT void SQ_STATUS_Main(int damage1, int energy1, int damage2, int energy2);
// Shows a new game message; null removes it.
VORLIX_EXPORT void SQ_STATUS_GameMessage(const char* text);
// Sets the wave clock and heat clock texts.
VORLIX_EXPORT void SQ_STATUS_TimerMessage(int waveSeconds, int heatSeconds);
// Empties both players' trick-message queues.
VORLIX_EXPORT void SQ_STATUS_ClearTrickMessages();
// `GameMode` := mode (a replay starts in its own mode).
VORLIX_EXPORT void SQ_STATUS_SetGameMode(int mode);

// --- select shack ---------------------------------------------------------------------------

// Frees the shack's engine objects and the UI ring sounds.
VORLIX_EXPORT void SQ_SELECT_Destroy();
// Starts the shack for the current `GameMode`.
VORLIX_EXPORT void SQ_SELECT_InitShack();
// Loads the shack scene, the riders and the board.
VORLIX_EXPORT void SQ_SELECT_LoadGraphics();
// One logic frame of the shack.
VORLIX_EXPORT void SQ_SELECT_Main();
// Draws both views and confirms announced choices whose clip has ended.
VORLIX_EXPORT void SQ_SELECT_Draw();
// 1 when the choices are complete, 8 back, 13 idle, else 0.
VORLIX_EXPORT int SQ_SELECT_Finished();
// The chosen `Difficulty` (0 kook, 1 amateur, 2 pro).
VORLIX_EXPORT int SQ_SELECT_GetDifficulty();
// The player's character index, 0 to 10.
VORLIX_EXPORT int SQ_SELECT_GetCharacter(int player);
// The player's board number, 1 to 10.
VORLIX_EXPORT int SQ_SELECT_GetBoard(int player);
// The chosen beach index, 0 to 7.
VORLIX_EXPORT int SQ_SELECT_GetBeach();
// The strength of the player's rider.
VORLIX_EXPORT int SQ_PLAYER_GetStrength(int player);
// The fear of the player's rider.
VORLIX_EXPORT int SQ_PLAYER_GetFear(int player);
// The endurance of the player's rider.
VORLIX_EXPORT int SQ_PLAYER_GetEndurance(int player);
// The balance of the player's rider.
VORLIX_EXPORT int SQ_PLAYER_GetBalance(int player);
// The speed of the player's rider.
VORLIX_EXPORT int SQ_PLAYER_GetSpeed(int player);
// The flexibility of the player's rider.
VORLIX_EXPORT int SQ_PLAYER_GetFlexibility(int player);
// The speed of the player's board (flex has no getter).
VORLIX_EXPORT int SQ_BOARD_GetSpeed(int player);
// The handling of the player's board.
VORLIX_EXPORT int SQ_BOARD_GetHandling(int player);
// The durability of the player's board.
VORLIX_EXPORT int SQ_BOARD_GetDurability(int player);

// --- menus ----------------------------------------------------------------------------------

// Opens the main menu (six rows, first highlighted) and resets the shack choices.
VORLIX_EXPORT void SQ_MENU_Init();
// One frame of the main menu or of its options sub-menu, then the idle timeout.
VORLIX_EXPORT void SQ_MENU_Main();
// Draws the main menu, or the options sub-menu when it is open.
VORLIX_EXPORT void SQ_MENU_Draw();
// 2, 3, 4, 5, 12, 13 from the main menu; 6, 13, 14, 15 from the options sub-menu; else 0.
VORLIX_EXPORT int SQ_MENU_Finished();
// Opens the options sub-menu in place of the main menu (four rows).
VORLIX_EXPORT void SQ_OPTIONS_Init();
// Draws the options sub-menu.
VORLIX_EXPORT void SQ_OPTIONS_Draw();
// Builds the pause rows for the current `GameMode`, first highlighted.
VORLIX_EXPORT void SQ_PAUSE_Init();
// One frame of the pause menu.
VORLIX_EXPORT void SQ_PAUSE_Main();
// Draws the pause menu.
VORLIX_EXPORT void SQ_PAUSE_Draw();
// 1, 6, 7, 8, 10 or 11 once chosen, else 0.
VORLIX_EXPORT int SQ_PAUSE_Finished();
// Opens the trick list (nothing to prepare).
VORLIX_EXPORT void SQ_TRICKLIST_Init();
// One frame of the trick list: fire1 leaves it.
VORLIX_EXPORT void SQ_TRICKLIST_Main();
// Draws the trick list with its key glyphs.
VORLIX_EXPORT void SQ_TRICKLIST_Draw();
// 1 or 8 once left, else 0.
VORLIX_EXPORT int SQ_TRICKLIST_Finished();
// Opens the end-of-round menu (five rows, first highlighted).
VORLIX_EXPORT void SQ_FINISH_Init();
// One frame of the end-of-round menu.
VORLIX_EXPORT void SQ_FINISH_Main();
// Draws the end-of-round menu and its title.
VORLIX_EXPORT void SQ_FINISH_Draw();
// 8 (back to the main menu) or 16 to 20 once chosen, else 0.
VORLIX_EXPORT int SQ_FINISH_Finished();

// --- trick scoring and wave judging ---------------------------------------------------------

// Empties the trick histories and score table, reads "score.val", zeroes both players' scores.
VORLIX_EXPORT void SQ_SCORE_Init();
// The player's `Score` (in the contest rounded down to a quarter point first).
VORLIX_EXPORT float SQ_SCORE_GetScore(int player);
// Player 0's `TourScore`, rounded down to a quarter point.
VORLIX_EXPORT float SQ_SCORE_GetTournamentScore();
// Queues the trick message, then scores or records the trick (`TrickId`) of the player.
VORLIX_EXPORT void SQ_SCORE_ScoreTrick(int player, int trick, float quality);
// One more drop-in for contest rider 0 to 3.
VORLIX_EXPORT void SQ_CONTEST_DropIn(int rider);
// Ends a wave; answers the new wave index.
VORLIX_EXPORT int SQ_NextWave();
// The player rides prone (`DropKnee` := 0).
VORLIX_EXPORT void SQ_SetProne(int player);
// The player rides drop-knee (`DropKnee` := 1).
VORLIX_EXPORT void SQ_SetDropKnee(int player);
// Saves both players' `Score` and `StatusValue`.
VORLIX_EXPORT void SQ_PushScores();
// Restores what the last `SQ_PushScores` saved.
VORLIX_EXPORT void SQ_PopScores();
// Does nothing; answers 0.
VORLIX_EXPORT int SQ_WipeOut();

// --- contest tour and heats -----------------------------------------------------------------

// Prepares the heat of a tour stop.
VORLIX_EXPORT void SQ_TOURNAMENT_BeforeHeat(int stop);
// Closes the heat; answers the player's placing 1 to 4.
VORLIX_EXPORT int SQ_TOURNAMENT_AfterHeat();
// Moves to the next stop; 1 when the tour (or arcade run) is complete.
VORLIX_EXPORT int SQ_NextBeach();
// Opens the heat results screen (loads its background).
VORLIX_EXPORT void SQ_TOURNAMENT_DrawHeatInit();
// Opens the tour results screen (loads its background).
VORLIX_EXPORT void SQ_TOURNAMENT_DrawTournamentInit();
// One frame of a results screen.
VORLIX_EXPORT void SQ_TOURNAMENT_Main();
// 1 once the player has left the results screen, else 0.
VORLIX_EXPORT int SQ_TOURNAMENT_Finished();
// Draws the heat results with the player's row at the placing.
VORLIX_EXPORT void SQ_TOURNAMENT_DrawHeatResults(int placing);
// Draws the tour table.
VORLIX_EXPORT void SQ_TOURNAMENT_DrawTournamentResults();

// --- catch-wave phase -----------------------------------------------------------------------

// Starts the catch-wave phase on the caller's record (kept until `CW_Done`).
VORLIX_EXPORT void CW_Init(CatchWaveParams* params);
// One logic tick; answers a `CatchResult`.
VORLIX_EXPORT int CW_Logic(CatchControls* controls);
// Queues the catch-wave scene for this draw pass.
VORLIX_EXPORT void CW_Draw();
// Ends the phase and frees what `CW_Init` made.
VORLIX_EXPORT void CW_Done();
// 1 when computer swimmer i (0 to 2) dropped in on the player, else 0.
VORLIX_EXPORT int CW_TheyDroppenIn(int i);
