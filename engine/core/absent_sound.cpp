// Stands in for the sound part while engine/sound/ is not in the tree: silent, with ids that
// are never 0 or -1 (the callers' "free" and "empty").
#include "engine/parts.h"
#include "platform/plat/export.h"

namespace vx::sound {
void shutdown() {}
}  // namespace vx::sound

VORLIX_EXPORT int VQ_EnumDirectSound() { return 1; }
VORLIX_EXPORT char* VQ_GetDirectSound(int) {
  static char name[] = "silent";
  return name;
}
VORLIX_EXPORT int VQ_Init(void*, int) { return 1; }
VORLIX_EXPORT void VQ_Exit() {}
VORLIX_EXPORT int VQ_AllocSound() {
  static int next = 0;
  return ++next;
}
VORLIX_EXPORT void VQ_LoadSound(int, char*, int) {}
VORLIX_EXPORT void VQ_FreeSound(int) {}
VORLIX_EXPORT void VQ_PlaySound(int, int) {}
VORLIX_EXPORT void VQ_StopSound(int) {}
VORLIX_EXPORT void VQ_SetSoundVolume(int, int) {}
VORLIX_EXPORT int VQ_IsSoundPlaying(int) { return 0; }
VORLIX_EXPORT int VQ_SetSoundFrequency() { return 0; }
VORLIX_EXPORT int VQ_SetSoundPosition() { return 0; }
