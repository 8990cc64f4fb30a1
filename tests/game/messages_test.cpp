// The controller's answers to other objects' messages: queries, the wave-table reset, the
// return to the shack, announcements, controls, the end of a contest wave and prone.
#include <algorithm>
#include <cstring>

#include "game/commentary.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

// Two recording riders are in place, and the wave seconds and direction are set to known values,
// so an answer can be traced to the field it came from.
class Messages : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    game->WaveSeconds = 42;
    game->WaveDirection = kWaveRight;
    game->Riders[0] = &rider1;
    game->Riders[1] = &rider2;
  }
  // Fills every mailbox field with a value no answer gives.
  void fillMailbox() {
    record_.InfoPtr = record_.InfoPtr2 = &sentinel;
    record_.InfoResult = record_.InfoResult2 = record_.InfoResult3 = record_.InfoResult4 =
        record_.InfoResult5 = -77;
    record_.InfoValue = record_.InfoValue2 = -7.5f;
  }
  // Means something only after fillMailbox, whose values it looks for.
  bool mailboxUntouched() const {
    return record_.InfoPtr == &sentinel && record_.InfoPtr2 == &sentinel &&
           record_.InfoResult == -77 && record_.InfoResult2 == -77 &&
           record_.InfoResult3 == -77 && record_.InfoResult4 == -77 &&
           record_.InfoResult5 == -77 && record_.InfoValue == -7.5f;
  }

  int sentinel = 0;
  RecordingObject rider1, rider2;
};

TEST_F(Messages, QueriesAnswerInTheMailbox) {
  struct Case {
    int a;
    const void* ptr;   // expected InfoPtr, or &sentinel for untouched
    const void* ptr2;  // expected InfoPtr2
    int result;        // expected InfoResult
  };
  const Case cases[] = {
      {GQ_WAVETABLE, WaveTable, &sentinel, -77},
      {GQ_PLAYERBYTES, &game->CameraMode, &sentinel, -77},
      {GQ_WAVESECONDS, &sentinel, &sentinel, 42},
      {GQ_PLAYERS, &rider1, &rider2, -77},
      {GQ_DIRECTION, &sentinel, &sentinel, kWaveRight},
  };
  for (const Case& c : cases) {
    // Filled anew in each round; otherwise an answer left by the query before could pass for this
    // one's.
    fillMailbox();
    EXPECT_EQ(game->SendInfo(GMSG_QUERY, c.a, 0, 0), nullptr);
    EXPECT_EQ(record_.InfoPtr, c.ptr) << "query " << c.a;
    EXPECT_EQ(record_.InfoPtr2, c.ptr2) << "query " << c.a;
    EXPECT_EQ(record_.InfoResult, c.result) << "query " << c.a;
  }
}

TEST_F(Messages, PlayersQueryAnswersNullForAMissingRider) {
  game->Riders[1] = nullptr;
  // The sentinel makes the null below meaningful: it can only be there because the query wrote it.
  fillMailbox();
  game->SendInfo(GMSG_QUERY, GQ_PLAYERS, 0, 0);
  EXPECT_EQ(record_.InfoPtr, &rider1);
  EXPECT_EQ(record_.InfoPtr2, nullptr);
}

// The query hands out a bare address that starts at CameraMode, and readers reach the fields by
// byte offset. Moving or resizing a field in that run of GAME shifts what they read, which the
// offsets 4, 6 and 10 catch.
TEST_F(Messages, PlayerBytesBlockHoldsTheRidersFieldsInOrder) {
  game->VcrMode = 2;
  game->SpeechOn = 1;
  game->Character[1] = 9;
  game->SendInfo(GMSG_QUERY, GQ_PLAYERBYTES, 0, 0);
  const auto* block = static_cast<const uint8_t*>(record_.InfoPtr);
  EXPECT_EQ(block[4], 2);   // VcrMode
  EXPECT_EQ(block[6], 1);   // SpeechOn
  EXPECT_EQ(block[10], 9);  // player 2's character
}

TEST_F(Messages, MessagesWithoutAnAnswerLeaveTheMailboxAndStateAlone) {
  struct Case {
    int msg, a;
  } cases[] = {{GMSG_QUERY, 4},      {GMSG_QUERY, 9},     {GMSG_QUERY, 0}, {5, 0},
               {MSG_DRAWN, 0},       {GMSG_P1CONTROLS, 3}, {GMSG_P2CONTROLS, 0},
               {GMSG_RESET, 3},      {12345, 1},           {GMSG_WIPEOUT, 0}};
  // Practice mode matters for the wipeout message in the list: in a contest it would end the wave
  // and change the state.
  game->State = ST_MAINMENU;
  game->PlayMode = PLAY_PRACTICE;
  for (const Case& c : cases) {
    fillMailbox();
    world.calls.clear();
    EXPECT_EQ(game->SendInfo(c.msg, c.a, 0, 0), nullptr);
    EXPECT_TRUE(mailboxUntouched()) << c.msg << "/" << c.a;
    EXPECT_EQ(game->State, ST_MAINMENU) << c.msg << "/" << c.a;
    // GoogleTest evaluates the streamed text only when the check fails, so calls[0] is read only
    // when the list has an entry.
    EXPECT_TRUE(world.calls.empty()) << c.msg << "/" << c.a << ": " << world.calls[0];
  }
}

