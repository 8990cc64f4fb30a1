// The object tables with real plug-ins: pass order, kill flags and the sweep, the logic
// modes, a full table, spawning guards, vGetObj and vGetInfo routing.
#include <gtest/gtest.h>

#include <algorithm>

#include "host/config/config.h"
#include "hostfixture.h"
#include "plugin/objbase.h"

namespace {

using namespace hosttest;
using host::DoDraws;
using host::DoLogics;
using host::QH;

class ObjectTables : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    load(kStandardList);
  }
};

TEST_F(ObjectTables, LogicPassRunsGameControllerFirstThenNormalWeaponGlowie) {
  spawn(0, 0);  // game controller: Normal[0]
  spawn(3, 31);
  spawn(2, 21);
  spawn(1, 11);
  spawn(3, 32);
  spawn(1, 12);
  clearLogs();
  DoLogics();
  EXPECT_EQ(debugLog(), (std::vector<std::string>{"game main 1", "main 11", "main 12",
                                                  "main 21", "main 31", "main 32"}));
}

TEST_F(ObjectTables, DrawPassThenMessage2000ToTheGameController) {
  spawn(0, 0);
  spawn(2, 21);
  spawn(1, 11);
  spawn(3, 31);
  clearLogs();
  DoDraws();
  EXPECT_EQ(debugLog(), (std::vector<std::string>{"game draw 0", "draw 11", "draw 21",
                                                  "draw 31", "game msg 2000 0 0 0"}));
  const auto engine = engineLog();
  ASSERT_FALSE(engine.empty());
  EXPECT_EQ(engine.front(), "VX_ClearObjects");
  const std::vector<std::string> tail(engine.end() - 4, engine.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"VX_Disable 2", "VX_Disable 32", "VX_DrawObjects",
                                            "VX_ClipOff"}));
}

TEST_F(ObjectTables, DrawPassChoosesTheCameraForm) {
  struct Case {
    float angle[2];
    const char* expected;
  } cases[] = {
      {{0.5f, 0.25f}, "VX_SetCamera 11 22 33 0.5 0.25"},
      {{0.5f, -0.5f}, "VX_SetCameraVector 1 2 3 4 5 6"},  // the angles sum to 0
      {{0.0f, 0.0f}, "VX_SetCameraVector 1 2 3 4 5 6"},
  };
  spawn(0, 0);
  for (const Case& c : cases) {
    QH.CamPos[0] = 1, QH.CamPos[1] = 2, QH.CamPos[2] = 3;
    QH.CamTarget[0] = 4, QH.CamTarget[1] = 5, QH.CamTarget[2] = 6;
    QH.CamDelta[0] = 10, QH.CamDelta[1] = 20, QH.CamDelta[2] = 30;
    QH.CamAngle[0] = c.angle[0], QH.CamAngle[1] = c.angle[1];
    clearLogs();
    DoDraws();
    ASSERT_GE(engineLog().size(), 2u);
    EXPECT_EQ(engineLog()[1], c.expected);
  }
}

TEST_F(ObjectTables, DetailLevelTwoEnablesState32) {
  spawn(0, 0);
  host::DetailLevel = 2;
  DoDraws();
  host::DetailLevel = 0;
  const auto engine = engineLog();
  EXPECT_NE(std::find(engine.begin(), engine.end(), "VX_Enable 32"), engine.end());
}

TEST_F(ObjectTables, KilledObjectRunsToTheEndOfThePassThenIsDestroyedOnce) {
  spawn(0, 0);
  void* probe = spawn(1, 11);
  spawn(1, 12);
  host::vKillObject(probe);
  host::vKillObject(probe);  // twice in one tick: destroyed once
  clearLogs();
  DoLogics();
  EXPECT_EQ(debugLog(), (std::vector<std::string>{"game main 1", "main 11", "main 12"}));
  EXPECT_EQ(host::Normal[1].Instance, nullptr);
  EXPECT_EQ(host::Normal[1].Kill, 0);
  clearLogs();
  DoLogics();
  EXPECT_EQ(debugLog(), (std::vector<std::string>{"game main 2", "main 12"}));
}

