// Neutral stand-ins for the services the other host folders bring (configuration, files,
// input, resources, menus, level loading, animation scripts), until they land; a section
// drops out as soon as its folder builds (VORLIX_HOST_HAS_<FOLDER>).
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "enginebind/vxunit.h"
#include "host/anim/animservices.h"
#include "host/config/config.h"
#include "host/crashexit.h"
#include "host/debuglog.h"
#include "host/files/fileio.h"
#include "host/files/fileservices.h"
#include "host/hoststate.h"
#include "host/input/input.h"
#include "host/level/level.h"
#include "host/menus/menus.h"
#include "host/resources/resources.h"
#include "platform/plat/files.h"
#include "platform/plat/input.h"

namespace host {

// --- configuration and value files
#if !defined(VORLIX_HOST_HAS_CONFIG)
uint8_t DSoundOn = 0, MusicOn = 0, SFXOn = 0, Sound3DOn = 0, TrippleBuffer = 0,
        SoftwareRender = 0;
// With both at 0, DoLogics skips its joystick update.
int32_t impdev[2] = {0, 0};
int32_t DSMusDev = 0, DDHWDev = 0;
int32_t RenderWidth = 640, RenderHeight = 480;
uint8_t NrOfButtons = 6, DetailLevel = 0, SFXVolume = 0;
// vGetInfo multiplies this by 10 when a song is made current, so at 0 that song is set to volume
// 0.
int32_t MusicVolume = 0;
// One byte, room for the terminator only, and shared by every vGetStrValue call: callers must not
// write text into it.
static char emptyValue[1] = {};
void vInitVALFile(const char*) {}
int vGetIntValue(const char*) { return 0; }
double vGetFloatValue(const char*) { return 0.0; }
char* vGetStrValue(const char*) { return emptyValue; }
// Returns 1 on a match, unlike the strcmp family. Only the keyword's length is compared, ignoring
// case, so "Music = 3" matches "MUSIC"; a line shorter than the keyword does not match, and an
// empty keyword matches every line.
int CompStrI(const char* line, const char* keyword) {
  return strncasecmp(line, keyword, strlen(keyword)) == 0;
}
void GetDetailsfromINI() {}
void ReadInVorlixCFGValues() {}
void SaveOutVorlixCFGValues() {}
#endif

// --- files
#if !defined(VORLIX_HOST_HAS_FILES)
std::optional<std::vector<uint8_t>> loadGameFile(const std::string& name) {
  // The name is resolved to a real path first; when that finds none, the caller gets an empty
  // optional, not an empty vector.
  const auto path = plat::resolveCI(name);
  if (!path) return std::nullopt;
  return plat::readFile(*path);
}
// The name goes to the debug log before crashExit is called, so the log line comes first.
void fileNotFound(const char* name) {
  vDOUT("File [%s] can not be loaded.", name);
  crashExit(CAUSE_NOT_FOUND, name);
}
void vOpenFile(const char*, ...) {}
// Gives an empty string, not null, and the same static buffer on each call.
char* vReadFile() {
  static char emptyLine[1] = {};
  return emptyLine;
}
void vCloseFile() {}
int vBFileOpen(const char*, const char*) { return 0; }
// Reports 0 and leaves the caller's buffer untouched, so its contents must not be used after a 0.
int vBFileRead(void*, int) { return 0; }
void vBFileWrite(const void*, int) {}
void vBFileClose() {}
int vFileExists(const char*, ...) { return 0; }
// Passes the name through unchanged as the path. At most 260 bytes are written, terminator
// included, so a longer name is cut to 259 characters and `path` must have room for that.
void myhandler(char* name, char* path) { std::snprintf(path, 260, "%s", name); }
#endif

// --- input
#if !defined(VORLIX_HOST_HAS_INPUT)
int DXI_Init() { return 0; }
void DXI_Update() {}
// Null stands for a device that is not valid, so a caller must check before using the name as
// text.
char* DXI_GetName(int) { return nullptr; }
// Keeps bit 15 alone, so a key that is down gives 0x8000, not 1: test the result for non-zero.
int vKey(int vk) { return plat::asyncKeyState(vk) & 0x8000; }
int vJoyUp(int) { return 0; }
int vJoyDown(int) { return 0; }
int vJoyLeft(int) { return 0; }
int vJoyRight(int) { return 0; }
int vJoyFire(int, int) { return 0; }
#endif

// --- resources
#if !defined(VORLIX_HOST_HAS_RESOURCES)
int vLoad3D(const char*, ...) { return 0; }
void vFree3D(int) {}
float vGetObjYWidth(int, int) { return 0.0f; }
float vGetObjXWidth(int, int) { return 0.0f; }
float vGetObjZWidth(int, int) { return 0.0f; }
int vLoadSFX(const char*) { return 0; }
void vPlaySFX(int, int, float, float, float, int) {}
void vSFXSetD(int, unsigned int, float, float, float) {}
void vStopSFX(int) {}
void vVX_MatriceClear() {}
void vClearScreen() {}
void vKillSFX(int) {}
void vLoadingScreen(const char*) {}
// Push and pop both do nothing, so camera changes made between the two calls remain after the pop.
void vPushCameraState() {}
void vPopCameraState() {}
void vLoadObject0(const char*) {}
int vDSprite(_dsprite*) { return 0; }
unsigned int vLoadDLL(const char*) { return 0; }
// Null for every name, so the result must be checked before it is called as a function.
void* vGetProcAddr(unsigned int, const char*) { return nullptr; }
// Unlike its neighbours this does real work: it flips the page of MyWindow through the engine.
void PF() { vxCall(VX_PageFlip, MyWindow); }
#endif

// --- menus
#if !defined(VORLIX_HOST_HAS_MENUS)
void Menu_Screen() {}
// Returns at once, without a loop of its own, and leaves the settings as they are.
void vRunMenu() {}
#endif

// --- level loading
#if !defined(VORLIX_HOST_HAS_LEVEL)
void vLoad_LEV_File(const char*, ...) {}
#endif

// --- animation scripts
#if !defined(VORLIX_HOST_HAS_ANIM)
int vAS_Load(const char*) { return 0; }
// The same 0 comes back for every name, so two animations cannot be told apart by this number.
int vAS_GetAnim(int, const char*) { return 0; }
void vAS_SetAnim(int, int) {}
int vAS_Animate(int, int) { return 0; }
#endif

}  // namespace host
