// The status display: the trick-message timeline, the game message, the clocks, what the
// ride overlay draws in each mode, and the catch-wave overlay with the heat ranking.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "tests/menuhost/contest_fixture.h"

namespace {

using fetest::kText;
using fetest::kTitle;
using fetest::Ride;

// SQ_STATUS_Init runs after the ride's own set-up, so each test starts with the display
// initialised. Tests then step it with frame(), which moves the messages on, and look at the
// queues directly or at what draw() recorded.
class Status : public Ride {
 protected:
  void SetUp() override {
    Ride::SetUp();
    SQ_STATUS_Init();
  }
  static menuhost::StatusState& status() { return menuhost::state().Status; }
  // Only active slots count, so null means that the message has ended, was cleared or was never
  // taken in. The pointer leads into the queue itself and shows later changes to that slot.
  static const menuhost::TrickMessage* message(int player, const char* text) {
    for (const auto& m : status().Queues[player])
      if (m.Active && std::strcmp(m.Text, text) == 0) return &m;
    return nullptr;
  }
  // The arguments are damage and energy of player 0, then damage and energy of player 1; message
  // tests have no use for them.
  static void frame() { SQ_STATUS_Main(0, 0, 0, 0); }
  // Earlier texts and sprites are cleared first, so a search afterwards sees this one draw. The
  // recorded switch calls are not cleared.
  static void draw(int arcadeTotal = 0) {
    fake::engine().texts.clear();
    overlay::record().sprites.clear();
    SQ_STATUS_Draw(arcadeTotal);
  }
};

// 440 - 0.7 x 42 is still 410.6; the 43rd step takes a message below 410.
constexpr int kFramesBelow410 = 43;

// The first message is shown at once, and each later one waits until the one before it has risen
// past 410. The waiting must not cost it anything: it still starts at 440 with the full scale of
// 0.8.
TEST_F(Status, QuickTricksShowOneAfterAnother) {
  mode(MODE_ARCADE);
  for (const char* t : {"A", "B", "C"}) menuhost::QueueTrickMessage(0, t);
  EXPECT_EQ(message(0, "A")->TargetY, 365.0f);  // each newer message moved it up by 25
  EXPECT_EQ(message(0, "B")->TargetY, 390.0f);
  EXPECT_EQ(message(0, "C")->TargetY, 415.0f);
  int shownAt[3] = {-1, -1, -1};
  float yAt[3] = {}, scaleAt[3] = {};
  const char* names[3] = {"A", "B", "C"};
  // The state is read before frame(), so f is the number of frames already run and 0 means shown
  // on queueing.
  for (int f = 0; f <= 200; ++f) {
    for (int i = 0; i < 3; ++i) {
      const auto* m = message(0, names[i]);
      if (m && m->Shown && shownAt[i] < 0) {
        shownAt[i] = f;
        yAt[i] = m->Y;
        scaleAt[i] = m->Scale;
      }
    }
    // A begins to shrink in the 43rd frame, the one that shows B. Frames 43 to 52 are ten steps of
    // 0.008, which leaves 0.72.
    if (f == 52) {
      EXPECT_NEAR(message(0, "A")->Scale, 0.8f - 0.008f * 10, 1e-4f);
    }
    frame();
  }
  EXPECT_EQ(shownAt[0], 0);
  EXPECT_EQ(shownAt[1], kFramesBelow410);
  EXPECT_EQ(shownAt[2], 2 * kFramesBelow410);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(yAt[i], 440.0f) << names[i];
    EXPECT_EQ(scaleAt[i], 0.8f) << names[i];
  }
}

TEST_F(Status, ALoneMessageKeepsItsScaleUntilItFadesOut) {
  mode(MODE_CONTEST);
  menuhost::QueueTrickMessage(0, "Lone");
  int frames = 0;
  while (message(0, "Lone") && frames < 400) {
    const auto* m = message(0, "Lone");
    // 36 steps of 0.7 take it from 440 to 414.8, where it stays. It never gets below 410 and no
    // message follows, so the scale is left alone.
    EXPECT_GT(m->Y, 415.0f - 0.7f);  // it stops on the step that reaches 415
    EXPECT_EQ(m->Scale, 0.8f);
    frame();
    ++frames;
  }
  // 22 frames growing (0.1 x 1.2^22 passes 5), 64 holding, 44 fading (0.9^44 x 5 < 0.05).
  EXPECT_EQ(frames, 22 + 63 + 44);
}

