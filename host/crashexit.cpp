// The exit routine and the crash log: cause, run time, active call trace, the debug log
// and the engine's error file, in one file for the player to send.
#include "host/crashexit.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "enginebind/vxunit.h"
#include "host/debuglog.h"
#include "host/hoststate.h"
#include "host/mainloop.h"
#include "platform/plat/clock.h"
#include "platform/plat/files.h"
#include "platform/plat/process.h"
#include "platform/plat/window.h"

namespace host {

int8_t BadExit = CAUSE_EXCEPTION;
char LoadFailure[kLoadFailureChars] = {};

namespace {

constexpr const char* kCrashLog = "crash.log";

const char* causeLine(int cause) {
  switch (cause) {
    case CAUSE_GPAF: return " > GPAF: (%s)\n";
    case CAUSE_NOT_FOUND: return " > FILE NOT FOUND: (%s)\n";
    case CAUSE_3D_INIT: return " > 3D INIT ERROR!\n";
    case CAUSE_SPY_LOOP: return " > SPY LOOP FAILED\n";
    default: return " > Exception !!\n";
  }
}

void appendf(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
void appendf(std::string& out, const char* format, ...) {
  char buffer[1024];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  out += buffer;
}

// Copies a text file line by line; nothing when it cannot be read.
void appendFile(std::string& out, const std::string& path) {
  const auto bytes = plat::readFile(path);
  if (!bytes || bytes->empty()) return;
  out.append(bytes->begin(), bytes->end());
  if (out.back() != '\n') out += '\n';
}

std::string alternatingLine() {
  std::string line(55, '=');
  for (size_t i = 1; i < line.size(); i += 2) line[i] = '-';
  return line + "\n";
}

void appendBanner(std::string& out) {
  out += alternatingLine();
  out += "            \\     /\n";
  out += "             \\___/\n";
  out += "        ___ ( o o ) ___\n";
  out += "       /   \\_\\ - /_/   \\\n";
  out += "          __/ ||| \\__\n";
  out += "         /    |||    \\\n";
  out += "                       caught a bug in the water\n";
  out += alternatingLine();
}

void appendPlayerMessage(std::string& out) {
  out += "An error has occured while running this game.\n";
  out += "The game had to stop. Everything it knew at that moment is written\n";
  out += "below; this file is crash.log in the game's folder.\n";
  out += "We apologise for any inconvenience.\n";
  out += "\n";
  out += "                                     -- the crash reporter\n";
  out += std::string(55, '=') + "\n";
}

// A trace entry that points nowhere a label could be (an earlier build's method number
// stored in the slot) is printed as a number, never read as text.
void appendTraceEntry(std::string& out, const char* entry) {
  const auto value = reinterpret_cast<uintptr_t>(entry);
  if (value < 0x10000) appendf(out, "%lu\n", static_cast<unsigned long>(value));
  else appendf(out, "%s\n", entry);
}

std::string crashReport(int cause) {
  std::string out = "\n";
  appendBanner(out);
  appendPlayerMessage(out);
  appendf(out, "(%s)\n", plat::commandLine().c_str());
  out += "\\\n";
  appendf(out, causeLine(cause), LoadFailure);
  out += "/\n\n";
  const RunTime ran = runTimeFromMillis(plat::millis() - dbitime);
  appendf(out, "Ran4: %u:%u.%u\n", ran.hours, ran.minutes, ran.seconds);
  out += "\n";
  int depth = QH.TraceDepth ? *QH.TraceDepth : 0;
  if (depth > kTraceLabels) depth = kTraceLabels;
  for (int i = 0; i < depth; ++i) {
    out += std::string(static_cast<size_t>(i), ' ');
    appendTraceEntry(out, QH.TraceLabels ? QH.TraceLabels[i] : nullptr);
  }
  appendf(out, "-=( %d )=-\n", QH.TraceStep);
  appendFile(out, kDebugLogFile);
  out += "\n----VX----\n\n";
  const std::string engineErrors = plat::engineErrorFile();
  appendf(out, "%s\n", engineErrors.c_str());
  appendFile(out, engineErrors);
  appendf(out, "%s\n", plat::viewerCommand(kCrashLog).c_str());
  return out;
}

int exitCodeFor(int cause) { return cause == CAUSE_NORMAL ? 0 : static_cast<uint8_t>(cause); }

}  // namespace

void setCause(int cause) { BadExit = static_cast<int8_t>(cause); }

void setLoadFailure(const char* name) {
  std::snprintf(LoadFailure, sizeof LoadFailure, "%s", name ? name : "");
}

RunTime runTimeFromMillis(uint32_t ms) {
  const uint32_t s = ms / 1000;
  return {s / 3600, s / 60, s % 60};
}

void VorlixExit() {
  if (exiting) return;
  exiting = true;
  plat::releaseCursor();
  if (VQ_Exit) VQ_Exit();
  if (VX_Exit) VX_Exit();
  const int cause = BadExit;
  if (cause == CAUSE_NORMAL) {
    vDOUT("Vorlix terminated by user.");
    ExitGame(0);
  }
  const std::string report = crashReport(cause);
  plat::writeFileAtomic(kCrashLog, report.data(), report.size());  // unwritable: no log
  plat::openTextViewer(kCrashLog);
  ExitGame(exitCodeFor(cause));
}

void crashExit(int cause, const char* failingName) {
  setCause(cause);
  if (failingName) setLoadFailure(failingName);
  VorlixExit();
  plat::exitProcess(exitCodeFor(cause));  // only when an exit was already under way
}

void vFAIL() {
  setCause(CAUSE_SPY_LOOP);
  VorlixExit();
}

}  // namespace host
