// The end-to-end harness: scratch game folders and child runs of the real program.
#include "tests/e2e/harness.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace e2e {
namespace fs = std::filesystem;

namespace {

// The large files no run writes: linked, not copied, so a folder costs almost nothing.
bool linkable(const fs::path& p) {
  const std::string ext = p.extension().string();
  return ext == ".so" || ext == ".bnk" || p.filename() == "vorlix98";
}

// Variables of the test's own environment that would change the child's run.
bool inherited(const std::string& entry) {
  for (const char* name : {"VORLIX_PLATFORM=", "VORLIX_SCRIPT=", "VORLIX_ENGINE_ERRORS=",
                           "VORLIX_SCREENSHOT=", "TESTGAME_"})
    if (entry.rfind(name, 0) == 0) return false;
  return true;
}

}  // namespace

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

GameFolder::GameFolder(const std::string& gameDir) {
  std::string from = gameDir;
  if (from.empty()) {
    const char* env = std::getenv("VORLIX_GAME_DIR");
    if (!env) throw std::runtime_error("VORLIX_GAME_DIR is not set");
    from = env;
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
    if (!entry.is_regular_file()) continue;
    const fs::path to = fs::path(path()) / entry.path().filename();
    std::error_code ec;
    if (linkable(entry.path())) fs::create_hard_link(entry.path(), to, ec);
    if (!linkable(entry.path()) || ec) fs::copy_file(entry.path(), to);
  }
}

bool GameFolder::exists(const std::string& name) const { return fs::exists(file(name)); }

void GameFolder::remove(const std::string& name) const { fs::remove(file(name)); }

void GameFolder::install(const std::string& source, const std::string& name) const {
  fs::copy_file(source, file(name), fs::copy_options::overwrite_existing);
}

RunResult GameFolder::run(const RunOptions& options) const {
  write("script.txt", options.script);
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (inherited(*e)) env.emplace_back(*e);
  if (options.screenshots.empty()) {
    env.emplace_back("VORLIX_PLATFORM=headless");
  } else {
    env.emplace_back("VORLIX_SCREENSHOT=" + options.screenshots);
  }
  env.emplace_back("VORLIX_SCRIPT=script.txt");
  // Relative, so the logs that name it are the same in every folder.
  env.emplace_back("VORLIX_ENGINE_ERRORS=engine.err");
  for (const auto& [name, value] : options.env) env.emplace_back(name + "=" + value);
  std::vector<char*> envp;
  for (std::string& s : env) envp.push_back(s.data());
  envp.push_back(nullptr);

  const std::string program = file("vorlix98");
  const std::string outFile = file("stdout.txt"), errFile = file("stderr.txt");
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    // Its own process group, so a time-out ends whatever it started too.
    setpgid(0, 0);
    if (chdir(path().c_str()) != 0) _exit(127);
    const int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || err < 0) _exit(127);
    dup2(out, 1);
    dup2(err, 2);
    char* argv[] = {const_cast<char*>("./vorlix98"), nullptr};
    execve(program.c_str(), argv, envp.data());
    _exit(127);
  }
  setpgid(child, child);

  RunResult result;
  int status = 0;
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::seconds(options.timeoutSeconds);
  for (;;) {
    const pid_t done = waitpid(child, &status, WNOHANG);
    if (done == child) break;
    if (std::chrono::steady_clock::now() >= deadline) {
      result.timedOut = true;
      kill(-child, SIGKILL);
      waitpid(child, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  result.out = read("stdout.txt");
  result.err = read("stderr.txt");
  return result;
}

}  // namespace e2e
