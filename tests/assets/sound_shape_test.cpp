// What the made sounds are like: songs loop without a seam and differ from one another,
// effects rise and fade as their names say, speech comes out of the synthesiser.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <numeric>

#include "tools/assetgen/music.h"
#include "tools/assetgen/speech.h"
#include "tools/assetgen/synth.h"

using namespace assetgen;

namespace {

SongSpec song(const char* line) {
  const SongList list = parseSongs(line);
  EXPECT_EQ(list.error, "");
  return list.songs.at(0);
}

double rms(const std::vector<float>& w, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += double(w[i]) * w[i];
  return std::sqrt(sum / std::max<size_t>(1, to - from));
}

double largestStep(const std::vector<float>& w) {
  double m = 0;
  for (size_t i = 1; i < w.size(); ++i) m = std::max(m, double(std::fabs(w[i] - w[i - 1])));
  return m;
}

}  // namespace

TEST(Songs, LoopIsTheChordBarsTwiceAndHasNoSeam) {
  for (const char* line : {"a 128 52 minor rock saw 1 6 7 1", "b 90 55 dorian halftime bell 1 4",
                           "c 143 61 major breaks pluck 4 1 5 1 2 6"}) {
    const SongSpec s = song(line);
    const std::vector<float> w = renderSong(s);
    ASSERT_EQ(w.size(), samplesPerBar(s) * s.chords.size() * 2) << line;
    // The jump from the last sample to the first is no bigger than the steps inside the
    // loop: the sound that rings past the end was folded onto the start.
    EXPECT_LE(std::fabs(w.front() - w.back()), largestStep(w)) << line;
    // It is music, not silence, and uses the room it has.
    EXPECT_GT(rms(w, 0, w.size()), 0.05) << line;
    float peak = 0;
    for (float x : w) peak = std::max(peak, std::fabs(x));
    EXPECT_NEAR(peak, 0.8f, 1e-4) << line;
  }
}

TEST(Songs, DifferentSongsSoundDifferentAndTheSameSongTheSame) {
  const std::vector<float> a = renderSong(song("surf_a 128 52 minor rock saw 1 6 7 1"));
  const std::vector<float> again = renderSong(song("surf_a 128 52 minor rock saw 1 6 7 1"));
  const std::vector<float> b = renderSong(song("surf_b 128 52 minor rock saw 1 6 7 1"));
  EXPECT_EQ(a, again);
  ASSERT_EQ(a.size(), b.size());
  // Same chords and drums, different name: the lead line is another one.
  double diff = 0;
  for (size_t i = 0; i < a.size(); ++i) diff += std::fabs(a[i] - b[i]);
  EXPECT_GT(diff / a.size(), 0.01);
}

TEST(Effects, SplashesBurstAndFadeAndHeavierOnesLastLonger) {
  const std::vector<float> paddle = synthSplash(7, 0.0), fall = synthSplash(7, 1.0);
  EXPECT_LT(paddle.size(), fall.size());
  for (const auto* w : {&paddle, &fall}) {
    const size_t n = w->size();
    EXPECT_GT(rms(*w, 0, n / 4), 3 * rms(*w, n * 3 / 4, n));
    EXPECT_LT(std::fabs(w->back()), 0.01);  // no click at the end
  }
}

TEST(Effects, EveryEffectIsAudibleAndEndsQuietly) {
  const std::vector<std::pair<const char*, std::vector<float>>> effects = {
      {"horn", synthHorn()},          {"blip", synthMenuBlip(3)},   {"applause", synthApplause(3)},
      {"won", synthSting(true)},      {"lost", synthSting(false)},  {"chime", synthChime()}};
  for (const auto& [name, w] : effects) {
    EXPECT_GT(w.size(), 22050u / 4) << name;
    EXPECT_LT(w.size(), 22050u * 5) << name;
    EXPECT_GT(rms(w, 0, w.size()), 0.02) << name;
    EXPECT_LT(std::fabs(w.front()), 0.01) << name;
    EXPECT_LT(std::fabs(w.back()), 0.01) << name;
  }
}

TEST(Speech, SpeaksAClipAndCleansUpItsScratchFiles) {
  const std::filesystem::path work = std::filesystem::path(testing::TempDir()) / ("speech_work_" + std::to_string(getpid()));
  std::filesystem::remove_all(work);
  std::filesystem::create_directories(work);
  const ClipList list = parseClips("voice en-us 175 58\ntest_clip Nice cutback!\n");
  ASSERT_EQ(list.error, "");
  std::string why;
  const auto pcm = speak(list.clips[0], work.string(), &why);
  ASSERT_TRUE(pcm) << why;
  EXPECT_GT(pcm->seconds(), 0.25);
  EXPECT_LT(pcm->seconds(), 3.0);
  EXPECT_TRUE(std::filesystem::is_empty(work));
  // Silence at the ends is cut to a few hundredths of a second.
  size_t lead = 0;
  while (lead < pcm->samples.size() && std::abs(pcm->samples[lead]) < 300) ++lead;
  EXPECT_LE(lead, static_cast<size_t>(pcm->rate) * 45 / 1000);
}
