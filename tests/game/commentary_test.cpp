// Rider events into scored tricks and commentary: the trick table, the quality, the clip
// choice with its cool-down, and the loading of the clip groups.
#include <algorithm>

#include "game/commentary.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

TEST(TrickMapping, EventAndVariantGiveTheTrick) {
  // For EV_ELROLLO the variant picks both the direction and the number of turns: 0 and 2 are the
  // single el rollo, 1 the barrel roll, 3 and 4 their doubles. EV_FSPIN gives its trick even with
  // variant 7. Events that are no trick, and the numbers 0 and 22, must give kNoTrick.
  struct Case {
    int event, variant, trick;
  } cases[] = {
      {EV_FSPIN, 7, TRICK_FORWARD_SPIN},        {EV_RSPIN, 0, TRICK_BACKWARD_SPIN},
      {EV_ELROLLO, 0, TRICK_EL_ROLLO},          {EV_ELROLLO, 1, TRICK_BARREL_ROLL},
      {EV_ELROLLO, 2, TRICK_EL_ROLLO},          {EV_ELROLLO, 3, TRICK_DOUBLE_BARREL_ROLL},
      {EV_ELROLLO, 4, TRICK_DOUBLE_EL_ROLLO},   {EV_INVAIR, 0, TRICK_INVERTED_AIR},
      {EV_FAIR, 0, TRICK_AIR_FORWARD_SPIN},     {EV_FAIR, 2, TRICK_DOUBLE_FORWARD_AIR},
      {EV_RAIR, 1, TRICK_AIR_REVERSE_SPIN},     {EV_RAIR, 2, TRICK_DOUBLE_REVERSE_AIR},
      {EV_ARS, 0, TRICK_AIR_ROLL_SPIN},         {EV_BFLIP, 0, TRICK_BACK_FLIP},
      {EV_FFLIP, 0, TRICK_FRONT_FLIP},          {EV_CUTBACK, 0, TRICK_CUTBACK},
      {EV_AIRROLL, 0, TRICK_AIR_ROLL},          {EV_AIRROLL, 2, TRICK_DOUBLE_AIR_ROLL},
      {EV_OFFTOP, 0, kNoTrick},                 {EV_BADLAND, 0, kNoTrick},
      {EV_DROPKNEE, 0, kNoTrick},               {EV_BANTER, 0, kNoTrick},
      {0, 0, kNoTrick},                         {22, 0, kNoTrick},
  };
  for (const Case& c : cases)
    EXPECT_EQ(trickForEvent(c.event, c.variant), c.trick) << c.event << "/" << c.variant;
}

// Fills the clip tables with made-up ids, so that the id in a vPlaySFX call tells which group and
// which entry was chosen, without loading a sound.
class Commentary : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    game->SpeechOn = 1;
    game->CurrentVoice = 0;
    game->LastPick = -1;
    record_.FrameCount = 1000;
    // Every clip of group g, entry k, is id 1000 + 100 g + k.
    for (int g = 0; g < kVoiceGroups; ++g)
      for (int k = 0; k < kVoiceClipsMax; ++k) game->VoiceClips[g][k] = 1000 + 100 * g + k;
    for (int k = 0; k < kVoiceClipsMax; ++k) game->Banter[k] = 5000 + k;
    // Group clips start at 1000 and banter at 5000, so 77 cannot be mistaken for either.
    game->Sounds.Double = 77;
  }
  std::vector<std::string> clipsPlayed() const { return callsTo("vPlaySFX"); }
  // The trick's value reaches HandleVoiceOver through the host record and not as an argument, so
  // it is written before the call. The default of 0 also clears what an earlier event left there.
  void event(int e, int variant = 0, float value = 0) {
    record_.InfoValue = value;
    game->HandleVoiceOver(3, e, variant, 0);
  }
};

TEST_F(Commentary, QualityGrowsWithTheTrickValueUpToOne) {
  struct Case {
    // Quality is 0.3 plus a hundredth of the value, held at 1: 50 gives 0.3 + 0.5 = 0.8, 70 just
    // reaches 1.0 and 100 stays there.
    float value, quality;
  } cases[] = {{0, 0.3f}, {50, 0.8f}, {70, 1.0f}, {100, 1.0f}};
  for (const Case& c : cases) {
    world.calls.clear();
    // The frame count does not move between rows, yet each one is scored: the cool-down holds back
    // clips, not scores.
    event(EV_BFLIP, 0, c.value);
    EXPECT_EQ(callsTo("SQ_SCORE_ScoreTrick"),
              std::vector<std::string>{"SQ_SCORE_ScoreTrick 0 10 " + str(c.quality)});
  }
}

