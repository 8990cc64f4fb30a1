// The exit routine and the crash log: cause, run time, active call trace, the debug log
// and the engine's error file, in one file for the player to send.
#include "host/crashexit.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "enginebind/vxunit.h"
#include "host/debuglog.h"
#include "host/hoststate.h"
#include "host/mainloop.h"
#include "host/tempfiles.h"
#include "platform/plat/clock.h"
#include "platform/plat/crash.h"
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

// What the crash log holds that is known before anything goes wrong, made ready once so
// that a signal handler can write the log: from these buffers, with write(2), allocating
// nothing.
struct Prepared {
  bool ready = false;
  char head[4096];  // the blank line, banner, player's message, "(command line)" and "\"
  size_t headSize = 0;
  char engineErrors[1024];  // the engine's error file
  char viewerLine[1100];    // the viewer command, the log's last line
  char tempName[64];        // the log is written here, then renamed into place
};
Prepared prepared;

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

void copyInto(char* to, size_t size, const std::string& from) {
  std::snprintf(to, size, "%s", from.c_str());
}

void prepareCrashLog() {
  std::string head = "\n";
  appendBanner(head);
  appendPlayerMessage(head);
  head += "(" + plat::commandLine().substr(0, 1024) + ")\n";
  head += "\\\n";
  prepared.headSize = std::min(head.size(), sizeof prepared.head);
  std::memcpy(prepared.head, head.data(), prepared.headSize);
  copyInto(prepared.engineErrors, sizeof prepared.engineErrors, plat::engineErrorFile());
  copyInto(prepared.viewerLine, sizeof prepared.viewerLine, plat::viewerCommand(kCrashLog) + "\n");
  std::snprintf(prepared.tempName, sizeof prepared.tempName, "%s.new%d", kCrashLog,
                plat::processId());
  plat::prepareCrashViewer(kCrashLog);
  prepared.ready = true;
}

// The crash log's writer: a buffer of its own on the stack, flushed with write(2).
class LogWriter {
 public:
  explicit LogWriter(int fd) : fd_(fd) {}
  void put(const char* text, size_t size) {
    while (size > 0) {
      if (used_ == sizeof buffer_) flush();
      const size_t n = std::min(size, sizeof buffer_ - used_);
      std::memcpy(buffer_ + used_, text, n);
      used_ += n;
      text += n;
      size -= n;
    }
  }
  void put(const char* text) { put(text, std::strlen(text)); }
  void put(char c) { put(&c, 1); }
  void number(unsigned long value) {
    char digits[24];
    size_t n = 0;
    do {
      digits[n++] = static_cast<char>('0' + value % 10);
      value /= 10;
    } while (value > 0);
    while (n > 0) put(digits[--n]);
  }
  void signedNumber(long value) {
    if (value < 0) put('-');
    number(value < 0 ? 0ul - static_cast<unsigned long>(value) : static_cast<unsigned long>(value));
  }
  // A text file copied unchanged, ending with a line feed; nothing when it cannot be read.
  void file(const char* path) {
    const int in = plat::rawOpenRead(path);
    if (in < 0) return;
    char chunk[4096];
    char last = '\n';
    long n;
    while ((n = plat::rawRead(in, chunk, sizeof chunk)) > 0) {
      put(chunk, static_cast<size_t>(n));
      last = chunk[n - 1];
    }
    plat::rawClose(in);
    if (last != '\n') put('\n');
  }
  bool flush() {
    ok_ = plat::rawWrite(fd_, buffer_, used_) && ok_;
    used_ = 0;
    return ok_;
  }

 private:
  int fd_;
  char buffer_[4096];
  size_t used_ = 0;
  bool ok_ = true;
};

// The cause line: `cause`'s own, or, when `signal` names one, the exception's line with it.
void putCause(LogWriter& out, int cause, const char* signal) {
  if (signal) {
    out.put(" > Exception !! (");
    out.put(signal);
    out.put(")\n");
    return;
  }
  const char* line = causeLine(cause);
  const char* name = std::strstr(line, "%s");
  if (!name) return out.put(line);
  out.put(line, static_cast<size_t>(name - line));
  out.put(LoadFailure, strnlen(LoadFailure, sizeof LoadFailure));
  out.put(name + 2);
}

// A trace entry that points nowhere a label could be (an earlier build's method number
// stored in the slot) is printed as a number, never read as text.
void putTraceEntry(LogWriter& out, const char* entry) {
  const auto value = reinterpret_cast<uintptr_t>(entry);
  if (value < 0x10000) out.number(static_cast<unsigned long>(value));
  else out.put(entry);
  out.put('\n');
}

// Writes crash.log through a temporary name; an unwritable folder gives no log. Safe in a
// signal handler once the log is prepared.
void writeCrashLog(int cause, const char* signal) {
  const int fd = plat::rawCreate(prepared.tempName);
  if (fd < 0) return;
  LogWriter out(fd);
  out.put(prepared.head, prepared.headSize);
  putCause(out, cause, signal);
  out.put("/\n\n");
  const RunTime ran = runTimeFromMillis(plat::millis() - dbitime);
  out.put("Ran4: ");
  out.number(ran.hours);
  out.put(':');
  out.number(ran.minutes);
  out.put('.');
  out.number(ran.seconds);
  out.put("\n\n");
  int depth = QH.TraceDepth ? *QH.TraceDepth : 0;
  if (depth > kTraceLabels) depth = kTraceLabels;
  for (int i = 0; i < depth; ++i) {
    for (int b = 0; b < i; ++b) out.put(' ');
    putTraceEntry(out, QH.TraceLabels ? QH.TraceLabels[i] : nullptr);
  }
  out.put("-=( ");
  out.signedNumber(QH.TraceStep);
  out.put(" )=-\n");
  out.file(kDebugLogFile);
  out.put("\n----VX----\n\n");
  out.put(prepared.engineErrors);
  out.put('\n');
  out.file(prepared.engineErrors);
  out.put(prepared.viewerLine);
  const bool written = out.flush() && plat::rawSync(fd);
  plat::rawClose(fd);
  if (!written || !plat::rawRename(prepared.tempName, kCrashLog)) plat::rawUnlink(prepared.tempName);
}

// A fatal signal: the crash log with the signal's name, the copies in temp removed and
// the log shown; then the signal ends the process. A fault while an exit is already
// under way ends it at once.
void onFatalSignal(const char* name) {
  if (exiting) return;
  exiting = true;
  writeCrashLog(BadExit, name);
  removeAllTempFiles();
  plat::startPreparedCrashViewer();
}

int exitCodeFor(int cause) { return cause == CAUSE_NORMAL ? 0 : static_cast<uint8_t>(cause); }

}  // namespace

void installCrashHandlers() {
  prepareCrashLog();
  plat::catchFatalSignals(onFatalSignal);
}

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
    plat::removeRunEngineErrorFile();  // nothing to report from it
    ExitGame(0);
  }
  if (!prepared.ready) prepareCrashLog();
  writeCrashLog(cause, nullptr);
  removeAllTempFiles();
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
