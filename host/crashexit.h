// The one exit of the host: a cause code and the failing name are recorded, then
// VorlixExit ends the run, writing crash.log for every cause but 0.
#pragma once

#include <cstdint>

namespace host {

// Cause codes of the next exit (BadExit).
enum CauseCode : int8_t {
  CAUSE_NORMAL = 0,      // normal end or a failed 3D start: no crash log
  CAUSE_GPAF = 1,        // missing INI file or exported function: " > GPAF: (%s)"
  CAUSE_NOT_FOUND = 2,   // file or library not found: " > FILE NOT FOUND: (%s)"
  CAUSE_3D_INIT = 3,     // " > 3D INIT ERROR!"
  CAUSE_SPY_LOOP = 4,    // call-trace mismatch (vFAIL): " > SPY LOOP FAILED"
  CAUSE_EXCEPTION = -1,  // the initial value and any other: " > Exception !!"
};

constexpr int kLoadFailureChars = 50;  // LoadFailure holds 49 characters and a terminator

extern int8_t BadExit;                       // cause code of the next exit; starts at -1
extern char LoadFailure[kLoadFailureChars];  // the name that failed, for the crash log

// Sets the cause code of the next exit.
void setCause(int cause);
// Records the failing name, cut to 49 characters.
void setLoadFailure(const char* name);

// The exit routine: releases the engine, then either writes "Vorlix terminated by
// user." (cause 0) or crash.log (and removes the files in temp), and ends the process. A second entry (the window's
// destroy message while the first is ending) returns at once.
void VorlixExit();

// Makes the crash log ready and catches the fatal signals (a segmentation fault, a bus
// error, an arithmetic fault, an illegal instruction, an abort): each writes the crash
// log with the signal's name on its cause line, removes the files in temp and ends the
// process as the signal would have. Called first thing at start.
void installCrashHandlers();

// Records cause and name and takes the exit; never returns. The process exit code is 0
// after cause 0 and the cause code (255 for an exception) otherwise.
[[noreturn]] void crashExit(int cause, const char* failingName = nullptr);

// Service slot 91: cause 4, then the exit.
void vFAIL();

// The run time reported in crash.log as "Ran4: h:m.s": whole hours, whole minutes (not
// reduced modulo 60) and seconds modulo 60.
struct RunTime {
  uint32_t hours, minutes, seconds;
};
RunTime runTimeFromMillis(uint32_t ms);

}  // namespace host