// Spawns into Glowie from the game controller's logic pass, while the hook is set.
std::vector<int> spawnsFromTheGame;
void spawnFromTheGame(int) {
  for (int id : spawnsFromTheGame) spawn(3, id);
  spawnsFromTheGame.clear();
}

// With the lower entries of each table freed, the passes and the sweep still reach its
// highest entry, and an object spawned during the logic pass into a new highest entry runs
// in that same pass.
TEST_F(ObjectTables, PassesAndSweepReachEachTablesHighestEntry) {
  spawn(0, 0);
  std::vector<void*> doomed;
  for (int type = 1; type <= 3; ++type) {
    for (int i = 1; i <= 3; ++i) {
      void* probe = spawn(type, type * 10 + i);
      if (i < 3) doomed.push_back(probe);
    }
  }
  for (void* probe : doomed) host::vKillObject(probe);
  DoLogics();
  // Normal: the game controller, two free entries, 13. Weapon and Glowie: two free, 23, 33.
  EXPECT_NE(host::Normal[3].Instance, nullptr);
  EXPECT_EQ(host::Glowie[0].Instance, nullptr);
  clearLogs();
  spawnsFromTheGame = {34, 35, 36};  // entries 0 and 1, then 3 past 33
  host::QH.InfoPtr2 = reinterpret_cast<void*>(&spawnFromTheGame);
  DoLogics();
  host::QH.InfoPtr2 = nullptr;
  EXPECT_EQ(debugLog(), (std::vector<std::string>{"game main 2", "init 34", "init 35", "init 36",
                                                  "main 13", "main 23", "main 34", "main 35",
                                                  "main 33", "main 36"}));
  void* highest = host::Glowie[3].Instance;
  ASSERT_NE(highest, nullptr);
  clearLogs();
  DoDraws();
  EXPECT_EQ(debugLog(), (std::vector<std::string>{"game draw 2", "draw 13", "draw 23",
                                                  "draw 34", "draw 35", "draw 33", "draw 36",
                                                  "game msg 2000 0 0 0"}));
  host::vKillObject(highest);
  DoLogics();
  EXPECT_EQ(host::Glowie[3].Instance, nullptr);
  EXPECT_EQ(host::Glowie[3].Kill, 0);
}

TEST_F(ObjectTables, KillIgnoresNullAndUnknownObjects) {
  spawn(0, 0);
  int notAnObject = 0;
  host::vKillObject(nullptr);
  host::vKillObject(&notAnObject);
  DoLogics();
  EXPECT_NE(host::Normal[0].Instance, nullptr);
}

TEST_F(ObjectTables, FrozenStateStillCallsEveryObject) {
  spawn(0, 0);
  spawn(1, 11);
  spawn(3, 31);
  QH.GameState = GS_FROZEN;
  clearLogs();
  DoLogics();
  EXPECT_EQ(debugLog(), (std::vector<std::string>{"game main 1", "frozen 11", "frozen 31"}));
}

TEST_F(ObjectTables, SlowMotionRunsOddTicksAndSweepsThere) {
  spawn(0, 0);
  void* probe = spawn(3, 31);
  QH.GameState = GS_SLOWMO;
  clearLogs();
  DoLogics();  // 1: runs
  DoLogics();  // 2: skipped
  host::vKillObject(probe);  // flagged on an even tick
  DoLogics();  // 3: runs, sweeps
  EXPECT_EQ(host::Glowie[0].Instance, nullptr);
  EXPECT_EQ(debugLog(), (std::vector<std::string>{"game main 1", "main 31", "game main 3",
                                                  "main 31"}));
}

TEST_F(ObjectTables, BlankStateRunsOnlyTheGameControllerAndDrawsNothing) {
  spawn(0, 0);
  void* probe = spawn(2, 21);
  host::vKillObject(probe);
  QH.GameState = GS_BLANK;
  clearLogs();
  DoLogics();
  DoDraws();
  EXPECT_EQ(debugLog(), (std::vector<std::string>{"game main 1"}));
  EXPECT_EQ(host::Weapon[0].Instance, nullptr);  // the sweep still ran
  EXPECT_TRUE(engineLog().empty());
}

