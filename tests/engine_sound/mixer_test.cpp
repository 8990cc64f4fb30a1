// The SDL2_mixer backend on a real (or SDL's dummy) audio device: clips start, end and
// stop as they do without a device.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/engine_sound/sound_api.h"
#include "tests/engine_sound/wav_fixture.h"
#include "tests/engine_wave/core_stub.h"

TEST(MixerSound, ClipPlaysEndsAndLoopsStopOnADevice) {
  corestub::reset();
  corestub::setHeadless(false);
  if (VQ_Init(nullptr, 0) != 1) GTEST_SKIP() << "no audio device";
  corestub::putFile("short.wav", wavfixture::make({.frames = 2205}));  // 100 ms
  int once = VQ_AllocSound(), loop = VQ_AllocSound();
  VQ_LoadSound(once, "short.wav", 0);
  VQ_LoadSound(loop, "short.wav", 0);
  EXPECT_EQ(VXTEST_SoundInfo(once, nullptr), 100);
  VQ_PlaySound(once, 0);
  VQ_SetSoundVolume(once, 40);
  VQ_PlaySound(loop, 1);
  EXPECT_EQ(VQ_IsSoundPlaying(once), 1);
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (VQ_IsSoundPlaying(once) && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(VQ_IsSoundPlaying(once), 0);
  EXPECT_EQ(VQ_IsSoundPlaying(loop), 1);
  VQ_StopSound(loop);
  EXPECT_EQ(VQ_IsSoundPlaying(loop), 0);
  // Many voices at once: the mixer grows its channels, each id keeps its own.
  std::vector<int> ids;
  for (int i = 0; i < 40; ++i) {
    ids.push_back(VQ_AllocSound());
    VQ_LoadSound(ids.back(), "short.wav", 0);
    VQ_PlaySound(ids.back(), 1);
  }
  for (int id : ids) EXPECT_EQ(VQ_IsSoundPlaying(id), 1) << id;
  for (int id : ids) VQ_FreeSound(id);
  VQ_FreeSound(once);
  VQ_FreeSound(loop);
  VQ_Exit();
}