TEST_F(Commentary, SpeechOffStillScoresAndRaisesTheHeat) {
  game->SpeechOn = 0;
  game->CommentaryHeat = 100;
  event(EV_CUTBACK, 0, 20);
  event(EV_DROPKNEE);
  // Two events but one score: the drop knee maps to kNoTrick and is reported through
  // SQ_SetDropKnee instead.
  EXPECT_EQ(callsTo("SQ_SCORE_ScoreTrick").size(), 1u);
  EXPECT_EQ(callsTo("SQ_SetDropKnee"), std::vector<std::string>{"SQ_SetDropKnee 0"});
  EXPECT_EQ(game->CommentaryHeat, 300);  // 100 + 150 + 150, at most 300
  EXPECT_TRUE(clipsPlayed().empty());
}

TEST_F(Commentary, SecondEventOfAFramePlaysNothing) {
  event(EV_FSPIN);
  event(EV_RSPIN);
  ASSERT_EQ(clipsPlayed().size(), 1u);
  EXPECT_EQ(game->LastVoiceFrame, 1000u);
  // The clip started at frame 1000, and the next needs more than 25 frames: 1025 is still refused,
  // 1026 plays.
  record_.FrameCount = 1025;  // not yet past the cool-down
  event(EV_RSPIN);
  EXPECT_EQ(clipsPlayed().size(), 1u);
  record_.FrameCount = 1026;
  event(EV_RSPIN);
  EXPECT_EQ(clipsPlayed().size(), 2u);
}

TEST_F(Commentary, ClipStillPlayingBlocksTheNext) {
  // The same event at the same frame plays in the other tests, so here it is the clip still
  // sounding that stops it.
  game->CurrentVoice = 9;
  world.playing = {9};
  event(EV_FSPIN);
  EXPECT_TRUE(clipsPlayed().empty());
}

TEST_F(Commentary, EachEventPlaysItsOwnGroup) {
  struct Case {
    // Variants that stand for a double trick share the one double clip instead of using the group
    // of their event.
    int event, variant, clipBase;  // expected id minus the pick; -1: the double clip
  } cases[] = {
      {EV_FSPIN, 0, 1000 + 100 * VO_FORWARDSPIN}, {EV_RSPIN, 0, 1000 + 100 * VO_REVERSESPIN},
      {EV_INVAIR, 0, 1000 + 100 * VO_INVAIR},     {EV_ARS, 0, 1000 + 100 * VO_ARS},
      {EV_BFLIP, 0, 1000 + 100 * VO_BACKFLIP},    {EV_FFLIP, 0, 1000 + 100 * VO_FRONTFLIP},
      {EV_BADLAND, 0, 1000 + 100 * VO_BADLAND},   {EV_ELROLLO, 0, 1000 + 100 * VO_ELROLLO},
      {EV_ELROLLO, 1, 1000 + 100 * VO_BARREL},    {EV_ELROLLO, 3, -1},
      {EV_ELROLLO, 4, -1},                        {EV_FAIR, 0, 1000 + 100 * VO_FAS},
      {EV_FAIR, 2, -1},                           {EV_RAIR, 0, 1000 + 100 * VO_RAS},
      {EV_RAIR, 2, -1},                           {EV_HIT, 0, 1000 + 100 * VO_OUCH},
      {EV_VERSUSHIT, 0, 1000 + 100 * VO_COMPETE}, {EV_CUTBACK, 0, 1000 + 100 * VO_CUTBACK},
      {EV_BORING, 0, 1000 + 100 * VO_BORING},     {EV_DROPKNEE, 0, 1000 + 100 * VO_DROPKNEE},
      {EV_JOSTLE, 0, 1000 + 100 * VO_JOSTLE},     {EV_AIRROLL, 0, 1000 + 100 * VO_AIRROLL},
      {EV_AIRROLL, 2, -1},                        {EV_BANTER, 0, 5000},
      {EV_EXCITED, 0, 1000 + 100 * VO_EXCITED},
  };
  int frame = 2000;
  for (const Case& c : cases) {
    world.calls.clear();
    // Steps of 100 frames clear the 25-frame cool-down, so no row is silenced by the one before.
    record_.FrameCount = frame += 100;
    event(c.event, c.variant);
    // The entry within a group is random, so it is read back from LastPick after the event. The
    // double clip is a single id and takes no pick.
    const int expected = c.clipBase < 0 ? 77 : c.clipBase + game->LastPick;
    EXPECT_EQ(clipsPlayed(), std::vector<std::string>{"vPlaySFX " + str(expected) + " 0"})
        << c.event << "/" << c.variant;
    EXPECT_EQ(game->CurrentVoice, expected);
  }
}

TEST_F(Commentary, HighScoreMakesAboutHalfTheEventsExcited) {
  world.score = 25.0f;
  world.random2 = 6;  // above 5
  event(EV_FSPIN);
  ASSERT_EQ(clipsPlayed().size(), 1u);
  EXPECT_EQ(game->CurrentVoice, 1000 + 100 * VO_EXCITED + game->LastPick);
  world.calls.clear();
  world.random2 = 5;
  // Without this step the cool-down would block the second event and CurrentVoice would still hold
  // the excited clip.
  record_.FrameCount += 100;
  event(EV_FSPIN);
  EXPECT_EQ(game->CurrentVoice, 1000 + 100 * VO_FORWARDSPIN + game->LastPick);
}

