// The exports of the list-screen library "TALLYREEL.DLL" (high-score table and replay slots),
// with the records that cross the boundary. The caller owns the table and the slot names.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/plat/export.h"

// The caller's input record for both list screens, eight words, nonzero = held. The logic
// calls overwrite the first seven with this tick's press edges.
struct ListControls {
  int32_t Left;      // initials cursor left
  int32_t Right;     // initials cursor right
  int32_t Up;        // previous letter; previous replay row
  int32_t Down;      // next letter; next replay row
  int32_t Fire0;     // accept
  int32_t Fire1;     // accept
  int32_t Escape;    // leave
  int32_t TypedKey;  // virtual-key code typed this tick, 0 for none (low byte used)
};
static_assert(sizeof(ListControls) == 32);

// What both logic calls answer (`ListResult`).
enum ListResult : int32_t {
  LR_ESCAPE = 0,   // leave the screen
  LR_RUNNING = 1,  // keep going
  LR_DONE = 2,     // accepted (high scores) or a slot chosen (replays)
};

// One high-score row as the table file holds it (520 bytes); the game owns ten of them.
struct _HiScore {
  char Beach[256];     // beach name where the run ended; may lack a terminator
  char Initials[256];  // three capital letters; "AAA" for a new entry, "---" when cleared
  float Score;         // the score
  int32_t Difficulty;  // 0 kook, 1 amateur, 2 pro
};
static_assert(sizeof(_HiScore) == 520);
static_assert(offsetof(_HiScore, Initials) == 256);
static_assert(offsetof(_HiScore, Score) == 512);
static_assert(offsetof(_HiScore, Difficulty) == 516);

// Binds the table (count rows) and the main, shadow and title fonts; no row is edited.
VORLIX_EXPORT void RHS_InitHighScores(int count, _HiScore* table, int spare, int mainFont,
                                      int shadowFont, int titleFont);
// Binds the slot names (count rows of 256 characters), the fonts and the name that cannot
// be chosen (null: every row can).
VORLIX_EXPORT void RHS_InitReplay(int count, char* names, int spare, int mainFont,
                                  int shadowFont, int titleFont, const char* excluded);
// One tick of the high-score screen; `entry` (null: only show) is inserted on the first call.
VORLIX_EXPORT int RHS_HighScoresLogic(ListControls* controls, _HiScore* entry);
// Draws the table under the title for editing or for showing; answers the row count.
VORLIX_EXPORT int RHS_HighScoresDraw(const char* titleEditing, const char* titleShowing);
// One tick of the replay list; writes the chosen row to *chosen when it answers `LR_DONE`.
VORLIX_EXPORT int RHS_ReplayLogic(ListControls* controls, int* chosen);
// Draws the slot list under the title (null: none); answers the row count, 0 with no list.
VORLIX_EXPORT int RHS_ReplayDraw(const char* title);
