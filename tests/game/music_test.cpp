// The one looping song and the ring of four screen sounds.
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

class Music : public GameTest {
 protected:
  // A slot of -1 holds no sound, so the first four sounds find nothing to free.
  void SetUp() override {
    GameTest::SetUp();
    for (int& s : game->FxSounds) s = -1;
  }
};

// Loaded sounds are numbered from 100 here, so the second song is 101. The old song is stopped and
// then freed before the new one loads.
TEST_F(Music, NewSongReplacesTheOldAndSilenceStartsNothing) {
  game->PlayASong("menu_01.wav");
  EXPECT_EQ(world.calls, (std::vector<std::string>{"vLoadSFX menu_01.wav", "vPlaySFX 100 1",
                                                   "vGetInfo -254 3"}));
  EXPECT_EQ(record_.InfoResult, 100);  // handed to the host as its current song
  world.calls.clear();
  game->PlayASong("surf_02.wav");
  EXPECT_EQ(world.calls.front(), "vStopSFX 100");
  EXPECT_EQ(world.calls[1], "vKillSFX 100");
  world.calls.clear();
  // The name "*" means silence: the old song goes, nothing is loaded and CurrentSong becomes -1,
  // which is why repeating it makes no calls.
  game->PlayASong("*");
  EXPECT_EQ(world.calls, (std::vector<std::string>{"vStopSFX 101", "vKillSFX 101"}));
  EXPECT_EQ(CurrentSong, -1);
  world.calls.clear();
  game->PlayASong("*");  // nothing left to stop
  EXPECT_TRUE(world.calls.empty());
}

TEST_F(Music, FifthScreenSoundFreesTheOldest) {
  // The file number is the draw plus one in two digits, so 2 gives _03.
  world.random2 = 2;
  for (int i = 0; i < 4; ++i) game->PlayASound("letsplay", 10);
  EXPECT_TRUE(callsTo("vKillSFX").empty());
  EXPECT_EQ(world.soundsLoaded.front(), "letsplay_03.wav");
  game->PlayASound("title", 5);
  EXPECT_EQ(callsTo("vKillSFX"), std::vector<std::string>{"vKillSFX 100"});
}

TEST_F(Music, GroupOfOneAlwaysPlaysItsFirstClip) {
  // If the draw were used, 7 would ask for horn_08.wav; groups of 0 and 1 must both ignore it.
  world.random2 = 7;
  for (int count : {0, 1}) {
    world.soundsLoaded.clear();
    game->PlayASound("horn", count);
    EXPECT_EQ(world.soundsLoaded, std::vector<std::string>{"horn_01.wav"}) << count;
  }
  world.calls.clear();
  game->PlayASound("*", 3);  // frees its slot, plays nothing
  EXPECT_TRUE(callsTo("vLoadSFX").empty());
}

}  // namespace
}  // namespace gametest
