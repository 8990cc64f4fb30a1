// A test engine standing in for vx.so: answers what the host asks at start-up and writes
// one line per frame-level call to the file named by VORLIX_TEST_ENGINE_LOG.
//   VORLIX_TEST_ENGINE_NOINIT=1 makes VX_InitGL fail.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "platform/plat/export.h"

namespace {
// Declared apart from its definition because GCC does not accept the attribute in this position on
// a definition. It lets the compiler check the arguments from the second on against the format
// string.
void record(const char* format, ...) __attribute__((format(printf, 1, 2)));
void record(const char* format, ...) {
  // Looked up on each call, so a test can set or change the path while the library stays loaded.
  // Without it nothing is recorded.
  const char* path = std::getenv("VORLIX_TEST_ENGINE_LOG");
  if (!path) return;
  // Appending and closing on every call puts each line in the file before the caller goes on, so a
  // test can read the log between calls and keeps the lines if the process dies later.
  FILE* f = std::fopen(path, "a");
  if (!f) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(f, format, args);
  va_end(args);
  std::fputc('\n', f);
  std::fclose(f);
}
// Writable arrays, as the functions below return char*. They are static storage, so the caller
// must not free them.
char initError[] = "no 3D device in the test engine";
char deviceName[] = "test device";
}  // namespace

VORLIX_EXPORT int VX_InitGL(void*, int w, int h) {
  record("VX_InitGL %d %d", w, h);
  // The presence of the variable decides, not its value. The call is recorded first, so a refused
  // start also leaves its line.
  return std::getenv("VORLIX_TEST_ENGINE_NOINIT") ? 0 : 1;
}
VORLIX_EXPORT char* VX_GetInitError() { return initError; }
VORLIX_EXPORT char* VX_GetHardware(int) { return deviceName; }
VORLIX_EXPORT char* VQ_GetDirectSound(int) { return deviceName; }
VORLIX_EXPORT void VX_PageFlip(void*) { record("VX_PageFlip"); }
VORLIX_EXPORT void VX_LoadBkg(int, const char* file) { record("VX_LoadBkg %s", file); }
VORLIX_EXPORT void VX_ClearObjects() { record("VX_ClearObjects"); }
VORLIX_EXPORT void VX_SetCamera(float x, float y, float z, float a, float b) {
  // %g drops trailing zeros: 11.0f is written as 11 and 0.5f as 0.5, and the expected strings in
  // the tests rely on that form.
  record("VX_SetCamera %g %g %g %g %g", x, y, z, a, b);
}
VORLIX_EXPORT void VX_SetCameraVector(float x, float y, float z, float tx, float ty, float tz) {
  record("VX_SetCameraVector %g %g %g %g %g %g", x, y, z, tx, ty, tz);
}
VORLIX_EXPORT void VX_Enable(int s) { record("VX_Enable %d", s); }
VORLIX_EXPORT void VX_Disable(int s) { record("VX_Disable %d", s); }
VORLIX_EXPORT void VX_DrawObjects() { record("VX_DrawObjects"); }
VORLIX_EXPORT void VX_ClipOff() { record("VX_ClipOff"); }
VORLIX_EXPORT void VX_Exit() { record("VX_Exit"); }
VORLIX_EXPORT void VQ_Exit() { record("VQ_Exit"); }
VORLIX_EXPORT void VQ_SetSoundVolume(int id, int v) { record("VQ_SetSoundVolume %d %d", id, v); }
