// Drawing the select shack: the split screen, titles, statistic panels and bars, the riders
// shown and the boards' spin.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "menuhost/shack_angles.h"
#include "menuhost/shack_state.h"
#include "menuhost/shack_tables.h"
#include "tests/menuhost/shack_fixture.h"

namespace {

using fetest::kSymbols;
using fetest::kText;
using fetest::kTitle;

// Draws the shack in-process and reads back what the test engine recorded: clips, texts and queued
// models. Tests that open the shack for several cases first put a fresh ShackState in place, so
// that bars, spins and meshes of one case do not leak into the next.
class ShackDraw : public fetest::SceneFrontEnd {
 protected:
  // The mode and the rider count are set before the two calls, because the mode decides the
  // starting stage and the rider count decides which meshes are loaded.
  void open(int mode, int riders = 8) {
    st().GameMode = mode;
    st().Unlocked.Riders = riders;
    SQ_SELECT_InitShack();
    SQ_SELECT_LoadGraphics();
  }
  static const fake::TextItem* text(int font, const std::string& s) {
    return fake::engine().find(font, s);
  }
  static menuhost::ShackState& shack() { return st().ShackVisit; }
};

// Clip edges are inclusive: rows 0 to 239 and 240 to 479 share out the 480 rows with no overlap
// and no gap.
TEST_F(ShackDraw, SplitScreenClipsEachPlayerToItsHalf) {
  open(MODE_2PVS);
  SQ_SELECT_Draw();
  ASSERT_EQ(eng().clips.size(), 2u);
  EXPECT_EQ(eng().clips[0], (std::array<int, 4>{0, 0, 639, 239}));
  EXPECT_EQ(eng().clips[1], (std::array<int, 4>{0, 240, 639, 479}));

  // Once both are ready the screen is whole again.
  eng().clips.clear();
  // Ready is set by hand instead of playing both players through their stages; the draw only has
  // to see both flags.
  st().Shack.Ready[0] = st().Shack.Ready[1] = 1;
  SQ_SELECT_Draw();
  EXPECT_TRUE(eng().clips.empty());
}

// Integer division cuts toward zero, which matters for the odd width: -45 / 2 is -22, so one view
// gives 298. With two views, 11.25 is cut to 11 and gives 309, and the second title is the first
// moved down by 240.
TEST_F(ShackDraw, TitlesSitByTheLayoutOfOneOrTwoViews) {
  // The rider stage's title is "7.1"; 30 units wide at scale 1.
  struct Case {
    int mode;
    std::vector<std::array<int, 2>> xy;
    float scale;
  } cases[] = {
      {MODE_PRACTICE, {{298, 10}}, 1.5f},                 // 320 + trunc(30 x -1.5) / 2
      {MODE_2PVS, {{309, 5}, {309, 245}}, 0.75f},         // 320 - trunc(30 x 0.75 x 0.5)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    shack() = menuhost::ShackState{};
    open(c.mode);
    fake::engine().texts.clear();
    SQ_SELECT_Draw();
    std::vector<std::array<int, 2>> seen;
    for (const fake::TextItem& t : fake::engine().inFont(kText))
      if (t.text == "7.1") {
        seen.push_back({t.x, t.y});
        EXPECT_FLOAT_EQ(t.scale, c.scale);
      }
    EXPECT_EQ(seen, c.xy);
  }
}

TEST_F(ShackDraw, SecondPlayersPanelIs240Lower) {
  open(MODE_2PVS);
  fake::engine().texts.clear();
  SQ_SELECT_Draw();
  // The first statistic label is "1.0", at trunc(0.5 x 170) in the upper half.
  std::vector<int> ys;
  for (const fake::TextItem& t : fake::engine().inFont(kText))
    if (t.text == "1.0") {
      ys.push_back(t.y);
      EXPECT_EQ(t.x, 415);
    }
  // The lower panel repeats the upper one 240 rows down: 85 + 240 = 325. The vector also fixes the
  // order, player 0 first.
  EXPECT_EQ(ys, (std::vector<int>{85, 325}));
  // Player 0 shows character 0, player 1 character 7; names in capitals.
  std::vector<int> titles;
  for (const fake::TextItem& t : fake::engine().inFont(kTitle)) titles.push_back(t.y);
  EXPECT_EQ(titles, (std::vector<int>{62, 302}));
}

// Only driver 1 draws the faint remainder, and a full bar has none. The value is cut, not rounded:
// 4.9 gives four glyphs and a remainder of six. A growth step of 0.4 taken before drawing would
// make it 5.3 and show a fifth glyph.
TEST_F(ShackDraw, BarsDrawOneGlyphPerPointAndFaintRemainder) {
  struct Case {
    int driver;
    float value;
    std::string bar, rest;  // glyphs of row 1 ("&")
  } cases[] = {
      {0, 10.0f, "&&&&&&&&&&", ""},
      {1, 10.0f, "&&&&&&&&&&", ""},
      {0, 4.0f, "&&&&", ""},
      {1, 4.0f, "&&&&", "&&&&&&"},
      {1, 4.9f, "&&&&", "&&&&&&"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.driver << " " << c.value);
    st().DriverId = c.driver;
    shack() = menuhost::ShackState{};
    open(MODE_PRACTICE);
    // Written after open(), so that the draw starts from this value and not from the one the visit
    // begins with.
    shack().RiderBars[0][1] = c.value;
    fake::engine().texts.clear();
    SQ_SELECT_Draw();
    std::vector<fake::TextItem> row;
    for (const fake::TextItem& t : fake::engine().inFont(kSymbols))
      if (!t.text.empty() && t.text[0] == '&') row.push_back(t);
    ASSERT_EQ(row.size(), c.rest.empty() ? 1u : 2u);
    EXPECT_EQ(row[0].text, c.bar);
    EXPECT_EQ(row[0].x, 435);
    if (!c.rest.empty()) {
      EXPECT_EQ(row[1].text, c.rest);
      // The remainder starts where the bar ends: four glyphs of 10 units at scale 0.9 are 36 wide,
      // so it sits at 437 + 36 = 473.
      EXPECT_EQ(row[1].x, 437 + int(float(c.bar.size() * 10) * 0.9f));
      EXPECT_NEAR(row[1].a, row[0].a / 7.0f, 1e-6);
    }
  }
}

TEST_F(ShackDraw, BarsGrowTowardTheTableValue) {
  open(MODE_PRACTICE);
  // Forty steps of 0.4 could add 16, more than the largest value needs. Growing from 0, strength
  // stops after 23 steps at 9.2, so the whole part is compared and the overshoot stays under one
  // step.
  for (int i = 0; i < 40; ++i) SQ_SELECT_Draw();
  // Character 0: strength 9, flexibility 7 (grown in steps of 0.4, stopping at or past it).
  EXPECT_EQ(int(shack().RiderBars[0][0]), 9);
  EXPECT_EQ(int(shack().RiderBars[0][1]), 7);
  EXPECT_LT(shack().RiderBars[0][0], 9.4f);
}

// The riders shown are the cursor's slot, one before it and two after it, wrapped round the
// line-up. With two riders these four places fall on two slots, and each mesh must still be queued
// once.
TEST_F(ShackDraw, RiderStageShowsTheCursorsNeighbours) {
  struct Case {
    int riders, slot;
    std::set<int> slots;
  } cases[] = {
      {8, 7, {6, 7, 0, 1}},
      {8, 0, {7, 0, 1, 2}},
      {8, 3, {2, 3, 4, 5}},
      {2, 1, {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.riders << " riders, slot " << c.slot);
    shack() = menuhost::ShackState{};
    // Cleared before open(), so that the slot chosen below is kept as the cursor's start.
    shack().FirstVisit = false;
    st().Players[0].RiderSlot = c.slot;
    open(MODE_PRACTICE, c.riders);
    SQ_SELECT_Draw();
    std::set<int> shown;
    for (int s = 0; s < c.riders; ++s) {
      // Slots are places in the line-up while Meshes is indexed by character, so RiderOrder
      // translates between them.
      auto queued = eng().queued(shack().Meshes[menuhost::RiderOrder[s]]);
      if (queued.empty()) continue;
      EXPECT_EQ(queued.size(), 1u);
      EXPECT_FLOAT_EQ(queued[0].light, s == c.slot ? 1.0f : 0.3f);
      shown.insert(s);
    }
    EXPECT_EQ(shown, c.slots);
  }
}

// Away from the rider stage the player's own rider is shown, here character 0, together with those
// of characters 8 to 10 that the rider count offers.
TEST_F(ShackDraw, OtherStagesShowTheLegendsWhereOffered) {
  struct Case {
    int riders;
    std::set<int> characters;
  } cases[] = {{8, {0}}, {11, {0, 8, 9, 10}}, {9, {0, 8}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.riders);
    shack() = menuhost::ShackState{};
    open(MODE_CONTEST, c.riders);  // difficulty stage
    SQ_SELECT_Draw();
    std::set<int> shown;
    // A mesh of -1 marks a character that was not loaded, so it is passed over before asking the
    // engine.
    for (int ch = 0; ch < 11; ++ch)
      if (shack().Meshes[ch] != -1 && !eng().queued(shack().Meshes[ch]).empty()) shown.insert(ch);
    EXPECT_EQ(shown, c.characters);
  }
}

// The chosen board turns by pi / 64 a draw. Once put back it does not turn round but goes on
// forward at pi / 32 until it meets its rest angle, nearly a full turn later, in about 60 draws.
TEST_F(ShackDraw, BoardPutBackSpinsOnToItsRestAngle) {
  constexpr float kPi = std::numbers::pi_v<float>;
  open(MODE_PRACTICE);
  st().Players[0].Stage = 2;
  for (int i = 0; i < 10; ++i) SQ_SELECT_Draw();
  float rest = shack().Boards[0][0].RestSpin;
  EXPECT_NEAR(shack().BoardSpin[0], rest + 10 * kPi / 64, 1e-4);
  st().Players[0].BoardSlot = 1;  // board 0 is put back
  float previous = shack().BoardSpin[0];
  int frames = 0;
  // The exact comparison works because the last step puts the rest angle itself in place, not a
  // sum close to it.
  while (shack().BoardSpin[0] != rest && frames < 200) {
    SQ_SELECT_Draw();
    ++frames;
    float now = shack().BoardSpin[0];
    // Two steps are shorter or jump and are left out of the check: the one that lands on the rest
    // angle and the one that wraps to 0.
    if (now != rest && now != 0.0f) {
      EXPECT_NEAR(now - previous, kPi / 32, 1e-4);
    }
    previous = now;
  }
  EXPECT_LT(frames, 200);
  for (int i = 0; i < 5; ++i) SQ_SELECT_Draw();
  EXPECT_EQ(shack().BoardSpin[0], rest);
}

// The result is a plus the shorter difference divided by the divisor. A result outside 0 to 2 pi
// is set to the opposite end and the excess is dropped: 0.1 - 0.2 gives 2 pi, not 2 pi - 0.1.
TEST(ShackAngles, EaseTakesTheShorterWayRound) {
  constexpr float kPi = std::numbers::pi_v<float>;
  struct Case {
    float a, b, divisor, expected;
  } cases[] = {
      {1.0f, 2.0f, 2.0f, 1.5f},
      {0.2f, 2 * kPi - 0.2f, 2.0f, 0.0f},     // back over 0: a - 0.2; would be 0.0
      {0.1f, 2 * kPi - 0.1f, 1.0f, 2 * kPi},  // below 0 becomes 2 pi
      {2 * kPi - 0.2f, 0.2f, 2.0f, 2 * kPi},  // forward over 2 pi
      {2 * kPi - 0.1f, 0.1f, 1.0f, 0.0f},     // above 2 pi becomes 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " -> " << c.b);
    EXPECT_NEAR(menuhost::EaseAngle(c.a, c.b, c.divisor), c.expected, 1e-4);
  }
  // The distance is measured across 0: 0.05 + 0.04 = 0.09 is within 0.1, while 0.05 + 0.06 = 0.11
  // is not.
  EXPECT_TRUE(menuhost::AngleWithin(0.05f, 2 * kPi - 0.04f, 0.1f));
  EXPECT_FALSE(menuhost::AngleWithin(0.05f, 2 * kPi - 0.06f, 0.1f));
}

}  // namespace
