// The engine's VQ_* exports: a table of sounds by id over one backend, chosen at first
// use (the front end plays sounds without VQ_Init): silent in headless mode or when no
// audio device opens, SDL2_mixer otherwise.
#include <climits>
#include <cstring>
#include <map>

#include "engine/parts.h"
#include "engine/sound/sound_backend.h"
#include "platform/plat/export.h"

namespace vx::sound {

namespace {

constexpr int kDefaultVolume = 100;

struct Sound {
  bool loaded = false;
  LoadedSound data;
  int volume = kDefaultVolume;
};

struct SoundTable {
  std::map<int, Sound> sounds{{0, Sound{}}};  // sound 0 exists without allocation
  int nextId = 1;
  std::unique_ptr<SoundBackend> backend;
  bool deviceOpen = false;
  std::vector<std::string> devices;

  Sound* find(int id) {
    auto it = sounds.find(id);
    return it == sounds.end() ? nullptr : &it->second;
  }

  SoundBackend& open(int device) {
    if (backend) return *backend;
    std::string error;
    if (!headlessMode()) backend = makeMixerBackend(device, error);
    deviceOpen = backend != nullptr;
    if (!backend) {
      if (!headlessMode()) engineError("sound: no audio device (%s); sounds are silent", error.c_str());
      backend = makeSilentBackend();
    }
    // Sounds loaded before a VQ_Exit come back with the new backend.
    for (auto& [id, sound] : sounds)
      if (sound.loaded) backend->load(id, sound.data);
    return *backend;
  }
  SoundBackend& use() { return open(0); }
};

SoundTable& table() {
  static SoundTable* t = new SoundTable();  // never destroyed: exports may run during exit
  return *t;
}

}  // namespace

void shutdown() {
  SoundTable& t = table();
  t.backend.reset();  // stops every voice and closes the device
  t.deviceOpen = false;
}

}  // namespace vx::sound

using vx::sound::table;

VORLIX_EXPORT int VQ_EnumDirectSound() {
  auto& t = table();
  if (t.devices.empty())
    t.devices = vx::headlessMode() ? std::vector<std::string>{"Silent"} : vx::sound::deviceNames();
  return int(t.devices.size());
}

VORLIX_EXPORT char* VQ_GetDirectSound(int device) {
  auto& t = table();
  if (t.devices.empty()) VQ_EnumDirectSound();
  static char empty[] = "";
  if (device < 0 || device >= int(t.devices.size())) return empty;
  return t.devices[device].data();
}

VORLIX_EXPORT int VQ_Init(void* /*window*/, int device) {
  auto& t = table();
  t.open(device < 0 ? 0 : device);
  return t.deviceOpen || vx::headlessMode() ? 1 : 0;
}

VORLIX_EXPORT void VQ_Exit() { vx::sound::shutdown(); }

VORLIX_EXPORT int VQ_AllocSound() {
  auto& t = table();
  // Never 0 (the host's "free") nor -1 (the front end's "empty"); ids are not reused
  // while they live.
  for (;;) {
    int id = t.nextId;
    t.nextId = t.nextId == INT_MAX ? 1 : t.nextId + 1;
    if (!t.find(id)) {
      t.sounds[id] = {};
      return id;
    }
  }
}

VORLIX_EXPORT void VQ_LoadSound(int id, const char* file, int /*always 0*/) {
  auto& t = table();
  vx::sound::Sound* sound = t.find(id);
  if (!sound || !file || !*file) return;
  vx::sound::SoundBackend& backend = t.use();
  backend.unload(id);
  sound->loaded = false;
  sound->data = {};
  std::vector<uint8_t> bytes;
  if (!vx::loadFile(file, bytes, true)) return;
  vx::sound::ParsedWav wav = vx::sound::parseWav(bytes);
  if (!wav.ok) {
    vx::engineError("sound %s: %s", file, wav.error.c_str());
    return;
  }
  sound->data = {std::move(bytes), wav.info};
  sound->loaded = backend.load(id, sound->data);
  if (!sound->loaded) {
    vx::engineError("sound %s: the audio device refused it", file);
    sound->data = {};
  }
}

VORLIX_EXPORT void VQ_FreeSound(int id) {
  auto& t = table();
  if (!t.find(id)) return;
  if (t.backend) t.backend->unload(id);
  if (id == 0) {
    t.sounds[0] = {};  // sound 0 stays, empty
  } else {
    t.sounds.erase(id);
  }
}

VORLIX_EXPORT void VQ_PlaySound(int id, int mode) {
  auto& t = table();
  vx::sound::Sound* sound = t.find(id);
  if (!sound || !sound->loaded) return;
  t.use().play(id, mode == 1, sound->volume);
}

VORLIX_EXPORT void VQ_StopSound(int id) {
  auto& t = table();
  if (t.find(id) && t.backend) t.backend->stop(id);
}

VORLIX_EXPORT void VQ_SetSoundVolume(int id, int volume) {
  auto& t = table();
  vx::sound::Sound* sound = t.find(id);
  if (!sound) return;
  sound->volume = volume < 0 ? 0 : volume > 100 ? 100 : volume;
  if (t.backend) t.backend->setVolume(id, sound->volume);
}

VORLIX_EXPORT int VQ_IsSoundPlaying(int id) {
  auto& t = table();
  return t.find(id) && t.backend && t.backend->playing(id) ? 1 : 0;
}

// Bound by the game but never called: neutral answers.
VORLIX_EXPORT int VQ_SetSoundFrequency() { return 0; }
VORLIX_EXPORT int VQ_SetSoundPosition() { return 0; }

// Not one of the game's names: the host hands the engine its clock (the virtual clock in
// headless mode), so that silent clips end on the same tick in every run.
VORLIX_EXPORT void VXHOST_SetSoundClock(uint32_t (*millis)()) { vx::sound::setSoundClock(millis); }

// Not one of the game's names, for tests: what a sound id holds.
// Answers the clip's length in milliseconds and its volume; -1 for an empty id.
VORLIX_EXPORT int VXTEST_SoundInfo(int id, int* volume) {
  vx::sound::Sound* sound = table().find(id);
  if (volume) *volume = sound ? sound->volume : 0;
  return sound && sound->loaded ? int(sound->data.info.durationMs()) : -1;
}
