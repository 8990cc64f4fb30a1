// End-to-end runs of the real vorlix98: a scratch game folder made from the built game, an
// input script, the program run headless as a child with a time-out, and what it left.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/platform/scratch.h"

namespace e2e {

// Virtual-key codes the scripts press.
constexpr int kEnter = 13, kEsc = 27, kLeft = 37, kUp = 38, kRight = 39, kDown = 40;
constexpr int kF1 = 112;

struct RunOptions {
  std::string script;  // the input script's text (VORLIX_SCRIPT)
  std::vector<std::pair<std::string, std::string>> env;  // more variables for the child
  int timeoutSeconds = 240;
  // VORLIX_SCREENSHOT, e.g. "30:menu.png"; needs a display, so a run with screenshots is
  // not headless: the child gets the display of the test and the real window.
  std::string screenshots;
  // A file of the folder whose appearance ends the run (SIGTERM): for windowed runs, which
  // no script can end.
  std::string endWhenFileExists;
};

struct RunResult {
  bool timedOut = false;
  int exitCode = -1;  // the child's exit code; -1 when a signal ended it
  int signal = 0;     // the signal that ended it, else 0
  std::string out, err;  // its stdout and stderr
};

// Presses of one key each from `startMs` (virtual milliseconds) on, `holdMs` down and as
// long up again.
std::string presses(int startMs, const std::vector<int>& keys, int holdMs = 100);

// Splits text into lines; line ends (LF and a CR before it) are removed.
std::vector<std::string> lines(const std::string& text);
bool contains(const std::vector<std::string>& lines, const std::string& line);

// "@<tick> tap <vk>" lines, one key every `every` ticks from tick `from` on.
std::string taps(int from, const std::vector<int>& keys, int every = 4);

// "@<tick> clock +<ms>" on each tick of [from, to): every one of those ticks falls late, so
// the host runs its logic but draws only every sixth of them, as on a slow machine. For the
// long waits of a playthrough, whose draws a headless run throws away.
std::string lateTicks(int from, int to);

// The game controller's screen states as it logs them with VORLIX_GAME_STATE_LOG set
// ("GAME state <s> tick <t>"): (state, tick) in log order.
std::vector<std::pair<int, int>> gameStates(const std::vector<std::string>& debugLog);
std::vector<int> statesOnly(const std::vector<std::pair<int, int>>& states);
// The tick at which `state` was entered the n-th time (from 0), or -1.
int enteredAt(const std::vector<std::pair<int, int>>& states, int state, int n = 0);

// Both players' scores of each ride as it was left, as the controller logs them with the
// states ("GAME score <p1> <p2> tick <t>"), in log order.
struct RideScore {
  double player[2];
  int tick;
};
std::vector<RideScore> rideScores(const std::vector<std::string>& debugLog);

// Options for a run of `script` with the controller's state log on.
RunOptions withStateLog(const std::string& script);

class GameFolder {
 public:
  // A scratch folder holding the built game from `gameDir` (VORLIX_GAME_DIR when empty),
  // filled by gamerun::populate, so that no run can change the build.
  explicit GameFolder(const std::string& gameDir = "");

  // Empties the folder and fills it afresh from the same game: a second run in the same
  // place, with nothing left by the first.
  void reset() const;

  const std::string& path() const { return dir_.path(); }
  std::string file(const std::string& name) const { return dir_.file(name); }
  // Replaces the file; one linked into the build is unlinked first, never written through.
  void write(const std::string& name, const std::string& bytes) const;
  std::string read(const std::string& name) const { return dir_.read(name); }
  std::vector<std::string> readLines(const std::string& name) const { return lines(read(name)); }
  bool exists(const std::string& name) const;
  void remove(const std::string& name) const;
  // Copies a library from outside the game as `name` (a stand-in for one not built yet).
  void install(const std::string& source, const std::string& name) const;

  // Runs ./vorlix98 in the folder with VORLIX_PLATFORM=headless, the script written to
  // script.txt and the engine's errors kept in engine.err of the folder (named relative); waits at most
  // the time-out, then kills the child's whole process group.
  RunResult run(const RunOptions& options) const;

 private:
  std::string from_;
  test::ScratchDir dir_;
};

}  // namespace e2e
