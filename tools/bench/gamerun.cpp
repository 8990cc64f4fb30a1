// Child runs of the real program: folder, start, wait and the child's resource use.
#include "tools/bench/gamerun.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

// Runs the program as a child process and measures it. populate fills a folder, start forks and
// executes the program there, and wait and stop both go through waitUntil, which polls until reap
// has collected the child and its resource figures. cpuSecondsSoFar and threadsSoFar read /proc
// instead, so they are for the time before that. Once the child is reaped its id must not be used
// again, as the system may give it to another process.
extern char** environ;

namespace gamerun {
namespace fs = std::filesystem;
namespace {

// The large files no run writes.
bool linkable(const fs::path& p) {
  const std::string ext = p.extension().string();
  return ext == ".so" || ext == ".bnk" || p.filename() == "vorlix98";
}

// The match is on the start of the entry. The names ending in "=" each match one variable, while
// "TESTGAME_" matches the whole family, such as "TESTGAME_QUIT_AT=1".
bool steersARun(const std::string& entry) {
  for (const char* name : {"VORLIX_PLATFORM=", "VORLIX_SCRIPT=", "VORLIX_ENGINE_ERRORS=",
                           "VORLIX_SCREENSHOT=", "TESTGAME_"})
    if (entry.rfind(name, 0) == 0) return true;
  return false;
}

double since(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

// Reaps the child if it has ended; false while it runs.
bool reap(int pid, bool block, Exit& exit) {
  int status = 0;
  rusage usage{};
  // With WNOHANG the call answers 0 while the child still runs, so only an answer equal to pid
  // means that status and usage are filled in.
  const pid_t done = wait4(pid, &status, block ? 0 : WNOHANG, &usage);
  if (done != pid) return false;
  if (WIFEXITED(status)) exit.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) exit.signal = WTERMSIG(status);
  exit.cpuSeconds = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 +
                    usage.ru_stime.tv_sec + usage.ru_stime.tv_usec / 1e6;
  exit.maxRssKb = usage.ru_maxrss;
  exit.waits = usage.ru_nvcsw;
  return true;
}

Exit waitUntil(int pid, double timeoutSeconds, const std::function<bool()>& until) {
  Exit exit;
  const auto start = std::chrono::steady_clock::now();
  for (;;) {
    // Reaping comes first in each round, so a child that has already ended is reported with its
    // own exit even if the deadline has passed too.
    if (reap(pid, false, exit)) break;
    if (until && until()) {
      kill(pid, SIGTERM);
      // The empty callback keeps this to one level of recursion: the second call ends by the
      // child's exit or by its own limit.
      return waitUntil(pid, 5, {});
    }
    if (since(start) >= timeoutSeconds) {
      exit.timedOut = true;
      // The negative id signals the whole process group that start set up. SIGKILL cannot be
      // caught, so the blocking reap that follows can wait without a limit.
      kill(-pid, SIGKILL);
      reap(pid, true, exit);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  exit.seconds = since(start);
  return exit;
}

}  // namespace

// Subfolders are skipped. The target must not already hold files of the same names, since
// copy_file throws when its destination exists.
void populate(const std::string& from, const std::string& to) {
  fs::create_directories(to);
  for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
    if (!entry.is_regular_file()) continue;
    const fs::path target = fs::path(to) / entry.path().filename();
    std::error_code ec;
    if (linkable(entry.path())) fs::create_hard_link(entry.path(), target, ec);
    // ec is set only when a link was tried and failed, for example across file systems; the file
    // is then copied.
    if (!linkable(entry.path()) || ec) fs::copy_file(entry.path(), target);
  }
}

int start(const std::string& folder, const std::vector<std::string>& env,
          const std::string& outFile, const std::string& errFile,
          const std::vector<std::string>& wrapper) {
  // A variable given in `env` takes the place of the inherited one of the same name.
  const auto given = [&env](const std::string& entry) {
    // The "=" stays in the compared name, so "A=1" replaces an inherited "A=2" but leaves "AB=3"
    // alone.
    const std::string name = entry.substr(0, entry.find('=') + 1);
    for (const std::string& e : env)
      if (e.rfind(name, 0) == 0) return true;
    return false;
  };
  std::vector<std::string> all;
  for (char** e = environ; *e; ++e)
    if (!steersARun(*e) && !given(*e)) all.emplace_back(*e);
  all.insert(all.end(), env.begin(), env.end());
  // Pointers are taken only once the list is complete, because growing it would move the strings
  // they point into.
  std::vector<char*> envp;
  for (std::string& s : all) envp.push_back(s.data());
  envp.push_back(nullptr);
  const std::string program = folder + "/vorlix98";

  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    setpgid(0, 0);  // a time-out then ends whatever the game started too
    // Opened before chdir, so relative log paths count from the caller's folder and not from the
    // game's.
    const int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || err < 0 || chdir(folder.c_str()) != 0) _exit(127);
    dup2(out, 1);
    dup2(err, 2);
    if (wrapper.empty()) {
      char* argv[] = {const_cast<char*>("./vorlix98"), nullptr};
      execve(program.c_str(), argv, envp.data());
    } else {
      std::vector<char*> argv;
      for (const std::string& a : wrapper) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(const_cast<char*>("./vorlix98"));
      argv.push_back(nullptr);
      execvpe(argv[0], argv.data(), envp.data());
    }
    // Reached only when exec fails. _exit skips the exit handlers and stdio flush copied from the
    // parent, and the caller sees exit code 127.
    _exit(127);
  }
  // Set on both sides of the fork, so the group exists whichever process runs first; the result is
  // ignored because the child may already have done it.
  setpgid(child, child);
  return child;
}

