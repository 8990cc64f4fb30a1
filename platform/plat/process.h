// The program itself: its name, folder and command line, other programs, memory, exit.
#pragma once

#include <cstdint>
#include <string>

namespace plat {

// Remembers argv for commandLine(), programDir() and appName(); call first thing in main.
void setArguments(int argc, char** argv);
// argv joined with blanks.
std::string commandLine();
// The absolute folder of the running program.
std::string programDir();
// The stem of a program path: the base name (split on '/', '\\' and ':') cut at its first
// '.': "./vorlix98" -> "vorlix98", "C:\\GAME\\VORLIX98.EXE" -> "VORLIX98".
std::string appNameFromPath(const std::string& path);

// True when a person sits at a desktop: a display is set, not headless, not under CI.
bool interactiveDesktop();
// Starts a program of the game's folder ("CONFIG.EXE" -> "config") without a shell and
// does not wait. Never starts anything headless or under CI; both are logged.
// True when it was started.
bool spawnDetached(const std::string& gameProgramName);
// Opens a text file for the player to read, on an interactive desktop only.
void openTextViewer(const std::string& path);
// The command that opens a text file, as the crash log names it.
std::string viewerCommand(const std::string& file);
// This process's id.
int processId();
// The system's folder, as the crash log names it.
std::string systemDir();
// Where the engine writes its own errors: outside the game's swept temp folder, one file
// per run ($TMPDIR/vx-<process id>.err) unless VORLIX_ENGINE_ERRORS names one.
std::string engineErrorFile();
// Removes this run's own engine error file (a file named by VORLIX_ENGINE_ERRORS stays).
void removeRunEngineErrorFile();

struct MemoryFigures {
  double availMB, totalMB, swapFreeMB, swapTotalMB;
};
// Physical memory and swap in MB; fixed figures in headless mode so logs are stable.
MemoryFigures memory();

// Ends the process with `code`. Tests may install a hook that throws instead.
[[noreturn]] void exitProcess(int code);
using ExitHook = void (*)(int code);
void setExitHook(ExitHook hook);

}  // namespace plat
