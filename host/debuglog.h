// The debug log rdebug.txt: one formatted line per call, opened and closed each time so
// the log survives a crash.
#pragma once

#include "host/api/calls.h"

namespace host {

// Longest line the log writes: 111 characters; a longer text is cut.
constexpr int kDebugLineChars = 112;
constexpr const char* kDebugLogFile = "rdebug.txt";

// Service slot 25: appends one line. The expanded text is written unchanged (a '%' in it
// stays a '%'); when the log cannot be opened the line is lost.
void vDOUT(const char* format, ...) VORLIX_PRINTF(1, 2);

// Deletes the log and writes the session banner (start of every run).
void startDebugLog();

}  // namespace host
