// The libraries as the game sees them: loaded by name, bound by name, drawing through the
// real engine headless, reading their data through the file callback.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/menuhost/bench.h"
#include "tests/menuhost/front_end_fixture.h"

namespace {

// Checks the two libraries through their exported names, with the real engine recording what they
// draw. EXPORT takes the function's type from the API header through decltype and its address from
// the loaded library, so nothing is linked directly; it needs a bench called b in scope. A typical
// test feeds input, runs a screen's Main, draws between beginFrame() and endFrame() and compares
// the recorded texts, places and colours. The libraries keep their state from test to test, so the
// fixture initialises the front end again each time.
#define EXPORT(lib, name) b.fn<decltype(name)>(b.lib, #name)

class LoadedLibraries : public ::testing::Test {
 protected:
  void SetUp() override {
    // Saves are written to the working folder but loaded through the callback from the data
    // folder, so a leftover has to be cleared in both places.
    std::filesystem::remove(b.folder + "/save.val");
    b.remove("save.val");
    // The texts go in before Menuhost_Init; a test that wants others provides them and calls it
    // again.
    b.provide("text.val", fetest::languageFile({{{8, 0}, "Contest"}, {{8, 5}, "Quit"}}));
    EXPORT(menuhost, Menuhost_Init)(640, 480, bench::kText, bench::kShadow, bench::kTitle,
                                    bench::kSymbols);
  }
  // The nine inputs not named here are held at 0. A call only sets the state, and the screen's
  // Main then acts on it.
  void feed(int up, int down, int fire0) {
    EXPORT(menuhost, SQ_SetInputs)(0, 0, up, down, fire0, 0, 0, 0, 0, 0, 0, 0);
  }
  std::string readBack(const std::string& name) {
    std::ifstream in(b.folder + "/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  bench::Bench& b = bench::start();
};

TEST_F(LoadedLibraries, EveryNameTheGameBindsIsExported) {
  for (const std::string& name : bench::kMenuhostNames)
    EXPECT_NE(b.symbol(b.menuhost, name), nullptr) << name;
  for (const std::string& name : bench::kTallyreelNames)
    EXPECT_NE(b.symbol(b.tallyreel, name), nullptr) << name;
  // The loop cannot notice a name dropped from the list itself; the fixed count does.
  EXPECT_EQ(bench::kMenuhostNames.size(), 78u);
}

TEST_F(LoadedLibraries, MainMenuIsDrawnThroughTheEngine) {
  EXPORT(menuhost, SQ_MENU_Init)();
  // Up on the first row wraps round to the last one, which is why Quit is the highlighted row
  // below.
  feed(1, 0, 0);
  EXPORT(menuhost, SQ_MENU_Main)();
  feed(0, 0, 0);
  EXPORT(menuhost, SQ_MENU_Main)();
  EXPECT_EQ(EXPORT(menuhost, SQ_MENU_Finished)(), MR_RUNNING);
  b.beginFrame();
  EXPORT(menuhost, SQ_MENU_Draw)();
  const VxFrameRecord& record = b.endFrame();
  auto rows = bench::textsInFont(record, bench::kText);
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_STREQ(rows[0]->text, "Contest");
  EXPECT_FLOAT_EQ(rows[0]->layout[1], 96.0f);
  EXPECT_FLOAT_EQ(rows[0]->color[2], 1.0f);
  // The highlighted quit row: yellow, centred with the engine's widths (40 x 2 wide).
  EXPECT_STREQ(rows[5]->text, "Quit");
  // "Quit" is 80 wide at scale 2, so centred on 640 it starts at (640 - 80) / 2 = 280. The sixth
  // row lies 5 x 48 below the first: 96 + 240 = 336.
  EXPECT_FLOAT_EQ(rows[5]->layout[0], 280.0f);
  EXPECT_FLOAT_EQ(rows[5]->layout[1], 336.0f);
  EXPECT_FLOAT_EQ(rows[5]->color[0], 1.0f);
  EXPECT_FLOAT_EQ(rows[5]->color[1], 1.0f);
  EXPECT_FLOAT_EQ(rows[5]->color[2], 0.0f);
  EXPECT_EQ(bench::textsInFont(record, bench::kShadow).size(), 6u);
  int l, t, r, bottom;
  EXPORT(menuhost, Menuhost_GetMenuPoints)(&l, &t, &r, &bottom);
  // The points frame the highlighted row: 280 on the left and 280 + 80 = 360 on the right.
  EXPECT_EQ(l, 280);
  EXPECT_EQ(r, 360);
  EXPECT_EQ(t, 336);
  feed(0, 0, 1);
  EXPORT(menuhost, SQ_MENU_Main)();
  EXPECT_EQ(EXPORT(menuhost, SQ_MENU_Finished)(), MR_QUIT);
}

TEST_F(LoadedLibraries, SavedProgressThroughTheFileCallback) {
  // One value for each case: 0 comes back as 1, 99 as 11 and -5 as 6, while 7 is kept. The CR LF
  // line ends are accepted and plain LF is written.
  b.provide("save.val", "0\r\n99\r\n-5\r\n7\r\n");
  EXPORT(menuhost, Menuhost_LoadGameData)();
  EXPORT(menuhost, Menuhost_SaveGameData)();
  EXPECT_EQ(readBack("save.val"), "1\n11\n6\n7\n");
  // Only the data copy goes. The file just saved in the working folder is not consulted, so the
  // next load falls back to 1, 8, 6 and 4.
  b.remove("save.val");
  EXPORT(menuhost, Menuhost_LoadGameData)();
  EXPORT(menuhost, Menuhost_SaveGameData)();
  EXPECT_EQ(readBack("save.val"), "1\n8\n6\n4\n");
}

TEST_F(LoadedLibraries, HighScoreEntryIsDrawnThroughTheEngine) {
  _HiScore table[3] = {};
  const float scores[] = {900, 500, 300};
  for (int i = 0; i < 3; ++i) {
    std::snprintf(table[i].Initials, 256, "---");
    std::snprintf(table[i].Beach, 256, "NORTH");
    table[i].Score = scores[i];
  }
  _HiScore entry = {};
  std::snprintf(entry.Initials, 256, "AAA");
  std::snprintf(entry.Beach, 256, "PIPE");
  // 700 falls between 900 and 500, so the entry belongs at index 1 of the table.
  entry.Score = 700;
  EXPORT(tallyreel, RHS_InitHighScores)(3, table, 0, bench::kText, bench::kShadow,
                                        bench::kTitle);
  ListControls c{0, 0, 0, 0, 0, 0, 0, 0x42};
  EXPECT_EQ(EXPORT(tallyreel, RHS_HighScoresLogic)(&c, &entry), LR_RUNNING);
  // One logic step has both placed the entry in the caller's table and changed its first initial
  // from A to B.
  EXPECT_STREQ(table[1].Initials, "BAA");
  b.beginFrame();
  EXPECT_EQ(EXPORT(tallyreel, RHS_HighScoresDraw)("NEW HIGH SCORE", "BEST"), 3);
  const VxFrameRecord& record = b.endFrame();
  auto titles = bench::textsInFont(record, bench::kTitle);
  ASSERT_EQ(titles.size(), 1u);
  EXPECT_STREQ(titles[0]->text, "NEW HIGH SCORE");
  // The title has 14 characters, 140 units at scale 1, so centred it starts at 320 - 70 = 250.
  EXPECT_FLOAT_EQ(titles[0]->layout[0], 250.0f);
  const VxRecordItem* pipe = nullptr;
  for (const VxRecordItem* t : bench::textsInFont(record, bench::kText))
    if (std::string(t->text) == "PIPE") pipe = t;
  ASSERT_NE(pipe, nullptr);
  EXPECT_FLOAT_EQ(pipe->layout[1], 116.0f);
  EXPECT_FLOAT_EQ(pipe->color[2], 0.0f);
}

struct PauseCase {
  const char* name;
  int mode;
  std::vector<std::string> rows;  // "9.<entry id>"
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// PauseCase.
void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.name; }

class LoadedPause : public LoadedLibraries, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(LoadedPause, RowsPerGameModeOnTheFrameRecord) {
  // These default texts spell out their own section and entry, so each drawn row tells which text
  // it came from. The second Menuhost_Init replaces the fixture's texts.
  b.provide("text.val", fetest::languageFile());
  EXPORT(menuhost, Menuhost_Init)(640, 480, bench::kText, bench::kShadow, bench::kTitle,
                                  bench::kSymbols);
  // The mode has to be set before SQ_PAUSE_Init for the rows to follow it.
  EXPORT(menuhost, SQ_STATUS_SetGameMode)(GetParam().mode);
  EXPORT(menuhost, SQ_PAUSE_Init)();
  feed(0, 0, 0);
  EXPORT(menuhost, SQ_PAUSE_Main)();
  b.beginFrame();
  EXPORT(menuhost, SQ_PAUSE_Draw)();
  const VxFrameRecord& record = b.endFrame();
  std::vector<std::string> rows;
  for (const VxRecordItem* t : bench::textsInFont(record, bench::kText)) rows.push_back(t->text);
  EXPECT_EQ(rows, GetParam().rows);
  // Resume is always first and chosen with fire0 on the first row.
  feed(0, 0, 1);
  EXPORT(menuhost, SQ_PAUSE_Main)();
  EXPECT_EQ(EXPORT(menuhost, SQ_PAUSE_Finished)(), MR_ACCEPT);
}

// Contest and arcade share one list, practice shows 9.0 in place of 9.2 and 9.3, and versus leaves
// out 9.2. The last argument turns the case name into the test's name, so names must be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Modes, LoadedPause,
    ::testing::Values(PauseCase{"Contest", MODE_CONTEST, {"9.1", "9.2", "9.3", "9.4", "9.5"}},
                      PauseCase{"Arcade", MODE_ARCADE, {"9.1", "9.2", "9.3", "9.4", "9.5"}},
                      PauseCase{"Practice", MODE_PRACTICE, {"9.1", "9.0", "9.4", "9.5"}},
                      PauseCase{"Versus", MODE_2PVS, {"9.1", "9.3", "9.4", "9.5"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
