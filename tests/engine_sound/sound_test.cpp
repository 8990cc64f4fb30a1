// The VQ_ calls in headless mode: ids, play, loop, stop, free, volume, and clip lengths on
// the sound clock the host hands over.
#include <gtest/gtest.h>

#include "tests/engine_sound/sound_api.h"
#include "tests/engine_sound/wav_fixture.h"
#include "tests/engine_wave/core_stub.h"

namespace {

// Runs the sound calls without a device, on a clock that moves only when a test sets it, so clip
// ends can be checked to the millisecond. The fixture puts a 500 ms and a 1000 ms clip in the
// stub's file table and hands the clock over; tests then load, play, move virtualMs and ask
// whether the id still plays. VQ_Init is left out of the set-up on purpose of coverage: the calls
// have to work without it.
uint32_t virtualMs = 0;
uint32_t virtualClock() { return virtualMs; }

class HeadlessSound : public ::testing::Test {
 protected:
  void SetUp() override {
    corestub::reset();
    corestub::setHeadless(true);
    VXHOST_SetSoundClock(virtualClock);
    // Tests that use absolute times, such as the one-shot steps, count from this start.
    virtualMs = 1000;
    corestub::putFile("clip.wav", wavfixture::make({.frames = 11025}));  // 500 ms
    corestub::putFile("song.wav", wavfixture::make({.channels = 2, .frames = 22050}));
  }
  // Ends the backend after each test, so playing voices do not carry over into the next one.
  void TearDown() override { VQ_Exit(); }
  // Returns a fresh id even when the file could not be loaded; the caller frees it.
  int loaded(const char* file) {
    int id = VQ_AllocSound();
    VQ_LoadSound(id, file, 0);
    return id;
  }
};

}  // namespace

TEST_F(HeadlessSound, AllocatedIdsAreNeverZeroOrMinusOneAndAllDiffer) {
  std::vector<int> ids;
  for (int i = 0; i < 300; ++i) ids.push_back(VQ_AllocSound());
  // Sorting puts equal ids side by side, so one adjacent_find pass proves that all 300 differ.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
  for (int id : ids) {
    EXPECT_NE(id, 0);
    EXPECT_NE(id, -1);
  }
  for (int id : ids) VQ_FreeSound(id);
}

TEST_F(HeadlessSound, OneShotPlaysForItsDecodedLengthOnTheClock) {
  int id = loaded("clip.wav");
  EXPECT_EQ(VQ_IsSoundPlaying(id), 0);
  VQ_PlaySound(id, 0);
  struct Step {
    uint32_t at;
    // The clip starts at 1000 and lasts 500 ms. It still plays at 1499 and has ended at exactly
    // 1500, so the end is exclusive.
    int playing;
  } steps[] = {{1000, 1}, {1250, 1}, {1499, 1}, {1500, 0}, {9000, 0}};
  for (const Step& s : steps) {
    virtualMs = s.at;
    EXPECT_EQ(VQ_IsSoundPlaying(id), s.playing) << s.at;
  }
  // Playing again restarts from the beginning: one voice per id.
  VQ_PlaySound(id, 0);
  // The clock stood at 9000 for the replay, so this is its last playing millisecond. The next play
  // restarts it at 9499 and moves the end to 9999, which is why 9998 still counts as playing.
  virtualMs = 9499;
  EXPECT_EQ(VQ_IsSoundPlaying(id), 1);
  VQ_PlaySound(id, 0);
  virtualMs = 9998;
  EXPECT_EQ(VQ_IsSoundPlaying(id), 1);
  VQ_FreeSound(id);
}

TEST_F(HeadlessSound, ClipRunsAcrossTheClockWrap) {
  int id = loaded("clip.wav");
  virtualMs = 0xFFFFFF00u;
  VQ_PlaySound(id, 0);
  virtualMs = 100;  // 356 ms later, past the wrap
  EXPECT_EQ(VQ_IsSoundPlaying(id), 1);
  // The start was 256 ms before the wrap, so 556 ms have now passed and the 500 ms clip is over.
  // Elapsed time has to be an unsigned difference; comparing against an absolute end time would go
  // wrong here.
  virtualMs = 300;
  EXPECT_EQ(VQ_IsSoundPlaying(id), 0);
  VQ_FreeSound(id);
}

TEST_F(HeadlessSound, LoopPlaysUntilStopped) {
  int id = loaded("song.wav");
  VQ_PlaySound(id, 1);
  virtualMs += 3600 * 1000;
  EXPECT_EQ(VQ_IsSoundPlaying(id), 1);
  VQ_StopSound(id);
  EXPECT_EQ(VQ_IsSoundPlaying(id), 0);
  VQ_PlaySound(id, 0);  // the same sound once, after the loop
  // The song lasts 1000 ms. Had the loop flag survived the stop, it would still be playing now.
  virtualMs += 1001;
  EXPECT_EQ(VQ_IsSoundPlaying(id), 0);
  VQ_FreeSound(id);
}

