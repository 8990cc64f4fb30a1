// The menus' finished-export sequences: main menu and options, pause rows per game mode,
// trick list and the end-of-round menu.
#include <map>
#include <vector>

#include "menuhost/inputs.h"
#include "tests/menuhost/front_end_fixture.h"

namespace {

using fetest::FrontEnd;
using fetest::languageFile;
using menuhost::kDown;
using menuhost::kFire0;
using menuhost::kFire1;
using menuhost::kUp;

// Drives the menu exports one frame at a time and checks what each screen answers. A case opens a
// screen with its Init call, feeds key frames to its Main call through tap, hold or choose, then
// reads the Finished call, the drawn rows or menuhost::state(). The loaded test text makes a row
// read as its own number pair, such as "10.2", so a drawn row shows which entry was looked up. The
// game mode has to be set before a pause or finish menu is opened, because the rows depend on it.
class Menus : public FrontEnd {
 protected:
  void SetUp() override {
    FrontEnd::SetUp();
    startWithText();
  }
  // Moves the cursor down `row` times, then presses fire0, through `main`.
  static void choose(int row, void (*main)()) {
    // `row` is an index only while the cursor stands on row 0, so callers run the screen's Init
    // first or have just opened the options, which also start at row 0.
    for (int i = 0; i < row; ++i) tap(kDown, main);
    tap(kFire0, main);
  }
  // The texts of the rows drawn by `draw`, in order.
  static std::vector<std::string> drawnRows(void (*draw)()) {
    // Recorded texts pile up until they are cleared; without this a second call in one test would
    // also return the rows of the first.
    fake::engine().texts.clear();
    draw();
    std::vector<std::string> out;
    for (const auto& t : rows()) out.push_back(t.text);
    return out;
  }
};

// One step up from row 0 lands on row 5, the last of six, and loads one sound. The move alone
// gives no result; fire0 on that row then answers quit.
TEST_F(Menus, UpOnFirstRowWrapsToQuitWithSound) {
  SQ_MENU_Init();
  tap(kUp, SQ_MENU_Main);
  EXPECT_EQ(menuhost::state().Menu.MenuCursor, 5);
  auto loads = fake::engine().soundCalls("load");
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0].file, "8bigspl1.wav");
  EXPECT_EQ(SQ_MENU_Finished(), MR_RUNNING);
  tap(kFire0, SQ_MENU_Main);
  EXPECT_EQ(SQ_MENU_Finished(), MR_QUIT);
}

TEST_F(Menus, DownOnLastRowWrapsToFirst) {
  SQ_MENU_Init();
  // Six steps over six rows pass 1, 2, 3, 4 and 5 and come back to 0.
  for (int i = 0; i < 6; ++i) tap(kDown, SQ_MENU_Main);
  EXPECT_EQ(menuhost::state().Menu.MenuCursor, 0);
}

// In the main menu cases `result` is also the game mode expected after the choice; the options
// cases compare it with the finished result only.
struct RowCase {
  int row;
  int result;
};
// GoogleTest finds this overload by the argument's type and prints the row in failure messages
// instead of the struct's raw bytes.
void PrintTo(const RowCase& c, std::ostream* os) { *os << "row " << c.row; }

class MainMenuRows : public Menus, public ::testing::WithParamInterface<RowCase> {};

TEST_P(MainMenuRows, FireChoosesTheRowsResultAndGameMode) {
  SQ_MENU_Init();
  choose(GetParam().row, SQ_MENU_Main);
  EXPECT_EQ(SQ_MENU_Finished(), GetParam().result);
  EXPECT_EQ(menuhost::state().GameMode, GetParam().result);
}

// Row 4 is left out because it opens the options and keeps the result at MR_RUNNING, so it has no
// result of its own to compare.
INSTANTIATE_TEST_SUITE_P(Rows, MainMenuRows,
                         ::testing::Values(RowCase{0, MR_CONTEST}, RowCase{1, MR_ARCADE},
                                           RowCase{2, MR_PRACTICE}, RowCase{3, MR_2PVS},
                                           RowCase{5, MR_QUIT}));

