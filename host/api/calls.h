// The host service table `_calls`: 93 function-pointer slots, addressed by position, that
// every plug-in is compiled against. The host fills it once at start-up (SetupCalls) and
// hands its address to every plug-in's vInitDll; the twelve empty slots stay null.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/api/dsprite.h"

#define VORLIX_PRINTF(f, a) __attribute__((format(printf, f, a)))

struct _calls {
  int (*vRandom)(int n);                        // 0: rand-based 0..n-1 (0 for n < 1); host/services
  int (*vRandom2)(int row, int n);              // 1: row's deterministic stream from RNDNUM.DAT; host/services
  void* (*vGetPlayer)(int player);              // 2: the player object, Normal[1]; host/objects
  void* (*vGetObj)(int kind, int index);        // 3: an object-table entry's instance; host/objects
  double (*vFloor)(float f);                    // 4: floor as a double; host/services
  int (*vF2I)(float f);                         // 5: floor as an int; host/services
  int (*vMAX)(int a, int b);                    // 6: larger of two; host/services
  int (*vMIN)(int a, int b);                    // 7: smaller of two; host/services
  int (*vabs)(int i);                           // 8: absolute value; host/services
  float (*vabsf)(float f);                      // 9: absolute value; host/services
  void* (*vSpawnObject)(int type, float x, float y, float z, void* param);  // 10: new object of a prototype; host/objects
  char* (*vStrc)(int i);                        // 11: decimal text in a 100-byte buffer; host/services
  int (*vStrl)(const char* s);                  // 12: length of a text; host/services
  char* (*vSprintf)(const char* format, ...) VORLIX_PRINTF(1, 2);  // 13: formats into a 256-byte buffer; host/services
  int (*vKey)(int key);                         // 14: 0x8000 while a virtual key is down; host/input
  void* (*vGetMem)(int size);                   // 15: allocates memory for plug-in objects; host/services
  void (*vFreeMem)(void* p);                    // 16: frees vGetMem memory; host/services
  void* Empty17;                                // 17: empty
  int (*vLoad3D)(const char* format, ...) VORLIX_PRINTF(1, 2);  // 18: loads a model, shared by name; host/resources
  void (*vFree3D)(int object);                  // 19: frees a model for every user; host/resources
  double (*vSin)(double x);                     // 20: sine; host/services
  double (*vCos)(double x);                     // 21: cosine; host/services
  double (*vATan2)(double y, double x);         // 22: atan2, x 0 taken as 1; host/services
  double (*vSqrt)(double x);                    // 23: square root, 0 taken as 1; host/services
  double (*vACos)(double x);                    // 24: arc cosine, 0 taken as 1; host/services
  void (*vDOUT)(const char* format, ...) VORLIX_PRINTF(1, 2);  // 25: one line to rdebug.txt; host/debuglog
  void (*vMove)(void* to, const void* from, int bytes);  // 26: copies bytes upward; host/services
  float (*vGetObjYWidth)(int object, int ignored);  // 27: model box height; host/resources
  float (*vGetObjXWidth)(int object, int ignored);  // 28: model box width; host/resources
  float (*vGetObjZWidth)(int object, int ignored);  // 29: model box depth; host/resources
  int (*vLoadSFX)(const char* name);            // 30: loads a sound into a new slot; host/resources
  void (*vPlaySFX)(int sound, int ignored, float x, float y, float z, int mode);  // 31: plays a sound; host/resources
  void (*vSFXSetD)(int sound, unsigned int value, float x, float y, float z);  // 32: does nothing; host/resources
  void (*vStopSFX)(int sound);                  // 33: stops a sound; host/resources
  int (*vJoyUp)(int player);                    // 34: player's up input; host/input
  int (*vJoyDown)(int player);                  // 35: player's down input; host/input
  int (*vJoyLeft)(int player);                  // 36: player's left input; host/input
  int (*vJoyRight)(int player);                 // 37: player's right input; host/input
  int (*vJoyFire)(int player, int button);      // 38: player's fire input n; host/input
  void* (*vGetInfo)(int target, int a, int b, int c);  // 39: message to game/player, or system query; host/objects
  void (*vVX_MatriceClear)();                   // 40: clears the engine's custom matrix; host/resources
  void (*vLoad_LEV_File)(const char* format, ...) VORLIX_PRINTF(1, 2);  // 41: loads a level; host/level
  void* Empty42;                                // 42: empty
  void (*vClearScreen)();                       // 43: clears and flips the screen; host/resources
  void* Empty44;                                // 44: empty
  void* Empty45;                                // 45: empty
  void (*vClearAllObjects)();                   // 46: destroys every object but entries 0 and 1; host/objects
  void* Empty47;                                // 47: empty
  void* Empty48;                                // 48: empty
  void* Empty49;                                // 49: empty
  void* Empty50;                                // 50: empty
  void (*vKillSFX)(int sound);                  // 51: frees a sound's slot; host/resources
  void* Empty52;                                // 52: empty
  void* Empty53;                                // 53: empty
  void (*vLoadingScreen)(const char* bitmap);   // 54: shows a loading bitmap; host/resources
  void (*vPushCameraState)();                   // 55: saves the camera fields; host/resources
  void (*vPopCameraState)();                    // 56: restores the camera fields; host/resources
  void (*vLoadObject0)(const char* name);       // 57: loads the world model into object 0; host/resources
  void (*vInitVALFile)(const char* name);       // 58: makes a value file current; host/config
  int (*vGetIntValue)(const char* key);         // 59: integer value of a key; host/config
  double (*vGetFloatValue)(const char* key);    // 60: float value of a key; host/config
  char* (*vGetStrValue)(const char* key);       // 61: text value of a key; host/config
  void* Empty62;                                // 62: empty
  void (*vOpenFile)(const char* format, ...) VORLIX_PRINTF(1, 2);  // 63: opens the shared line file; host/files
  char* (*vReadFile)();                         // 64: next line of the shared line file; host/files
  void (*vCloseFile)();                         // 65: closes the shared line file; host/files
  double (*vatof)(const char* s);               // 66: atof; host/services
  int (*vatoi)(const char* s);                  // 67: atoi; host/services
  int (*vDSprite)(_dsprite* sprite);            // 68: draws one sprite-sheet cell; host/resources
  double (*vFMod)(double a, double b);          // 69: fmod, b 0 taken as 1; host/services
  void* Empty70;                                // 70: empty
  void (*vKillObject)(void* object);            // 71: flags an object for the sweep; host/objects
  int (*vBFileOpen)(const char* name, const char* mode);  // 72: opens the shared binary file; host/files
  int (*vBFileRead)(void* to, int bytes);       // 73: reads from the binary file; host/files
  void (*vBFileWrite)(const void* from, int bytes);  // 74: writes to the binary file; host/files
  void (*vBFileClose)();                        // 75: closes the binary file; host/files
  double (*vAngleDif)(float a, float b);        // 76: cosine of a - b; host/services
  unsigned int (*vLoadDLL)(const char* name);   // 77: loads a library, shared by name (a token); host/resources
  void* (*vGetProcAddr)(unsigned int library, const char* name);  // 78: a library's function; host/resources
  int (*vAS_Load)(const char* name);            // 79: loads an animation script; host/anim
  int (*vAS_GetAnim)(int script, const char* name);  // 80: an animation's number; host/anim
  void (*vAS_SetAnim)(int script, int animation);  // 81: starts an animation; host/anim
  int (*vAS_Animate)(int script, int frames);   // 82: advances a script; host/anim
  uint8_t (*vCompareStr)(const char* a, const char* b);  // 83: 1 when equal ignoring case; host/services
  void (*vRunMenu)();                           // 84: runs the options menu; host/menus
  double (*vA2F)(const char* s);                // 85: atof; host/services
  int (*vA2I)(const char* s);                   // 86: atoi; host/services
  char* (*vI2A)(int i);                         // 87: "%d" into the shared 256-byte buffer; host/services
  double (*vI2F)(int i);                        // 88: int through its text to a double; host/services
  char* (*vF2A)(double d);                      // 89: "%f" into the shared 256-byte buffer; host/services
  int (*vFileExists)(const char* format, ...) VORLIX_PRINTF(1, 2);  // 90: 1 when a file is on disk; host/files
  void (*vFAIL)();                              // 91: ends the run with the call-trace cause; host/crashexit
  void (*vRandomize)(int row, int position);    // 92: sets a random row's position; host/services
};

