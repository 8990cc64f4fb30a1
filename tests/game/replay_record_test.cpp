// The replay records: the control byte, the recorder's records and their bound, and the
// player that gives back the recorded controls and headings.
#include "game/control_bits.h"
#include "tests/game/ride_fixture.h"

namespace gametest {
namespace {

// Each row is run both ways. Left, right, up and down are bits 0 to 3, the buttons bits 4 and 5,
// and the launch is bit 6, so the fullest row gives 0x7F.
TEST(ControlBits, EachControlHasItsBit) {
  struct Case {
    int8_t controls[6];  // left, right, up, down, button 0, button 1
    bool launched;
    uint8_t bits;
  } cases[] = {
      {{0, 0, 0, 0, 0, 0}, false, 0x00}, {{1, 0, 0, 0, 0, 0}, false, 0x01},
      {{0, 1, 0, 0, 0, 0}, false, 0x02}, {{0, 0, 1, 0, 0, 0}, false, 0x04},
      {{0, 0, 0, 1, 0, 0}, false, 0x08}, {{0, 0, 0, 0, 0, 1}, false, 0x10},  // button 1: bit 4
      {{0, 0, 0, 0, 1, 0}, false, 0x20},                                     // button 0: bit 5
      {{1, 0, 0, 0, 0, 1}, true, 0x51}, {{1, 1, 1, 1, 1, 1}, true, 0x7F},
      {{2, 0, 0, 0, 0, 0}, false, 0x00},  // only the lowest bit of a value counts
      {{-1, 0, 0, 0, 0, 0}, false, 0x01},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(encodeControls(c.controls, c.launched), c.bits) << int(c.bits);
    int8_t back[6];
    decodeControls(c.bits, back);
    // The launch has no place among the six decoded values, so 0x51 must come back as left and
    // button 1 alone. The mask states what survives the trip: 2 comes back as 0 and -1 as 1.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(back[i], c.controls[i] & 1) << int(c.bits) << " " << i;
  }
}

class Replay : public RideTest {
 protected:
  void SetUp() override {
    RideTest::SetUp();
    riders(1);
    game->State = ST_PRACTICE;
    game->VcrMode = 2;
  }
  void press(int player, PadControl c, int v) { world.pad[{player, c}] = v; }
};

TEST_F(Replay, FirstTickResetsTheRidersOnce) {
  game->State = ST_P2VS;
  riders(2);
  game->VCRRecord();
  game->VCRRecord();
  EXPECT_EQ(callsTo("rider1"), std::vector<std::string>{"rider1 2 1 0"});
  EXPECT_EQ(callsTo("rider2"), std::vector<std::string>{"rider2 2 1 0"});
}

TEST_F(Replay, RecordHoldsTheControlByteThenTheHeadingLittleEndian) {
  press(1, PAD_LEFT, 1);
  press(1, PAD_FIRE1, 1);
  rider1.launched = 1;
  rider1.yaw = 1.0f;  // 0x3F800000
  game->VCRRecord();
  ASSERT_EQ(game->ReplayPos, 5);
  const uint8_t* b = game->ReplayBuffer;
  // Left 0x01, button 1 0x10 and the launch 0x40 add up to 0x51.
  EXPECT_EQ(b[0], 0x51);
  EXPECT_EQ((std::vector<int>{b[1], b[2], b[3], b[4]}), (std::vector<int>{0, 0, 0x80, 0x3F}));
  EXPECT_EQ((std::vector<int8_t>(game->PlayerControls[0], game->PlayerControls[0] + 6)),
            (std::vector<int8_t>{1, 0, 0, 0, 0, 1}));
}

TEST_F(Replay, TwoPlayerRecordIsBothBytesThenBothHeadings) {
  game->State = ST_P2VS;
  riders(2);
  press(2, PAD_RIGHT, 1);
  rider1.yaw = 2.0f;   // 0x40000000
  rider2.yaw = -2.0f;  // 0xC0000000
  game->VCRRecord();
  // Two control bytes and two floats of four bytes make 10. The first heading fills bytes 2 to 5
  // and the second bytes 6 to 9, so bytes 5 and 9 are their top bytes.
  ASSERT_EQ(game->ReplayPos, 10);
  const uint8_t* b = game->ReplayBuffer;
  EXPECT_EQ(b[0], 0x00);
  EXPECT_EQ(b[1], 0x02);
  EXPECT_EQ(b[5], 0x40);
  EXPECT_EQ(b[9], 0xC0);
  EXPECT_EQ(game->PlayerControls[1][1], 1);
}

TEST_F(Replay, FullBufferStopsRecordingWithOneDebugLineAndWritesNothingPastIt) {
  game->ReplayPos = kReplayBufferSize - 4;  // one byte short of a record
  // A marker that a stray record would overwrite, as Up alone encodes to 0x04.
  game->ReplayBuffer[kReplayBufferSize - 4] = 0xEE;
  press(1, PAD_UP, 1);
  game->VCRRecord();
  game->VCRRecord();
  EXPECT_EQ(game->ReplayPos, kReplayBufferSize - 4);
  EXPECT_EQ(game->ReplayBuffer[kReplayBufferSize - 4], 0xEE);
  EXPECT_EQ(callsTo("vDOUT").size(), 1u);
  EXPECT_EQ(game->PlayerControls[0][2], 1) << "the riders still get the controls";

  game->ReplayPos = kReplayBufferSize - 5;  // exactly one record left: it is written
  game->VCRRecord();
  EXPECT_EQ(game->ReplayPos, kReplayBufferSize);
}

// The debug line comes once per recording: the next run that fills the buffer says so again.
TEST_F(Replay, EachRecordingThatFillsTheBufferSaysSoOnce) {
  for (int run = 1; run <= 2; ++run) {
    game->ReplayPos = 0;  // a new recording
    game->VCRRecord();
    game->ReplayPos = kReplayBufferSize - 4;
    game->VCRRecord();
    game->VCRRecord();
    // The calls are not cleared between passes, so the count must read 1 and then 2.
    EXPECT_EQ(callsTo("vDOUT").size(), static_cast<size_t>(run)) << "recording " << run;
  }
}

// A run recorded tick by tick and played back gives the riders the same controls and headings.
TEST_F(Replay, PlaybackGivesBackTheRecordedControlsAndHeadingsByteForByte) {
  game->State = ST_P2VS;
  riders(2);
  std::vector<std::vector<int8_t>> recorded;
  std::vector<float> yaws1, yaws2;
  for (int t = 0; t < 40; ++t) {
    world.pad.clear();
    // Player 1 steps up through the six control numbers and player 2 down (1, 0, 5, 4, 3, 2), so
    // the two never hold the same number in one tick and swapped players would show.
    press(1, PadControl(t % 6), 1);
    press(2, PadControl((t * 5 + 1) % 6), 1);
    rider1.yaw = 0.1f * t + 0.013f, rider2.yaw = -3.7f * t;
    // True at ticks 3, 10, 17, 24, 31 and 38: the six launches counted at the end.
    rider1.launched = t % 7 == 3;
    yaws1.push_back(rider1.yaw), yaws2.push_back(rider2.yaw);
    game->VCRRecord();
    recorded.emplace_back(&game->PlayerControls[0][0], &game->PlayerControls[0][0] + 12);
  }
  ASSERT_EQ(game->ReplayPos, 400);

  // The end menu's watch entry.
  game->ReplayLength = game->ReplayPos;
  // Cleared only after the length was taken from it; the other order would leave a replay of
  // length 0.
  game->ReplayPos = 0;
  game->OwnReplay = 1;
  game->VcrMode = 1;
  ReplayResetPending = 1;
  // With the pad empty, the controls played back can come only from the buffer.
  world.pad.clear();
  world.calls.clear();
  std::vector<std::vector<int8_t>> played;
  int ended = 0;
  for (int t = 0; t < 40; ++t) {
    // Recorded values are 0 or 1, so a control that VCRPlay fails to write shows up as 0x55.
    std::memset(game->PlayerControls, 0x55, sizeof game->PlayerControls);
    ended = game->VCRPlay();
    played.emplace_back(&game->PlayerControls[0][0], &game->PlayerControls[0][0] + 12);
    if (ended) break;
  }
  EXPECT_EQ(played, recorded);
  EXPECT_EQ(rider1.yawsSet, yaws1);
  EXPECT_EQ(rider2.yawsSet, yaws2);
  // The end must be reported by the 40th call, the one that plays the last record: an earlier end
  // would leave `played` short, and a later one would leave this 0.
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(game->State, ST_B4ARCADEENDMENU);
  EXPECT_EQ(callsTo("rider1 22").size(), 6u) << "each recorded launch is replayed";
}

TEST_F(Replay, LengthInsideARecordEndsBeforeThatRecord) {
  game->VcrMode = 1;
  game->ReplayLength = 7;  // one whole record and two bytes of the next
  ReplayResetPending = 0;
  game->ReplayBuffer[5] = 0x01;
  EXPECT_EQ(game->VCRPlay(), 0);
  EXPECT_EQ(game->ReplayPos, 5);
  // A whole record from position 5 would end at 10, past the length of 7. Had it been read, the
  // 0x01 placed at byte 5 would have set left.
  EXPECT_EQ(game->VCRPlay(), 1);
  EXPECT_EQ(game->ReplayPos, 5) << "the cut record is not read";
  EXPECT_EQ(game->PlayerControls[0][0], 0);
  EXPECT_EQ(game->State, ST_B4MAINMENU);
  EXPECT_EQ(callsTo("vLoadingScreen"), std::vector<std::string>{"vLoadingScreen (null)"});
}

TEST_F(Replay, ButtonOneStopsPlaybackTowardWhereTheReplayCameFrom) {
  struct Case {
    uint8_t own;
    int state;
  } cases[] = {{0, ST_B4MAINMENU}, {1, ST_B4ARCADEENDMENU}};
  for (const Case& c : cases) {
    game->VcrMode = 1;
    game->OwnReplay = c.own;
    // Both cases share one game, so what the first pass changed is set again.
    game->ReplayPos = 0;
    game->ReplayLength = 500;
    press(1, PAD_FIRE1, 1);
    EXPECT_EQ(game->VCRPlay(), 1);
    EXPECT_EQ(game->State, c.state);
    EXPECT_EQ(record_.GameState, GS_FROZEN);
    // The stop comes before any record is read, so the position has not moved.
    EXPECT_EQ(game->ReplayPos, 0);
  }
}

TEST_F(Replay, ButtonZeroPlaysInSlowMotionWhileHeld) {
  game->VcrMode = 1;
  // Room for far more than the three 5-byte records played here, so the end of the replay cannot
  // interfere.
  game->ReplayLength = 500;
  press(1, PAD_FIRE0, 1);
  game->VCRPlay();
  EXPECT_EQ(record_.GameState, GS_SLOWMO);
  press(1, PAD_FIRE0, 0);
  game->VCRPlay();
  EXPECT_EQ(record_.GameState, GS_RUN);
  record_.GameState = GS_BLANK;  // another mode is left alone on release
  game->VCRPlay();
  EXPECT_EQ(record_.GameState, GS_BLANK);
}

}  // namespace
}  // namespace gametest
