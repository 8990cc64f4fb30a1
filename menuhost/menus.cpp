// The text menus' logic: main menu with its options sub-menu, pause, trick list and the
// end-of-round menu, each answering a `MenuResult`.
#include "menuhost/menus.h"

#include <iterator>

#include "menuhost/api/menuhost.h"
#include "menuhost/inputs.h"
#include "menuhost/module_state.h"
#include "menuhost/sound_players.h"

namespace menuhost {

namespace {

// Runs each text menu as an Init, Main and Finished trio. For the menus with rows, Init sets rows,
// cursor and an empty result; Main moves the cursor and stores a result on a fire press; Finished
// translates that result for the caller. All menus share one ScreenResult, and the main, options
// and end-of-round menus also share MenuCursor and MenuCount, so Init must run before the menu's
// first Main. The options menu has no Main of its own: the main menu's entry points serve it while
// OptionsOpen is set.
constexpr const char* kMoveSound = "8bigspl1.wav";

// The result each pause entry id gives, by entry id.
constexpr int kPauseEntryResult[] = {
    MR_TRICKLIST,  // 0 trick list
    MR_ACCEPT,     // 1 resume
    MR_ENDWAVE,    // 2 end the wave
    MR_RESTART,    // 3 restart
    MR_OPTIONS,    // 4 options
    MR_BACK,       // 5 quit to the main menu
};

// Rows 0 to 3 only; mainMenuFrame handles row 4 (options) and row 5 (quit) itself.
constexpr int kMainRowResult[] = {MR_CONTEST, MR_ARCADE, MR_PRACTICE, MR_2PVS};
constexpr int kOptionsRowResult[] = {MR_OPTIONS, MR_HISCORES, MR_LOADREPLAY, MR_BACK};
constexpr int kArcadeEndResult[] = {MR_CONTINUE, MR_WATCHREPLAY, MR_SAVEREPLAY, MR_PLAYAGAIN,
                                    MR_BACK};
constexpr int kVersusEndResult[] = {MR_PLAYAGAIN, MR_WATCHREPLAY, MR_SAVEREPLAY, MR_SHACK,
                                    MR_BACK};
// Must match the place of MR_SHACK in kVersusEndResult, since SQ_FINISH_Main prepares the shack
// for this row.
constexpr int kVersusShackRow = 3;

// Up and down of either player move the cursor round the rows; a menu without rows keeps
// its cursor on row 0.
void moveCursor(int& cursor, int count, bool withSound) {
  if (count <= 0) {
    cursor = 0;
    return;
  }
  // Wraps at both ends: with 6 rows, up from row 0 gives 5, and down from 5 gives 0. Up and down
  // in the same frame cancel out.
  if (AnyPressed(kUp)) {
    cursor = cursor <= 0 ? count - 1 : cursor - 1;
    if (withSound) PlayUiSound(kMoveSound);
  }
  if (AnyPressed(kDown)) {
    cursor = cursor >= count - 1 ? 0 : cursor + 1;
    if (withSound) PlayUiSound(kMoveSound);
  }
}

void openMainMenu() {
  MenuState& m = state().Menu;
  m.MenuCount = 6;
  m.MenuCursor = 0;
  state().ScreenResult = MR_RUNNING;
}

void mainMenuFrame() {
  ModuleState& s = state();
  s.ScreenId = 1;
  moveCursor(s.Menu.MenuCursor, s.Menu.MenuCount, true);
  if (AnyPressed(kFire0)) {
    int row = s.Menu.MenuCursor;
    if (row >= 0 && row < int(std::size(kMainRowResult)))
      s.ScreenResult = kMainRowResult[row];
    else if (row == 4)
      SQ_OPTIONS_Init();
    else if (row == 5)
      s.ScreenResult = MR_QUIT;
  }
  // Runs after the row is handled, so picking a mode sets GameMode in the same frame. Opening the
  // options leaves it at MR_RUNNING, because SQ_OPTIONS_Init has just cleared the result.
  s.GameMode = s.ScreenResult;
}

void optionsFrame() {
  ModuleState& s = state();
  s.ScreenId = 8;
  moveCursor(s.Menu.MenuCursor, s.Menu.MenuCount, false);
  int row = s.Menu.MenuCursor;
  if (AnyPressed(kFire0) && row >= 0 && row < int(std::size(kOptionsRowResult)))
    s.ScreenResult = kOptionsRowResult[row];
}

}  // namespace

const char* RowText(const char (*table)[64], int size, int index) {
  if (index < 0 || index >= size) return "";
  return table[index];
}

bool PauseRowsForMode(int mode, int (&entries)[5], int& count) {
  static constexpr int kContest[] = {1, 2, 3, 4, 5};
  static constexpr int kPractice[] = {1, 0, 4, 5};
  static constexpr int kVersus[] = {1, 3, 4, 5};
  // Entries past the copied rows keep their old values, so readers must stop at count.
  auto take = [&](const auto& rows) {
    count = int(std::size(rows));
    for (int i = 0; i < count; ++i) entries[i] = rows[i];
    return true;
  };
  switch (mode) {
    case MODE_CONTEST:
    case MODE_ARCADE: return take(kContest);
    case MODE_PRACTICE: return take(kPractice);
    case MODE_2PVS: return take(kVersus);
    default: return false;
  }
}

const char* FinishRowText(int row) {
  const ModuleState& s = state();
  if (s.GameMode == MODE_ARCADE) return RowText(s.Text.ArcadeEndText, 5, row);
  if (s.GameMode == MODE_2PVS) return RowText(s.Text.VersusEndText, 5, row);
  return "";
}

const char* PauseRowText(int row) {
  const ModuleState& s = state();
  // Checked before PauseEntries is indexed, since the row count may be below its room of 5. In
  // practice mode row 1 maps to entry 0, the trick list text.
  if (row < 0 || row >= s.Menu.PauseCount) return "";
  return RowText(s.Text.PauseMenuText, 6, s.Menu.PauseEntries[row]);
}

}  // namespace menuhost