TEST_F(Menus, GameModeReadsZeroUntilAModeIsChosen) {
  // An old mode is put in first, so the zero read at the end shows that it was cleared and not
  // merely never set.
  menuhost::state().GameMode = MODE_ARCADE;
  SQ_MENU_Init();
  tap(kDown, SQ_MENU_Main);
  EXPECT_EQ(menuhost::state().GameMode, 0);
}

TEST_F(Menus, FireOneDoesNothingInTheMainMenu) {
  SQ_MENU_Init();
  tap(kFire1, SQ_MENU_Main);
  EXPECT_EQ(SQ_MENU_Finished(), MR_RUNNING);
}

TEST_F(Menus, OptionsOpenAndBackRestoresSixRows) {
  SQ_MENU_Init();
  choose(4, SQ_MENU_Main);
  EXPECT_EQ(SQ_MENU_Finished(), MR_RUNNING);
  EXPECT_EQ(drawnRows(SQ_MENU_Draw), (std::vector<std::string>{"10.0", "10.1", "10.2", "10.3"}));
  // Row 3 of the options is the way back. The main menu returns with its cursor on row 0, not on
  // row 4 from which the options were opened.
  choose(3, SQ_MENU_Main);
  EXPECT_EQ(SQ_MENU_Finished(), MR_RUNNING);
  EXPECT_EQ(drawnRows(SQ_MENU_Draw),
            (std::vector<std::string>{"8.0", "8.1", "8.2", "8.3", "8.4", "8.5"}));
  EXPECT_EQ(menuhost::state().Menu.MenuCursor, 0);
  // Moving in the options made no sound; the four moves in the main menu did.
  EXPECT_EQ(fake::engine().soundCalls("play").size(), 4u);
}

class OptionsRows : public Menus, public ::testing::WithParamInterface<RowCase> {};

// The first choice opens the options and the second picks a row inside them. Unlike the idle
// answer, a chosen row closes the sub-menu along with giving its result.
TEST_P(OptionsRows, FireAnswersAndClosesTheSubMenu) {
  SQ_MENU_Init();
  choose(4, SQ_MENU_Main);
  choose(GetParam().row, SQ_MENU_Main);
  EXPECT_EQ(SQ_MENU_Finished(), GetParam().result);
  EXPECT_EQ(menuhost::state().Menu.OptionsOpen, 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, OptionsRows,
                         ::testing::Values(RowCase{0, MR_OPTIONS}, RowCase{1, MR_HISCORES},
                                           RowCase{2, MR_LOADREPLAY}));

TEST_F(Menus, IdleInOptionsIsAnsweredAndTheSubMenuStays) {
  SQ_MENU_Init();
  choose(4, SQ_MENU_Main);
  // No key is down in any of these frames, so nothing interrupts the idle count, and 900 of them
  // are enough for the answer.
  for (int i = 0; i < 900; ++i) {
    hold({});
    SQ_MENU_Main();
  }
  EXPECT_EQ(SQ_MENU_Finished(), MR_IDLE);
  EXPECT_EQ(menuhost::state().Menu.OptionsOpen, 1);
}

// `rows` and `results` run in parallel, and the test loops over `results`: a row without a result
// is still compared as text but never fired on.
struct PauseCase {
  const char* name;
  int mode;
  std::vector<std::string> rows;  // the rows' texts: "9.<entry id>"
  std::vector<int> results;       // fire0 on each row
};
void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.name; }

class PauseRows : public Menus, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PauseRows, RowsAndResultsFollowTheGameMode) {
  const PauseCase& c = GetParam();
  SQ_STATUS_SetGameMode(c.mode);
  SQ_PAUSE_Init();
  EXPECT_EQ(drawnRows(SQ_PAUSE_Draw), c.rows);
  for (size_t row = 0; row < c.results.size(); ++row) {
    // The menu is reopened for each row to put the cursor back on row 0 and drop the last result.
    // Otherwise the moves for row 2 would start from row 1.
    SQ_PAUSE_Init();
    choose(int(row), SQ_PAUSE_Main);
    EXPECT_EQ(SQ_PAUSE_Finished(), c.results[row]) << "row " << row;
  }
}

