// The world tests' bench: the real host core in process (object tables, services, loader
// and passes) in a scratch folder holding the world plug-ins, a test engine, a test game
// controller and a test rider. Services can be counted or scripted by patching the host's
// service table, which every plug-in reads through its pointer.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "enginebind/vxunit.h"
#include "host/crashexit.h"
#include "host/hoststate.h"
#include "host/objects.h"
#include "host/tempfiles.h"
#include "platform/plat/library.h"
#include "platform/plat/platform.h"
#include "platform/plat/process.h"
#include "plugin/objbase.h"
#include "tests/platform/scratch.h"
#include "tests/world/plugins/actors.h"
#include "tests/world/plugins/engine_state.h"
#include "world/common/codes.h"

namespace worldtest {

struct ExitCalled {
  int code;
};
inline void throwingExit(int code) { throw ExitCalled{code}; }

// The world plug-ins with the prototype numbers and kinds of the shipped objects.lst,
// after the test game controller (0) and the test rider (1).
inline const char* kWorldList =
    "0 , testgame.dll , 1\n"
    "1 , testrider.dll , 1\n"
    "2 , froth.dll , 3\n"
    "3 , spray.dll , 3\n"
    "4 , mistel.dll , 3\n"
    "5 , churnlet.dll , 3\n"
    "20 , bubble.dll , 3\n"
    "8 , death.dll , 2\n"
    "9 , buoy.dll , 3\n"
    "16 , breakwater.dll , 3\n"
    "17 , pier.dll , 3\n"
    "18 , swimmer.dll , 3\n"
    "19 , shark.dll , 3\n"
    "24 , rock.dll , 3\n"
    "25 , flag.dll , 3\n"
    "30 , container.dll , 3\n"
    "*END\n";
constexpr int TYPE_CONTAINER = 30;

// Service counters and scripts, reached from the patched slots.
struct Services {
  int spawns[kMaxProtos] = {};
  int loads = 0;              // vLoadDLL calls
  int peakWeapon = 0, peakGlowie = 0;  // table entries in use right after any spawn
  std::vector<int> randoms;   // answers of vRandom in turn while not empty, then `randomValue`
  int randomValue = -1;       // -1: the host's own vRandom
};
inline Services services;

inline int occupied(const GONAD* table, int size) {
  int n = 0;
  for (int i = 0; i < size; ++i) n += table[i].Instance != nullptr;
  return n;
}
inline void* countingSpawn(int type, float x, float y, float z, void* param) {
  if (type >= 0 && type < kMaxProtos) services.spawns[type] += 1;
  void* o = host::vSpawnObject(type, x, y, z, param);
  services.peakWeapon = std::max(services.peakWeapon, occupied(host::Weapon, kWeaponEntries));
  services.peakGlowie = std::max(services.peakGlowie, occupied(host::Glowie, kGlowieEntries));
  return o;
}
inline unsigned int (*hostLoadDLL)(const char*) = nullptr;
inline unsigned int countingLoadDLL(const char* name) {
  services.loads += 1;
  return hostLoadDLL(name);
}
inline int (*hostRandom)(int) = nullptr;
inline int scriptedRandom(int n) {
  int v = services.randomValue;
  if (!services.randoms.empty()) {
    v = services.randoms.front();
    services.randoms.erase(services.randoms.begin());
  }
  if (v < 0) return hostRandom(n);
  return n < 1 ? 0 : std::min(v, n - 1);
}

class WorldBench : public ::testing::Test {
 protected:
  // SetUp may run again inside a test for the next case of a table: each run starts in a
  // fresh folder, so the plug-ins are loaded anew with fresh statics.
  void SetUp() override {
    if (!dirPtr_) oldCwd_ = std::filesystem::current_path();
    dirPtr_ = std::make_unique<test::ScratchDir>();
    test::ScratchDir& dir_ = *dirPtr_;
    std::filesystem::current_path(dir_.path());
    setenv("VORLIX_PLATFORM", "headless", 1);
    unsetenv("VORLIX_SCRIPT");
    plat::start();
    plat::setExitHook(throwingExit);
    for (const char* f : {"vx.so", "testgame.so", "testrider.so"}) copy(WORLD_TEST_PLUGIN_DIR, f);
    for (const char* f : {"froth", "spray", "mistel", "churnlet", "bubble", "death", "buoy",
                          "breakwater", "pier", "swimmer", "shark", "rock", "flag", "container"})
      copy(WORLD_GAME_DIR, std::string(f) + ".so");
    dir_.write("vorlix98.INI", "WINDOWED\n");
    dir_.write("RNDNUM.DAT", std::string(1024, '\0'));
    dir_.write("GAME.VAL", "FIELD_OF_VISION = 0.8\n");
    dir_.write("vorlix.cfg", "");
    vxBindStatic([] {});
    resetHost();
    engine_ = reinterpret_cast<WorldEngineFn>(plat::libSymbol(vxStaticHandle(), "worldEngine"))();
    resetEngine();
    services = Services{};
    host::Calls.vSpawnObject = countingSpawn;
    hostLoadDLL = host::Calls.vLoadDLL;
    host::Calls.vLoadDLL = countingLoadDLL;
    hostRandom = host::Calls.vRandom;
    host::Calls.vRandom = scriptedRandom;
    dir_.write("objects.lst", kWorldList);
    host::Init();
    host::LoadAllDLLs();
    game_ = reinterpret_cast<WorldGameFn>(plat::libSymbol(host::Protos[0]->hInst, "worldGame"))();
    host::vSpawnObject(0, 0, 0, 0, nullptr);  // the game controller, Normal[0]
  }
  void TearDown() override {
    resetHost();
    plat::setExitHook(nullptr);
    std::filesystem::current_path(oldCwd_);
  }

