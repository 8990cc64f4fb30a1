// The fatal signals and the signal-safe file calls of the crash exit on a POSIX system.
#include "platform/plat/crash.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/plat/process.h"

// Hands a fatal signal to one installed handler, then lets the same signal end the process, and
// supplies the descriptor-level file calls such a handler can use. Work that allocates is done
// ahead of time: the viewer's path and argument are put into fixed buffers during normal running,
// and the signal side only reads them. The handler pointer, the alternate stack and those buffers
// are globals, because a signal handler is passed no context of its own.
extern char** environ;

namespace plat {

namespace {

struct Fatal {
  int number;
  const char* name;
};
constexpr Fatal kFatal[] = {
    {SIGSEGV, "SIGSEGV"}, {SIGBUS, "SIGBUS"}, {SIGFPE, "SIGFPE"},
    {SIGILL, "SIGILL"},   {SIGABRT, "SIGABRT"},
};

FatalSignalHandler g_handler = nullptr;
// Room for the handler and for what the sanitizers add to each frame.
alignas(16) char g_altStack[256 * 1024];

// The viewer's program and arguments, filled while it is still safe to allocate.
char g_viewerPath[1024];
char g_viewerFile[1024];
bool g_viewerReady = false;

void onFatal(int number, siginfo_t*, void*) {
  const char* name = "signal";
  for (const Fatal& f : kFatal)
    if (f.number == number) name = f.name;
  if (g_handler) g_handler(name);
  // End as the signal would have ended the process without the handler.
  struct sigaction standard = {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  // The default action must be back before the raise below, or the signal would enter this
  // function again.
  sigaction(number, &standard, nullptr);
  sigset_t self;
  sigemptyset(&self);
  sigaddset(&self, number);
  // The signal is blocked while its handler runs; without this, raise() would leave it pending and
  // _exit would report a plain exit code, such as 139 for signal 11.
  sigprocmask(SIG_UNBLOCK, &self, nullptr);
  raise(number);
  _exit(128 + number);  // not reached: the default action of each of these ends the process
}

}  // namespace

void catchFatalSignals(FatalSignalHandler handler) {
  // Stored before any signal is registered, so onFatal cannot run and find it null.
  g_handler = handler;
  stack_t stack = {};
  stack.ss_sp = g_altStack;
  stack.ss_size = sizeof g_altStack;
  sigaltstack(&stack, nullptr);
  struct sigaction action = {};
  action.sa_sigaction = onFatal;
  // SA_ONSTACK lets the handler run even when the fault was an overflow of the normal stack.
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  // While one is handled the others wait: a fault inside the handler ends the process.
  for (const Fatal& f : kFatal) sigaddset(&action.sa_mask, f.number);
  for (const Fatal& f : kFatal) sigaction(f.number, &action, nullptr);
}

int rawCreate(const char* path) {
  // O_NOFOLLOW makes this fail when the last component of the path is a link, so a link's target
  // is not truncated.
  return ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
}

int rawOpenRead(const char* path) { return ::open(path, O_RDONLY | O_CLOEXEC); }

bool rawWrite(int fd, const void* bytes, size_t size) {
  const char* at = static_cast<const char*>(bytes);
  while (size > 0) {
    const ssize_t n = ::write(fd, at, size);
    if (n < 0 && errno == EINTR) continue;
    // A short write moves on and tries again: 4 of 10 bytes written leaves 6. A result of 0 counts
    // as failure, which keeps the loop from spinning.
    if (n <= 0) return false;
    at += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

long rawRead(int fd, void* into, size_t size) {
  for (;;) {
    const ssize_t n = ::read(fd, into, size);
    if (n < 0 && errno == EINTR) continue;
    // May be fewer bytes than asked for, so a caller reads on until 0.
    return static_cast<long>(n);
  }
}

bool rawSync(int fd) { return ::fsync(fd) == 0; }

void rawClose(int fd) {
  if (fd >= 0) ::close(fd);
}

bool rawRename(const char* from, const char* to) { return ::rename(from, to) == 0; }

void rawUnlink(const char* path) { ::unlink(path); }

bool removePlainFilesIn(const char* folder, bool (*keep)(const char* name)) {
  // Later calls work relative to this descriptor, so they stay in the folder opened here even if
  // its path is renamed meanwhile.
  const int dir = ::open(folder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (dir < 0) return false;
  alignas(8) char entries[4096];
  for (;;) {
    // Read straight from the kernel into a stack buffer, since opendir would allocate.
    const ssize_t n = ::getdents64(dir, entries, sizeof entries);
    if (n <= 0) break;
    for (ssize_t at = 0; at < n;) {
      const auto* e = reinterpret_cast<const struct dirent64*>(entries + at);
      // Advanced before the checks, so that each continue below still moves to the next record.
      at += e->d_reclen;
      if (e->d_name[0] == '.') continue;
      struct stat st;
      if (::fstatat(dir, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
        continue;
      if (keep && keep(e->d_name)) continue;
      ::unlinkat(dir, e->d_name, 0);
    }
  }
  ::close(dir);
  return true;
}

void prepareCrashViewer(const std::string& file) {
  // Cleared first, so a call that finds no program also cancels an earlier preparation.
  g_viewerReady = false;
  if (!interactiveDesktop()) return;
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  // With "/usr/bin:/bin" the parts are 0 to 8 and 9 to 13; start then becomes 14, past the size of
  // 13, and the loop ends. Empty parts are skipped.
  for (size_t start = 0; start <= dirs.size();) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    const std::string candidate = dirs.substr(start, end - start) + "/xdg-open";
    if (end > start && ::access(candidate.c_str(), X_OK) == 0) {
      std::snprintf(g_viewerPath, sizeof g_viewerPath, "%s", candidate.c_str());
      std::snprintf(g_viewerFile, sizeof g_viewerFile, "%s", file.c_str());
      // Set only once both buffers are filled.
      g_viewerReady = true;
      return;
    }
    start = end + 1;
  }
}

void startPreparedCrashViewer() {
  if (!g_viewerReady) return;
  // _Fork runs no pthread_atfork handlers, which could take locks. The parent, or a failed fork,
  // returns at once; only the child goes on to become the viewer.
  const pid_t pid = ::_Fork();
  if (pid != 0) return;
  char* argv[] = {g_viewerPath, g_viewerFile, nullptr};
  ::execve(g_viewerPath, argv, environ);
  ::_exit(127);
}

}  // namespace plat