// A row's position is not its entry id. In practice the rows are ids 1, 0, 4 and 5, so position 1
// is the trick list and position 2 the options; versus has no id 2 and so no MR_ENDWAVE.
INSTANTIATE_TEST_SUITE_P(
    Modes, PauseRows,
    ::testing::Values(
        PauseCase{"Contest", MODE_CONTEST, {"9.1", "9.2", "9.3", "9.4", "9.5"},
                  {MR_ACCEPT, MR_ENDWAVE, MR_RESTART, MR_OPTIONS, MR_BACK}},
        PauseCase{"Arcade", MODE_ARCADE, {"9.1", "9.2", "9.3", "9.4", "9.5"},
                  {MR_ACCEPT, MR_ENDWAVE, MR_RESTART, MR_OPTIONS, MR_BACK}},
        PauseCase{"Practice", MODE_PRACTICE, {"9.1", "9.0", "9.4", "9.5"},
                  {MR_ACCEPT, MR_TRICKLIST, MR_OPTIONS, MR_BACK}},
        PauseCase{"Versus", MODE_2PVS, {"9.1", "9.3", "9.4", "9.5"},
                  {MR_ACCEPT, MR_RESTART, MR_OPTIONS, MR_BACK}}),
    [](const auto& info) { return info.param.name; });

// With fire0 alone this row would answer MR_TRICKLIST. When both buttons go down in the same
// frame, fire1's resume wins over the row under the cursor.
TEST_F(Menus, FireZeroAndFireOneInOnePauseFrameResume) {
  SQ_STATUS_SetGameMode(MODE_PRACTICE);
  SQ_PAUSE_Init();
  tap(kDown, SQ_PAUSE_Main);  // the trick list row
  hold({kFire0, kFire1});
  SQ_PAUSE_Main();
  EXPECT_EQ(SQ_PAUSE_Finished(), MR_ACCEPT);
}

TEST_F(Menus, PauseResultStaysUntilTheNextPauseOpens) {
  SQ_STATUS_SetGameMode(MODE_ARCADE);
  SQ_PAUSE_Init();
  choose(1, SQ_PAUSE_Main);
  // A frame without keys must not wipe the answer; only the next SQ_PAUSE_Init sets it back to
  // MR_RUNNING.
  hold({});
  SQ_PAUSE_Main();
  EXPECT_EQ(SQ_PAUSE_Finished(), MR_ENDWAVE);
  SQ_PAUSE_Init();
  EXPECT_EQ(SQ_PAUSE_Finished(), MR_RUNNING);
}

// Mode 0 has no pause rows of its own, and opening the menu in it leaves the four practice rows in
// place instead of emptying the list.
TEST_F(Menus, ModeWithoutPauseRowsKeepsThePreviousRows) {
  SQ_STATUS_SetGameMode(MODE_PRACTICE);
  SQ_PAUSE_Init();
  SQ_STATUS_SetGameMode(0);
  SQ_PAUSE_Init();
  EXPECT_EQ(drawnRows(SQ_PAUSE_Draw), (std::vector<std::string>{"9.1", "9.0", "9.4", "9.5"}));
}

TEST_F(Menus, PauseWithoutAnyRowsReadsNoRow) {
  // Opened before any mode had rows: nothing to move over, draw or choose.
  SQ_PAUSE_Init();
  tap(kUp, SQ_PAUSE_Main);
  tap(kFire0, SQ_PAUSE_Main);
  EXPECT_EQ(menuhost::state().Menu.PauseCursor, 0);
  EXPECT_EQ(SQ_PAUSE_Finished(), MR_RUNNING);
  EXPECT_TRUE(drawnRows(SQ_PAUSE_Draw).empty());
  // Starting from -1 shows that all four values are written even when there are no rows.
  int l = -1, t = -1, r = -1, b = -1;
  Menuhost_GetMenuPoints(&l, &t, &r, &b);
  // Without rows the box has no width: left and right meet at 320, the centre that the finish
  // title is laid around too.
  EXPECT_EQ(l, 320);
  EXPECT_EQ(r, 320);
  EXPECT_EQ(t, 260);
  EXPECT_EQ(b, 300);
}

