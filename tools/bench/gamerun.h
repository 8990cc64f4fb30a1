// Runs of the real program as a child: a scratch game folder filled from the built game,
// the child started in it with a chosen environment, and its end, time and resource use.
// Shared by the benchmarks and the end-to-end tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace gamerun {

// Fills the folder `to` with the game of `from`: the program, the libraries and the banks
// hard-linked (copied where a link fails), every other file copied, so no run can change
// the build.
void populate(const std::string& from, const std::string& to);

// Starts ./vorlix98 in `folder` in a process group of its own, stdout and stderr to the
// files named. The child gets this process's environment without the variables that steer
// a run (VORLIX_PLATFORM, VORLIX_SCRIPT, VORLIX_ENGINE_ERRORS, VORLIX_SCREENSHOT and the
// test controller's TESTGAME_*), then `env` ("NAME=value" each, in place of an inherited
// variable of the same name). With a `wrapper` (a
// program and its arguments, found on PATH) the program runs under it, as
// "xvfb-run -a ... ./vorlix98" does for a display of its own. Answers the child's id.
int start(const std::string& folder, const std::vector<std::string>& env,
          const std::string& outFile, const std::string& errFile,
          const std::vector<std::string>& wrapper = {});

struct Exit {
  bool timedOut = false;
  int exitCode = -1;      // -1 when a signal ended it
  int signal = 0;         // the signal that ended it, else 0
  double seconds = 0;     // wall time from the call to the end
  double cpuSeconds = 0;  // user and system time of the child
  long maxRssKb = 0;      // its peak resident memory
  long waits = 0;         // voluntary context switches: how often it slept or blocked
};

// Waits for the child at most `timeoutSeconds`, then kills its whole group. With `until`,
// the child is asked to end (SIGTERM, then killed after five seconds) as soon as `until`
// answers true; the Exit then counts as no time-out.
Exit wait(int pid, double timeoutSeconds, const std::function<bool()>& until = {});

// Asks the child to end (SIGTERM), and kills its group after `graceSeconds`.
Exit stop(int pid, double graceSeconds);

// User and system seconds the running child has used so far: all its threads, or with
// `mainThreadOnly` the thread that runs the game's loop.
double cpuSecondsSoFar(int pid, bool mainThreadOnly = false);

// One thread of the running child as /proc shows it now.
struct ThreadUse {
  int tid = 0;
  std::string name;      // the thread's name ("llvmpipe-3", "SDLAudioP2", ...)
  double cpuSeconds = 0;  // user and system time so far
  long waits = 0;         // voluntary context switches so far
};
// Every thread of the running child; empty once it has ended.
std::vector<ThreadUse> threadsSoFar(int pid);

}  // namespace gamerun