constexpr int kCallSlots = 93;
static_assert(sizeof(_calls) == kCallSlots * sizeof(void*));
static_assert(offsetof(_calls, vRandom) == 0 * sizeof(void*));
static_assert(offsetof(_calls, vSpawnObject) == 10 * sizeof(void*));
static_assert(offsetof(_calls, Empty17) == 17 * sizeof(void*));
static_assert(offsetof(_calls, vDOUT) == 25 * sizeof(void*));
static_assert(offsetof(_calls, vGetInfo) == 39 * sizeof(void*));
static_assert(offsetof(_calls, vClearAllObjects) == 46 * sizeof(void*));
static_assert(offsetof(_calls, vKillSFX) == 51 * sizeof(void*));
static_assert(offsetof(_calls, vLoadingScreen) == 54 * sizeof(void*));
static_assert(offsetof(_calls, vInitVALFile) == 58 * sizeof(void*));
static_assert(offsetof(_calls, vOpenFile) == 63 * sizeof(void*));
static_assert(offsetof(_calls, vDSprite) == 68 * sizeof(void*));
static_assert(offsetof(_calls, vKillObject) == 71 * sizeof(void*));
static_assert(offsetof(_calls, vLoadDLL) == 77 * sizeof(void*));
static_assert(offsetof(_calls, vAS_Load) == 79 * sizeof(void*));
static_assert(offsetof(_calls, vCompareStr) == 83 * sizeof(void*));
static_assert(offsetof(_calls, vRunMenu) == 84 * sizeof(void*));
static_assert(offsetof(_calls, vFAIL) == 91 * sizeof(void*));
static_assert(offsetof(_calls, vRandomize) == 92 * sizeof(void*));