TEST_F(Status, ShownMessagesAreDrawnWaitingOnesAreNot) {
  mode(MODE_ARCADE);
  menuhost::QueueTrickMessage(0, "First");
  menuhost::QueueTrickMessage(0, "Second");
  // Five frames bring the first message only to 436.5, so the second is still waiting when the
  // draw comes.
  for (int f = 0; f < 5; ++f) frame();
  draw();
  const auto* first = fake::engine().find(kTitle, "First");
  ASSERT_NE(first, nullptr);
  const auto* m = message(0, "First");
  EXPECT_EQ(first->y, int(m->Y));
  EXPECT_EQ(first->x, 320 - int(50 * 0.8f) / 2);
  EXPECT_FLOAT_EQ(first->a, m->Pop);
  EXPECT_EQ(fake::engine().find(kTitle, "Second"), nullptr);
}

// A queue has ten slots, and a message that finds none free is dropped, not kept for later. The
// last of the ten appears after 9 x 43 = 387 frames and lasts 129 more, so 2000 frames outlast the
// whole queue.
TEST_F(Status, AnEleventhMessageIsNeverShown) {
  mode(MODE_ARCADE);
  for (int i = 0; i < 10; ++i) menuhost::QueueTrickMessage(0, ("T" + std::to_string(i)).c_str());
  menuhost::QueueTrickMessage(0, "Eleventh");
  for (int f = 0; f < 2000; ++f) {
    ASSERT_EQ(message(0, "Eleventh"), nullptr);
    frame();
  }
  for (int i = 0; i < 10; ++i) EXPECT_EQ(message(0, ("T" + std::to_string(i)).c_str()), nullptr);
}

// Queueing normally moves the older messages up by 25. A full queue has to be noticed before that,
// or the dropped message would leave a gap behind and disturb the order.
TEST_F(Status, ADroppedMessageLeavesTheQueueAlone) {
  mode(MODE_ARCADE);
  for (int i = 0; i < 10; ++i) menuhost::QueueTrickMessage(0, ("T" + std::to_string(i)).c_str());
  const auto& queue = menuhost::state().Status.Queues[0];
  std::vector<std::pair<float, int>> before;
  for (const auto& m : queue) before.emplace_back(m.TargetY, m.Order);
  menuhost::QueueTrickMessage(0, "Eleventh");
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(queue[i].TargetY, before[i].first) << "slot " << i;
    EXPECT_EQ(queue[i].Order, before[i].second) << "slot " << i;
  }
}

TEST_F(Status, TwoPlayersMessagesAreCentredOnTheirHalves) {
  mode(MODE_2PVS);
  menuhost::QueueTrickMessage(0, "ABCD");
  menuhost::QueueTrickMessage(1, "ABCD");
  menuhost::QueueTrickMessage(1, "EFGH");
  const auto* left = message(0, "ABCD");
  const auto* right = message(1, "ABCD");
  EXPECT_EQ(left->Scale, 0.68f);
  // The text is centred on 160 or 480, the middle of each half: 40 x 0.68 is cut to 27, half of it
  // to 13, so the two start at 147 and 467.
  EXPECT_EQ(left->X, 160 - int(40 * 0.68f) / 2);
  EXPECT_EQ(right->X, 480 - int(40 * 0.68f) / 2);
  EXPECT_EQ(left->Shown, 1);  // each player's queue is its own
  for (int f = 0; f < kFramesBelow410; ++f) frame();
  // Player 1's first message has been followed by a second, so it is now heading for three
  // quarters of its scale: 0.68 x 0.75 = 0.51.
  EXPECT_EQ(right->TargetScale, 0.51f);
  EXPECT_EQ(message(1, "EFGH")->Shown, 1);
}

