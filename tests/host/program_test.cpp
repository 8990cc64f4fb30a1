// vorlix98 run headless in a scratch folder with the test engine, the test plug-ins and
// a scripted input: start-up, the tick and draw rules, the normal end and each failure.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/platform/scratch.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

std::string randomData() {
  std::string bytes;
  for (uint32_t i = 0; i < 256; ++i)
    for (int b = 0; b < 4; ++b) bytes += static_cast<char>(((i * 1000 + 7) >> (8 * b)) & 0xFF);
  return bytes;
}

constexpr const char* kGameOnly = "0 , testgame.dll , 1\n1 , probe.dll , 1\n3 , probe.dll , 3\n*END\n";
constexpr const char* kAltF4At40 = "@1ms clock +1000\n@40 key 0x12 down\n@40 key 0x73 down\n";

class Program : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy_file(HOST_PROGRAM, dir.file("vorlix98"));
    for (const char* f : {"vx.so", "testgame.so", "probe.so", "noproc.so"})
      fs::copy_file(std::string(HOST_TEST_PLUGIN_DIR) + "/" + f, dir.file(f));
    dir.write("vorlix98.INI", "WINDOWED\n");
    dir.write("RNDNUM.DAT", randomData());
    dir.write("GAME.VAL", "FIELD_OF_VISION = 0.8\nVORLIX_MENU_KEY = 0\n");
    dir.write("language.val", "PADS = 6\n");
    dir.write("vorlix.cfg", "");
    dir.write("objects.lst", kGameOnly);
    dir.write("script.txt", kAltF4At40);
  }

  // Runs the program with extra environment assignments; its exit code.
  int run(const std::string& env = "") {
    const std::string command = "cd '" + dir.path() +
                                "' && env VORLIX_PLATFORM=headless VORLIX_SCRIPT=script.txt "
                                "VORLIX_TEST_ENGINE_LOG=engine.log " + env +
                                " ./vorlix98 > stdout.txt 2> stderr.txt";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::vector<std::string> debugLog() const { return lines(dir.read("rdebug.txt")); }
  std::vector<std::string> crashLog() const { return lines(dir.read("crash.log")); }
  static bool has(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
  }
  // The ticks the game controller drew, in order.
  std::vector<int> drawnTicks() const {
    std::vector<int> ticks;
    for (const std::string& l : debugLog())
      if (l.rfind("game draw ", 0) == 0) ticks.push_back(std::stoi(l.substr(10)));
    return ticks;
  }

  test::ScratchDir dir;
};

TEST_F(Program, ScriptedAltF4EndsANormalRun) {
  dir.write("temp/other-run.txt", "not ours");
  ASSERT_EQ(run(), 0) << dir.read("stderr.txt");
  const auto log = debugLog();
  ASSERT_GE(log.size(), 4u);
  EXPECT_EQ(log[0], "*\r");
  EXPECT_EQ(log[1], " -- Starting Session -- \r");
  const auto rule = std::find(log.begin(), log.end(), std::string(54, '-'));
  ASSERT_NE(rule, log.end());
  const std::vector<std::string> report(rule, rule + 11);
  EXPECT_EQ(report[1], "'vorlix98.INI' 'vorlix98.ROB'");
  EXPECT_EQ(report[3], "3DDev=test device");
  EXPECT_EQ(report[4], "Mode = 640x480");
  EXPECT_EQ(report[5], "tripple=0 srend=0 inwindow=1");
  EXPECT_EQ(report[6], "*SDev=test device");
  EXPECT_EQ(report[8], "player1=keyboard");
  EXPECT_EQ(report[9], "player2=keyboard");
  EXPECT_EQ(report[10], std::string(54, '-'));
  EXPECT_TRUE(has(log, "game init"));
  EXPECT_TRUE(has(log, "game main 41"));  // Alt+F4 is read at the end of that tick
  EXPECT_FALSE(has(log, "game main 42"));
  EXPECT_EQ(log.back(), "Vorlix terminated by user.");
  EXPECT_FALSE(fs::exists(dir.file("crash.log")));
  EXPECT_TRUE(fs::exists(dir.file("temp/other-run.txt")));  // another run's file stays
  EXPECT_FALSE(fs::exists(dir.file("temp/testgame.so")));   // our copies are gone
}

TEST_F(Program, SameScriptAndDataGiveTheSameDebugLog) {
  const std::string env = "TESTGAME_SPAWN=1:11,3:31";
  ASSERT_EQ(run(env), 0);
  const std::string first = dir.read("rdebug.txt");
  ASSERT_EQ(run(env), 0);
  EXPECT_EQ(dir.read("rdebug.txt"), first);
  EXPECT_NE(first.find("draw 31"), std::string::npos);
}

TEST_F(Program, FirstFiveTicksRunBackToBackAndTheSixthIsDrawn) {
  ASSERT_EQ(run(), 0) << dir.read("stderr.txt");
  const std::vector<int> drawn = drawnTicks();
  ASSERT_GE(drawn.size(), 3u);
  EXPECT_EQ(drawn[0], 6);
  EXPECT_EQ(drawn[1], 7);  // re-based: on pace again from the next tick
  EXPECT_EQ(drawn.back(), 41);
  EXPECT_EQ(drawn.size(), 36u);
  EXPECT_TRUE(has(debugLog(), "game msg 2000 0 0 0"));
}

TEST_F(Program, LateTickAfterAClockJumpIsNotDrawn) {
  dir.write("script.txt", std::string(kAltF4At40) + "@20 clock +34\n");
  ASSERT_EQ(run(), 0) << dir.read("stderr.txt");
  const std::vector<int> drawn = drawnTicks();
  EXPECT_EQ(std::find(drawn.begin(), drawn.end(), 21), drawn.end());
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), 20), drawn.end());
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), 22), drawn.end());
}

