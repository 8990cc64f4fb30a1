// The host's object types: prototypes loaded from objects.lst, object-table entries, the
// table kinds, the targets of vGetInfo and the five plug-in entry points' types.
#pragma once

#include <cstdint>

// The five entry points every object plug-in exports under these plain names.
struct _calls;
struct _globals;
using vInitDllFn = void (*)(_calls* calls, _globals* record);
using vStartFn = void* (*)(float x, float y, float z, void* param);
using vMainFn = void (*)(void* object, int pass);
using vDestroyFn = void (*)(void* object);
using vSendInfoFn = void* (*)(void* object, int message, int a, int b, int c);

// Which object table holds a prototype's objects.
enum ObjectKind : uint8_t {
  KIND_NORMAL = 1,  // `Normal`, 100 entries: 0 the game controller, 1 the player object, riders
  KIND_WEAPON = 2,  // `Weapon`, 50 entries: the collision-zone pool and other kind-2 objects
  KIND_GLOWIE = 3,  // `Glowie`, 500 entries: effect and world objects
};
constexpr int kNormalEntries = 100;
constexpr int kWeaponEntries = 50;
constexpr int kGlowieEntries = 500;
constexpr int kMaxProtos = 50;  // prototype numbers 0..49

// The first argument of vGetInfo.
enum InfoTarget : int {
  INFO_GAME = -255,    // message to the game controller (Normal[0])
  INFO_SYSTEM = -254,  // host system information, answered in the mailbox
  INFO_PLAYER = -1,    // message to the player object (Normal[1])
};

// The system-information codes of vGetInfo(INFO_SYSTEM, code, ...).
enum SysInfo : int {
  SYS_SCREEN = 1,     // InfoResult, InfoResult2 := render width, height
  SYS_DETAIL = 2,     // InfoResult := detail level 0..2
  SYS_SONG = 3,       // the sound id in InfoResult becomes the current song, at music volume
  SYS_FOV = 4,        // InfoValue := field of vision
  SYS_SFXVOLUME = 5,  // InfoResult := sound-effect volume x 10
};

// The second argument of vMain.
enum MainPass : int { PASS_LOGIC = 0, PASS_DRAW = 1, PASS_RELOAD = 2 };

// Message 2000: sent to the game controller after each draw pass.
constexpr int MSG_DRAWN = 2000;

// A plug-in prototype: one line of objects.lst. Allocated zeroed by the loader, never freed.
struct Object {
  void* hInst;           // the loaded plug-in library
  char Name[100];        // the library file name as objects.lst writes it
  uint8_t Kind;          // an ObjectKind
  vStartFn vStart;       // entry points resolved from the library
  vMainFn vMain;
  vDestroyFn vDestroy;
  vSendInfoFn vSendInfo;
};

// One entry of an object table.
struct GONAD {
  uint8_t Kill;           // set by vKillObject; destroyed at the end of the next logic pass
  void* Instance;         // the object; null when the entry is free
  const char* Name;       // the Name of the object's prototype
  vMainFn vMain;          // copied from the prototype at spawn (they stay in a freed entry)
  vDestroyFn vDestroy;
  vSendInfoFn vSendInfo;
};