using namespace menuhost;

VORLIX_EXPORT void SQ_MENU_Init() {
  ModuleState& s = state();
  openMainMenu();
  s.Menu.OptionsOpen = 0;
  s.Shack.Difficulty = 0;
  s.Shack.Beach = 0;
  for (SelectPlayer& p : s.Players) p.RiderSlot = p.BoardSlot = 0;
  s.Players[1].RiderSlot = 1;
  s.Shack.Ready[0] = s.Shack.Ready[1] = 0;
}

VORLIX_EXPORT void SQ_MENU_Main() {
  if (state().Menu.OptionsOpen)
    optionsFrame();
  else
    mainMenuFrame();
  IdleTick();
}

VORLIX_EXPORT int SQ_MENU_Finished() {
  ModuleState& s = state();
  int result = s.ScreenResult;
  // Closing the options while ScreenResult keeps its value makes the answer a one-time one: a
  // second call finds the menu closed and gives MR_RUNNING for the same result.
  if (s.Menu.OptionsOpen) {
    switch (result) {
      case MR_OPTIONS:
      case MR_LOADREPLAY:
      case MR_HISCORES: s.Menu.OptionsOpen = 0; return result;
      case MR_BACK:
        s.Menu.OptionsOpen = 0;
        // Puts back the main menu's 6 rows, as the options menu had set the shared count to 4, and
        // clears MR_BACK.
        openMainMenu();
        return MR_RUNNING;
      case MR_IDLE: return MR_IDLE;
      default: return MR_RUNNING;
    }
  }
  switch (result) {
    case MR_CONTEST:
    case MR_ARCADE:
    case MR_PRACTICE:
    case MR_2PVS:
    case MR_QUIT:
    case MR_IDLE: return result;
    default: return MR_RUNNING;
  }
}

