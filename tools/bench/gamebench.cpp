// The whole-game benchmark: start-up of the real program headless, the CPU its loop uses
// while idle in a real window, and the peak memory of both, as plain figure lines.
//   gamebench <game folder> [--stand-in <controller.so>] [--runs N] [--idle <seconds>]
//             [--warm-up <seconds before the idle measurement>]
// The built game idles in its main menu. Without a game controller in the folder the
// start-up runs to the refusal of the missing one; a stand-in controller (the host's test
// controller) is installed as game.dll with an object list of only itself.
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tools/bench/gamerun.h"

namespace {
namespace fs = std::filesystem;

struct Options {
  std::string game;
  std::string standIn;
  int runs = 10;
  double idleSeconds = 10;
  double warmUpSeconds = 8;  // past the entry screens (six seconds with the shipped values)
};

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool more = i + 1 < argc;
    if (a == "--stand-in" && more) {
      o.standIn = argv[++i];
    } else if (a == "--runs" && more) {
      o.runs = std::max(1, std::atoi(argv[++i]));
    } else if (a == "--idle" && more) {
      o.idleSeconds = std::max(1.0, std::atof(argv[++i]));
    } else if (a == "--warm-up" && more) {
      o.warmUpSeconds = std::max(0.0, std::atof(argv[++i]));
    } else if (o.game.empty() && a[0] != '-') {
      o.game = a;
    } else {
      return false;
    }
  }
  return !o.game.empty();
}

// A scratch copy of the game, removed when the benchmark ends.
class Folder {
 public:
  Folder(const Options& o) {
    std::string tmpl = (fs::temp_directory_path() / "gamebench-XXXXXX").string();
    path_ = ::mkdtemp(tmpl.data());
    gamerun::populate(o.game, path_);
    if (!o.standIn.empty()) {
      // game.so may be a hard link into the build: unlinked, never written through.
      fs::remove(path_ + "/game.so");
      fs::copy_file(o.standIn, path_ + "/game.so");
      std::ofstream(path_ + "/objects.lst") << "0 , game.dll , 1\n*END\n";
    }
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void startUp(const Options& o) {
  Folder folder(o);
  const bool controller = fs::exists(folder.path() + "/game.so");
  std::vector<double> seconds;
  long peakKb = 0;
  int code = 0;
  for (int run = 0; run < o.runs; ++run) {
    // The window closes once the first logic tick has run.
    std::ofstream(folder.path() + "/script.txt") << "@1 window close\n";
    const int pid = gamerun::start(folder.path(),
                                   {"VORLIX_PLATFORM=headless", "VORLIX_SCRIPT=script.txt",
                                    "VORLIX_ENGINE_ERRORS=engine.err", "TESTGAME_QUIT_AT=1"},
                                   folder.path() + "/stdout.txt", folder.path() + "/stderr.txt");
    const gamerun::Exit e = gamerun::wait(pid, 120);
    seconds.push_back(e.seconds);
    peakKb = std::max(peakKb, e.maxRssKb);
    code = e.exitCode;
  }
  std::printf("start-up headless, %s: median %.3f s, min %.3f s over %d runs (exit %d)\n",
              controller ? "to the first logic tick and out" : "to the missing controller's refusal",
              median(seconds), *std::min_element(seconds.begin(), seconds.end()), o.runs, code);
  std::printf("peak memory headless start-up: %.1f MB\n", peakKb / 1024.0);
}

// The child's threads in groups of one name without its number ("llvmpipe-0" to
// "llvmpipe-14" are "llvmpipe-*"), the loop's own thread apart, with what each group used
// between the two readings; the busiest first.
struct ThreadGroup {
  std::string name;
  int threads = 0;
  double cpuSeconds = 0;
  long waits = 0;
};

std::vector<ThreadGroup> threadGroups(int pid, const std::vector<gamerun::ThreadUse>& before,
                                      const std::vector<gamerun::ThreadUse>& after) {
  std::vector<ThreadGroup> groups;
  for (const gamerun::ThreadUse& t : after) {
    std::string name = t.name;
    if (t.tid == pid) {
      name = "loop (" + name + ")";
    } else if (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) {
      while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) name.pop_back();
      name += "*";
    }
    double cpu = t.cpuSeconds;
    long waits = t.waits;
    for (const gamerun::ThreadUse& b : before)
      if (b.tid == t.tid) cpu -= b.cpuSeconds, waits -= b.waits;
    auto g = std::find_if(groups.begin(), groups.end(),
                          [&](const ThreadGroup& x) { return x.name == name; });
    if (g == groups.end()) g = groups.insert(groups.end(), ThreadGroup{name});
    g->threads += 1;
    g->cpuSeconds += cpu;
    g->waits += waits;
  }
  std::sort(groups.begin(), groups.end(), [](const ThreadGroup& a, const ThreadGroup& b) {
    return a.cpuSeconds != b.cpuSeconds ? a.cpuSeconds > b.cpuSeconds : a.waits > b.waits;
  });
  return groups;
}

void idle(const Options& o) {
  if (!std::getenv("DISPLAY")) {
    std::printf("idle CPU in a window: skipped (no DISPLAY; run under xvfb-run)\n");
    return;
  }
  Folder folder(o);
  const int pid = gamerun::start(folder.path(), {"VORLIX_ENGINE_ERRORS=engine.err"},
                                 folder.path() + "/stdout.txt", folder.path() + "/stderr.txt");
  // Start-up and the entry screens are not idle time.
  std::this_thread::sleep_for(std::chrono::duration<double>(o.warmUpSeconds));
  const double before = gamerun::cpuSecondsSoFar(pid);
  const double loopBefore = gamerun::cpuSecondsSoFar(pid, true);
  const std::vector<gamerun::ThreadUse> threadsBefore = gamerun::threadsSoFar(pid);
  const auto t0 = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(std::chrono::duration<double>(o.idleSeconds));
  const double used = gamerun::cpuSecondsSoFar(pid) - before;
  const double loopUsed = gamerun::cpuSecondsSoFar(pid, true) - loopBefore;
  const std::vector<ThreadGroup> groups =
      threadGroups(pid, threadsBefore, gamerun::threadsSoFar(pid));
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  const gamerun::Exit e = gamerun::stop(pid, 5);
  long idleWaits = 0;
  for (const ThreadGroup& g : groups) idleWaits += g.waits;
  std::printf("idle CPU in a window: %.2f s over %.1f s (%.1f%% of one core); %.0f waits a "
              "second while idle, %ld in the whole run; ended by %s %d\n",
              used, wall, 100.0 * used / wall, idleWaits / wall, e.waits,
              e.signal ? "signal" : "exit code", e.signal ? e.signal : e.exitCode);
  std::printf("  of which the loop's own thread: %.2f s (%.1f%%)\n", loopUsed,
              100.0 * loopUsed / wall);
  for (const ThreadGroup& g : groups)
    std::printf("  thread %s x%d: %.1f%% of one core, %.0f waits a second\n", g.name.c_str(),
                g.threads, 100.0 * g.cpuSeconds / wall, g.waits / wall);
  std::printf("peak memory in a window: %.1f MB\n", e.maxRssKb / 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!parse(argc, argv, o)) {
    std::fprintf(stderr,
                 "usage: gamebench <game folder> [--stand-in <controller.so>] [--runs N] "
                 "[--idle <seconds>] [--warm-up <seconds>]\n");
    return 2;
  }
  startUp(o);
  idle(o);
  return 0;
}