Exit wait(int pid, double timeoutSeconds, const std::function<bool()>& until) {
  return waitUntil(pid, timeoutSeconds, until);
}

Exit stop(int pid, double graceSeconds) {
  kill(pid, SIGTERM);
  return waitUntil(pid, graceSeconds, {});
}

namespace {

// A file that cannot be opened reads as empty, so a thread that ends between listing and reading
// counts as 0 seconds.
std::string readWhole(const std::string& path) {
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// User and system seconds of a stat file: fields 14 and 15, after the parenthesised name.
double cpuSecondsOf(const std::string& statFile) {
  const std::string text = readWhole(statFile);
  // The name may itself hold spaces or parentheses, as in "12 (a) b) S", so the last ")" marks its
  // end.
  const size_t close = text.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  unsigned long long utime = 0, stime = 0;
  // The first field after the name is number 3. At 100 ticks a second, a utime of 250 and an stime
  // of 50 give 3 seconds.
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) utime = std::stoull(field);
    if (i == 15) stime = std::stoull(field);
  }
  return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

}  // namespace

double cpuSecondsSoFar(int pid, bool mainThreadOnly) {
  const std::string process = "/proc/" + std::to_string(pid);
  // On Linux the main thread's id equals the process id, so its own stat file lies under
  // task/<pid>.
  return cpuSecondsOf(mainThreadOnly ? process + "/task/" + std::to_string(pid) + "/stat"
                                     : process + "/stat");
}

std::vector<ThreadUse> threadsSoFar(int pid) {
  std::vector<ThreadUse> threads;
  std::error_code ec;
  const fs::path tasks = "/proc/" + std::to_string(pid) + "/task";
  // The error-code forms end the loop without an exception when the process disappears during the
  // walk.
  for (fs::directory_iterator it(tasks, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string dir = it->path().string();
    ThreadUse t;
    t.tid = std::atoi(it->path().filename().c_str());
    t.name = readWhole(dir + "/comm");
    while (!t.name.empty() && t.name.back() == '\n') t.name.pop_back();
    t.cpuSeconds = cpuSecondsOf(dir + "/stat");
    std::istringstream status(readWhole(dir + "/status"));
    // Matching at the start of the line keeps "nonvoluntary_ctxt_switches:" out of the count.
    for (std::string line; std::getline(status, line);)
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0)
        t.waits = std::atol(line.c_str() + line.find(':') + 1);
    threads.push_back(t);
  }
  return threads;
}

}  // namespace gamerun