VORLIX_EXPORT void SQ_OPTIONS_Init() {
  ModuleState& s = state();
  s.Menu.MenuCount = 4;
  s.Menu.MenuCursor = 0;
  s.ScreenResult = MR_RUNNING;
  s.Menu.OptionsOpen = 1;
}

VORLIX_EXPORT void SQ_PAUSE_Init() {
  ModuleState& s = state();
  // A mode without pause rows keeps the rows of the last pause.
  PauseRowsForMode(s.GameMode, s.Menu.PauseEntries, s.Menu.PauseCount);
  s.Menu.PauseCursor = 0;
  s.ScreenResult = MR_RUNNING;
}

VORLIX_EXPORT void SQ_PAUSE_Main() {
  ModuleState& s = state();
  MenuState& m = s.Menu;
  s.ScreenId = 3;
  moveCursor(m.PauseCursor, m.PauseCount, false);
  // With no rows moveCursor leaves the cursor on 0, and 0 < 0 fails, so no entry is read.
  if (AnyPressed(kFire0) && m.PauseCursor < m.PauseCount) {
    int entry = m.PauseEntries[m.PauseCursor];
    if (entry >= 0 && entry < int(std::size(kPauseEntryResult)))
      s.ScreenResult = kPauseEntryResult[entry];
  }
  // Comes last, so fire 1 resumes even when fire 0 chose an entry in the same frame.
  if (AnyPressed(kFire1)) s.ScreenResult = MR_ACCEPT;
}

VORLIX_EXPORT int SQ_PAUSE_Finished() {
  // The result stays until the next pause opens.
  switch (int result = state().ScreenResult) {
    case MR_ACCEPT:
    case MR_OPTIONS:
    case MR_TRICKLIST:
    case MR_BACK:
    case MR_ENDWAVE:
    case MR_RESTART: return result;
    default: return MR_RUNNING;
  }
}

VORLIX_EXPORT void SQ_TRICKLIST_Init() {}

VORLIX_EXPORT void SQ_TRICKLIST_Main() {
  ModuleState& s = state();
  s.ScreenId = 4;
  // Rewritten on each call, so SQ_TRICKLIST_Finished must pick up the press before the next one.
  s.ScreenResult = AnyPressed(kFire1) ? MR_ACCEPT : MR_RUNNING;
}

VORLIX_EXPORT int SQ_TRICKLIST_Finished() {
  int result = state().ScreenResult;
  return result == MR_ACCEPT || result == MR_BACK ? result : MR_RUNNING;
}

VORLIX_EXPORT void SQ_FINISH_Init() {
  ModuleState& s = state();
  s.Menu.MenuCount = 5;
  s.Menu.MenuCursor = 0;
  s.ScreenResult = MR_RUNNING;
}

VORLIX_EXPORT void SQ_FINISH_Main() {
  ModuleState& s = state();
  s.ScreenId = 9;
  moveCursor(s.Menu.MenuCursor, s.Menu.MenuCount, true);
  int row = s.Menu.MenuCursor;
  if (!AnyPressed(kFire0) || row < 0 || row >= 5) return;
  if (s.GameMode == MODE_ARCADE) {
    s.ScreenResult = kArcadeEndResult[row];
  } else if (s.GameMode == MODE_2PVS) {
    s.ScreenResult = kVersusEndResult[row];
    if (row == kVersusShackRow) {
      s.Shack.ResumeAtRider = 1;
      s.Shack.Ready[0] = s.Shack.Ready[1] = 0;
    }
  }
}

VORLIX_EXPORT int SQ_FINISH_Finished() {
  ModuleState& s = state();
  int result = s.ScreenResult;
  if (result == MR_BACK) {
    // Clears the result, so MR_BACK is answered once, while the other results stay until another
    // Init or Main changes them.
    openMainMenu();
    return MR_BACK;
  }
  // A range test: it relies on the end-of-round results being numbered in one run from MR_CONTINUE
  // to MR_SHACK.
  return result >= MR_CONTINUE && result <= MR_SHACK ? result : MR_RUNNING;
}