TEST_F(ObjectTables, FullTableReusesItsLastEntry) {
  for (int i = 0; i < kWeaponEntries; ++i) spawn(2, 100 + i);
  void* displaced = host::Weapon[49].Instance;  // the 50th spawn took the last free entry
  EXPECT_NE(displaced, nullptr);
  void* last = spawn(2, 999);
  EXPECT_EQ(host::Weapon[49].Instance, last);
  clearLogs();
  DoLogics();
  const auto log = debugLog();
  EXPECT_NE(std::find(log.begin(), log.end(), "main 999"), log.end());
  EXPECT_EQ(std::find(log.begin(), log.end(), "main 149"), log.end());  // never run again
  host::Protos[2]->vDestroy(displaced);  // the host lets it go; the test frees it
}

TEST_F(ObjectTables, SpawnRefusesTypesWithoutAPrototype) {
  for (int type : {-1, 50, 7}) {
    clearLogs();
    EXPECT_EQ(spawn(type, 1), nullptr) << type;
    EXPECT_EQ(debugLog(), std::vector<std::string>{"*SPAWN: no prototype " + std::to_string(type)});
  }
}

TEST_F(ObjectTables, SpawnOfAnUnknownKindFallsThrough) {
  resetHost();
  load("0 , probe.dll , 4\n");
  EXPECT_EQ(spawn(0, 1), nullptr);
  EXPECT_EQ(debugLog(), std::vector<std::string>{"*SPAWN FELL THROUGH!!!!!"});
}

TEST_F(ObjectTables, GetObjAnswersInsideTheTablesOnly) {
  void* a = spawn(1, 11);
  void* b = spawn(3, 31);
  struct Case {
    int kind, index;
    void* expected;
  } cases[] = {
      {1, 0, a}, {3, 0, b}, {3, 499, nullptr}, {3, 500, nullptr}, {1, 100, nullptr},
      {2, -1, nullptr}, {0, 0, nullptr}, {4, 0, nullptr},
  };
  for (const Case& c : cases)
    EXPECT_EQ(host::vGetObj(c.kind, c.index), c.expected) << c.kind << "," << c.index;
}

TEST_F(ObjectTables, GetInfoRoutesToGameControllerAndPlayer) {
  EXPECT_EQ(host::vGetInfo(INFO_GAME, 5, 6, 7), nullptr);  // entry 0 free: nothing
  spawn(0, 0);
  EXPECT_EQ(host::vGetInfo(INFO_PLAYER, 5, 6, 7), nullptr);  // entry 1 free
  void* player = spawn(1, 11);
  EXPECT_EQ(host::vGetPlayer(2), player);
  clearLogs();
  EXPECT_EQ(host::vGetInfo(INFO_GAME, 5, 6, 7), reinterpret_cast<void*>(6));
  EXPECT_EQ(host::vGetInfo(INFO_PLAYER, 2, 8, 9), player);
  EXPECT_EQ(host::vGetInfo(-2, 5, 6, 7), nullptr);
  EXPECT_EQ(debugLog(), (std::vector<std::string>{"game msg 5 6 7 0", "msg 11 2 8 9 0"}));
}