TEST_F(Messages, ControlsAnswerTheFlagsOfTheAskedPlayer) {
  // The two players' flags are opposites at each place, so an answer taken from the wrong player
  // cannot match.
  const int8_t p1[6] = {1, 0, 1, 0, 1, 0};
  const int8_t p2[6] = {0, 1, 0, 1, 0, 1};
  std::memcpy(game->PlayerControls[0], p1, 6);
  std::memcpy(game->PlayerControls[1], p2, 6);
  struct Case {
    int msg, a;
    int expected[4];  // InfoResult..InfoResult4; -77 where untouched
  } cases[] = {
      {GMSG_P1CONTROLS, 1, {1, 0, 1, 0}},
      {GMSG_P1CONTROLS, 2, {1, 0, -77, -77}},
      {GMSG_P2CONTROLS, 1, {0, 1, 0, 1}},
      {GMSG_P2CONTROLS, 2, {0, 1, -77, -77}},
  };
  for (const Case& c : cases) {
    fillMailbox();
    game->SendInfo(c.msg, c.a, 0, 0);
    const int got[4] = {record_.InfoResult, record_.InfoResult2, record_.InfoResult3,
                        record_.InfoResult4};
    EXPECT_TRUE(std::equal(got, got + 4, c.expected)) << c.msg << "/" << c.a;
  }
}

TEST_F(Messages, WaveTableResetClearsBothTablesAndTheScroll) {
  std::fill_n(WaveTable, 32, 0.7f);
  std::fill_n(WonkHistory, 32, 0.2f);
  game->TexScroll = game->TexScrollV = game->TexScrollSmooth = 3.0f;
  game->SendInfo(GMSG_RESET, 1, 0, 0);
  EXPECT_TRUE(std::all_of(WaveTable, WaveTable + 32, [](float v) { return v == 0.0f; }));
  // The two tables have different rest values: WaveTable goes back to 0, WonkHistory to 1.
  EXPECT_TRUE(std::all_of(WonkHistory, WonkHistory + 32, [](float v) { return v == 1.0f; }));
  EXPECT_EQ(game->TexScroll, 0.0f);
  EXPECT_EQ(game->TexScrollV, 0.0f);
  EXPECT_EQ(game->TexScrollSmooth, 0.0f);
}

TEST_F(Messages, BackToTheShackStartsAMenuSongAndHidesTheCrest) {
  RecordingObject scene;
  game->SceneObject = &scene;
  game->State = ST_PRACTICE;
  // The song follows from the random answer: 1 leads to menu_02.wav.
  world.random2 = 1;
  game->SendInfo(GMSG_RESET, 2, 0, 0);
  EXPECT_EQ(game->State, ST_B4SHACK);
  EXPECT_EQ(world.soundsLoaded, std::vector<std::string>{"menu_02.wav"});
  ASSERT_EQ(callsTo("object").size(), 1u);
  EXPECT_EQ(callsTo("object")[0].rfind("object 2 ", 0), 0u);
}

TEST_F(Messages, BackToTheShackWithoutASceneObjectDoesNotCrash) {
  game->SceneObject = nullptr;
  game->SendInfo(GMSG_RESET, 2, 0, 0);
  EXPECT_EQ(game->State, ST_B4SHACK);
}

TEST_F(Messages, AnnounceBooksTheFollowingEventsToThatPlayer) {
  game->Difficulty = DIFF_PRO;
  game->PlayMode = PLAY_2PVS;
  game->SpeechOn = 0;
  // Player 2 goes first so that the source has to change in both directions. The message counts
  // players from 1 while SourcePlayer counts from 0, so 2 becomes 1. The prone and trick messages
  // name no player and must land on the one announced last.
  for (int player : {2, 1}) {
    world.calls.clear();
    game->SendInfo(GMSG_ANNOUNCE, player, 0, 0);
    EXPECT_EQ(game->SourcePlayer, player - 1);
    EXPECT_EQ(record_.InfoResult, DIFF_PRO);
    EXPECT_EQ(record_.InfoResult2, PLAY_2PVS);
    game->SendInfo(GMSG_PRONE, 0, 0, 0);
    game->SendInfo(GMSG_EVENT, EV_FSPIN, 0, 0);
    EXPECT_EQ(callsTo("SQ_SetProne"), std::vector<std::string>{"SQ_SetProne " + str(player - 1)});
    ASSERT_EQ(callsTo("SQ_SCORE_ScoreTrick").size(), 1u);
    // The prefix ends after the trick number and a space, so the trick's quality is left
    // unchecked.
    EXPECT_EQ(callsTo("SQ_SCORE_ScoreTrick")[0].rfind("SQ_SCORE_ScoreTrick " + str(player - 1) + " 1 ", 0),
              0u);
  }
}