TEST_F(Program, AfterFocusLossAndMinimisingTheLoopCatchesUpWithinSixTicks) {
  // Inactive from tick 5 until 3 s; minimised from tick 8 until 3.5 s.
  dir.write("script.txt",
            "@5 window focus-lost\n@3000ms window focus-gained\n"
            "@8 window minimize\n@3500ms window restore\n");
  ASSERT_EQ(run("TESTGAME_QUIT_AT=25"), 0);
  std::vector<int> expected = {1, 2, 3, 4, 5};
  for (int t = 11; t <= 25; ++t) expected.push_back(t);  // 6 to 10 run back to back
  EXPECT_EQ(drawnTicks(), expected);
}

TEST_F(Program, GameControllerQuitRequestEndsTheLoop) {
  ASSERT_EQ(run("TESTGAME_QUIT_AT=12"), 0);
  const auto log = debugLog();
  EXPECT_TRUE(has(log, "game main 12"));
  EXPECT_FALSE(has(log, "game main 13"));
  EXPECT_EQ(log.back(), "Vorlix terminated by user.");
}

TEST_F(Program, WindowCloseEndsTheRunNormally) {
  dir.write("script.txt", "@9 window close\n");
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(debugLog().back(), "Vorlix terminated by user.");
  EXPECT_FALSE(fs::exists(dir.file("crash.log")));
}

TEST_F(Program, MethodLeavingWithoutPoppingEndsInASpyLoopCrash) {
  ASSERT_EQ(run("TESTGAME_LEAK_AT=3"), 4);
  const auto crash = crashLog();
  EXPECT_TRUE(has(crash, " > SPY LOOP FAILED"));
  const auto top = std::find(crash.begin(), crash.end(), "VORLIX::WINMAIN-start");
  ASSERT_NE(top, crash.end());
  const std::vector<std::string> trace(top, top + 7);
  EXPECT_EQ(trace, (std::vector<std::string>{
                       "VORLIX::WINMAIN-start", " VORLIX::WINMAIN-create",
                       "  VORLIX::Timer1Timer", "   VORLIX::RunHub", "    VORLIX::DoLogics",
                       "     TESTGAME::Main", "      TESTGAME::Leaky"}));
  EXPECT_EQ((top + 7)->rfind("-=( ", 0), 0u);  // the step counter follows the trace
  // The debug log is in the crash log exactly once: each of its lines as often as there.
  const std::string debugText = dir.read("rdebug.txt");
  const std::string crashText = dir.read("crash.log");
  const size_t at = crashText.find(debugText);
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(crashText.find(debugText, at + 1), std::string::npos);
  const auto debug = debugLog();
  for (const std::string& l : debug) {
    if (l.size() <= 1) continue;  // blank lines also stand in the crash log's own layout
    EXPECT_EQ(std::count(crash.begin(), crash.end(), l), std::count(debug.begin(), debug.end(), l))
        << l;
  }
}

TEST_F(Program, StartUpFailuresEndAsEachCaseSays) {
  struct Case {
    const char* what;
    const char* objectsLst;  // null: the standard list
    const char* env;
    int exitCode;
    std::vector<std::string> debugLines;
    const char* crashLine;  // null: no crash log
  } cases[] = {
      {"prototype number 50", "0 , testgame.dll , 1\n50 , probe.dll , 3\n", "", 255,
       {"Exceeded allowed PROTO type limit"}, nullptr},
      {"missing entry point", "0 , testgame.dll , 1\n4 , noproc.dll , 3\n", "", 255,
       {"vStart Can't find proc in DLL", "noproc.dll <<<<<<<<<<<<"}, nullptr},
      {"missing library", "0 , testgame.dll , 1\n2 , froth.dll , 3\n", "", 2,
       {"File [froth.dll] can not be loaded."}, " > FILE NOT FOUND: (froth.dll)"},
      {"3D start fails", nullptr, "VORLIX_TEST_ENGINE_NOINIT=1", 0,
       {"Vorlix terminated by user."}, nullptr},
  };
  for (const Case& c : cases) {
    std::remove(dir.file("crash.log").c_str());
    dir.write("objects.lst", c.objectsLst ? c.objectsLst : kGameOnly);
    EXPECT_EQ(run(c.env), c.exitCode) << c.what;
    const auto log = debugLog();
    for (const std::string& l : c.debugLines) EXPECT_TRUE(has(log, l)) << c.what << ": " << l;
    if (c.crashLine) {
      EXPECT_TRUE(has(crashLog(), c.crashLine)) << c.what;
    } else {
      EXPECT_FALSE(fs::exists(dir.file("crash.log"))) << c.what;
    }
  }
  EXPECT_NE(dir.read("stderr.txt").find("MSGBOX 3D ERROR: no 3D device in the test engine"),
            std::string::npos);
}

TEST_F(Program, MissingEngineShowsTheFatalBoxAndEndsWithCode1) {
  fs::remove(dir.file("vx.so"));
  EXPECT_EQ(run(), 1);
  EXPECT_NE(dir.read("stderr.txt").find("MSGBOX Fatal Error: Unable to load VX.DLL"),
            std::string::npos);
  EXPECT_FALSE(fs::exists(dir.file("rdebug.txt")));
}

TEST_F(Program, MissingIniEndsBeforeAnyLog) {
  fs::remove(dir.file("vorlix98.INI"));
  EXPECT_EQ(run(), 0);
  EXPECT_FALSE(fs::exists(dir.file("rdebug.txt")));
  EXPECT_NE(dir.read("stderr.txt").find("CONFIG.EXE"), std::string::npos);
}

}  // namespace
