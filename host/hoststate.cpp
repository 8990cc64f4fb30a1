// The host record, the service table and the program globals, and the filling of the table.
#include "host/hoststate.h"

#include "host/anim/animservices.h"
#include "host/config/config.h"
#include "host/crashexit.h"
#include "host/debuglog.h"
#include "host/files/fileservices.h"
#include "host/input/input.h"
#include "host/level/level.h"
#include "host/menus/menus.h"
#include "host/objects.h"
#include "host/resources/resources.h"
#include "host/services.h"

namespace host {

// Defines the storage that the host and its plug-ins share, and the main loop's globals, and
// connects it. The record QH holds pointers into the trace storage below rather than copies, so a
// write through the record changes the host's own variables. LoadAllDLLs later hands the addresses
// of Calls and QH to the plug-ins it loads, which is why both are single objects at a fixed place
// and why the table has to be filled before that.
_globals QH{};
_calls Calls{};

const char* dbgi[kTraceLabels] = {};
int32_t dbihead = 0;
int32_t dbiline = 0;

plat::WindowHandle MyWindow = nullptr;
char AppName[256] = {};
// Room for 19 characters and the ending null: an AppName of up to 15 characters keeps the whole
// ".INI" (15 + 4 + 1 = 20).
char sINIFile[20] = {};
char sMMFile[100] = {};
char windir[256] = {};
char startdir[256] = {};
uint8_t InWindow = 0;
int32_t AppIdle = 0;
uint8_t AppMinimized = 0;
uint32_t starttime = 0;
uint32_t oldtime = 0;
uint32_t dbitime = 0;
float field_of_vision = 0.0f;
uint8_t VORLIX_MENU_KEY = 27;
bool exiting = false;

void initTraceStorage() {
  QH.TraceLabels = dbgi;
  QH.TraceSaved = &dbihead;
  QH.TraceDepth = &dbiline;
  // Saved and current depth start out equal; dbiline is zero from static storage, so both are 0
  // when this runs before anything is traced.
  dbihead = dbiline;
}

void SetupCalls() {
  // The reset has to come before the assignments, or it would wipe them. It changes the table in
  // place, so its address stays the same and a second call builds the same contents again.
  Calls = _calls{};  // the empty slots stay null
  // Each service goes to the slot of its own name, so the order of these lines does not matter; a
  // slot's position comes from the declaration of _calls. A new service needs its line here, or
  // its slot stays null for the plug-ins.
  Calls.vRandom = vRandom;
  Calls.vRandom2 = vRandom2;
  Calls.vGetPlayer = vGetPlayer;
  Calls.vGetObj = vGetObj;
  Calls.vFloor = vFloor;
  Calls.vF2I = vF2I;
  Calls.vMAX = vMAX;
  Calls.vMIN = vMIN;
  Calls.vabs = vabs;
  Calls.vabsf = vabsf;
  Calls.vSpawnObject = vSpawnObject;
  Calls.vStrc = vStrc;
  Calls.vStrl = vStrl;
  Calls.vSprintf = vSprintf;
  Calls.vKey = vKey;
  Calls.vGetMem = vGetMem;
  Calls.vFreeMem = vFreeMem;
  Calls.vLoad3D = vLoad3D;
  Calls.vFree3D = vFree3D;
  Calls.vSin = vSin;
  Calls.vCos = vCos;
  Calls.vATan2 = vATan2;
  Calls.vSqrt = vSqrt;
  Calls.vACos = vACos;
  Calls.vDOUT = vDOUT;
  Calls.vMove = vMove;
  Calls.vGetObjYWidth = vGetObjYWidth;
  Calls.vGetObjXWidth = vGetObjXWidth;
  Calls.vGetObjZWidth = vGetObjZWidth;
  Calls.vLoadSFX = vLoadSFX;
  Calls.vPlaySFX = vPlaySFX;
  Calls.vSFXSetD = vSFXSetD;
  Calls.vStopSFX = vStopSFX;
  Calls.vJoyUp = vJoyUp;
  Calls.vJoyDown = vJoyDown;
  Calls.vJoyLeft = vJoyLeft;
  Calls.vJoyRight = vJoyRight;
  Calls.vJoyFire = vJoyFire;
  Calls.vGetInfo = vGetInfo;
  Calls.vVX_MatriceClear = vVX_MatriceClear;
  Calls.vLoad_LEV_File = vLoad_LEV_File;
  Calls.vClearScreen = vClearScreen;
  Calls.vClearAllObjects = vClearAllObjects;
  Calls.vKillSFX = vKillSFX;
  Calls.vLoadingScreen = vLoadingScreen;
  Calls.vPushCameraState = vPushCameraState;
  Calls.vPopCameraState = vPopCameraState;
  Calls.vLoadObject0 = vLoadObject0;
  Calls.vInitVALFile = vInitVALFile;
  Calls.vGetIntValue = vGetIntValue;
  Calls.vGetFloatValue = vGetFloatValue;
  Calls.vGetStrValue = vGetStrValue;
  Calls.vOpenFile = vOpenFile;
  Calls.vReadFile = vReadFile;
  Calls.vCloseFile = vCloseFile;
  Calls.vatof = vatof;
  Calls.vatoi = vatoi;
  Calls.vDSprite = vDSprite;
  Calls.vFMod = vFMod;
  Calls.vKillObject = vKillObject;
  Calls.vBFileOpen = vBFileOpen;
  Calls.vBFileRead = vBFileRead;
  Calls.vBFileWrite = vBFileWrite;
  Calls.vBFileClose = vBFileClose;
  Calls.vAngleDif = vAngleDif;
  Calls.vLoadDLL = vLoadDLL;
  Calls.vGetProcAddr = vGetProcAddr;
  Calls.vAS_Load = vAS_Load;
  Calls.vAS_GetAnim = vAS_GetAnim;
  Calls.vAS_SetAnim = vAS_SetAnim;
  Calls.vAS_Animate = vAS_Animate;
  Calls.vCompareStr = vCompareStr;
  Calls.vRunMenu = vRunMenu;
  Calls.vA2F = vA2F;
  Calls.vA2I = vA2I;
  Calls.vI2A = vI2A;
  Calls.vI2F = vI2F;
  Calls.vF2A = vF2A;
  Calls.vFileExists = vFileExists;
  Calls.vFAIL = vFAIL;
  Calls.vRandomize = vRandomize;
}

}  // namespace host
