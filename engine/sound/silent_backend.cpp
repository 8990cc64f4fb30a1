// The silent backend: no device, but every voice starts, runs for its clip's length on the
// sound clock and ends, so that whatever waits for a clip behaves as with sound.
#include <chrono>
#include <map>

#include "engine/sound/sound_backend.h"

namespace vx::sound {

namespace {

uint32_t (*clockSource)() = nullptr;

class SilentBackend final : public SoundBackend {
 public:
  bool load(int id, const LoadedSound& sound) override {
    voices_[id] = Voice{sound.info.durationMs(), false, false, 0};
    return true;
  }
  void unload(int id) override { voices_.erase(id); }
  void play(int id, bool loop, int) override {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    it->second.active = true;
    it->second.loop = loop;
    it->second.start = soundMillis();
  }
  void stop(int id) override {
    if (auto it = voices_.find(id); it != voices_.end()) it->second.active = false;
  }
  void setVolume(int, int) override {}
  bool playing(int id) override {
    auto it = voices_.find(id);
    if (it == voices_.end() || !it->second.active) return false;
    const Voice& v = it->second;
    if (v.loop) return v.lengthMs > 0;
    // Unsigned difference: right across the 2^32 wrap of the clock.
    return uint32_t(soundMillis() - v.start) < v.lengthMs;
  }

 private:
  struct Voice {
    uint32_t lengthMs;
    bool active, loop;
    uint32_t start;
  };
  std::map<int, Voice> voices_;
};

}  // namespace

uint32_t soundMillis() {
  if (clockSource) return clockSource();
  static const auto origin = std::chrono::steady_clock::now();
  return uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - origin)
                      .count());
}

void setSoundClock(uint32_t (*millis)()) { clockSource = millis; }

std::unique_ptr<SoundBackend> makeSilentBackend() { return std::make_unique<SilentBackend>(); }

}  // namespace vx::sound
