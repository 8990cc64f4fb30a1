// The real program with the real libraries and data, run headless from a scratch folder
// with a scripted input; the controller writes each state it enters to the debug log
// (VORLIX_GAME_STATE_LOG), and a probe in place of the bubble looks at the sound.
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <sys/wait.h>

#include <fstream>
#include <iterator>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/game/program_fixture.h"

namespace gametest {
namespace {

TEST_F(Program, OptionsAndBackThenPracticeReachesTheShackAndEscDoesNothing) {
  // Row 4 opens the options sub-menu; its row 3 goes back to a fresh main menu, whose row 2
  // is practice. Esc is held in the main menu and in the shack.
  std::string script = taps(20, {kDown, kDown, kDown, kDown, kEnter, kDown, kDown, kDown, kEnter});
  script += "@60 key 0x1B down\n@64 key 0x1B up\n";
  script += taps(70, {kDown, kDown, kEnter});
  script += "@90 key 0x1B down\n@94 key 0x1B up\n";
  script += "@100 key 0x12 down\n@100 key 0x73 down\n";  // Alt+F4
  ASSERT_EQ(run(script), 0) << dir.read("stderr.txt");
  const auto s = states();
  EXPECT_EQ(only(s), (std::vector<int>{7, 8, 5, 6}));
  ASSERT_EQ(s.size(), 4u);
  EXPECT_EQ(s[0].second, 1);
  // Practice was chosen by the last Enter (tick 78), so the sub-menu had opened and closed:
  // without it the first nine presses would have chosen arcade at tick 52.
  EXPECT_GT(s[2].second, 78);
  EXPECT_EQ(s[3].second, s[2].second + 1);
  EXPECT_EQ(debugLog().back(), "Vorlix terminated by user.");
  EXPECT_FALSE(fs::exists(dir.file("crash.log")));
}

TEST_F(Program, QuitRowEndsTheRunWithExitCodeZero) {
  // Esc first (nothing), then row 5: quit. No Alt+F4: only the quit request ends the run.
  std::string script = "@15 key 0x1B down\n@18 key 0x1B up\n";
  script += taps(20, {kDown, kDown, kDown, kDown, kDown, kEnter});
  ASSERT_EQ(run(script), 0) << dir.read("stderr.txt");
  EXPECT_EQ(only(states()), (std::vector<int>{7, 8}));
  EXPECT_EQ(debugLog().back(), "Vorlix terminated by user.");
  EXPECT_FALSE(fs::exists(dir.file("crash.log")));
}

// GAME.VAL with negative entry and exit screen durations, and then with every value
// negative: the screens are passed over, the main menu comes, and the run ends when asked.
TEST_F(Program, NegativeGameValuesNeitherHangTheStartNorTheEnd) {
  std::ifstream in(std::string(GAME_TEST_SOURCE_DIR) + "/data/config/GAME.VAL");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  for (bool everyValue : {false, true}) {
    SCOPED_TRACE(everyValue ? "every value negative" : "screen durations negative");
    std::string values;
    for (const std::string& line : lines) {
      const size_t eq = line.find(" = ");
      const bool screen = line.rfind("ENTRY_SCR", 0) == 0 || line.rfind("EXIT_SCR", 0) == 0;
      if (eq != std::string::npos && line.rfind("//", 0) != 0 && (everyValue || screen) &&
          line.compare(eq + 3, 1, "-") != 0 && line.compare(eq + 3, 1, "0") != 0)
        values += line.substr(0, eq + 3) + "-" + line.substr(eq + 3) + "\n";
      else
        values += line + "\n";
    }
    fs::remove(dir.file("GAME.VAL"));  // the link to the game folder's own file
    dir.write("GAME.VAL", values);
    dir.write("script.txt", "");
    const std::string command = "cd '" + dir.path() +
                                "' && env VORLIX_PLATFORM=headless VORLIX_SCRIPT=script.txt "
                                "VORLIX_GAME_STATE_LOG=1 GAMEPROBE_QUIT_AT=40 timeout 60 "
                                "./vorlix98 > stdout.txt 2> stderr.txt";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << dir.read("stderr.txt");
    const std::vector<int> s = only(states());
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s[0], 7) << "the main menu";
    EXPECT_FALSE(fs::exists(dir.file("crash.log"))) << dir.read("crash.log");
  }
}

TEST_F(Program, MenuSongPlaysInTheMainMenu) {
  // Ten seconds into the main menu exactly one of the sounds playing is a menu song (told
  // by its length, which the probe measures on fresh copies of both songs).
  ASSERT_EQ(run("", "GAMEPROBE_SOUNDS_AT=300 GAMEPROBE_QUIT_AT=320"), 0) << dir.read("stderr.txt");
  int songMs[2] = {-2, -2};
  std::vector<int> playingMs;
  bool done = false;
  for (const std::string& l : debugLog()) {
    int id = 0, ms = 0, volume = 0;
    if (std::sscanf(l.c_str(), "probe sound %d %d %d", &id, &ms, &volume) == 3)
      playingMs.push_back(ms);
    std::sscanf(l.c_str(), "probe menu songs %d %d", &songMs[0], &songMs[1]);
    if (l == "probe sounds done") done = true;
  }
  ASSERT_TRUE(done);
  ASSERT_GT(songMs[0], 0);
  ASSERT_GT(songMs[1], 0);
  ASSERT_NE(songMs[0], songMs[1]);
  int songs = 0;
  for (int ms : playingMs) songs += ms == songMs[0] || ms == songMs[1];
  EXPECT_EQ(songs, 1);
}

TEST_F(Program, WindowShowsTheMainMenuWithItsFirstRowHighlighted) {
  const int code = runInWindow("GAMEPROBE_QUIT_AFTER_FLIPS=21 VORLIX_SCREENSHOT=20:menu.png");
  if (code == -2) GTEST_SKIP() << "no xvfb-run for a virtual display";
  ASSERT_EQ(code, 0) << dir.read("stderr.txt");
  int w = 0, h = 0, n = 0;
  uint8_t* pixels = stbi_load(dir.file("menu.png").c_str(), &w, &h, &n, 3);
  ASSERT_NE(pixels, nullptr) << dir.read("stderr.txt");
  ASSERT_EQ(w, 640);
  ASSERT_EQ(h, 480);
  // Pixels of a colour class in a band of the frame.
  auto count = [&](int x0, int y0, int x1, int y1, auto is) {
    int c = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) c += is(pixels + (size_t(y) * w + x) * 3);
    return c;
  };
  auto yellow = [](const uint8_t* p) { return p[0] > 200 && p[1] > 200 && p[2] < 80; };
  auto white = [](const uint8_t* p) { return p[0] > 220 && p[1] > 220 && p[2] > 220; };
  // Six rows 48 pixels apart from y 100: the highlighted first row is yellow, the others
  // white; the rows stand over the dark menu backdrop.
  EXPECT_GT(count(230, 100, 410, 140, yellow), 100);
  EXPECT_EQ(count(230, 100, 410, 140, white), 0);
  for (int row = 1; row < 6; ++row) {
    const int y = 100 + 48 * row;
    EXPECT_GT(count(230, y, 410, y + 40, white), 50) << "row " << row;
  }
  EXPECT_EQ(count(240, 340, 400, 380, yellow), 0);  // the quit row
  const uint8_t* backdrop = pixels + (size_t(60) * w + 20) * 3;
  EXPECT_GT(backdrop[2], backdrop[0]);
  EXPECT_LT(backdrop[0] + backdrop[1] + backdrop[2], 300);
  stbi_image_free(pixels);
}

