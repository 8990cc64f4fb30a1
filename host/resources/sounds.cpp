// Sound effects: 499 engine sounds in slots 1 to 499; every service does nothing while
// sound effects are off.
#include <cstdint>

#include "enginebind/vxunit.h"
#include "host/config/config.h"
#include "host/debuglog.h"
#include "host/resources/resources.h"

namespace host {

namespace {
constexpr int kSoundSlots = 500;  // slot 0 is never used
int32_t soundIds[kSoundSlots] = {};
}  // namespace

int vLoadSFX(const char* name) {
  if (!SFXOn) return 0;
  // Every load takes a new slot and a new engine sound, also for a name loaded before.
  int slot = 1;
  while (slot < kSoundSlots && soundIds[slot] != 0) ++slot;
  if (slot == kSoundSlots) {
    vDOUT("vLoadSFX: all %d sound slots in use, [%s] not loaded", kSoundSlots - 1, name);
    return 0;
  }
  const int id = vxCall(VQ_AllocSound);
  soundIds[slot] = id;
  vxCall(VQ_LoadSound, id, name, 0);
  return id;
}

void vPlaySFX(int sound, int, float, float, float, int mode) {
  if (!SFXOn) return;
  vxCall(VQ_PlaySound, sound, mode);
  vxCall(VQ_SetSoundVolume, sound, SFXVolume * 10);
}

void vSFXSetD(int, unsigned int, float, float, float) {}

void vStopSFX(int sound) {
  if (!SFXOn) return;
  vxCall(VQ_StopSound, sound);
}

void vKillSFX(int sound) {
  if (!SFXOn || sound == 0) return;
  for (int slot = 1; slot < kSoundSlots; ++slot) {
    if (soundIds[slot] != sound) continue;
    vxCall(VQ_FreeSound, sound);
    soundIds[slot] = 0;
    return;
  }
}

}  // namespace host
