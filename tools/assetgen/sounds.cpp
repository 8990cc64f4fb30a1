// Every sound of the game: spoken clips from the words file, songs from the song list and
// the synthesised effects.
#include <stdexcept>

#include "tools/assetgen/assets.h"
#include "tools/assetgen/rng.h"
#include "tools/assetgen/synth.h"
#include "tools/assetgen/wav.h"

namespace assetgen {

namespace {

Asset effect(const std::string& stem, std::function<std::vector<float>()> make) {
  return {stem + ".wav", [make](const Sources&) { return encodeWav(toPcm(make())); }};
}

// A name with a two-digit number: "splash" 3 -> "splash_03".
std::string numbered(const std::string& stem, int n) {
  return stem + (n < 10 ? "_0" : "_") + std::to_string(n);
}

}  // namespace

void addSounds(std::vector<Asset>& out, const Sources& sources) {
  for (size_t i = 0; i < sources.clips.clips.size(); ++i) {
    out.push_back({sources.clips.clips[i].name + ".wav", [i](const Sources& s) {
                     std::string why;
                     const auto pcm = speak(s.clips.clips[i], s.workDir, &why);
                     if (!pcm) throw std::runtime_error(why);
                     return encodeWav(*pcm);
                   }});
  }
  for (size_t i = 0; i < sources.songs.songs.size(); ++i) {
    out.push_back({sources.songs.songs[i].name + ".wav", [i](const Sources& s) {
                     return encodeWav(toPcm(renderSong(s.songs.songs[i])));
                   }});
  }

  out.push_back(effect("test", synthChime));
  out.push_back(effect("horn1", synthHorn));
  out.push_back(effect("8bigspl1", [] { return synthMenuBlip(hashName("8bigspl1")); }));
  out.push_back(effect("winsfx_01", [] { return synthSting(true); }));
  out.push_back(effect("losesfx_01", [] { return synthSting(false); }));
  for (int n = 1; n <= 7; ++n) {
    const std::string stem = numbered("applause", n);
    out.push_back(effect(stem, [stem] { return synthApplause(hashName(stem)); }));
  }
  // A rider's splashes: A when the board slaps down, B when the rider goes in.
  for (int n = 1; n <= 3; ++n) {
    const std::string a = numbered("IGSplashA", n), b = numbered("IGSplashB", n);
    out.push_back(effect(a, [a, n] { return synthSplash(hashName(a), 0.35 + 0.1 * n); }));
    out.push_back(effect(b, [b, n] { return synthSplash(hashName(b), 0.7 + 0.1 * n); }));
  }
  // Paddle strokes of the catch wave: light and short.
  for (int n = 1; n <= 10; ++n) {
    const std::string stem = numbered("splash", n);
    out.push_back(effect(stem, [stem, n] { return synthSplash(hashName(stem), 0.02 * n); }));
  }
}

}  // namespace assetgen
