// In-process host tests: a scratch working directory holding the test plug-ins, the
// test engine and a small data set, a host reset to its start state, and an exit that
// throws instead of ending the test program.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "enginebind/vxunit.h"
#include "host/crashexit.h"
#include "host/hoststate.h"
#include "host/objects.h"
#include "host/services.h"
#include "host/tempfiles.h"
#include "platform/plat/platform.h"
#include "platform/plat/process.h"
#include "tests/platform/scratch.h"

namespace hosttest {

// What a throwing exit carries back to the test.
struct ExitCalled {
  int code;
};
inline void throwingExit(int code) { throw ExitCalled{code}; }

inline std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// RNDNUM.DAT with entry i = i * 1000 + 7.
inline std::string randomData() {
  std::string bytes;
  for (uint32_t i = 0; i < 256; ++i) {
    const uint32_t v = i * 1000 + 7;
    for (int b = 0; b < 4; ++b) bytes += static_cast<char>((v >> (8 * b)) & 0xFF);
  }
  return bytes;
}

inline void copyPlugin(const test::ScratchDir& dir, const std::string& file) {
  std::filesystem::copy_file(std::string(HOST_TEST_PLUGIN_DIR) + "/" + file, dir.file(file),
                             std::filesystem::copy_options::overwrite_existing);
}

// The smallest data set the host's start-up reads: the INI file, the random table, the
// value files and the controls file (empty: every setting keeps its default).
inline void writeDataSet(const test::ScratchDir& dir) {
  dir.write("vorlix98.INI", "WINDOWED\n");
  dir.write("RNDNUM.DAT", randomData());
  dir.write("GAME.VAL", "FIELD_OF_VISION = 0.8\nVORLIX_MENU_KEY = 0\n");
  dir.write("language.val", "PADS = 6\n");
  dir.write("vorlix.cfg", "");
}

class HostFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    oldCwd_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
    setenv("VORLIX_PLATFORM", "headless", 1);
    unsetenv("VORLIX_SCRIPT");
    setenv("VORLIX_TEST_ENGINE_LOG", dir_.file("engine.log").c_str(), 1);
    plat::start();
    plat::setExitHook(throwingExit);
    for (const char* f : {"vx.so", "testgame.so", "probe.so", "noproc.so"}) copyPlugin(dir_, f);
    writeDataSet(dir_);
    vxBindStatic([] {});
    resetHost();
  }
  void TearDown() override {
    for (const char* v : {"TESTGAME_SPAWN", "TESTGAME_QUIT_AT", "TESTGAME_LEAK_AT",
                          "TESTGAME_STATE"})
      unsetenv(v);
    plat::setExitHook(nullptr);
    std::filesystem::current_path(oldCwd_);
  }

  static void resetHost() {
    using namespace host;
    for (GONAD& e : Normal) e = GONAD{};
    for (GONAD& e : Weapon) e = GONAD{};
    for (GONAD& e : Glowie) e = GONAD{};
    for (Object*& p : Protos) {  // the libraries stay loaded for the process
      delete p;
      p = nullptr;
    }
    MaxLoadedDLLs = 0;
    QH = _globals{};
    dbiline = dbihead = 0;
    initTraceStorage();
    exiting = false;
    BadExit = CAUSE_EXCEPTION;
    LoadFailure[0] = 0;
    field_of_vision = 0;
    std::snprintf(sINIFile, sizeof sINIFile, "vorlix98.INI");
    SetupCalls();
    makeTempDir();
  }

  // Writes objects.lst and loads it; the game controller (prototype 0) is not spawned.
  void load(const std::string& objectsLst) {
    dir_.write("objects.lst", objectsLst);
    host::Init();
    host::LoadAllDLLs();
    std::remove("rdebug.txt");
  }

  std::vector<std::string> debugLog() const { return lines(dir_.read("rdebug.txt")); }
  std::vector<std::string> engineLog() const { return lines(dir_.read("engine.log")); }
  void clearLogs() const {
    std::remove(dir_.file("rdebug.txt").c_str());
    std::remove(dir_.file("engine.log").c_str());
  }

  test::ScratchDir dir_;

 private:
  std::filesystem::path oldCwd_;
};

// The standard list: the game controller, then a probe prototype for each table.
inline const char* kStandardList =
    "// test objects\n"
    "0 , testgame.dll , 1\n"
    "1 , probe.dll , 1\n"
    "2 , probe.dll , 2\n"
    "3 , probe.dll , 3\n"
    "*END\n";

inline void* spawn(int type, int id) {
  return host::vSpawnObject(type, 0, 0, 0, reinterpret_cast<void*>(static_cast<intptr_t>(id)));
}

}  // namespace hosttest
