// The high-score screen: where a new entry goes, typing and picking its initials, and the
// table as it is drawn.
#include <string>

#include "tests/tallyreel/list_fixture.h"

namespace {

using listtest::Lists;
using listtest::Tick;
using listtest::row;

// One table before and after a single entry. Both lists run from best to worst and have the same
// length, because an inserted entry pushes the last row out and the table does not grow.
struct InsertCase {
  const char* name;
  std::vector<float> before;
  float entry;
  int editRow;                // -1: not inserted
  std::vector<float> after;
};
void PrintTo(const InsertCase& c, std::ostream* os) { *os << c.name; }

// Joins the shared list fixture with a case parameter, so each case starts from a fresh fixture
// and a newly bound table.
class Insertion : public Lists, public ::testing::WithParamInterface<InsertCase> {};

TEST_P(Insertion, EntryGoesAboveTheFirstRowItReaches) {
  const InsertCase& c = GetParam();
  table.clear();
  for (float s : c.before) table.push_back(row(s));
  // The screen edits this array in place, so the call has to follow the last push_back: a later
  // one could move the vector's storage and leave the screen with a stale pointer.
  RHS_InitHighScores(int(table.size()), table.data(), 0, 6, 4, 5);
  _HiScore entry = row(c.entry, "AAA", "PIPE", 2);
  EXPECT_EQ(scoreTick({}, &entry), LR_RUNNING);
  EXPECT_EQ(tallyreel::state().EditRow, c.editRow);
  std::vector<float> scores;
  for (const auto& r : table) scores.push_back(r.Score);
  EXPECT_EQ(scores, c.after);
  // The row number is an index from here on, so the -1 of an entry that was not inserted must not
  // get through.
  if (c.editRow >= 0) {
    EXPECT_STREQ(table[c.editRow].Beach, "PIPE");
    EXPECT_EQ(initials(c.editRow), "AAA");
    EXPECT_EQ(table[c.editRow].Difficulty, 2);
  }
}

// An entry reaches a row when its score is equal or higher. With 500 against 900, 700, 500, 300 it
// takes row 2, the old 500 moves to row 3 and the 300 drops out. In EqualToLast and ClearedTable
// the scores look the same before and after, so only the edit row and the entry's own texts show
// that it went in.
INSTANTIATE_TEST_SUITE_P(
    Tables, Insertion,
    ::testing::Values(
        InsertCase{"AboveEqualScore", {900, 700, 500, 300}, 500, 2, {900, 700, 500, 500}},
        InsertCase{"NewBest", {900, 700, 500, 300}, 1000, 0, {1000, 900, 700, 500}},
        InsertCase{"EqualToLast", {900, 700, 500, 300}, 300, 3, {900, 700, 500, 300}},
        InsertCase{"BelowEveryRow", {900, 700, 500, 300}, 100, -1, {900, 700, 500, 300}},
        InsertCase{"ClearedTable", {0, 0, 0}, 0, 0, {0, 0, 0}}),
    [](const auto& info) { return info.param.name; });

// An equal score counts as reached, so inserting 800 again on the second tick would push the first
// 800 down to row 2, where 700 is expected.
TEST_F(Lists, EntryIsInsertedOncePerScreen) {
  bindTable({900, 700, 500, 300});
  _HiScore entry = row(800, "AAA");
  scoreTick({}, &entry);
  scoreTick({}, &entry);
  scoreTick({}, &entry);
  EXPECT_EQ(table[1].Score, 800);
  EXPECT_EQ(table[2].Score, 700);
}

TEST_F(Lists, TwoEntryScreensInARowEachInsertTheirEntry) {
  bindTable({900, 700, 500, 300});
  _HiScore first = row(800, "AAA");
  scoreTick({}, &first);
  // Binding the table again is what allows another insertion. The rows are now 900, 800, 700, 500,
  // so 600 takes row 3 and pushes out the 500.
  RHS_InitHighScores(4, table.data(), 0, 6, 4, 5);
  _HiScore second = row(600, "AAA");
  scoreTick({}, &second);
  EXPECT_EQ(table[1].Score, 800);
  EXPECT_EQ(table[3].Score, 600);
  EXPECT_EQ(tallyreel::state().EditRow, 3);
}

// With no row being edited, a typed B and a press of down must leave both rows alone, yet the
// second button still ends the screen.
TEST_F(Lists, EntryBelowEveryRowCannotBeTyped) {
  bindTable({900, 700});
  _HiScore entry = row(100, "AAA");
  EXPECT_EQ(scoreTick({.typedKey = 0x42}, &entry), LR_RUNNING);
  EXPECT_EQ(scoreTick({.down = true}, &entry), LR_RUNNING);
  EXPECT_EQ(initials(0), "---");
  EXPECT_EQ(initials(1), "---");
  EXPECT_EQ(scoreTick({.fire1 = true}, &entry), LR_DONE);
}

TEST_F(Lists, EscapeAndAcceptAnswers) {
  bindTable({900});
  EXPECT_EQ(scoreTick({.escape = true}, nullptr), LR_ESCAPE);
  // Escape is still held from the tick before, so the first button is the only new press here.
  EXPECT_EQ(scoreTick({.fire0 = true, .escape = true}, nullptr), LR_DONE);
  // Held from the last tick, neither is a press.
  EXPECT_EQ(scoreTick({.fire0 = true, .escape = true}, nullptr), LR_RUNNING);
}

// A key code with the initials and cursor column it leaves behind, starting from AAA at column 0.
// When the letter typed is itself an A, the column alone tells a key that was taken from one that
// was ignored.
struct KeyCase {
  const char* name;
  int typedKey;
  const char* initials;
  int column;
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class TypedKeys : public Lists, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(TypedKeys, LettersReplaceTheInitialAndMoveOn) {
  bindTable({900, 500});
  _HiScore entry = row(700, "AAA");
  // The empty tick puts the entry into row 1, between 900 and 500, so the key meets a row already
  // open for editing.
  scoreTick({}, &entry);
  scoreTick({.typedKey = GetParam().typedKey}, &entry);
  EXPECT_EQ(initials(1), GetParam().initials);
  EXPECT_EQ(tallyreel::state().EditColumn, GetParam().column);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TypedKeys,
    ::testing::Values(KeyCase{"LetterKeyB", 0x42, "BAA", 1},
                      KeyCase{"DigitKeySevenIgnored", 0x37, "AAA", 0},
                      // The keypad's 1 shares its code with a lower-case a.
                      KeyCase{"KeypadOneTypesA", 0x61, "AAA", 1},
                      KeyCase{"F11TypesZ", 0x7A, "ZAA", 1},
                      KeyCase{"OnlyTheLowByteCounts", 0x1043, "CAA", 1},
                      KeyCase{"ExtendedCodeIgnored", 0xC1, "AAA", 0},
                      KeyCase{"NoKey", 0, "AAA", 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(Lists, ThirdTypedLetterWrapsTheCursorToTheFirst) {
  bindTable({900, 500});
  _HiScore entry = row(700, "AAA");
  scoreTick({}, &entry);
  // X, Y and Z fill the three columns and bring the cursor back to 0; Q then replaces the X and
  // leaves the cursor at 1.
  for (int key : {0x58, 0x59, 0x5A, 0x51}) scoreTick({.typedKey = key}, &entry);
  EXPECT_EQ(initials(1), "QYZ");
  EXPECT_EQ(tallyreel::state().EditColumn, 1);
}

struct PickCase {
  const char* name;
  const char* start;
  std::vector<Tick> ticks;
  const char* initials;
  int column;
};
void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }

class PickLetters : public Lists, public ::testing::WithParamInterface<PickCase> {};

TEST_P(PickLetters, CursorAndLettersWrapAround) {
  const PickCase& c = GetParam();
  bindTable({900, 500});
  _HiScore entry = row(700, c.start);
  scoreTick({}, &entry);
  for (const Tick& t : c.ticks) {
    scoreTick(t, &entry);
    // The empty tick releases the buttons. Without it the second down of DownSteps would count as
    // held and the letter would stop at B instead of reaching C.
    scoreTick({}, &entry);
  }
  EXPECT_EQ(initials(1), c.initials);
  EXPECT_EQ(tallyreel::state().EditColumn, c.column);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, PickLetters,
    ::testing::Values(PickCase{"UpOnAGivesZ", "AAA", {{.up = true}}, "ZAA", 0},
                      PickCase{"DownOnZGivesA", "ZAA", {{.down = true}}, "AAA", 0},
                      PickCase{"DownSteps", "AAA", {{.down = true}, {.down = true}}, "CAA", 0},
                      PickCase{"LeftAtFirstGoesToThird", "AAA", {{.left = true}, {.up = true}},
                               "AAZ", 2},
                      PickCase{"RightAtThirdGoesToFirst", "AAA",
                               {{.right = true}, {.right = true}, {.right = true}}, "AAA", 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(Lists, HeldUpPicksOnceUntilReleased) {
  bindTable({900, 500});
  _HiScore entry = row(700, "AAA");
  // Only the first of the five ticks is a press, taking A round to Z; a step on each tick would
  // end at V.
  for (int i = 0; i < 5; ++i) scoreTick({.up = true}, &entry);
  EXPECT_EQ(initials(1), "ZAA");
}

// With no table bound the held button answers LR_DONE on both calls, whereas a bound table would
// treat the second as held and keep running.
TEST_F(Lists, WithoutTableRawInputsAnswerDirectly) {
  ListControls c{0, 0, 0, 0, 1, 0, 0, 0};
  EXPECT_EQ(RHS_HighScoresLogic(&c, nullptr), LR_DONE);
  EXPECT_EQ(c.Fire0, 1);  // raw inputs are not turned into edges
  EXPECT_EQ(RHS_HighScoresLogic(&c, nullptr), LR_DONE);
}

TEST_F(Lists, LogicWritesPressEdgesBackIntoTheRecord) {
  bindTable({900});
  ListControls c{1, 0, 1, 0, 0, 0, 0, 0x42};
  RHS_HighScoresLogic(&c, nullptr);
  EXPECT_EQ(c.Left, 1);
  EXPECT_EQ(c.TypedKey, 0x42);
  // The logic overwrites the record it is given, so the still-held left key has to be set afresh.
  // It comes back as 0 because it was already down in the call before.
  ListControls again{1, 0, 0, 0, 0, 0, 0, 0};
  RHS_HighScoresLogic(&again, nullptr);
  EXPECT_EQ(again.Left, 0);
}

// --- drawing ------------------------------------------------------------------------------

TEST_F(Lists, CursorLetterBlinksFourDrawsInSixteen) {
  bindTable({900, 500});
  _HiScore entry = row(700, "ABC");
  scoreTick({}, &entry);
  std::string hidden;
  // The letter is hidden while the draw count modulo 16 is below 4. Counting starts at 1, so the
  // first gap is three draws long (1 to 3) and the next is the full four (16 to 19).
  for (int counter = 1; counter <= 20; ++counter) {
    fake::engine().texts.clear();
    RHS_HighScoresDraw("ENTER", "BEST");
    bool shown = fake::engine().find(listtest::kMain, "A") != nullptr;
    if (!shown) hidden += std::to_string(counter) + " ";
  }
  EXPECT_EQ(hidden, "1 2 3 16 17 18 19 ");
}

TEST_F(Lists, TableRowsLayout) {
  bindTable({900, 500, 100});
  // Rewritten in the bound array after binding, which the screen sees directly. The entry's 700
  // then takes row 1, this row moves to 2 and the 100 drops out.
  table[1] = row(512.9f, "XYZ", "PIPE", 2);
  _HiScore entry = row(700, "ABC", "KIRRA", 1);
  scoreTick({}, &entry);
  for (int i = 0; i < 4; ++i) RHS_HighScoresDraw("ENTER", "BEST");  // cursor letter shown
  fake::engine().texts.clear();
  EXPECT_EQ(RHS_HighScoresDraw("ENTER", "BEST"), 3);
  const auto& e = fake::engine();
  const fake::TextItem* title = e.find(listtest::kTitle, "ENTER");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->x, 320 - 25);
  EXPECT_EQ(title->y, 18);
  // Row 1 (the entry) at y 116, yellow; initials at 105, 129, 153.
  const fake::TextItem* b = e.find(listtest::kMain, "B");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->x, 129);
  EXPECT_EQ(b->y, 116);
  EXPECT_FLOAT_EQ(b->b, 0.0f);
  // The shadow is the same letter shifted by 2 in both directions, from 129, 116 to 131, 118.
  const fake::TextItem* bShadow = e.find(listtest::kShadow, "B");
  ASSERT_NE(bShadow, nullptr);
  EXPECT_EQ(bShadow->x, 131);
  EXPECT_EQ(bShadow->y, 118);
  const fake::TextItem* beach = e.find(listtest::kMain, "KIRRA");
  ASSERT_NE(beach, nullptr);
  EXPECT_EQ(beach->x, 224);
  // Row 2 (the old 500 row moved down) at y 152, white, score truncated to four digits.
  const fake::TextItem* score = e.find(listtest::kMain, "0512");
  ASSERT_NE(score, nullptr);
  EXPECT_EQ(score->x, 480);
  EXPECT_EQ(score->y, 152);
  EXPECT_FLOAT_EQ(score->b, 1.0f);
  // Difficulty 2 is drawn as a P at half scale and without a shadow.
  const fake::TextItem* level = e.find(listtest::kMain, "P");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->x, 90);
  EXPECT_FLOAT_EQ(level->scale, 0.5f);
  EXPECT_EQ(e.find(listtest::kShadow, "P"), nullptr);
}

TEST_F(Lists, DifficultyLetters) {
  bindTable({4, 3, 2, 1});
  // 7 lies outside the known levels and falls back to the letter of level 0.
  const int levels[] = {0, 1, 2, 7};
  for (int i = 0; i < 4; ++i) table[i].Difficulty = levels[i];
  RHS_HighScoresDraw("", "");
  std::string letters;
  // Half scale picks the difficulty letters out of the other texts in the main font.
  for (const auto& t : fake::engine().inFont(listtest::kMain))
    if (t.scale == 0.5f) letters += t.text;
  EXPECT_EQ(letters, "KAPK");
}

TEST_F(Lists, UnterminatedTextsAreDrawnWithinTheirFields) {
  bindTable({900});
  // Filling the whole field leaves no terminating zero, so the draw has to stop at the field's
  // size. Running on into the next bytes would give a text other than the 256 letters looked for.
  std::memset(table[0].Beach, 'B', sizeof table[0].Beach);
  std::memset(table[0].Initials, 'I', sizeof table[0].Initials);
  RHS_HighScoresDraw("", "");
  const fake::TextItem* beach = fake::engine().find(listtest::kMain, std::string(256, 'B'));
  EXPECT_NE(beach, nullptr);
}

// The first title belongs to a screen with an entry, the second to one that only shows the table.
TEST_F(Lists, ShowingTitleWithoutEntry) {
  bindTable({900});
  scoreTick({}, nullptr);
  RHS_HighScoresDraw("ENTER", "BEST");
  EXPECT_NE(fake::engine().find(listtest::kTitle, "BEST"), nullptr);
  EXPECT_EQ(fake::engine().find(listtest::kTitle, "ENTER"), nullptr);
}

TEST_F(Lists, FontsGetTheirBlending) {
  bindTable({900});
  using P = std::pair<int, std::string>;
  // Binding is enough to set these, with no tick or draw in between. Comparing the whole list also
  // fixes the order and rules out further settings.
  EXPECT_EQ(fake::engine().matProperties,
            (std::vector<P>{{106, "blend 1"}, {104, "blend 2"}, {105, "masked 1"}}));
}

}  // namespace
