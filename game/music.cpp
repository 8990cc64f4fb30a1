// The looping song and the ring of one-shot screen sounds.
#include <cstdio>

#include "game/game.h"

namespace {
constexpr int kPlayOnce = 0, kPlayLooping = 1;
constexpr int kFxRing = 4;  // at most four screen sounds at a time; the fifth frees the oldest
}  // namespace

void GAME::PlayASong(const char* name) {
  VTRACE("GAME::PlayASong");
  _calls& h = *HostCalls;
  if (CurrentSong >= 0) {
    h.vStopSFX(CurrentSong);
    h.vKillSFX(CurrentSong);
    CurrentSong = -1;
  }
  if (!name || name[0] == '*') return;  // "*" is silence
  CurrentSong = h.vLoadSFX(name);
  h.vPlaySFX(CurrentSong, 22050, 0, 0, 0, kPlayLooping);
  HostGlobals->InfoResult = CurrentSong;
  h.vGetInfo(INFO_SYSTEM, SYS_SONG, 0, 0);  // the host plays it at the music volume
}

void GAME::PlayASound(const char* group, int count) {
  VTRACE("GAME::PlayASound");
  _calls& h = *HostCalls;
  FxSlot = (FxSlot + 1) % kFxRing;
  int& slot = FxSounds[FxSlot];
  if (slot >= 0) {
    h.vStopSFX(slot);
    h.vKillSFX(slot);
    slot = -1;
  }
  if (!group || group[0] == '*') return;
  const int number = count < 2 ? 1 : h.vRandom2(1, count) + 1;
  char name[64];
  std::snprintf(name, sizeof name, "%s_%02d.wav", group, number);
  slot = h.vLoadSFX(name);
  h.vPlaySFX(slot, 22050, 0, 0, 0, kPlayOnce);
}