TEST_F(Status, ClearingTheQueuesAndAWaveEndEmptyThem) {
  mode(MODE_ARCADE);
  menuhost::QueueTrickMessage(0, "Gone");
  SQ_STATUS_ClearTrickMessages();
  EXPECT_EQ(message(0, "Gone"), nullptr);
  // Scoring a trick fills the queue as a ride would, so the end of the wave is tested on a message
  // that was not queued by hand.
  SQ_SCORE_ScoreTrick(0, 3, 1.0f);  // queues the trick's display name
  EXPECT_NE(message(0, "14.3"), nullptr);
  SQ_NextWave();
  EXPECT_EQ(message(0, "14.3"), nullptr);
}

// --- game message ------------------------------------------------------------------------------

TEST_F(Status, GameMessageGrowsHoldsAndFades) {
  mode(MODE_CONTEST);
  SQ_STATUS_GameMessage("HEAT 1");
  const auto& g = status().GameMessageSlot;
  EXPECT_EQ(g.X, 320 - int(60 * 1.2f) / 2);
  // 14 frames growing (0.1 x 1.35^14 passes 5), 32 holding, 17 fading (5 x 0.75^17 < 0.05).
  for (int f = 0; f < 14 + 31 + 17 - 1; ++f) frame();
  EXPECT_EQ(g.Active, 1);
  frame();
  EXPECT_EQ(g.Active, 0);
}

TEST_F(Status, NullRemovesTheGameMessageAtOnceAndANewOneRestarts) {
  mode(MODE_CONTEST);
  SQ_STATUS_GameMessage("DROP IN");
  // Twenty frames take the first message past its 14 growing frames, so the values below can only
  // come from a restart.
  for (int f = 0; f < 20; ++f) frame();
  SQ_STATUS_GameMessage("WAVE 2");
  EXPECT_FLOAT_EQ(status().GameMessageSlot.Pop, 0.1f);
  EXPECT_EQ(status().GameMessageSlot.Growing, 1);
  draw();
  EXPECT_NE(fake::engine().find(kTitle, "WAVE 2"), nullptr);
  SQ_STATUS_GameMessage(nullptr);
  // No frame runs between the removal and this draw, so the draw itself must already leave the
  // message out. The Active flag is checked only after the next frame.
  draw();
  EXPECT_EQ(fake::engine().find(kTitle, "WAVE 2"), nullptr);
  frame();
  EXPECT_EQ(status().GameMessageSlot.Active, 0);
}

// --- clocks and the ride overlay ---------------------------------------------------------------

struct ClockCase {
  int wave, heat;
  const char* waveText;
  const char* heatText;
};

class Clocks : public Status, public ::testing::WithParamInterface<ClockCase> {};

// The x positions do not follow the text. "10:00" is 50 units wide but keeps the place worked out
// for 40, 630 - 33 = 597, so a clock does not jump sideways when its digits change.
TEST_P(Clocks, SecondsAreShownAsMinutesAndSeconds) {
  mode(MODE_CONTEST);
  SQ_STATUS_TimerMessage(GetParam().wave, GetParam().heat);
  draw();
  const auto* wave = fake::engine().find(kTitle, GetParam().waveText);
  const auto* heat = fake::engine().find(kTitle, GetParam().heatText);
  ASSERT_NE(wave, nullptr);
  ASSERT_NE(heat, nullptr);
  // Placed for "0:00" at start-up: 40 units wide in the title font.
  EXPECT_EQ(wave->x, 320 - int(40 * 1.17f) / 2);
  EXPECT_EQ(heat->x, 630 - int(40 * 0.845f));
  EXPECT_EQ(wave->y, 5);
  EXPECT_FLOAT_EQ(heat->scaleY, 0.585f);
}

// The values cover padding (5 gives "0:05"), both sides of a full minute (59 and 61), zero, and
// minutes of two digits.
INSTANTIATE_TEST_SUITE_P(Seconds, Clocks,
                         ::testing::Values(ClockCase{75, 600, "1:15", "10:00"},
                                           ClockCase{5, 0, "0:05", "0:00"},
                                           ClockCase{59, 61, "0:59", "1:01"}));

