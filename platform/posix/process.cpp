// The running program, other programs, memory and exit on a POSIX system.
#include "platform/plat/process.h"

#include <spawn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/plat/files.h"

// POSIX leaves this declaration to the program; spawn passes it on so that children inherit the
// environment.
extern char** environ;

namespace plat {
namespace {
std::string g_commandLine;
std::string g_argv0;
ExitHook g_exitHook = nullptr;

bool headlessByEnv() {
  const char* p = std::getenv("VORLIX_PLATFORM");
  return p && std::strcmp(p, "headless") == 0;
}

void note(const std::string& line) {
  if (headlessByEnv()) std::fprintf(stderr, "plat: %s\n", line.c_str());
}

std::string lowerStem(std::string n) {
  for (char& c : n)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  // The text is lower case by now, so "Setup.EXE" gives "setup"; a name that is just ".exe" is
  // kept whole.
  if (n.size() > 4 && n.compare(n.size() - 4, 4, ".exe") == 0) n.resize(n.size() - 4);
  return n;
}

bool spawn(const std::string& path, const std::vector<std::string>& args, bool searchPath) {
  // The pointers lead into the caller's strings, which must stay alive and unchanged until the
  // spawn call returns.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(path.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid;
  int rc = searchPath ? ::posix_spawnp(&pid, path.c_str(), nullptr, nullptr, argv.data(), environ)
                      : ::posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv.data(), environ);
  return rc == 0;
}
}  // namespace

void setArguments(int argc, char** argv) {
  g_commandLine.clear();
  for (int i = 0; i < argc; ++i) {
    if (i) g_commandLine += ' ';
    g_commandLine += argv[i];
  }
  g_argv0 = argc > 0 ? argv[0] : "";
}

std::string commandLine() { return g_commandLine; }

std::string programDir() {
  char buf[4096];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "";
  // readlink adds no terminating zero, so the length it returned sets the end of the string.
  std::string path(buf, static_cast<size_t>(n));
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

std::string appNameFromPath(const std::string& path) {
  // Slash, backslash and colon all end the directory part, and the name stops at its first dot:
  // "C:\games\Setup.v2.exe" gives "Setup".
  size_t cut = path.find_last_of("/\\:");
  std::string base = cut == std::string::npos ? path : path.substr(cut + 1);
  size_t dot = base.find('.');
  return dot == std::string::npos ? base : base.substr(0, dot);
}

bool interactiveDesktop() {
  bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
  // CI counts by being set at all, even to an empty value, whereas the platform variable must read
  // "headless".
  return display && !headlessByEnv() && !std::getenv("CI");
}

bool spawnDetached(const std::string& gameProgramName) {
  std::string native = lowerStem(gameProgramName);
  if (!interactiveDesktop()) {
    note("SPAWN " + gameProgramName + " (not started: no interactive desktop)");
    return false;
  }
  for (const std::string& dir : {std::string("."), programDir()}) {
    if (dir.empty()) continue;
    if (auto found = resolveCI(native, dir)) {
      char real[4096];
      // realpath makes the match absolute and resolves its links, so the started program does not
      // see a relative name. When this or the start fails, the next directory is tried.
      if (::realpath(found->c_str(), real) && spawn(real, {}, false)) return true;
    }
  }
  note("SPAWN " + gameProgramName + " (not found next to the game)");
  return false;
}

void openTextViewer(const std::string& path) {
  if (!interactiveDesktop()) {
    note("SPAWN " + viewerCommand(path) + " (not started: no interactive desktop)");
    return;
  }
  spawn("xdg-open", {path}, true);
}

std::string viewerCommand(const std::string& file) { return "xdg-open " + file; }

int processId() { return static_cast<int>(::getpid()); }

std::string systemDir() { return "/usr/bin"; }

// The engine names the file the same way.
std::string engineErrorFile() {
  // A variable that is set but empty counts as unset. Without it, process 1234 gets
  // "/tmp/vx-1234.err" unless TMPDIR names another directory.
  if (const char* p = std::getenv("VORLIX_ENGINE_ERRORS"); p && *p) return p;
  const char* tmp = std::getenv("TMPDIR");
  return std::string(tmp && *tmp ? tmp : "/tmp") + "/vx-" + std::to_string(::getpid()) + ".err";
}

void removeRunEngineErrorFile() {
  // A file named by the environment is left in place; only the one named after this process is
  // removed.
  if (const char* p = std::getenv("VORLIX_ENGINE_ERRORS"); p && *p) return;
  std::remove(engineErrorFile().c_str());
}

MemoryFigures memory() {
  // Headless runs get fixed figures, so results do not depend on the machine.
  if (headlessByEnv()) return {1024.0, 2048.0, 512.0, 1024.0};
  std::ifstream in("/proc/meminfo");
  MemoryFigures m{0, 0, 0, 0};
  std::string key;
  unsigned long long kb;
  std::string unit;
  // For "MemTotal: 16384 kB" the key and number are read here and getline drops the rest of the
  // line; 16384 becomes 16.0 MB. A figure that is not listed stays 0.
  while (in >> key >> kb) {
    std::getline(in, unit);
    double mb = static_cast<double>(kb) / 1024.0;
    if (key == "MemAvailable:") m.availMB = mb;
    else if (key == "MemTotal:") m.totalMB = mb;
    else if (key == "SwapFree:") m.swapFreeMB = mb;
    else if (key == "SwapTotal:") m.swapTotalMB = mb;
  }
  return m;
}

void setExitHook(ExitHook hook) { g_exitHook = hook; }

void exitProcess(int code) {
  // The hook runs before the flush and exit; one that returns does not stop the program from
  // ending.
  if (g_exitHook) g_exitHook(code);  // a test's hook throws and never returns here
  std::fflush(nullptr);
  std::exit(code);
}

}  // namespace plat
