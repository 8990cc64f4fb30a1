// Playing the front end's UI sounds and voice clips at the library's volume.
#include "menuhost/sound_players.h"

#include "enginebind/vxunit.h"
#include "menuhost/module_state.h"

namespace menuhost {

namespace {

// Replaces the sound in `slot` with a fresh one playing `fileName` once.
void playInSlot(int& slot, const char* fileName) {
  if (slot != -1) {
    vxCall(VQ_StopSound, slot);
    vxCall(VQ_FreeSound, slot);
  }
  slot = vxCall(VQ_AllocSound);
  vxCall(VQ_LoadSound, slot, fileName, 0);
  vxCall(VQ_SetSoundVolume, slot, state().Volume);
  vxCall(VQ_PlaySound, slot, 0);
}

}  // namespace

void PlayUiSound(const char* fileName) {
  ModuleState& s = state();
  playInSlot(s.UiSoundRing[s.UiSoundNext], fileName);
  s.UiSoundNext = (s.UiSoundNext + 1) % kUiSoundRingSize;
}

void PlayVoice(const char* fileName) { playInSlot(state().VoiceSlot, fileName); }

void FreeUiSounds() {
  for (int& slot : state().UiSoundRing) {
    if (slot != -1) vxCall(VQ_FreeSound, slot);
    slot = -1;
  }
}

void EmptyUiSoundRing() {
  ModuleState& s = state();
  for (int& slot : s.UiSoundRing) slot = -1;
  s.UiSoundNext = 0;
}

}  // namespace menuhost
