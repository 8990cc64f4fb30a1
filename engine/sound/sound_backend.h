// What plays the engine's sounds: the SDL2_mixer device, or the silent twin that keeps time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/sound/wav_format.h"

namespace vx::sound {

// A loaded sound: the whole file (the host sweeps its temp folder) and its layout.
struct LoadedSound {
  std::vector<uint8_t> file;
  WavInfo info;
};

// One voice per sound id: playing a sound again restarts it.
class SoundBackend {
 public:
  virtual ~SoundBackend() = default;
  // Takes the sound for `id` (replacing what the id had); false when it cannot be played.
  virtual bool load(int id, const LoadedSound& sound) = 0;
  virtual void unload(int id) = 0;
  // Starts the sound from its beginning at `volume` (0 .. 100); loops when `loop` is set.
  virtual void play(int id, bool loop, int volume) = 0;
  virtual void stop(int id) = 0;
  // Applies to the voice before the next block is mixed.
  virtual void setVolume(int id, int volume) = 0;
  // True while the voice is audible; always for a looping voice until it is stopped.
  virtual bool playing(int id) = 0;
};

// The engine's sound clock: milliseconds from the source the host gave, else a steady
// clock of this process.
uint32_t soundMillis();
void setSoundClock(uint32_t (*millis)());

// A backend that makes no sound: a clip plays for its decoded length on the sound clock.
std::unique_ptr<SoundBackend> makeSilentBackend();
// The SDL2_mixer backend on output device `device` (0 = the system's default, n = the
// n-th of deviceNames()); nullptr and `error` when no device opens.
std::unique_ptr<SoundBackend> makeMixerBackend(int device, std::string& error);
// "Default" followed by the system's output devices.
std::vector<std::string> deviceNames();

}  // namespace vx::sound
