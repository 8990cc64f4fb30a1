// Start-up, the window, the main loop and its message pump, the entry and exit screens,
// the temp sweep and the final exit.
#pragma once

#include <cstdint>

namespace host {

// The program entry after the platform is up: returns the process exit code when it
// returns at all (window creation failed).
int WinMain();
void FormCreate();
void Timer1Timer();
void RunHub();
void CheckMessages();
void ShowEntryScreens();
void ShowExitScreens();
// Deletes this run's files in temp (never folders, links or a loaded plug-in copy).
void KillTempFiles();
// Remembers a file this run wrote into temp, for KillTempFiles; `loaded` marks a plug-in
// copy that stays while its library is loaded.
void noteTempFile(const char* path, bool loaded = false);
void releaseTempFile(const char* path);
[[noreturn]] void ExitGame(int code = 0);

// "%s.INI" and friends from a program path (LiftAndSeperate).
void LiftAndSeperate();
// The INI check: a missing INI starts CONFIG.EXE and ends the process with code 0.
void Test4INIFile();

// One draw decision of the main loop: whether the tick is drawn, given the late counter
// and how far the wait overshot the tick's due time.
bool drawThisTick(int lateCounter, uint32_t elapsed, uint32_t due);

}  // namespace host