  // A rider of the test plug-in at (x, y, z), asking the zone pool when `asksPool`.
  void* spawnRider(float x, float y, float z, bool asksPool = false) {
    void* r = host::vSpawnObject(1, x, y, z, nullptr);
    riderData(r).asksPool = asksPool ? 1 : 0;
    return r;
  }
  // An obstacle with its delay and spawn direction in the mailbox.
  static void* spawnObstacle(int type, float x, float y, float z, int delay, int dir) {
    host::QH.InfoResult = delay;
    host::QH.InfoResult2 = dir;
    return host::Calls.vSpawnObject(type, x, y, z, nullptr);
  }
  static void* spawnZone(float x, float y, float z, float size) {
    host::QH.InfoValue = size;
    host::QH.InfoValue2 = 1.0f;
    return host::Calls.vSpawnObject(TYPE_DEATH, x, y, z, nullptr);
  }

  static void logic() { host::DoLogics(); }
  static void draw() { host::DoDraws(); }
  static void pass() {
    logic();
    draw();
  }
  static bool alive(void* object) {
    for (const GONAD* t : {host::Normal, host::Weapon, host::Glowie})
      for (int i = 0; i < kGlowieEntries && (t != host::Normal || i < kNormalEntries) &&
                      (t != host::Weapon || i < kWeaponEntries);
           ++i)
        if (t[i].Instance == object) return true;
    return false;
  }
  static int countOf(const char* libraryName) {
    int n = 0;
    for (const GONAD* t : {host::Normal, host::Weapon, host::Glowie}) {
      const int size = t == host::Normal ? kNormalEntries : t == host::Weapon ? kWeaponEntries
                                                                               : kGlowieEntries;
      for (int i = 0; i < size; ++i)
        n += t[i].Instance && t[i].Name && std::string(t[i].Name) == libraryName;
    }
    return n;
  }
  static OBJBASE* obj(void* p) { return static_cast<OBJBASE*>(p); }

  // The zone pool's answer for a point: InfoResult after DMSG_COLLIDE to the owner.
  static OBJBASE* zoneOwner() {
    for (GONAD& e : host::Weapon)
      if (e.Instance && obj(e.Instance)->TypeId == TYPE_DEATH &&
          reinterpret_cast<uint8_t*>(e.Instance)[sizeof(OBJBASE)] == 1)
        return obj(e.Instance);
    return nullptr;
  }
  static bool zoneHit(float x, float y, float z) {
    OBJBASE* owner = zoneOwner();
    if (!owner) return false;
    host::QH.InfoValue = x, host::QH.InfoValue2 = y, host::QH.InfoValue3 = z;
    owner->SendInfo(DMSG_COLLIDE, 0, 0, 0);
    return host::QH.InfoResult == 1;
  }

  EngineState& engine() { return *engine_; }
  GameData& game() { return *game_; }

  std::unique_ptr<test::ScratchDir> dirPtr_;

 private:
  void copy(const std::string& from, const std::string& file) {
    std::filesystem::copy_file(from + "/" + file, dirPtr_->file(file),
                               std::filesystem::copy_options::overwrite_existing);
  }
  // Objects still live are freed as the host frees them, through their vDestroy.
  static void destroyAll() {
    for (GONAD* t : {host::Normal, host::Weapon, host::Glowie}) {
      const int size = t == host::Normal ? kNormalEntries : t == host::Weapon ? kWeaponEntries
                                                                               : kGlowieEntries;
      for (int i = 0; i < size; ++i)
        if (t[i].Instance && t[i].vDestroy) t[i].vDestroy(t[i].Instance);
    }
  }
  static void resetHost() {
    using namespace host;
    destroyAll();
    for (GONAD& e : Normal) e = GONAD{};
    for (GONAD& e : Weapon) e = GONAD{};
    for (GONAD& e : Glowie) e = GONAD{};
    for (Object*& p : Protos) {  // the libraries stay loaded for the process
      delete p;
      p = nullptr;
    }
    MaxLoadedDLLs = 0;
    QH = _globals{};
    initTraceStorage();
    exiting = false;
    BadExit = CAUSE_EXCEPTION;
    LoadFailure[0] = 0;
    std::snprintf(sINIFile, sizeof sINIFile, "vorlix98.INI");
    SetupCalls();
    makeTempDir();
  }
  // The engine keeps its loaded models for the process, as the host's registry does.
  void resetEngine() {
    EngineState fresh;
    fresh.models = engine_->models;
    fresh.materials = engine_->materials;
    fresh.nextObject = engine_->nextObject;
    *engine_ = fresh;
  }

  EngineState* engine_ = nullptr;
  GameData* game_ = nullptr;
  std::filesystem::path oldCwd_;
};

}  // namespace worldtest
