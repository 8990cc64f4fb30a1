// The three object tables: spawning, killing, lookups, vGetInfo routing and the logic and
// draw passes.
#include "host/objects.h"

#include <algorithm>
#include <cstring>

#include "enginebind/vxunit.h"
#include "host/config/config.h"
#include "host/debuglog.h"
#include "host/hoststate.h"
#include "host/input/input.h"
#include "host/trace.h"

namespace host {

Object* Protos[kMaxProtos] = {};
int MaxLoadedDLLs = 0;
GONAD Normal[kNormalEntries] = {};
GONAD Weapon[kWeaponEntries] = {};
GONAD Glowie[kGlowieEntries] = {};
int32_t CurrentSong = 0;

namespace {

struct Table {
  GONAD* entries;
  bool* reserved;  // entries chosen by a spawn whose vStart has not yet returned
  // The object each entry was last given by a spawn, kept densely for the kill's search.
  // An entry that holds an object holds this one (only a spawn gives an entry an object);
  // one freed since may still list its old object here.
  void** spawned;
  int size;
  // One past the highest entry a spawn ever filled: every entry from there on is empty
  // (only a spawn gives an entry an object), so a search for an object stops there.
  int* filled;
};

bool reservedNormal[kNormalEntries] = {};
bool reservedWeapon[kWeaponEntries] = {};
bool reservedGlowie[kGlowieEntries] = {};
void* spawnedNormal[kNormalEntries] = {};
void* spawnedWeapon[kWeaponEntries] = {};
void* spawnedGlowie[kGlowieEntries] = {};
int filledNormal = 0;
int filledWeapon = 0;
int filledGlowie = 0;

Table tableOf(int kind) {
  switch (kind) {
    case KIND_NORMAL:
      return {Normal, reservedNormal, spawnedNormal, kNormalEntries, &filledNormal};
    case KIND_WEAPON:
      return {Weapon, reservedWeapon, spawnedWeapon, kWeaponEntries, &filledWeapon};
    case KIND_GLOWIE:
      return {Glowie, reservedGlowie, spawnedGlowie, kGlowieEntries, &filledGlowie};
    default: return {nullptr, nullptr, nullptr, 0, nullptr};
  }
}

// The first free entry among all but the last; when there is none, the last whatever it
// holds (its old object is never called again). An entry kept for a spawn still in its
// vStart is not free, so an object spawned from an Init takes the next entry.
int chooseEntry(Table t) {
  for (int i = 0; i < t.size - 1; ++i)
    if (!t.entries[i].Instance && !t.reserved[i]) return i;
  return t.size - 1;
}

// Objects flagged by vKillObject while spawns are under way and found in no table: an
// Init that kills its own object, which gets its entry only when vStart returns.
constexpr int kEarlyKills = 16;
void* earlyKills[kEarlyKills] = {};
int earlyKillCount = 0;
int spawnsUnderWay = 0;

bool takeEarlyKill(void* object) {
  for (int i = 0; i < earlyKillCount; ++i)
    if (earlyKills[i] == object) {
      earlyKills[i] = earlyKills[--earlyKillCount];
      return true;
    }
  return false;
}

void runMain(GONAD& e, int pass) {
  if (e.Instance && e.vMain) e.vMain(e.Instance, pass);
}

void destroyEntry(GONAD& e) {
  if (e.vDestroy) e.vDestroy(e.Instance);
  e.Instance = nullptr;
  e.Kill = 0;
}

void* sendTo(GONAD& e, int message, int a, int b, int c) {
  if (!e.Instance || !e.vSendInfo) return nullptr;
  return e.vSendInfo(e.Instance, message, a, b, c);
}

}  // namespace

void* vSpawnObject(int type, float x, float y, float z, void* param) {
  HTRACE("VORLIX::vSpawnObject");
  if (type < 0 || type >= kMaxProtos || !Protos[type]) {
    vDOUT("*SPAWN: no prototype %d", type);
    return nullptr;
  }
  const Object& proto = *Protos[type];
  const Table table = tableOf(proto.Kind);
  if (!table.entries) {
    vDOUT("*SPAWN FELL THROUGH!!!!!");
    return nullptr;
  }
  // The entry is chosen before vStart runs and filled when it returns.
  const int index = chooseEntry(table);
  table.reserved[index] = true;
  spawnsUnderWay += 1;
  void* instance = proto.vStart(x, y, z, param);
  spawnsUnderWay -= 1;
  table.reserved[index] = false;
  const bool killedInInit = instance && takeEarlyKill(instance);
  if (spawnsUnderWay == 0) earlyKillCount = 0;
  if (!instance) return nullptr;  // allocation failed: the entry stays free
  GONAD& entry = table.entries[index];
  entry.Name = proto.Name;
  entry.Instance = instance;
  table.spawned[index] = instance;
  *table.filled = std::max(*table.filled, index + 1);
  entry.vMain = proto.vMain;
  entry.vSendInfo = proto.vSendInfo;
  entry.vDestroy = proto.vDestroy;
  if (killedInInit) entry.Kill = 1;
  return instance;
}

void vKillObject(void* object) {
  if (!object) return;
  for (int kind = KIND_NORMAL; kind <= KIND_GLOWIE; ++kind) {
    const Table t = tableOf(kind);
    for (int i = 0; i < *t.filled; ++i)
      if (t.spawned[i] == object && t.entries[i].Instance == object) {
        t.entries[i].Kill = 1;
        return;
      }
  }
  if (spawnsUnderWay > 0 && earlyKillCount < kEarlyKills) earlyKills[earlyKillCount++] = object;
}

void* vGetObj(int kind, int index) {
  const Table t = tableOf(kind);
  if (!t.entries || index < 0 || index >= t.size) return nullptr;
  return t.entries[index].Instance;
}

void* vGetPlayer(int) { return Normal[1].Instance; }

void* vGetInfo(int target, int a, int b, int c) {
  switch (target) {
    case INFO_GAME: return sendTo(Normal[0], a, b, c, 0);
    case INFO_PLAYER: return sendTo(Normal[1], a, b, c, 0);
    case INFO_SYSTEM: break;
    default: return nullptr;
  }
  switch (a) {
    case SYS_SCREEN:
      QH.InfoResult = RenderWidth;
      QH.InfoResult2 = RenderHeight;
      break;
    case SYS_DETAIL: QH.InfoResult = DetailLevel; break;
    case SYS_SONG:
      CurrentSong = QH.InfoResult;
      vxCall(VQ_SetSoundVolume, CurrentSong, MusicVolume * 10);
      break;
    case SYS_FOV: QH.InfoValue = field_of_vision; break;
    case SYS_SFXVOLUME: QH.InfoResult = SFXVolume * 10; break;
    default: break;
  }
  return nullptr;
}

void vClearAllObjects() {
  HTRACE("VORLIX::vClearAllObjects");
  for (int i = 2; i < kNormalEntries; ++i)
    if (Normal[i].Instance) destroyEntry(Normal[i]);
  for (GONAD& e : Weapon)
    if (e.Instance) destroyEntry(e);
  for (GONAD& e : Glowie)
    if (e.Instance) destroyEntry(e);
}

void DoLogics() {
  HTRACE("VORLIX::DoLogics");
  QH.WheelDelta = 0;  // nothing advances the wheel counter
  if (impdev[0] > 0 || impdev[1] > 0) DXI_Update();
  QH.FrameCount += 1;
  if (QH.GameState == GS_SLOWMO && QH.FrameCount % 2 == 0) return;
  runMain(Normal[0], PASS_LOGIC);
  // The passes and the sweep stop at each table's filled mark, past which every entry is
  // empty and unflagged. The mark is read again at every step: an object spawned during
  // the pass into a higher entry still runs in it.
  if (QH.GameState != GS_BLANK) {
    for (int i = 1; i < filledNormal; ++i) runMain(Normal[i], PASS_LOGIC);
    for (int i = 0; i < filledWeapon; ++i) runMain(Weapon[i], PASS_LOGIC);
    for (int i = 0; i < filledGlowie; ++i) runMain(Glowie[i], PASS_LOGIC);
  }
  // The sweep interleaves the tables index by index.
  const int sweep = std::max({filledNormal, filledWeapon, filledGlowie});
  for (int i = 0; i < sweep; ++i) {
    if (i < kNormalEntries && Normal[i].Kill) destroyEntry(Normal[i]);
    if (i < kWeaponEntries && Weapon[i].Kill) destroyEntry(Weapon[i]);
    if (Glowie[i].Kill) destroyEntry(Glowie[i]);
  }
}

void DoDraws() {
  HTRACE("VORLIX::DoDraws");
  if (QH.GameState == GS_BLANK) return;
  vxCall(VX_ClearObjects);
  const float* d = QH.CamDelta;
  if (QH.CamAngle[0] + QH.CamAngle[1] != 0.0f)
    vxCall(VX_SetCamera, QH.CamPos[0] + d[0], QH.CamPos[1] + d[1], QH.CamPos[2] + d[2],
           QH.CamAngle[0] + d[3], QH.CamAngle[1] + d[4]);
  else
    vxCall(VX_SetCameraVector, QH.CamPos[0], QH.CamPos[1], QH.CamPos[2], QH.CamTarget[0],
           QH.CamTarget[1], QH.CamTarget[2]);
  for (int i = 0; i < filledNormal; ++i) runMain(Normal[i], PASS_DRAW);
  for (int i = 0; i < filledWeapon; ++i) runMain(Weapon[i], PASS_DRAW);
  for (int i = 0; i < filledGlowie; ++i) runMain(Glowie[i], PASS_DRAW);
  vxCall(VX_Disable, 2);
  sendTo(Normal[0], MSG_DRAWN, 0, 0, 0);
  if (DetailLevel == 2) vxCall(VX_Enable, 32);
  else vxCall(VX_Disable, 32);
  vxCall(VX_DrawObjects);
  vxCall(VX_ClipOff);
}

}  // namespace host
