// The select shack: statistics, the stages per mode, two-player exclusivity, what it loads
// and frees, and what it draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "menuhost/shack_state.h"
#include "menuhost/sound_players.h"
#include "menuhost/shack_tables.h"
#include "tests/menuhost/shack_fixture.h"

namespace {

using fetest::SceneFrontEnd;
using menuhost::kDown;
using menuhost::kFire0;
using menuhost::kFire1;
using menuhost::kLeft;
using menuhost::kRight;

class Shack : public SceneFrontEnd {
 protected:
  void open(int mode, int riders = 8, int boards = 6) {
    st().GameMode = mode;
    st().Unlocked.Riders = riders;
    st().Unlocked.Boards = boards;
    st().Unlocked.Difficulties = 3;
    st().Unlocked.Beaches = 8;
    SQ_SELECT_InitShack();
    SQ_SELECT_LoadGraphics();
  }
  // One push of a control by a player: a frame held, a frame released, each with its draw.
  static void push(int control, int player = 0) {
    hold({control}, player);
    SQ_SELECT_Main();
    SQ_SELECT_Draw();
    hold({});
    SQ_SELECT_Main();
    SQ_SELECT_Draw();
  }
  // The voice clip ends; the next draw confirms what was announced.
  static void clipEnds() {
    eng().voicePlaying = false;
    SQ_SELECT_Draw();
    eng().voicePlaying = true;
  }
  static menuhost::SelectPlayer& player(int p) { return st().Players[p]; }
  static menuhost::ShackState& shack() { return st().ShackVisit; }
};

// Expectations read off the rider and board tables by hand.
TEST_F(Shack, GettersAnswerTheTablesOfTheChosenSlots) {
  struct Case {
    int riderSlot, boardSlot;
    int character, board;
    int strength, flexibility, balance, speed, endurance, fear;
    int boardSpeed, handling, durability;
  } cases[] = {
      {0, 0, 0, 1, 9, 7, 8, 7, 9, 7, 10, 4, 4},
      {1, 4, 7, 10, 5, 9, 8, 5, 8, 8, 5, 8, 7},
      {7, 8, 2, 5, 6, 6, 6, 7, 4, 10, 9, 10, 10},
      {10, 9, 10, 9, 10, 10, 10, 10, 10, 10, 10, 10, 10},
      {3, 2, 1, 3, 4, 8, 8, 4, 10, 8, 4, 10, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.riderSlot);
    player(1).RiderSlot = c.riderSlot;
    player(1).BoardSlot = c.boardSlot;
    EXPECT_EQ(SQ_SELECT_GetCharacter(1), c.character);
    EXPECT_EQ(SQ_SELECT_GetBoard(1), c.board);
    EXPECT_EQ(SQ_PLAYER_GetStrength(1), c.strength);
    EXPECT_EQ(SQ_PLAYER_GetFlexibility(1), c.flexibility);
    EXPECT_EQ(SQ_PLAYER_GetBalance(1), c.balance);
    EXPECT_EQ(SQ_PLAYER_GetSpeed(1), c.speed);
    EXPECT_EQ(SQ_PLAYER_GetEndurance(1), c.endurance);
    EXPECT_EQ(SQ_PLAYER_GetFear(1), c.fear);
    EXPECT_EQ(SQ_BOARD_GetSpeed(1), c.boardSpeed);
    EXPECT_EQ(SQ_BOARD_GetHandling(1), c.handling);
    EXPECT_EQ(SQ_BOARD_GetDurability(1), c.durability);
  }
}

TEST_F(Shack, ContestGoesDifficultyRiderBoardThenFinishes) {
  open(MODE_CONTEST);
  EXPECT_EQ(player(0).Stage, 0);
  push(kRight);
  push(kFire0);  // announces amateur
  EXPECT_EQ(player(0).Stage, 0);
  push(kFire0);  // a second fire0 confirms at once
  EXPECT_EQ(player(0).Stage, 1);
  push(kRight);
  push(kFire0);
  push(kFire0);  // a rider waits for its clip, however often fire0 is pressed
  EXPECT_EQ(player(0).Stage, 1);
  clipEnds();
  EXPECT_EQ(player(0).Stage, 2);
  for (int i = 0; i < 4; ++i) push(kDown);  // down counts as right
  push(kFire0);
  EXPECT_EQ(SQ_SELECT_Finished(), MR_RUNNING);
  push(kFire0);
  EXPECT_EQ(SQ_SELECT_Finished(), MR_ACCEPT);
  EXPECT_EQ(SQ_SELECT_GetDifficulty(), 1);
  EXPECT_EQ(SQ_SELECT_GetCharacter(0), 7);
  EXPECT_EQ(SQ_SELECT_GetBoard(0), 10);
  EXPECT_EQ(SQ_BOARD_GetSpeed(0), 5);
}

TEST_F(Shack, PracticeStartsAtTheRiderAndIncludesTheBeach) {
  open(MODE_PRACTICE);
  EXPECT_EQ(player(0).Stage, 1);
  push(kFire0);
  clipEnds();
  ASSERT_EQ(player(0).Stage, 2);
  push(kFire0);
  clipEnds();  // a board's clip end confirms it too
  ASSERT_EQ(player(0).Stage, 3);
  push(kRight);
  push(kRight);
  push(kFire0);
  EXPECT_EQ(SQ_SELECT_Finished(), MR_RUNNING);
  push(kFire0);
  EXPECT_EQ(SQ_SELECT_Finished(), MR_ACCEPT);
  EXPECT_EQ(SQ_SELECT_GetBeach(), 2);
  EXPECT_EQ(SQ_SELECT_GetCharacter(0), 0);
}

TEST_F(Shack, BackingOutAnswersBackPerMode) {
  struct Case {
    int mode;
    int stageAfter;
    int result;
  } cases[] = {{MODE_CONTEST, 0, MR_RUNNING}, {MODE_PRACTICE, 1, MR_BACK}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    shack() = menuhost::ShackState{};
    st().ScreenResult = 0;
    open(c.mode);
    if (c.mode == MODE_CONTEST) {
      push(kFire0);
      push(kFire0);
    }
    ASSERT_EQ(player(0).Stage, 1);
    push(kFire0);
    push(kFire1);
    EXPECT_EQ(player(0).Stage, c.stageAfter);
    EXPECT_EQ(SQ_SELECT_Finished(), c.result);
    EXPECT_EQ(shack().RiderTaken[0], -1);
    EXPECT_EQ(shack().RiderPending[0], 0);
  }
}

TEST_F(Shack, RiderCursorWrapsWithinTheOfferedRiders) {
  struct Case {
    int riders, start, control, expected;
  } cases[] = {
      {8, 7, kRight, 0}, {8, 0, kLeft, 7}, {8, 3, kRight, 4}, {3, 2, kRight, 0},
      {3, 0, kLeft, 2},  {11, 10, kRight, 0},
      {3, 9, kRight, 0},  // a slot beyond the offered riders is pulled back to the last one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.riders << " riders from " << c.start);
    shack() = menuhost::ShackState{};
    shack().FirstVisit = false;
    player(0).RiderSlot = c.start;
    open(MODE_PRACTICE, c.riders);
    push(c.control);
    EXPECT_EQ(player(0).RiderSlot, c.expected);
  }
}

TEST_F(Shack, VersusPlayersCannotShareARiderAndSkipTheOthers) {
  struct Case {
    int riders, heldByOne, start0, control, expected0;
  } cases[] = {
      {8, 1, 0, kRight, 2},  // player 1 holds slot 1: player 0 lands on 2
      {8, 0, 7, kRight, 1},  // the skip wraps round the line-up
      {8, 7, 0, kLeft, 6},
      {3, 2, 1, kRight, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "slot " << c.heldByOne);
    shack() = menuhost::ShackState{};
    shack().FirstVisit = false;
    player(1).RiderSlot = c.heldByOne;
    player(0).RiderSlot = c.start0;
    open(MODE_2PVS, c.riders);
    push(kFire0, 1);
    ASSERT_EQ(shack().RiderTaken[c.heldByOne], 1);
    push(c.control, 0);
    EXPECT_EQ(player(0).RiderSlot, c.expected0);
  }
}

TEST_F(Shack, FireOnTheOtherPlayersRiderDoesNothing) {
  open(MODE_2PVS);
  push(kRight, 0);  // player 0 rests on slot 1, where player 1's cursor is
  push(kFire0, 1);
  ASSERT_EQ(shack().RiderTaken[1], 1);
  push(kFire0, 0);
  EXPECT_EQ(shack().RiderTaken[1], 1);
  EXPECT_EQ(shack().RiderPending[0], 0);
}

TEST_F(Shack, BackingOutReleasesOnlyOnesOwnRider) {
  open(MODE_2PVS);
  push(kRight, 0);
  push(kFire0, 1);
  ASSERT_EQ(shack().RiderTaken[1], 1);
  // Player 1 is still choosing, so player 0's fire1 on player 1's rider must leave it held.
  push(kFire1, 0);
  EXPECT_EQ(shack().RiderTaken[1], 1);

  clipEnds();  // player 1 goes on to the board stage
  ASSERT_EQ(player(1).Stage, 2);
  push(kFire1, 1);  // and backs out of it: the rider is free for player 0
  EXPECT_EQ(player(1).Stage, 1);
  EXPECT_EQ(shack().RiderTaken[1], -1);
  push(kFire0, 0);
  EXPECT_EQ(shack().RiderTaken[1], 0);
}

// Right stops at the last unlocked difficulty or beach, however often it is pushed.
TEST_F(Shack, ChoicesStopAtTheLastUnlockedOne) {
  struct Case {
    int mode, unlocked, pushes, chosen;
  } cases[] = {{MODE_CONTEST, 1, 3, 0}, {MODE_CONTEST, 2, 3, 1}, {MODE_CONTEST, 3, 3, 2},
               {MODE_PRACTICE, 1, 9, 0}, {MODE_PRACTICE, 3, 9, 2}, {MODE_PRACTICE, 8, 9, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " unlocked " + std::to_string(c.unlocked));
    open(c.mode);
    if (c.mode == MODE_CONTEST) {
      st().Unlocked.Difficulties = c.unlocked;
      for (int i = 0; i < c.pushes; ++i) push(kRight);
      EXPECT_EQ(SQ_SELECT_GetDifficulty(), c.chosen);
      continue;
    }
    push(kFire0);
    clipEnds();
    push(kFire0);
    clipEnds();
    ASSERT_EQ(player(0).Stage, 3);
    st().Unlocked.Beaches = c.unlocked;
    for (int i = 0; i < c.pushes; ++i) push(kRight);
    EXPECT_EQ(SQ_SELECT_GetBeach(), c.chosen);
  }
}

TEST_F(Shack, VersusBeachWaitsForBothPlayers) {
  open(MODE_2PVS);
  for (int p = 0; p < 2; ++p) {
    push(kFire0, p);
    clipEnds();
  }
  push(kFire0, 0);
  push(kFire0, 0);  // player 0 confirms the board and is ready
  ASSERT_EQ(player(0).Stage, 3);
  push(kFire0, 0);
  EXPECT_EQ(shack().BeachPending, 0);  // not while player 1 still chooses
  push(kFire0, 1);
  push(kFire0, 1);
  ASSERT_EQ(player(1).Stage, 3);
  // The beach prompt is played for the first player to arrive only.
  int prompts = 0;
  for (const fake::SoundCall& call : fake::engine().soundCalls("load"))
    prompts += call.file == "selectbeach_1.wav";
  EXPECT_EQ(prompts, 1);
  push(kFire0, 0);
  push(kFire0, 1);
  EXPECT_EQ(SQ_SELECT_Finished(), MR_ACCEPT);
  EXPECT_EQ(st().Shack.Ready[0] + st().Shack.Ready[1], 0);
}

TEST_F(Shack, DestroyFreesExactlyWhatWasLoaded) {
  for (int riders : {8, 3, 11}) {
    SCOPED_TRACE(riders);
    scene::install();
    provideScripts();
    open(MODE_PRACTICE, riders);
    int ringSlot = st().UiSoundNext;
    menuhost::PlayUiSound("click.wav");
    int uiSound = st().UiSoundRing[ringSlot];
    std::set<int> allocated(eng().allocated.begin(), eng().allocated.end());
    EXPECT_EQ(int(allocated.size()), 3 + riders);  // scene, shadow, board and the meshes
    SQ_SELECT_Destroy();
    EXPECT_TRUE(eng().live.empty());
    EXPECT_EQ(std::multiset<int>(eng().freed.begin(), eng().freed.end()),
              std::multiset<int>(allocated.begin(), allocated.end()));
    // The meshes loaded are those of the offered slots' characters.
    std::set<std::string> meshes, expected;
    for (const auto& [object, file] : eng().loadedFile)
      if (file.rfind("skin_", 0) == 0) meshes.insert(file);
    for (int s = 0; s < riders; ++s)
      expected.insert("skin_" + std::to_string(menuhost::RiderOrder[s]) + ".3df");
    EXPECT_EQ(meshes, expected);
    SQ_SELECT_Destroy();  // a second destroy frees nothing again
    EXPECT_EQ(eng().freed.size(), allocated.size());
    int uiFrees = 0;
    for (const fake::SoundCall& call : fake::engine().soundCalls("free")) uiFrees += call.id == uiSound;
    EXPECT_EQ(uiFrees, 1);
    EXPECT_EQ(st().UiSoundRing[ringSlot], -1);
  }
}

TEST_F(Shack, LoadingAgainBeforeAVisitLoadsNothingTwice) {
  // The game loads at start-up, then again before the visit, with more riders unlocked.
  st().Unlocked.Riders = 8;
  SQ_SELECT_LoadGraphics();
  size_t firstLoad = eng().allocated.size();
  open(MODE_PRACTICE, 11);
  EXPECT_EQ(eng().allocated.size(), firstLoad + 3);  // only the three new riders' meshes
  SQ_SELECT_Destroy();
  EXPECT_TRUE(eng().live.empty());
}

TEST(ShackTables, BoardRackSpreadsOverTheOfferedBoards) {
  struct Case {
    int boards;
    float lastTargetX, lastTargetY, lastTargetZ;
  } cases[] = {{6, 34, 20, -26}, {10, 34, 20, -26}, {2, 34, 20, -26}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.boards);
    menuhost::BoardPlace rack[10];
    menuhost::BuildBoardPresets(rack, c.boards);
    const menuhost::BoardPlace& last = rack[c.boards - 1];
    EXPECT_NEAR(last.Target.x, c.lastTargetX, 1e-3);
    EXPECT_NEAR(last.Target.y, c.lastTargetY, 1e-3);
    EXPECT_NEAR(last.Target.z, c.lastTargetZ, 1e-3);
    EXPECT_NEAR(last.Position.x, 31 + 2.0f * float(c.boards - 1) / float(c.boards), 1e-3);
    EXPECT_NEAR(last.RestSpin, 1.01f - 0.46f * float(c.boards - 1) / float(c.boards), 1e-3);
  }
}

TEST(ShackTables, OneBoardGivesOneFiniteRackPlace) {
  menuhost::BoardPlace rack[10];
  menuhost::BuildBoardPresets(rack, 1);
  for (const menuhost::BoardPlace& place : rack) {
    EXPECT_TRUE(std::isfinite(place.Target.x) && std::isfinite(place.Target.z));
    EXPECT_FLOAT_EQ(place.Target.x, 36.0f);
  }
}

TEST_F(Shack, OneBoardOffersOnlySlotZero) {
  open(MODE_PRACTICE, 8, 1);
  push(kFire0);
  clipEnds();
  push(kRight);
  EXPECT_EQ(player(0).BoardSlot, 0);
  SQ_SELECT_Draw();
  int boardModel = shack().BoardModel;
  EXPECT_EQ(eng().queued(boardModel).size(), 1u);
}

}  // namespace