TEST_F(Menus, TrickListIsLeftWithFireOneOnly) {
  SQ_TRICKLIST_Init();
  tap(kFire0, SQ_TRICKLIST_Main);
  EXPECT_EQ(SQ_TRICKLIST_Finished(), MR_RUNNING);
  hold({kFire1});
  SQ_TRICKLIST_Main();
  EXPECT_EQ(SQ_TRICKLIST_Finished(), MR_ACCEPT);
  // Fire1 is still down from the frame before and gives no second answer, so one press leaves the
  // list once.
  hold({kFire1});
  SQ_TRICKLIST_Main();
  EXPECT_EQ(SQ_TRICKLIST_Finished(), MR_RUNNING);
}

// `results` must hold five entries, because the test indexes it with rows 0 to 4 whatever the
// mode.
struct FinishCase {
  const char* name;
  int mode;
  std::vector<int> results;       // fire0 on rows 0 to 4
  std::vector<std::string> rows;  // drawn rows
};
void PrintTo(const FinishCase& c, std::ostream* os) { *os << c.name; }

class FinishRows : public Menus, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(FinishRows, RowsAndResultsFollowTheGameMode) {
  const FinishCase& c = GetParam();
  SQ_STATUS_SetGameMode(c.mode);
  SQ_FINISH_Init();
  EXPECT_EQ(drawnRows(SQ_FINISH_Draw), c.rows);
  for (int row = 0; row < 5; ++row) {
    SQ_FINISH_Init();
    choose(row, SQ_FINISH_Main);
    EXPECT_EQ(SQ_FINISH_Finished(), c.results[row]) << "row " << row;
  }
}

// Arcade and versus draw from different text groups, 11 and 12, and order their results
// differently: row 0 continues in arcade but plays again in versus. The other two modes still have
// five rows to move over, with empty texts and the result 0.
INSTANTIATE_TEST_SUITE_P(
    Modes, FinishRows,
    ::testing::Values(
        FinishCase{"Arcade", MODE_ARCADE,
                   {MR_CONTINUE, MR_WATCHREPLAY, MR_SAVEREPLAY, MR_PLAYAGAIN, MR_BACK},
                   {"11.0", "11.1", "11.2", "11.3", "11.4"}},
        FinishCase{"Versus", MODE_2PVS,
                   {MR_PLAYAGAIN, MR_WATCHREPLAY, MR_SAVEREPLAY, MR_SHACK, MR_BACK},
                   {"12.0", "12.1", "12.2", "12.3", "12.4"}},
        FinishCase{"ContestHasEmptyRowsAndNoChoice", MODE_CONTEST, {0, 0, 0, 0, 0},
                   {"", "", "", "", ""}},
        FinishCase{"PracticeHasEmptyRowsAndNoChoice", MODE_PRACTICE, {0, 0, 0, 0, 0},
                   {"", "", "", "", ""}}),
    [](const auto& info) { return info.param.name; });

TEST_F(Menus, FinishBackLeavesTheMainMenuReady) {
  SQ_STATUS_SetGameMode(MODE_ARCADE);
  SQ_FINISH_Init();
  choose(4, SQ_FINISH_Main);
  EXPECT_EQ(SQ_FINISH_Finished(), MR_BACK);
  EXPECT_EQ(menuhost::state().Menu.MenuCount, 6);
  EXPECT_EQ(menuhost::state().Menu.MenuCursor, 0);
  // The answer is handed out once: the call above took MR_BACK, so this one reads MR_RUNNING.
  EXPECT_EQ(SQ_FINISH_Finished(), MR_RUNNING);
}

// SQ_FINISH_Finished is not called here, so the changes to the shack state come from the choice
// itself in SQ_FINISH_Main.
TEST_F(Menus, VersusBackToShackStartsAtRiderAndClearsReady) {
  SQ_STATUS_SetGameMode(MODE_2PVS);
  menuhost::state().Shack.Ready[0] = menuhost::state().Shack.Ready[1] = 1;
  SQ_FINISH_Init();
  choose(3, SQ_FINISH_Main);
  EXPECT_EQ(menuhost::state().Shack.ResumeAtRider, 1);
  EXPECT_EQ(menuhost::state().Shack.Ready[0], 0);
  EXPECT_EQ(menuhost::state().Shack.Ready[1], 0);
}

