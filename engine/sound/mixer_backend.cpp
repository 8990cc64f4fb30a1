// The SDL2_mixer backend: one mixer channel per playing sound id, chunks decoded at load.
// Only the host's thread calls in; nothing calls back out of the audio thread.
#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "engine/sound/sound_backend.h"

namespace vx::sound {

namespace {

// Plays loaded sounds through SDL_mixer, with at most one channel per sound id at a time. The
// factory opens SDL audio and the device before it builds the backend, whose destructor closes
// both again. Two maps are kept in step: clips_ leads from a sound to its channel, owners_ from a
// channel back to the sound that last started there. Play uses the second to take a reused channel
// away from its former sound.
constexpr int kFirstChannels = 32;

// Clamps first, then scales to SDL_mixer's range of 0 to 128: 50 gives 50 * 128 / 100 = 64.
int mixVolume(int volume) { return (volume < 0 ? 0 : volume > 100 ? 100 : volume) * MIX_MAX_VOLUME / 100; }

class MixerBackend final : public SoundBackend {
 public:
  ~MixerBackend() override {
    // Channels are halted before their chunks are freed, and the chunks go while the mixer is
    // still open.
    Mix_HaltChannel(-1);
    for (auto& [id, clip] : clips_) Mix_FreeChunk(clip.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool load(int id, const LoadedSound& sound) override {
    unload(id);
    SDL_RWops* rw = SDL_RWFromConstMem(sound.file.data(), int(sound.file.size()));
    // The 1 makes SDL_mixer close rw, also when decoding fails.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) return false;
    clips_[id] = Clip{chunk, -1};
    return true;
  }

  void unload(int id) override {
    auto it = clips_.find(id);
    if (it == clips_.end()) return;
    // Must come before the free: the channel may still be mixing from this chunk.
    stop(id);
    Mix_FreeChunk(it->second.chunk);
    clips_.erase(it);
  }

  void play(int id, bool loop, int volume) override {
    auto it = clips_.find(id);
    if (it == clips_.end()) return;
    stop(id);
    int channel = freeChannel();
    // The volume is set before the channel starts, so no block is mixed at another level.
    Mix_Volume(channel, mixVolume(volume));
    if (Mix_PlayChannel(channel, it->second.chunk, loop ? -1 : 0) < 0) return;
    // The channel's former sound has ended but still remembers the channel. Without this reset,
    // stopping that sound or changing its volume would act on the new one.
    if (auto old = owners_.find(channel); old != owners_.end() && old->second != id) {
      if (auto other = clips_.find(old->second);
          other != clips_.end() && other->second.channel == channel)
        other->second.channel = -1;
    }
    owners_[channel] = id;
    it->second.channel = channel;
  }

  void stop(int id) override {
    int channel = channelOf(id);
    if (channel >= 0) Mix_HaltChannel(channel);
  }

  void setVolume(int id, int volume) override {
    int channel = channelOf(id);
    if (channel >= 0) Mix_Volume(channel, mixVolume(volume));
  }

  bool playing(int id) override {
    int channel = channelOf(id);
    return channel >= 0 && Mix_Playing(channel) != 0;
  }

 private:
  struct Clip {
    Mix_Chunk* chunk;
    int channel;  // the channel it last started on, -1 when another sound took it
  };

  int channelOf(int id) const {
    auto it = clips_.find(id);
    return it == clips_.end() ? -1 : it->second.channel;
  }

  // Returns the lowest idle channel. When all 32 are busy it doubles them to 64 and returns 32,
  // the first new one.
  int freeChannel() {
    int count = Mix_AllocateChannels(-1);
    for (int c = 0; c < count; ++c)
      if (!Mix_Playing(c)) return c;
    Mix_AllocateChannels(count * 2);
    return count;
  }

  std::map<int, Clip> clips_;
  std::map<int, int> owners_;  // channel -> sound id that last played on it
};

}  // namespace

std::vector<std::string> deviceNames() {
  std::vector<std::string> names{"Default"};
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    int n = SDL_GetNumAudioDevices(0);
    for (int i = 0; i < n; ++i) {
      const char* name = SDL_GetAudioDeviceName(i, 0);
      // A nameless device keeps its place in the list, so that positions still match the device
      // numbers.
      names.push_back(name ? name : "");
    }
    // SDL counts subsystem starts, so this does not shut down audio that an open backend holds.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  return names;
}

std::unique_ptr<SoundBackend> makeMixerBackend(int device, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  const char* name = nullptr;
  // Device 1 is SDL's index 0. For 0 or a number past the end, name stays null, which opens the
  // default device.
  if (device > 0 && device <= SDL_GetNumAudioDevices(0)) name = SDL_GetAudioDeviceName(device - 1, 0);
  if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, name, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
    error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kFirstChannels);
  return std::make_unique<MixerBackend>();
}

}  // namespace vx::sound
