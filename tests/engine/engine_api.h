// The engine library as the game meets it: loaded by name, its functions found by name.
#pragma once

#include <cstdint>

#include <dlfcn.h>

#include <cstdlib>
#include <string>

#include "engine/frame_record.h"

// Gives the tests a table of engine function pointers filled at run time, so the test binary needs
// no link to the engine. One macro list names the functions with their signatures and is expanded
// twice: once to declare a null pointer per entry, once to look the same name up in the opened
// library. Because both expansions read the same list, a declared pointer cannot be left out of
// the lookup. load() has to return true before a pointer is called; until then the members are
// null.
typedef float VxCorners[4][2];

// An entry is the return type, the exported name and the parenthesised parameter list; the
// parentheses let a list with commas pass as one macro argument. The signature must agree with the
// library's own, because the lookup casts a plain address and the compiler cannot compare the two.
// The name is looked up exactly as spelled, so the library has to export it unmangled. Adding an
// entry also makes it required: load() fails when the name is missing.
#define VX_TEST_FUNCTIONS(X)                                                         \
  X(int, VX_InitGL, (void*, int, int))                                               \
  X(void, VX_PageFlip, (void*))                                                      \
  X(void, VX_Exit, ())                                                               \
  X(void, VX_MoveWindow, (void*, int, int, int, int))                                \
  X(void, VX_SetFileCallback, (void (*)(char*, char*)))                              \
  X(char*, VX_GetFile, (char*))                                                      \
  X(char*, VX_GetInitError, ())                                                      \
  X(int, VX_GetDriverID, ())                                                         \
  X(char*, VX_GetHardware, (int))                                                    \
  X(void, VX_Enable, (int))                                                          \
  X(void, VX_Disable, (int))                                                         \
  X(void, VX_EnableVal, (int, unsigned))                                             \
  X(void, VX_DrawBkg, (int, int, int))                                               \
  X(void, VX_EraseBkg, (int))                                                        \
  X(void, VX_LoadBkg, (int, char*))                                                  \
  X(void, VX_PushBkg, ())                                                            \
  X(void, VX_PopBkg, ())                                                             \
  X(void, VX_ClearRGB, (float, float, float))                                        \
  X(void, VX_ClipOn, (int, int, int, int))                                           \
  X(void, VX_ClipOff, ())                                                            \
  X(void, VX_CreateFont, (int, char*))                                               \
  X(void, VX_AddText, (int, int, int, float, char*))                                 \
  X(void, VX_AddText2, (int, int, int, float, float, char*))                         \
  X(int, VX_TextLenFont, (char*, int))                                               \
  X(int, VX_GetFontMat, (int))                                                       \
  X(int, VX_AddSprite, (int, int, float, float, float, float, float, float, float, float)) \
  X(int, VX_AddSpriteSection,                                                        \
    (int, int, float, float, float, float, float, float, float, float, VxCorners*))  \
  X(int, VX_LoadObject, (int, char*))                                                \
  X(void, VX_FreeObject, (int))                                                      \
  X(int, VX_AllocObject, ())                                                         \
  X(int, VX_AddObject, (int, float, float, float, float, float, float, float))       \
  X(void, VX_DrawObjects, ())                                                        \
  X(void, VX_ClearObjects, ())                                                       \
  X(void, VX_GetObjectBox, (int, float*, float*, float*, float*, float*, float*))    \
  X(int, VX_GetNodeNum, (int, char*))                                                \
  X(int, VX_GetNodePos, (int, int, float*, float*, float*))                          \
  X(void, VX_LoadAnimation, (int, char*, char*, int, int))                           \
  X(void, VX_Animate, (int, int))                                                    \
  X(void, VX_AnimateCustom, (int, int, float))                                       \
  X(int, VX_GetMatNum, (char*))                                                      \
  X(void, VX_SetMatFrame, (int, unsigned))                                           \
  X(void, VX_SetMatColor, (int, float, float, float))                                \
  X(void, VX_SetMatColorA, (int, float, float, float, float))                        \
  X(void, VX_SetMatProperty, (int, char*))                                           \
  X(void, VX_LoadMatProperties, (char*))                                             \
  X(void, VX_SetMatScroll, (int, float, float))                                      \
  X(void, VX_SetCamera, (float, float, float, float, float))                         \
  X(void, VX_SetCameraVector, (float, float, float, float, float, float))            \
  X(void, VX_SetCameraZoom, (float, float))                                          \
  X(void, VX_SetFOV, (float))                                                        \
  X(void, VX_SetFarPlaneEx, (float, float, float))                                   \
  X(void, VX_SetFogColor, (float, float, float))                                     \
  X(void, VX_SetLightVector, (float, float, float))                                  \
  X(void, VX_SetAmbientLight, (float))                                               \
  X(void, VX_SetObjectLight, (int, float))                                           \
  X(void, VX_SetObjectLightA, (int, float, float))                                   \
  X(void, VX_SetLightColor, (float, float, float))                                   \
  X(void, VX_MatriceClear, ())                                                       \
  X(void, VX_MatriceRotate, (float, float, float, float))                            \
  X(void, VXHOST_SetTick, (uint32_t))                                                \
  X(void, VXHOST_SetClock, (uint32_t(*)()))                                          \
  X(const VxFrameRecord*, VXTEST_FrameRecord, ())

// The struct has no destructor that closes the handle, so the pointers stay usable after load()
// for as long as the library stays open. A copy shares the same handle and addresses.
struct VxApi {
// X(int, VX_GetDriverID, ()) expands to int(*VX_GetDriverID) () = nullptr, a member named like the
// export, so a call through the struct reads like a direct call.
#define VX_TEST_DECLARE(ret, name, args) ret(*name) args = nullptr;
  VX_TEST_FUNCTIONS(VX_TEST_DECLARE)
#undef VX_TEST_DECLARE
  void* handle = nullptr;

  static std::string libraryPath() {
    // getenv gives null when the variable is unset, and building a string from null is undefined,
    // hence the fallback to the current directory. The path then is "./vx.so"; its slash makes
    // dlopen open that file instead of searching the system's library directories.
    const char* dir = std::getenv("VORLIX_GAME_DIR");
    return std::string(dir ? dir : ".") + "/vx.so";
  }

  // Loads the library once per process; false when it or a name is missing.
  bool load() {
    // RTLD_NOW binds the library's undefined functions here, so an unmet dependency fails the load
    // and not some later call in a test. RTLD_LOCAL keeps its symbols from satisfying references
    // in libraries loaded afterwards.
    handle = dlopen(libraryPath().c_str(), RTLD_NOW | RTLD_LOCAL);
    // This has to return before the lookups: on Linux a null handle means the default search
    // scope, so dlsym would look through the whole process instead of failing.
    if (!handle) return false;
    bool ok = true;
// The assignment comes first and ok is only accumulated, so one missing name does not stop the
// later lookups. A false result can therefore leave a table that is partly filled, with null for
// the names not found.
#define VX_TEST_RESOLVE(ret, name, args) \
  name = reinterpret_cast<ret(*) args>(dlsym(handle, #name)); \
  ok = ok && name;
    VX_TEST_FUNCTIONS(VX_TEST_RESOLVE)
#undef VX_TEST_RESOLVE
    return ok;
  }
};
