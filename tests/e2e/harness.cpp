// The end-to-end harness: scratch game folders and child runs of the real program.
#include "tests/e2e/harness.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <stdexcept>

#include "tools/bench/gamerun.h"

namespace e2e {
namespace fs = std::filesystem;

std::string presses(int startMs, const std::vector<int>& keys, int holdMs) {
  std::string script;
  int at = startMs;
  for (int key : keys) {
    script += "@" + std::to_string(at) + "ms key " + std::to_string(key) + " down\n";
    script += "@" + std::to_string(at + holdMs) + "ms key " + std::to_string(key) + " up\n";
    at += 2 * holdMs;
  }
  return script;
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
  }
  return out;
}

bool contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::string taps(int from, const std::vector<int>& keys, int every) {
  std::string script;
  for (int key : keys) {
    script += "@" + std::to_string(from) + " tap " + std::to_string(key) + "\n";
    from += every;
  }
  return script;
}

std::vector<std::pair<int, int>> gameStates(const std::vector<std::string>& debugLog) {
  std::vector<std::pair<int, int>> states;
  for (const std::string& line : debugLog) {
    int state = 0, tick = 0;
    if (std::sscanf(line.c_str(), "GAME state %d tick %d", &state, &tick) == 2)
      states.emplace_back(state, tick);
  }
  return states;
}

int enteredAt(const std::vector<std::pair<int, int>>& states, int state, int n) {
  for (const auto& [s, tick] : states)
    if (s == state && n-- == 0) return tick;
  return -1;
}

std::vector<RideScore> rideScores(const std::vector<std::string>& debugLog) {
  std::vector<RideScore> scores;
  for (const std::string& line : debugLog) {
    RideScore s{};
    if (std::sscanf(line.c_str(), "GAME score %lf %lf tick %d", &s.player[0], &s.player[1],
                    &s.tick) == 3)
      scores.push_back(s);
  }
  return scores;
}

RunOptions withStateLog(const std::string& script) {
  RunOptions options;
  options.script = script;
  options.env = {{"VORLIX_GAME_STATE_LOG", "1"}};
  return options;
}

std::string lateTicks(int from, int to) {
  std::string script;
  for (int tick = from; tick < to; ++tick) script += "@" + std::to_string(tick) + " clock +200\n";
  return script;
}

std::vector<int> statesOnly(const std::vector<std::pair<int, int>>& states) {
  std::vector<int> out;
  for (const auto& s : states) out.push_back(s.first);
  return out;
}

GameFolder::GameFolder(const std::string& gameDir) {
  std::string from = gameDir;
  if (from.empty()) {
    const char* env = std::getenv("VORLIX_GAME_DIR");
    if (!env) throw std::runtime_error("VORLIX_GAME_DIR is not set");
    from = env;
  }
  from_ = from;
  gamerun::populate(from_, path());
}

void GameFolder::reset() const {
  for (const fs::directory_entry& entry : fs::directory_iterator(path())) fs::remove_all(entry);
  gamerun::populate(from_, path());
}

void GameFolder::write(const std::string& name, const std::string& bytes) const {
  fs::remove(file(name));
  dir_.write(name, bytes);
}

bool GameFolder::exists(const std::string& name) const { return fs::exists(file(name)); }

void GameFolder::remove(const std::string& name) const { fs::remove(file(name)); }

void GameFolder::install(const std::string& source, const std::string& name) const {
  // The old file may be a hard link into the build: unlinked, never written through.
  fs::remove(file(name));
  fs::copy_file(source, file(name));
}

RunResult GameFolder::run(const RunOptions& options) const {
  write("script.txt", options.script);
  std::vector<std::string> env;
  if (options.screenshots.empty()) {
    env.emplace_back("VORLIX_PLATFORM=headless");
  } else {
    env.emplace_back("VORLIX_SCREENSHOT=" + options.screenshots);
    // Software OpenGL and silent sound. The system's window and OpenGL libraries keep
    // allocations past the exit and the software driver's threads crash the leak check's
    // scan at the exit: leak checking is off for the program in a window.
    const char* asan = std::getenv("ASAN_OPTIONS");
    env.emplace_back("ASAN_OPTIONS=" + std::string(asan ? std::string(asan) + ":" : "") +
                     "detect_leaks=0");
    env.emplace_back("LIBGL_ALWAYS_SOFTWARE=1");
    env.emplace_back("SDL_AUDIODRIVER=dummy");
  }
  env.emplace_back("VORLIX_SCRIPT=script.txt");
  // Relative, so the logs that name it are the same in every folder.
  env.emplace_back("VORLIX_ENGINE_ERRORS=engine.err");
  for (const auto& [name, value] : options.env) env.emplace_back(name + "=" + value);

  // A windowed run gets a display of its own: the game pauses while its window is not the
  // active one, and on a shared display other tests' windows take the focus.
  std::vector<std::string> wrapper;
  if (!options.screenshots.empty() && std::system("command -v xvfb-run > /dev/null 2>&1") == 0)
    wrapper = {"xvfb-run", "-a", "-s", "-screen 0 1024x768x24"};
  const int child =
      gamerun::start(path(), env, file("stdout.txt"), file("stderr.txt"), wrapper);
  std::function<bool()> until;
  if (!options.endWhenFileExists.empty())
    until = [this, &options] { return exists(options.endWhenFileExists); };
  const gamerun::Exit exit = gamerun::wait(child, options.timeoutSeconds, until);
  RunResult result;
  result.timedOut = exit.timedOut;
  result.exitCode = exit.exitCode;
  result.signal = exit.signal;
  result.out = read("stdout.txt");
  result.err = read("stderr.txt");
  return result;
}

}  // namespace e2e