TEST_F(Commentary, LaterEventsMoveThePickEvenUnderTheCoolDown) {
  event(EV_FSPIN);  // plays, starts the cool-down
  const int pick = game->LastPick;
  event(EV_RSPIN);  // 2..12: no pick under the cool-down
  EXPECT_EQ(game->LastPick, pick);
  event(EV_CUTBACK);  // 13..21: picks in any case
  // A pick differs from the one before it, so a changed LastPick proves that one was made although
  // no second clip played.
  EXPECT_NE(game->LastPick, pick);
  EXPECT_EQ(clipsPlayed().size(), 1u);
}

TEST_F(Commentary, EmptyBanterEntryStillStartsTheCoolDown) {
  // An entry of -1 holds no clip. Filling the whole table makes the outcome the same whichever
  // entry is picked.
  std::fill(std::begin(game->Banter), std::end(game->Banter), -1);
  event(EV_BANTER);
  EXPECT_TRUE(clipsPlayed().empty());
  // The frame is noted even though nothing sounded, so later events wait as if a clip had played.
  EXPECT_EQ(game->LastVoiceFrame, 1000u);
}

TEST_F(Commentary, PickNeverRepeatsWithinAFrame) {
  for (int n : {3, 4, 10}) {
    // With -1 there is no earlier pick to avoid, so the first call may give any entry; the second
    // must avoid the first.
    game->LastPick = -1;
    game->RndTeet(n, 0);
    const int first = game->Pick;
    game->RndTeet(n, 0);
    EXPECT_NE(game->Pick, first) << n;
    EXPECT_GE(game->Pick, 0);
    EXPECT_LT(game->Pick, n);
    EXPECT_EQ(game->Pick, game->LastPick);
  }
}

class ClipLoading : public GameTest {};

TEST_F(ClipLoading, GroupsLoadFromARandomStartAndWrap) {
  world.random2 = 1;  // every start is file 1, so the first clip loaded is number 2
  game->Beach = 0;
  // This value differs from the beach set above, which forces a new choice of banter; an equal one
  // would keep the old clips.
  game->BanterBeach = 0xFF;
  game->DumpSelectVO();
  auto loadedFrom = [&](const std::string& prefix) {
    std::vector<std::string> out;
    // Searching backwards from position 0 can match only at the start of the name. The names stay
    // in load order, which the wrap-round checks below depend on.
    for (const std::string& s : world.soundsLoaded)
      if (s.rfind(prefix, 0) == 0) out.push_back(s);
    return out;
  };
  // Three clips from two files hold one file twice; four from three wrap round.
  EXPECT_EQ(loadedFrom("airroll_"),
            (std::vector<std::string>{"airroll_02.wav", "airroll_01.wav", "airroll_02.wav"}));
  EXPECT_EQ(loadedFrom("RAS_"), (std::vector<std::string>{"RAS_02.wav", "RAS_03.wav", "RAS_01.wav",
                                                          "RAS_02.wav"}));
  EXPECT_EQ(loadedFrom("excited_").size(), 10u);
  EXPECT_EQ(loadedFrom("nowave_").size(), 2u);
  // Banter set 2 (vRandom2 + 1) loads numbers 6 to 13.
  EXPECT_EQ(game->BanterSet, 2);
  EXPECT_EQ(loadedFrom("banter_").front(), "banter_06.wav");
  EXPECT_EQ(loadedFrom("banter_").back(), "banter_13.wav");
  // Files 6 to 13 are eight clips and fill entries 0 to 7, so entry 8 is the first empty one.
  EXPECT_EQ(game->Banter[8], -1);
  EXPECT_EQ(game->BanterBeach, 0);
  EXPECT_EQ(game->VoiceClips[VO_AIRROLL][3], -1);  // the unused entries stay empty
}

TEST_F(ClipLoading, ReloadFreesEveryClipAndKeepsTheBanterOfTheSameBeach) {
  world.random2 = 1;  // banter set 2: eight clips
  game->Beach = 3;
  game->BanterBeach = 0xFF;
  game->DumpSelectVO();
  // This total includes the eight banter clips. A reload for the same beach therefore frees and
  // loads eight fewer, while a change of beach frees them all.
  const size_t loaded = world.soundsLoaded.size();
  world.calls.clear();
  world.soundsLoaded.clear();
  game->DumpSelectVO();  // same beach: banter kept
  EXPECT_EQ(callsTo("vKillSFX").size(), loaded - 8);
  EXPECT_EQ(world.soundsLoaded.size(), loaded - 8);
  world.calls.clear();
  game->Beach = 4;
  game->DumpSelectVO();  // another beach: banter freed and chosen again
  EXPECT_EQ(callsTo("vKillSFX").size(), loaded);
}

}  // namespace
}  // namespace gametest
