// The real program run headless from a scratch folder with a scripted input, for the
// end-to-end tests: the game folder linked in, the probe in place of the bubble, and the
// readers of the debug log where the controller writes each state it enters.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/platform/scratch.h"
#include "tests/support/window_run.h"

namespace gametest {

namespace fs = std::filesystem;

// Keys of the scripts (virtual-key codes).
constexpr const char* kDown = "0x28";
constexpr const char* kEnter = "0x0D";

class Program : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* gameDir = std::getenv("VORLIX_GAME_DIR");
    ASSERT_NE(gameDir, nullptr);
    for (const auto& e : fs::directory_iterator(gameDir)) {
      const std::string name = e.path().filename().string();
      if (name == "CMakeFiles" || name == "Makefile" || name == "cmake_install.cmake" ||
          name == "temp" || name.find(".txt") != std::string::npos || name == "save.val")
        continue;
      fs::create_symlink(e.path(), dir.file(name));
    }
    fs::copy_file(std::string(GAME_TEST_PLUGIN_DIR) + "/menuprobe.so", dir.file("menuprobe.so"));
    dir.write("objects.lst", "0 , game.dll , 1\n20 , menuprobe.dll , 3\n*END\n");
  }

  // Runs the program in a window on a virtual display of its own (xvfb-run), where no other
  // window can take the focus, which would pause the game's loop; its exit code, or -2 when
  // there is no virtual display to be had. Without the entry and exit screens the flips
  // count from the first drawn tick.

  // With a driver (a shell script run on the same display), the driver starts the program
  // itself and plays the player's part.
  int runInWindow(const std::string& env, const std::string& driver = "") {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) return -2;
    std::ifstream in(std::string(GAME_TEST_SOURCE_DIR) + "/data/config/GAME.VAL");
    std::string values((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const char* key : {"ENTRY_SCR1 =", "EXIT_SCR1 ="}) {
      const size_t at = values.find(key);
      if (at != std::string::npos)
        values.replace(at, values.find('\n', at) - at, std::string(key) + " 0");
    }
    dir.write("GAME.VAL", values);
    const std::string command = "cd '" + dir.path() +
                                "' && " + testsupport::kWindowEnv + env +
                                " timeout 240 xvfb-run -a -s '-screen 0 1024x768x24' " +
                                (driver.empty() ? "./vorlix98" : "sh driver.sh") +
                                " > stdout.txt 2> stderr.txt";
    if (!driver.empty()) dir.write("driver.sh", driver);
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Writes the script, runs the program; its exit code.
  int run(const std::string& script, const std::string& env = "") {
    dir.write("script.txt", script);
    const std::string command = "cd '" + dir.path() +
                                "' && env VORLIX_PLATFORM=headless VORLIX_SCRIPT=script.txt "
                                "VORLIX_GAME_STATE_LOG=1 " + env +
                                " timeout 240 ./vorlix98 > stdout.txt 2> stderr.txt";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::vector<std::string> debugLog() const {
    std::vector<std::string> out;
    std::istringstream in(dir.read("rdebug.txt"));
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      out.push_back(line);
    }
    return out;
  }
  // The states the controller entered, with the tick of each entry.
  std::vector<std::pair<int, int>> states() const {
    std::vector<std::pair<int, int>> out;
    for (const std::string& l : debugLog()) {
      int state = 0, tick = 0;
      if (std::sscanf(l.c_str(), "GAME state %d tick %d", &state, &tick) == 2)
        out.emplace_back(state, tick);
    }
    return out;
  }
  static std::vector<int> only(const std::vector<std::pair<int, int>>& s) {
    std::vector<int> out;
    for (const auto& p : s) out.push_back(p.first);
    return out;
  }
  // "@t tap key" lines, one every four ticks from `from`.
  static std::string taps(int from, const std::vector<const char*>& keys) {
    std::string s;
    for (const char* k : keys) s += "@" + std::to_string(from) + " tap " + k + "\n", from += 4;
    return s;
  }

  test::ScratchDir dir;
};

}  // namespace gametest
