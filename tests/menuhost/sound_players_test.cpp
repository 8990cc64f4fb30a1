// The UI sound ring and the voice slot: the eleventh sound replaces the first, and sounds
// freed by the shack are never freed again.
#include <map>

#include "menuhost/sound_players.h"
#include "tests/menuhost/front_end_fixture.h"

namespace {

using fetest::FrontEnd;

using SoundPlayers = FrontEnd;

// The ring holds ten sounds. Ten plays fill it without freeing anything; the eleventh comes back
// to the first place and must stop and free the sound there before taking it over.
TEST_F(SoundPlayers, EleventhUiSoundStopsAndFreesTheFirst) {
  Menuhost_SetVolume(70);
  for (int i = 0; i < 10; ++i) menuhost::PlayUiSound("click.wav");
  const auto& e = fake::engine();
  EXPECT_TRUE(e.soundCalls("free").empty());
  int first = e.soundCalls("alloc").front().id;
  menuhost::PlayUiSound("click.wav");
  auto stops = e.soundCalls("stop");
  auto frees = e.soundCalls("free");
  ASSERT_EQ(frees.size(), 1u);
  ASSERT_EQ(stops.size(), 1u);
  EXPECT_EQ(frees[0].id, first);
  EXPECT_EQ(stops[0].id, first);
  for (const auto& v : e.soundCalls("volume")) EXPECT_EQ(v.value, 70);
  EXPECT_EQ(e.soundCalls("play").size(), 11u);
}

// There is one voice slot, so starting b.wav frees the sound of a.wav, and just one free is
// recorded.
TEST_F(SoundPlayers, NewVoiceCutsOffThePrevious) {
  menuhost::PlayVoice("a.wav");
  menuhost::PlayVoice("b.wav");
  const auto& e = fake::engine();
  auto allocs = e.soundCalls("alloc");
  ASSERT_EQ(allocs.size(), 2u);
  auto frees = e.soundCalls("free");
  ASSERT_EQ(frees.size(), 1u);
  EXPECT_EQ(frees[0].id, allocs[0].id);
  EXPECT_EQ(e.soundCalls("load").back().file, "b.wav");
}

// Destroy has to empty the ring places as well as free their sounds. Ten more plays then go once
// round the ring and meet only empty places, so the total stays at three; an id left behind would
// be freed a second time.
TEST_F(SoundPlayers, SoundsFreedByTheShackAreNotFreedAgain) {
  for (int i = 0; i < 3; ++i) menuhost::PlayUiSound("click.wav");
  SQ_SELECT_Destroy();
  EXPECT_EQ(fake::engine().soundCalls("free").size(), 3u);
  SQ_SELECT_Destroy();
  for (int i = 0; i < 10; ++i) menuhost::PlayUiSound("click.wav");
  // Every sound is freed at most once.
  std::map<int, int> freed;
  for (const auto& f : fake::engine().soundCalls("free")) ++freed[f.id];
  for (const auto& [id, times] : freed) EXPECT_EQ(times, 1) << "sound " << id;
  EXPECT_EQ(freed.size(), 3u);
}

}  // namespace