// Puts the controller in a running contest with 300 heat seconds left. The statistics have
// distinct values, so a field sent in the wrong place shows up in the recorded text.
class ContestWaveEnd : public Messages {
 protected:
  void SetUp() override {
    Messages::SetUp();
    game->PlayMode = PLAY_CONTEST;
    game->State = ST_CONTEST;
    game->HeatSeconds = 300;
    game->RiderStrength[0] = 3.0f;
    game->RiderSpeed[0] = 0.8f;
    // The 0.55 here must not reach the rider: the wave's end sends the fatigue factor in that
    // place.
    game->PlayerStats[0] = ::PlayerStats{12, 40, 9, -3, 3, 0.55f, 6.0f};
  }
};

TEST_F(ContestWaveEnd, NextWaveSendsTheRiderItsWholeStatisticsWithTheFatigueFactor) {
  // Wave 4 with time on the heat clock means the contest goes on, so the rider is prepared for
  // another wave.
  world.nextWave = 4;
  fillMailbox();  // stale answers of earlier calls
  game->SendInfo(GMSG_WIPEOUT, 0, 0, 0);
  EXPECT_EQ(game->State, ST_B4CATCHWAVE);
  EXPECT_EQ(record_.GameState, GS_FROZEN);
  // Strength 3 gives a factor of 0.8, and the speed of 0.8 is multiplied by it to 0.64.
  EXPECT_FLOAT_EQ(game->RiderSpeed[0], 0.8f * 0.8f);  // f = 3 x 0.1 + 0.5
  // The rider reads every field; none may be a leftover (a Durability of 0 divides later).
  EXPECT_EQ(callsTo("object"), std::vector<std::string>{"object 29 0 12 40 9 -3 3 0.8 6"});
  EXPECT_EQ(callsTo("object").size(), 1u);
  const auto times = callsTo("VX_WaveSetTime");
  ASSERT_EQ(times.size(), 33u);
  EXPECT_EQ(times.front(), "VX_WaveSetTime 0 0");
  EXPECT_EQ(times.back(), "VX_WaveSetTime 32 0");
  EXPECT_EQ(callsTo("VX_WaveAnimate"), std::vector<std::string>{"VX_WaveAnimate 10000"});
  EXPECT_EQ(world.calls.front(), "vClearScreen");
}

TEST_F(ContestWaveEnd, FatigueFactorIsAtMostOne) {
  // Strength 9 would give 9 x 0.1 + 0.5 = 1.4; it is held at 1, so the speed stays as it was.
  game->RiderStrength[0] = 9.0f;
  game->SendInfo(GMSG_WIPEOUT, 0, 0, 0);
  EXPECT_FLOAT_EQ(game->RiderSpeed[0], 0.8f);
  EXPECT_FLOAT_EQ(record_.InfoValue, 1.0f);
}

TEST_F(ContestWaveEnd, TenthWaveOrAnEmptyHeatClockGoesToTheJudges) {
  struct Case {
    // Either condition is enough: wave 10 ends the heat with time left, and a clock at 0 ends it
    // on wave 3. Wave 9 with one second left is the last case that still goes on.
    int nextWave, heatSeconds, state;
  } cases[] = {{10, 300, ST_B4SCOREGIRLS}, {3, 0, ST_B4SCOREGIRLS}, {9, 1, ST_B4CATCHWAVE}};
  for (const Case& c : cases) {
    world.calls.clear();
    // Set again in each round because the message before has moved the state on.
    game->State = ST_CONTEST;
    world.nextWave = c.nextWave;
    game->HeatSeconds = c.heatSeconds;
    game->SendInfo(GMSG_WIPEOUT, 0, 0, 0);
    EXPECT_EQ(game->State, c.state) << c.nextWave << " " << c.heatSeconds;
    // The rider gets its statistics only when another wave follows; on the way to the judges
    // nothing is sent to it.
    EXPECT_EQ(callsTo("object").size(), c.state == ST_B4CATCHWAVE ? 1u : 0u);
  }
}

TEST_F(ContestWaveEnd, OtherModesIgnoreTheWaveEnd) {
  for (uint8_t mode : {PLAY_PRACTICE, PLAY_ARCADE, PLAY_2PVS}) {
    world.calls.clear();
    game->PlayMode = mode;
    game->State = mode;
    game->SendInfo(GMSG_WIPEOUT, 0, 0, 0);
    EXPECT_EQ(game->State, mode);
    // An empty list shows that the front end was not even asked for the next wave.
    EXPECT_TRUE(world.calls.empty()) << int(mode);
  }
}

}  // namespace
}  // namespace gametest