TEST_F(HeadlessSound, FreedStoppedAndUnknownIdsAnswerZero) {
  int a = loaded("song.wav"), b = loaded("song.wav");
  VQ_PlaySound(a, 1);
  VQ_PlaySound(b, 1);
  VQ_FreeSound(a);  // freeing also stops
  EXPECT_EQ(VQ_IsSoundPlaying(a), 0);
  EXPECT_EQ(VQ_IsSoundPlaying(b), 1);
  VQ_PlaySound(a, 1);  // a freed id is no longer a sound
  EXPECT_EQ(VQ_IsSoundPlaying(a), 0);
  // The freed id is in the list too, so a second free of the same id must do no harm.
  for (int bad : {-1, 0, 99999, a}) {
    VQ_PlaySound(bad, 0);
    VQ_StopSound(bad);
    VQ_SetSoundVolume(bad, 50);
    VQ_FreeSound(bad);
    EXPECT_EQ(VQ_IsSoundPlaying(bad), 0) << bad;
  }
  VQ_LoadSound(12345, "clip.wav", 0);  // never allocated: nothing is loaded
  EXPECT_EQ(VXTEST_SoundInfo(12345, nullptr), -1);
  // None of the calls on bad ids may disturb another sound that is playing.
  EXPECT_EQ(VQ_IsSoundPlaying(b), 1);
  VQ_FreeSound(b);
}

TEST_F(HeadlessSound, SoundZeroExistsWithoutAllocation) {
  corestub::putFile("test.wav", wavfixture::make({}));
  VQ_LoadSound(0, "test.wav", 0);
  VQ_PlaySound(0, 0);
  // Id 0 takes the same calls as an allocated id, though VQ_AllocSound does not hand it out.
  VQ_SetSoundVolume(0, 70);
  EXPECT_EQ(VQ_IsSoundPlaying(0), 1);
  VQ_FreeSound(0);
  EXPECT_EQ(VQ_IsSoundPlaying(0), 0);
  VQ_LoadSound(0, "test.wav", 0);  // and stays after a free
  VQ_PlaySound(0, 0);
  EXPECT_EQ(VQ_IsSoundPlaying(0), 1);
  VQ_FreeSound(0);
}

TEST_F(HeadlessSound, VolumeDefaultsToFullAndKeepsTheLastSettingWithinRange) {
  int id = loaded("clip.wav");
  int volume = 0;
  // The return value is the clip length in milliseconds; the volume comes back through the
  // pointer.
  EXPECT_EQ(VXTEST_SoundInfo(id, &volume), 500);
  EXPECT_EQ(volume, 100);
  struct Case {
    // Settings outside 0 to 100 are clamped to the nearer end, so 130 is kept as 100 and -5 as 0.
    int set, kept;
  } cases[] = {{50, 50}, {0, 0}, {100, 100}, {130, 100}, {-5, 0}};
  for (const Case& c : cases) {
    VQ_PlaySound(id, 0);
    VQ_SetSoundVolume(id, c.set);  // after the play, as the host does it
    VXTEST_SoundInfo(id, &volume);
    EXPECT_EQ(volume, c.kept) << c.set;
    // Volume 0 only silences the clip; it goes on playing.
    EXPECT_EQ(VQ_IsSoundPlaying(id), 1);
  }
  VQ_FreeSound(id);
}

TEST_F(HeadlessSound, BadFilesLeaveTheIdEmpty) {
  corestub::putFile("float.wav", wavfixture::make({.format = 3, .bits = 32}));
  corestub::putFile("text.wav", std::string("hello"));
  int id = loaded("clip.wav");
  for (const char* file : {"float.wav", "text.wav", "absent.wav"}) {
    VQ_LoadSound(id, file, 0);  // replaces what the id held
    EXPECT_EQ(VXTEST_SoundInfo(id, nullptr), -1) << file;
    VQ_PlaySound(id, 0);
    EXPECT_EQ(VQ_IsSoundPlaying(id), 0) << file;
  }
  // One error line for each failed load. Playing the emptied id adds none.
  EXPECT_EQ(corestub::errors().size(), 3u);
  VQ_LoadSound(id, nullptr, 0);
  VQ_FreeSound(id);
}

TEST_F(HeadlessSound, EveryCallWorksWithoutInitAndExitIsSafeTwice) {
  VQ_Exit();
  VQ_Exit();
  int id = loaded("clip.wav");
  VQ_PlaySound(id, 0);
  EXPECT_EQ(VQ_IsSoundPlaying(id), 1);
  // After an exit the loaded sounds come back with the next backend.
  VQ_Exit();
  EXPECT_EQ(VQ_IsSoundPlaying(id), 0);
  // The id was not loaded again, so its clip must have outlived the exit.
  EXPECT_EQ(VQ_Init(nullptr, 0), 1);
  VQ_PlaySound(id, 0);
  EXPECT_EQ(VQ_IsSoundPlaying(id), 1);
  VQ_FreeSound(id);
}

TEST_F(HeadlessSound, DeviceListHasOneSilentDevice) {
  ASSERT_EQ(VQ_EnumDirectSound(), 1);
  EXPECT_STREQ(VQ_GetDirectSound(0), "Silent");
  EXPECT_STREQ(VQ_GetDirectSound(1), "");
  EXPECT_STREQ(VQ_GetDirectSound(-1), "");
}

TEST_F(HeadlessSound, FilesAreReadWholeAtLoad) {
  int id = loaded("clip.wav");
  corestub::reset();  // the host sweeps its temp folder
  VXHOST_SetSoundClock(virtualClock);
  VQ_PlaySound(id, 0);
  EXPECT_EQ(VQ_IsSoundPlaying(id), 1);
  // The reset emptied the request list, so an entry here would mean that playing went back to the
  // file.
  EXPECT_TRUE(corestub::requests().empty());
  VQ_FreeSound(id);
}