// What one mode is expected to draw: how many meters and bars, and whether each text appears. The
// damage count applies to both sprites of a meter, meter_2 and meter_3.
struct ModeCase {
  const char* name;
  int mode;
  size_t damageMeters, energyBars;
  bool p1, p2, waveClock, heatClock, arcadeTotal;
};
// GoogleTest finds this by argument lookup, so it must stay in the namespace of ModeCase; without
// it a failing case would be printed as raw bytes.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class OverlayItems : public Status, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(OverlayItems, EachModeDrawsItsOwnItems) {
  const ModeCase& c = GetParam();
  mode(c.mode);
  menuhost::RebuildTourLabel();
  // The times and the total are chosen so that each text, "1:15", "10:00" and "1234", can belong
  // to one item only.
  SQ_STATUS_TimerMessage(75, 600);
  SQ_STATUS_Main(40, 80, 10, 20);
  draw(1234);
  auto& sprites = overlay::record();
  EXPECT_EQ(sprites.of("meter_2").size(), c.damageMeters);
  EXPECT_EQ(sprites.of("meter_3").size(), c.damageMeters);
  EXPECT_EQ(sprites.of("meter_4").size(), c.energyBars);
  const auto& e = fake::engine();
  EXPECT_EQ(e.find(kText, "P1") != nullptr, c.p1);
  EXPECT_EQ(e.find(kText, "P2") != nullptr, c.p2);
  EXPECT_EQ(e.find(kTitle, "1:15") != nullptr, c.waveClock);
  EXPECT_EQ(e.find(kTitle, "10:00") != nullptr, c.heatClock);
  EXPECT_EQ(e.find(kText, "1234") != nullptr, c.arcadeTotal);
  EXPECT_EQ(e.find(kText, menuhost::state().Tour.TourLabel) != nullptr, c.arcadeTotal);
}

