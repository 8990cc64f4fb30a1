// The replay slot list: choosing a row, the excluded name, the kept selection and the one
// memory of inputs both list screens share.
#include "tests/tallyreel/list_fixture.h"

namespace {

using listtest::Lists;
using listtest::Tick;

TEST_F(Lists, LoadListIgnoresEmptySlotsAndChoosesUsedOnes) {
  bindNames({"NORTH (ARCADE)", "---", "PIPE (CONTEST)"}, "---");
  int chosen = -1;
  // Selection starts at row 0, so one down lands on row 1, whose name equals the excluded one;
  // fire there leaves the list running and `chosen` unwritten.
  replayTick({.down = true}, &chosen);
  releaseAll();
  EXPECT_EQ(replayTick({.fire0 = true}, &chosen), LR_RUNNING);
  EXPECT_EQ(chosen, -1);
  // Down and fire count only when newly pressed, so a tick with nothing held must separate two
  // presses.
  releaseAll();
  replayTick({.down = true}, &chosen);
  releaseAll();
  EXPECT_EQ(replayTick({.fire1 = true}, &chosen), LR_DONE);
  EXPECT_EQ(chosen, 2);
}

TEST_F(Lists, ExcludedNameIsComparedWithoutCase) {
  bindNames({"Empty"}, "EMPTY");
  int chosen = -1;
  EXPECT_EQ(replayTick({.fire0 = true}, &chosen), LR_RUNNING);
}

TEST_F(Lists, SaveListAcceptsEveryRow) {
  bindNames({"---", "NORTH (ARCADE)"}, "");
  int chosen = -1;
  EXPECT_EQ(replayTick({.fire0 = true}, &chosen), LR_DONE);
  EXPECT_EQ(chosen, 0);
  // A null exclusion also leaves every row selectable, even one named "---".
  bindNames({"---"}, nullptr);
  releaseAll();
  EXPECT_EQ(replayTick({.fire0 = true}, &chosen), LR_DONE);
}

TEST_F(Lists, UpAndDownWrapAroundTheList) {
  bindNames({"a", "b", "c"}, "");
  int chosen = -1;
  // From row 0 of three, up goes to row 2; the later down goes from 2 back to 0.
  replayTick({.up = true}, &chosen);
  EXPECT_EQ(tallyreel::state().SelectedSlot, 2);
  releaseAll();
  replayTick({.down = true}, &chosen);
  EXPECT_EQ(tallyreel::state().SelectedSlot, 0);
}

TEST_F(Lists, SelectionIsKeptAndClampedToAShorterList) {
  bindNames({"a", "b", "c", "d"}, "");
  int chosen = -1;
  replayTick({.up = true}, &chosen);  // row 3
  bindNames({"x", "y"}, "");
  releaseAll();
  // Row 3 does not exist in a list of two, so fire takes the last row, 1.
  EXPECT_EQ(replayTick({.fire0 = true}, &chosen), LR_DONE);
  EXPECT_EQ(chosen, 1);
  // The clamped row replaces the old one: with four rows again the selection stays 1 and does not
  // return to 3.
  bindNames({"p", "q", "r", "s"}, "");
  releaseAll();
  replayTick({.fire0 = true}, &chosen);
  EXPECT_EQ(chosen, 1);
}

TEST_F(Lists, EscapeLeaves) {
  bindNames({"a"}, "");
  int chosen = -1;
  // Escape wins over a fire pressed in the same tick, and no choice is written.
  EXPECT_EQ(replayTick({.fire0 = true, .escape = true}, &chosen), LR_ESCAPE);
  EXPECT_EQ(chosen, -1);
}

TEST_F(Lists, WithoutAListNothingCanBeChosen) {
  int chosen = -1;
  EXPECT_EQ(replayTick({.fire0 = true}, &chosen), LR_ESCAPE);
  EXPECT_EQ(RHS_ReplayDraw("LOAD"), 0);
  EXPECT_TRUE(fake::engine().texts.empty());
  // A bound list of zero rows differs from no list: it keeps running instead of leaving, and
  // neither fire nor up may produce a row.
  bindNames({}, "");
  releaseAll();
  EXPECT_EQ(replayTick({.fire0 = true}, &chosen), LR_RUNNING);
  releaseAll();
  EXPECT_EQ(replayTick({.up = true}, &chosen), LR_RUNNING);
  EXPECT_EQ(chosen, -1);
}

TEST_F(Lists, InputHeldFromTheOtherScreenIsNoPress) {
  table.push_back(listtest::row(900));
  RHS_InitHighScores(1, table.data(), 0, 6, 4, 5);
  scoreTick({.fire0 = true}, nullptr);
  // Binding a list does not clear the remembered inputs, so the fire still held here is not a new
  // press.
  bindNames({"a"}, "");
  int chosen = -1;
  EXPECT_EQ(replayTick({.fire0 = true}, &chosen), LR_RUNNING);
  releaseAll();
  EXPECT_EQ(replayTick({.fire0 = true}, &chosen), LR_DONE);
}

TEST_F(Lists, InputUpAtTheOtherScreensLastTickIsAPress) {
  table.push_back(listtest::row(900));
  RHS_InitHighScores(1, table.data(), 0, 6, 4, 5);
  // This tick records fire as up, which makes the replay list's very first tick a valid press.
  scoreTick({}, nullptr);
  bindNames({"a"}, "");
  int chosen = -1;
  EXPECT_EQ(replayTick({.fire0 = true}, &chosen), LR_DONE);
}

TEST_F(Lists, ListLayoutWithMarker) {
  bindNames({"NORTH", "PIPE (2PVS)"}, "");
  int chosen = -1;
  replayTick({.down = true}, &chosen);
  EXPECT_EQ(RHS_ReplayDraw("LOAD"), 2);
  const auto& e = fake::engine();
  const fake::TextItem* title = e.find(listtest::kTitle, "LOAD");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->x, 300);
  const fake::TextItem* first = e.find(listtest::kMain, "NORTH");
  ASSERT_NE(first, nullptr);
  // Text is centred on 320 at 5 per character: "NORTH" has 5, giving 295; "PIPE (2PVS)" has 11,
  // giving 265.
  EXPECT_EQ(first->x, 320 - 25);
  EXPECT_EQ(first->y, 80);
  EXPECT_FLOAT_EQ(first->b, 1.0f);
  const fake::TextItem* second = e.find(listtest::kMain, "PIPE (2PVS)");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->x, 320 - 55);
  EXPECT_EQ(second->y, 116);
  // Blue tells the rows apart: 0 on the selected row, 1 on the other.
  EXPECT_FLOAT_EQ(second->b, 0.0f);
  const fake::TextItem* marker = e.find(listtest::kMain, ">");
  ASSERT_NE(marker, nullptr);
  // The marker stands 32 left of its row's text, 265 - 32 = 233, and its shadow is offset by 2
  // both ways.
  EXPECT_EQ(marker->x, 288 - 55);
  EXPECT_EQ(marker->y, 116);
  const fake::TextItem* shadow = e.find(listtest::kShadow, ">");
  ASSERT_NE(shadow, nullptr);
  EXPECT_EQ(shadow->x, 290 - 55);
  EXPECT_EQ(shadow->y, 118);
}

TEST_F(Lists, ExcludedNameIsBoundedCopy) {
  std::string longName(400, 'n');
  bindNames({"a"}, longName.c_str());
  // Of 400 characters 255 are kept, and the copy still ends in a terminator.
  EXPECT_EQ(std::string(tallyreel::state().ExcludedName), std::string(255, 'n'));
}

}  // namespace