TEST_F(Menus, MenuInitResetsTheShackChoices) {
  auto& s = menuhost::state();
  // The values are given by position, so this line depends on the order of the fields in Shack.
  s.Shack = {2, 5, {1, 1}, 0};
  for (auto& p : s.Players) p.RiderSlot = p.BoardSlot = 4;
  SQ_MENU_Init();
  EXPECT_EQ(s.Shack.Difficulty, 0);
  EXPECT_EQ(s.Shack.Beach, 0);
  EXPECT_EQ(s.Shack.Ready[0] + s.Shack.Ready[1], 0);
  EXPECT_EQ(s.Players[0].RiderSlot, 0);
  // The two players start on different riders, slots 0 and 1, while both start on board slot 0.
  EXPECT_EQ(s.Players[1].RiderSlot, 1);
  EXPECT_EQ(s.Players[0].BoardSlot + s.Players[1].BoardSlot, 0);
}

struct TitleCase {
  const char* name;
  int status0, status1;
  float score0, score1;
  const char* title;
};
void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.name; }

class FinishTitle : public Menus, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(FinishTitle, VersusTitleNamesTheWinner) {
  const TitleCase& c = GetParam();
  // This replaces the text loaded by SetUp. The entries are in lower case and the expected titles
  // in capitals, so the cases also check the conversion.
  startWithText(languageFile({{{15, 1}, "player one wins"},
                              {{15, 2}, "player two wins"},
                              {{15, 23}, "a tie"}}));
  auto& s = menuhost::state();
  SQ_STATUS_SetGameMode(MODE_2PVS);
  s.Players[0].StatusValue = c.status0;
  s.Players[1].StatusValue = c.status1;
  s.Players[0].Score = c.score0;
  s.Players[1].Score = c.score1;
  SQ_FINISH_Init();
  SQ_FINISH_Draw();
  auto titles = fake::engine().inFont(fetest::kTitle);
  ASSERT_EQ(titles.size(), 1u);
  EXPECT_EQ(titles[0].text, c.title);
  EXPECT_EQ(titles[0].y, 60);
  // The title is centred on 320: "A TIE" has five characters, so it starts half of five character
  // widths to the left.
  EXPECT_EQ(titles[0].x, 320 - int(titles[0].text.size()) * fake::kCharWidth / 2);
}

// A status of 100 loses the round, and the scores count only when neither player has it. Player
// zero's status is looked at first: with both at 100 and scores of 9 to 1, player two still wins.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, FinishTitle,
    ::testing::Values(TitleCase{"PlayerZeroAtHundred", 100, 0, 9, 1, "PLAYER TWO WINS"},
                      TitleCase{"PlayerOneAtHundred", 0, 100, 1, 9, "PLAYER ONE WINS"},
                      TitleCase{"StatusBeforeScore", 100, 100, 9, 1, "PLAYER TWO WINS"},
                      TitleCase{"HigherScoreZero", 0, 0, 9, 1, "PLAYER ONE WINS"},
                      TitleCase{"HigherScoreOne", 0, 0, 1, 9, "PLAYER TWO WINS"},
                      TitleCase{"EqualScores", 0, 0, 4, 4, "A TIE"}),
    [](const auto& info) { return info.param.name; });

TEST_F(Menus, ArcadeTitleAndNoTitleElsewhere) {
  startWithText(languageFile({{{15, 4}, "round over"}}));
  SQ_STATUS_SetGameMode(MODE_ARCADE);
  SQ_FINISH_Init();
  SQ_FINISH_Draw();
  ASSERT_NE(fake::engine().find(fetest::kTitle, "ROUND OVER"), nullptr);
  fake::engine().texts.clear();
  SQ_STATUS_SetGameMode(MODE_CONTEST);
  // The menu is not opened again after the mode change, so the title is picked from the mode at
  // the time of drawing.
  SQ_FINISH_Draw();
  EXPECT_TRUE(fake::engine().inFont(fetest::kTitle).empty());
}

}  // namespace
