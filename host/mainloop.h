// Start-up, the window, the main loop and its message pump, the entry and exit screens,
// the temp sweep and the final exit.
#pragma once

#include <cstdint>

namespace host {

// The program entry after the platform is up: returns the process exit code when it
// returns at all (window creation failed).
int WinMain(const char* programPath);
void FormCreate();
void Timer1Timer();
void RunHub();
void CheckMessages();
void ShowEntryScreens();
void ShowExitScreens();
[[noreturn]] void ExitGame(int code = 0);

// "%s.INI" and friends from a program path (LiftAndSeperate).
void LiftAndSeperate();
// The INI check: a missing INI starts CONFIG.EXE and ends the process with code 0.
void Test4INIFile();

// One draw decision of the main loop: whether the tick is drawn, given the late counter
// and how far the wait overshot the tick's due time.
bool drawThisTick(int lateCounter, uint32_t elapsed, uint32_t due);
// True once `now` has reached the due time of tick `frame` (frame x 33 ms after `start`).
bool tickDue(uint32_t now, uint32_t start, int frame);
// The time base after a forced draw of tick `frame` that ended at `now`: the next tick
// falls due 66 ms later.
uint32_t rebasedStart(uint32_t now, int frame);

}  // namespace host
