// What the crash exit needs from the system: the fatal signals caught on a stack of their
// own, and files written, read, renamed and removed with calls that are safe inside a
// signal handler (no allocation, no locks, no buffered streams).
#pragma once

#include <cstddef>
#include <string>

namespace plat {

// Runs inside the handler of a fatal signal, on the alternate signal stack, with `name`
// the signal's name ("SIGSEGV"). It may call only the functions of this header and others
// that allocate nothing and take no locks. The handler returns at most once per process.
using FatalSignalHandler = void (*)(const char* name);

// Catches SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT on an alternate signal stack and
// calls `handler`; afterwards the process ends by the signal's own default action, so
// whoever waits for it sees the signal (a shell reports 128 + its number). Call it after
// every other party that installs handlers (a sanitizer's runtime has, before main).
void catchFatalSignals(FatalSignalHandler handler);

// Files by descriptor, safe in a signal handler. Each answers -1 or false on failure.
int rawCreate(const char* path);  // write only, created or truncated, 0644
int rawOpenRead(const char* path);
bool rawWrite(int fd, const void* bytes, size_t size);  // all of it, or false
long rawRead(int fd, void* into, size_t size);          // 0 at the end
bool rawSync(int fd);
void rawClose(int fd);
bool rawRename(const char* from, const char* to);
void rawUnlink(const char* path);

// Deletes the regular files directly inside `folder` whose names do not start with '.':
// no folder, no link (nor what it points at) and nothing below a sub-folder; a `folder`
// that is itself a link is left alone. `keep`, when given, spares the names it answers
// true for. False when `folder` is no folder of its own (missing, or a link). Safe in a
// signal handler when `keep` is null or safe itself.
bool removePlainFilesIn(const char* folder, bool (*keep)(const char* name) = nullptr);

// The text viewer of openTextViewer for one file, made ready beforehand (the program
// looked up while that is still safe) and started from a signal handler without
// allocating. Nothing starts unless openTextViewer would start it.
void prepareCrashViewer(const std::string& file);
void startPreparedCrashViewer();

}  // namespace plat
