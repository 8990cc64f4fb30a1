// Files through the host's file callback, the engine's error file and the headless switch.
#include <unistd.h>

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/core.h"
#include "platform/plat/export.h"

namespace vx {

Core& core() {
  static Core* c = new Core();  // never destroyed: exports may run during process exit
  return *c;
}

bool equalsNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(uint8_t(a[i])) != std::tolower(uint8_t(b[i]))) return false;
  return true;
}

bool headlessMode() {
  const char* p = std::getenv("VORLIX_PLATFORM");
  return p && std::strcmp(p, "headless") == 0;
}

namespace {

// The error file lives outside the game's temp folder, which the host sweeps, and is named
// after the process, so that runs at the same time keep their errors apart; the host
// reads it by the same name for its crash log.
std::string errorFilePath() {
  if (const char* p = std::getenv("VORLIX_ENGINE_ERRORS"); p && *p) return p;
  const char* tmp = std::getenv("TMPDIR");
  return std::string(tmp && *tmp ? tmp : "/tmp") + "/vx-" + std::to_string(::getpid()) + ".err";
}

// Asks the host where `name` is. The host answers "temp\\name"; on POSIX the separators
// become slashes. Without a callback the name is taken as a path. A probe asks with a
// leading '?': the host then answers an empty path for a file it has nowhere, where
// otherwise a missing file ends the run.
std::string resolveName(const char* name, bool probe) {
  Core& c = core();
  if (!c.fileCallback) return name;
  // The callback writes into a buffer of at least 260 bytes; give it room and a terminator.
  char path[1024] = {};
  char nameCopy[1024] = {};
  std::snprintf(nameCopy, sizeof nameCopy, "%s%s", probe ? "?" : "", name);
  c.fileCallback(nameCopy, path);
  path[sizeof path - 1] = 0;
  std::string out = path;
  for (char& ch : out)
    if (ch == '\\') ch = '/';
  return out;
}

}  // namespace

namespace {

// The file holds this run's errors only: it starts afresh at the run's first engine call that
// registers the file callback, or at its first error, whichever comes first.
bool& errorFileStarted() {
  static bool started = false;
  return started;
}

void startErrorFile() {
  if (errorFileStarted()) return;
  errorFileStarted() = true;
  if (FILE* f = std::fopen(errorFilePath().c_str(), "w")) std::fclose(f);
}

}  // namespace

void engineError(const char* format, ...) {
  startErrorFile();
  FILE* f = std::fopen(errorFilePath().c_str(), "a");
  if (!f) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(f, format, args);
  va_end(args);
  std::fputc('\n', f);
  std::fclose(f);
}

bool loadFile(const char* name, std::vector<uint8_t>& out, bool required) {
  out.clear();
  if (!name || !*name) return false;
  std::string path = resolveName(name, !required);
  FILE* f = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
  if (!f) {
    if (required) engineError("file not found: %s", name);
    return false;
  }
  uint8_t chunk[65536];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) out.insert(out.end(), chunk, chunk + n);
  bool ok = !std::ferror(f);
  std::fclose(f);
  if (!ok) {
    if (required) engineError("file unreadable: %s", name);
    out.clear();
  }
  return ok;
}

}  // namespace vx

using namespace vx;

VORLIX_EXPORT void VX_SetFileCallback(void (*cb)(char* name, char* result)) {
  startErrorFile();  // a crash log of this run must not show the last run's errors
  core().fileCallback = cb;
}

// The path of a file the caller opens itself, or an empty text when the host has it
// nowhere (the front end then keeps its defaults). The buffer stays valid until the next call.
VORLIX_EXPORT char* VX_GetFile(char* name) {
  Core& c = core();
  c.lastFilePath = name ? resolveName(name, true) : std::string();
  return c.lastFilePath.data();
}