TEST_F(ObjectTables, SystemQueriesAnswerInTheMailbox) {
  host::RenderWidth = 800, host::RenderHeight = 600;
  host::DetailLevel = 1;
  host::SFXVolume = 7;
  host::MusicVolume = 4;
  host::field_of_vision = 0.75f;
  EXPECT_EQ(host::vGetInfo(INFO_SYSTEM, SYS_SCREEN, 0, 0), nullptr);
  EXPECT_EQ(QH.InfoResult, 800);
  EXPECT_EQ(QH.InfoResult2, 600);
  host::vGetInfo(INFO_SYSTEM, SYS_DETAIL, 0, 0);
  EXPECT_EQ(QH.InfoResult, 1);
  host::vGetInfo(INFO_SYSTEM, SYS_SFXVOLUME, 0, 0);
  EXPECT_EQ(QH.InfoResult, 70);
  host::vGetInfo(INFO_SYSTEM, SYS_FOV, 0, 0);
  EXPECT_FLOAT_EQ(QH.InfoValue, 0.75f);
  QH.InfoResult = 12;
  clearLogs();
  host::vGetInfo(INFO_SYSTEM, SYS_SONG, 0, 0);
  EXPECT_EQ(host::CurrentSong, 12);
  EXPECT_EQ(engineLog(), std::vector<std::string>{"VQ_SetSoundVolume 12 40"});
  host::RenderWidth = 640, host::RenderHeight = 480;
  host::DetailLevel = 0, host::SFXVolume = 0, host::MusicVolume = 0;
}

TEST_F(ObjectTables, ClearAllObjectsKeepsEntriesZeroAndOne) {
  spawn(0, 0);
  spawn(1, 11);
  spawn(1, 12);
  spawn(2, 21);
  spawn(3, 31);
  host::vClearAllObjects();
  EXPECT_NE(host::Normal[0].Instance, nullptr);
  EXPECT_NE(host::Normal[1].Instance, nullptr);
  EXPECT_EQ(host::Normal[2].Instance, nullptr);
  EXPECT_EQ(host::Weapon[0].Instance, nullptr);
  EXPECT_EQ(host::Glowie[0].Instance, nullptr);
}

TEST_F(ObjectTables, StartReturnsItsOwnObjectWhenInitCallsTheSameLibrary) {
  void* first = spawn(1, 5);
  QH.InfoPtr = first;
  void* second = spawn(1, 1005);  // its Init messages `first` through the same library
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(asObject(second)->TypeId, 1005);
  EXPECT_EQ(host::Normal[1].Instance, second);
}

// The first object spawned is entry 0 even when its Init spawns others of its kind: the
// entry is the spawn's before its Init runs, and a nested spawn takes the next one.
TEST_F(ObjectTables, EntryIsTakenBeforeInitSoObjectsSpawnedThereTakeTheNext) {
  setenv("TESTGAME_SPAWN", "1:11,1:12,3:31", 1);
  void* game = spawn(0, 0);
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(host::Normal[0].Instance, game);
  ASSERT_NE(host::Normal[1].Instance, nullptr);
  ASSERT_NE(host::Normal[2].Instance, nullptr);
  EXPECT_EQ(asObject(host::Normal[1].Instance)->TypeId, 11);
  EXPECT_EQ(asObject(host::Normal[2].Instance)->TypeId, 12);
  EXPECT_EQ(host::vGetPlayer(0), host::Normal[1].Instance);
  EXPECT_EQ(host::vGetInfo(INFO_GAME, 7, 0, 0), reinterpret_cast<void*>(8));  // the game's answer
  ASSERT_NE(host::Glowie[0].Instance, nullptr);
  EXPECT_EQ(asObject(host::Glowie[0].Instance)->TypeId, 31);
  clearLogs();
  DoDraws();
  EXPECT_EQ(debugLog().back(), "game msg 2000 0 0 0");
}

// An Init that kills its own object flags it: it runs to the end of the pass and the sweep
// destroys it; a later spawn is not flagged.
TEST_F(ObjectTables, KillFromItsOwnInitFlagsTheNewObject) {
  spawn(0, 0);
  void* doomed = spawn(1, 2000);
  ASSERT_NE(doomed, nullptr);
  EXPECT_EQ(host::Normal[1].Instance, doomed);
  EXPECT_EQ(host::Normal[1].Kill, 1);
  clearLogs();
  DoLogics();
  EXPECT_EQ(host::Normal[1].Instance, nullptr);
  EXPECT_EQ(debugLog(), (std::vector<std::string>{"game main 1", "main 2000"}));
  spawn(1, 11);
  EXPECT_EQ(host::Normal[1].Kill, 0);
}

}  // namespace