// The last argument names the cases. GoogleTest accepts only letters, digits and underscores
// there, and the names must differ.
INSTANTIATE_TEST_SUITE_P(
    Modes, OverlayItems,
    ::testing::Values(ModeCase{"Contest", MODE_CONTEST, 1, 1, false, false, true, true, false},
                      ModeCase{"Arcade", MODE_ARCADE, 1, 1, true, false, true, false, true},
                      ModeCase{"Practice", MODE_PRACTICE, 0, 1, false, false, false, false, false},
                      ModeCase{"TwoPlayerVersus", MODE_2PVS, 2, 2, true, true, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The fill shows what is left: damage 40 keeps 0.6 of the height of 0.75. Its y moves by half the
// lost height, 0.375 x 0.4 = 0.15, and the texture is cut by the same 0.4. Damage 100 leaves a
// height of 0. The energy bar grows with its value: 0.0175 x 80 = 1.4.
TEST_F(Status, MetersShowDamageAndEnergyOnEachPlayersSide) {
  mode(MODE_2PVS);
  SQ_STATUS_Main(40, 80, 100, 20);
  EXPECT_EQ(player(0).StatusValue, 40);
  EXPECT_EQ(player(1).StatusValue, 100);
  draw();
  auto fills = overlay::record().of("meter_3");
  ASSERT_EQ(fills.size(), 2u);
  EXPECT_FLOAT_EQ(fills[0].x, -2.1f);
  EXPECT_FLOAT_EQ(fills[0].y, 1.3f + 0.375f * 0.4f);
  EXPECT_FLOAT_EQ(fills[0].h, 0.75f * 0.6f);  // more damage, less fill
  EXPECT_FLOAT_EQ(fills[0].cornerTop, 0.4f);
  EXPECT_FLOAT_EQ(fills[1].x, 2.1f);
  EXPECT_FLOAT_EQ(fills[1].h, 0.0f);
  auto bars = overlay::record().of("meter_4");
  EXPECT_FLOAT_EQ(bars[0].x, -1.6f);
  EXPECT_FLOAT_EQ(bars[0].w, 0.0175f * 80);
  EXPECT_FLOAT_EQ(bars[1].x, 1.6f);
  EXPECT_FLOAT_EQ(bars[1].w, 0.0175f * 20);
}

struct ScoreColourCase {
  int mode;
  float score;
  const char* text;
  int x;
  float r, g;
};

class ScoreColour : public Status, public ::testing::WithParamInterface<ScoreColourCase> {};

// Red needs both the arcade mode and a score below zero: 0 is green, and so is -25 in the
// two-player mode. The red text also starts 8 units further left, at 42 instead of 50.
TEST_P(ScoreColour, ANegativeArcadeScoreIsRedAnyOtherGreen) {
  const auto& c = GetParam();
  mode(c.mode);
  player(0).Score = c.score;
  frame();
  draw();
  const auto* t = fake::engine().find(kText, c.text);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->x, c.x);
  EXPECT_EQ(t->y, 10);
  EXPECT_FLOAT_EQ(t->r, c.r);
  EXPECT_FLOAT_EQ(t->g, c.g);
}

INSTANTIATE_TEST_SUITE_P(Scores, ScoreColour,
                         ::testing::Values(ScoreColourCase{MODE_ARCADE, -25.0f, "-25", 42, 1, 0},
                                           ScoreColourCase{MODE_ARCADE, 310.0f, "310", 50, 0, 1.2f},
                                           ScoreColourCase{MODE_ARCADE, 0.0f, "0", 50, 0, 1.2f},
                                           ScoreColourCase{MODE_2PVS, -25.0f, "-25", 50, 0, 1.2f}));

TEST_F(Status, ArcadeTotalIsRightAlignedAndTheTitleColourIsResetLast) {
  mode(MODE_ARCADE);
  draw(987);
  const auto* total = fake::engine().find(kText, "987");
  ASSERT_NE(total, nullptr);
  // The text is 30 units wide and keeps 20 from the right edge, so it starts at 590.
  EXPECT_EQ(total->x, 640 - (30 + 20));
  EXPECT_FLOAT_EQ(total->b, 0.0f);
  const std::vector<std::string> switches = {"clipoff", "enable 2", "disable 2"};
  // The complete list is compared, so what is enabled must also be disabled again, and in this
  // order.
  EXPECT_EQ(overlay::record().calls, switches);
}

// --- catch-wave overlay and heat ranking -------------------------------------------------------

class CatchWave : public Status {
 protected:
  void SetUp() override {
    Status::SetUp();
    mode(MODE_CONTEST);
    params.OutStrength = 0.8f;
    // The module state only holds the address of params, which belongs to the fixture. TearDown
    // therefore sets it back to null before the fixture goes away.
    menuhost::state().CatchWave = &params;
  }
  void TearDown() override {
    menuhost::state().CatchWave = nullptr;
    Status::TearDown();
  }
  // Fills the heat table from row 0 in the order given. The index is raised in the last assignment
  // of the loop, so a row's name and its wave count both carry its own index.
  static void heatRows(std::initializer_list<std::pair<float, bool>> rows) {
    int i = 0;
    for (auto [total, isPlayer] : rows) {
      auto& row = tour().Heat[i];
      std::snprintf(row.Name, sizeof row.Name, "Row%d", i);
      row.Total = total;
      row.IsPlayer = isPlayer ? 1 : 0;
      row.Waves = i++;
    }
  }
  CatchWaveParams params = {};
};

// BestWaves[0] is not listed: with two counted waves the lines are entries 1 and 2, so 9.00 does
// not appear. The lines are 18 apart, and the drop-in line follows the last wave.
TEST_F(CatchWave, OverlayListsTheWavesThatCountAndTheDropInsTaken) {
  scoring().CountedWaves = 2;
  const float best[3] = {9.0f, 7.0f, 5.5f};
  std::copy(best, best + 3, scoring().BestWaves);
  SQ_STATUS_CatchWaveDraw();
  std::vector<std::pair<int, std::string>> lines;
  for (const auto& t : fake::engine().inFont(kText))
    if (t.x == 50) lines.push_back({t.y, t.text});
  const std::vector<std::pair<int, std::string>> expected = {
      {28, "7.00"}, {46, "5.50"}, {64, "1 15.19"}};
  EXPECT_EQ(lines, expected);
  auto meter = overlay::record().of("wave_meter");
  ASSERT_EQ(meter.size(), 2u);
  // The second sprite is the fill; strength 0.8 gives it a height of 0.6.
  EXPECT_FLOAT_EQ(meter[1].h, 0.75f * 0.8f);  // a stronger wave shows more of the fill
}

TEST_F(CatchWave, RankingFrameLeavesOutTheHintAndTheMeter) {
  heatRows({{9.0f, false}, {6.0f, true}, {5.0f, false}, {1.0f, false}});
  // Showing the ranking affects just the next overlay draw, so it has to be called again before
  // each draw that should leave out the hint and the meter.
  SQ_STATUS_CatchWaveShowRanking();
  SQ_STATUS_CatchWaveDraw();
  EXPECT_EQ(fake::engine().find(kText, "15.17"), nullptr);
  EXPECT_TRUE(overlay::record().of("wave_meter").empty());
  EXPECT_EQ(overlay::record().of("stats_01").size(), 1u);
  SQ_STATUS_CatchWaveDraw();  // the next frame without the ranking shows them again
  EXPECT_NE(fake::engine().find(kText, "15.17"), nullptr);
  EXPECT_EQ(overlay::record().of("wave_meter").size(), 2u);
}

struct GapCase {
  const char* name;
  std::vector<std::pair<float, bool>> rows;
  const char* leader;
  const char* second;
};
// Lets GoogleTest print the case by its name, as for ModeCase above.
void PrintTo(const GapCase& c, std::ostream* os) { *os << c.name; }

class RankingGaps : public CatchWave, public ::testing::WithParamInterface<GapCase> {};

// Each gap is the row's total minus the player's, held at zero. For the leader the second gap
// would be 5 - 9 = -4 and is shown as 0.00; for the last row the gaps are 9 - 1 = 8 and 6 - 1 = 5.
TEST_P(RankingGaps, GapsToTheFirstTwoRowsAreNeverNegative) {
  const auto& r = GetParam().rows;
  // The rows are passed one by one because an initializer_list cannot be made from a vector, so a
  // case must have at least four.
  heatRows({r[0], r[1], r[2], r[3]});
  SQ_STATUS_CatchWaveShowRanking();
  EXPECT_NE(fake::engine().find(kText, GetParam().leader), nullptr);
  EXPECT_NE(fake::engine().find(kText, GetParam().second), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Heats, RankingGaps,
    ::testing::Values(
        GapCase{"Leader", {{9, true}, {5, false}, {3, false}, {1, false}}, "15.20: 0.00", "15.21: 0.00"},
        GapCase{"Second", {{9, false}, {6.5f, true}, {3, false}, {1, false}}, "15.20: 2.50", "15.21: 0.00"},
        GapCase{"Last", {{9, false}, {6, false}, {3, false}, {1, true}}, "15.20: 8.00", "15.21: 5.00"}),
    [](const auto& info) { return std::string(info.param.name); });

// The player's row is drawn only while the pulse is at 0.2 or more; the other rows stay. Counting
// the frames without it proves that the pulse really falls below 0.2 within the 40 frames.
TEST_F(CatchWave, ThePlayersRankingRowBlinks) {
  heatRows({{9.0f, false}, {6.0f, true}, {5.0f, false}, {1.0f, false}});
  int without = 0;
  for (int f = 0; f < 40; ++f) {
    // Without clearing, a Row1 drawn in an earlier frame would still be found and hide the
    // blinking.
    fake::engine().texts.clear();
    SQ_STATUS_CatchWaveShowRanking();
    bool drawn = fake::engine().find(kText, "Row1") != nullptr;
    EXPECT_EQ(drawn, status().RankingPulse >= 0.2f);
    EXPECT_NE(fake::engine().find(kText, "Row0"), nullptr);
    without += !drawn;
  }
  EXPECT_GT(without, 0);
  const auto* row = fake::engine().find(kText, "Row2");
  ASSERT_NE(row, nullptr);
  // Row2 is the third row, so with 22 units to a row it stands at 270 + 66 = 336.
  EXPECT_EQ(row->y, 270 + 22 * 3);
}

}  // namespace