// An arcade replay of 100 ticks on the first beach, byte for byte as a slot file holds it.
std::string arcadeReplayFile() {
  std::string b(50, '\0');
  b.replace(0, 5, "NORTH");
  b += std::string{3, 4, 0, 1, 19, 0, 1, 0x25, 1};
  b += std::string(26, '\0');        // both players' statistics
  b += std::string{'\xF4', 1, 0, 0};  // n = 500
  b += std::string(500, '\0');
  return b;
}

TEST_F(Program, HighScoreTableOpensFromTheOptionsAndEnterLeavesItWritingNothing) {
  std::string script = taps(20, {kDown, kDown, kDown, kDown, kEnter, kDown, kEnter});
  script += taps(60, {kEnter});
  script += "@90 key 0x12 down\n@90 key 0x73 down\n";  // Alt+F4
  ASSERT_EQ(run(script), 0) << dir.read("stderr.txt");
  EXPECT_EQ(only(states()), (std::vector<int>{7, 8, 29, 30, 7, 8}));
  EXPECT_FALSE(fs::exists(dir.file("QUELMA.HST")));
  EXPECT_FALSE(fs::exists(dir.file("crash.log")));
}

TEST_F(Program, LoadReplayListsTheSlotsAndStartsTheChosenOne) {
  dir.write("replay.3", arcadeReplayFile());
  dir.write("replay.1", arcadeReplayFile().substr(0, 60));  // damaged: listed as empty
  // Options, load replay; button 0 (Ctrl) on the empty first row does nothing, two rows down
  // it starts slot 3 in its own mode.
  std::string script = taps(20, {kDown, kDown, kDown, kDown, kEnter, kDown, kDown, kEnter});
  script += taps(60, {"0x11", kDown, kDown, "0x11"});
  script += "@600 key 0x12 down\n@600 key 0x73 down\n";  // Alt+F4
  ASSERT_EQ(run(script), 0) << dir.read("stderr.txt");
  const auto entered = states();
  const auto s = only(entered);
  // The replay rides its beach at once and ends in the main menu.
  EXPECT_EQ(s, (std::vector<int>{7, 8, 25, 26, 18, 19, 7, 8}));
  ASSERT_GE(entered.size(), 7u);
  EXPECT_GT(entered[4].second, 72) << "the damaged first slot could be chosen";
  EXPECT_NEAR(entered[6].second - entered[5].second, 100, 2) << "the run was 100 ticks long";
  EXPECT_FALSE(fs::exists(dir.file("crash.log")));
}

}  // namespace
}  // namespace gametest
