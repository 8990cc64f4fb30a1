// vorlix98 run headless in a scratch folder with the test engine, the test plug-ins and
// a scripted input: start-up, the tick and draw rules, the normal end and each failure.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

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
  EXPECT_FALSE(fs::exists(dir.file("temp/other-run.txt")));  // a crashed run's file is swept
  EXPECT_FALSE(fs::exists(dir.file("temp/testgame.so")));    // and so are our copies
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

// A still entry screen is drawn at the game's rate, one sleep a frame, for its seconds:
// drawn faster it would cost a core for nothing. Time lost to a stall (here a clock jump)
// is not caught up with a burst of frames.
TEST_F(Program, EntryScreenIsDrawnThirtyTimesASecondWhileItShows) {
  struct Case {
    const char* script;
    size_t fewest, most;
  };
  const char* const kAltF4 = "@40 key 0x12 down\n@40 key 0x73 down\n";
  for (const Case& c : {Case{kAltF4, 60, 61}, Case{kAltF4At40, 30, 32}}) {
    SCOPED_TRACE(c.script);
    dir.write("GAME.VAL",
              "FIELD_OF_VISION = 0.8\nVORLIX_MENU_KEY = 0\nENTRY_SCR1 = 2\nENTRY_SCR2 = 0\n");
    dir.write("script.txt", c.script);
    std::filesystem::remove(dir.file("engine.log"));
    ASSERT_EQ(run(), 0) << dir.read("stderr.txt");
    const std::vector<std::string> log = lines(dir.read("engine.log"));
    const auto shown = std::find(log.begin(), log.end(), "VX_LoadBkg entry_01.bmp");
    ASSERT_NE(shown, log.end());
    size_t flips = 0;
    for (auto it = std::next(shown); it != log.end() && *it == "VX_PageFlip"; ++it) ++flips;
    EXPECT_GE(flips, c.fewest);
    EXPECT_LE(flips, c.most);
  }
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

// A plug-in that crashes, by a fault or by an exception, ends the run with the whole crash
// log: the player's message, the cause, the trace as it stood at the fault, the debug log
// to its last line and the engine's part; the plug-in copies are gone from temp.
TEST_F(Program, EveryWayAPlugInCrashesLeavesACompleteCrashLog) {
  struct Case {
    const char* how;
    int exitCode;  // as the shell reports a signal: 128 + its number
    const char* causeLine;
  } cases[] = {
      {"segv", 128 + SIGSEGV, " > Exception !! (SIGSEGV)"},
      {"bus", 128 + SIGBUS, " > Exception !! (SIGBUS)"},
      {"fpe", 128 + SIGFPE, " > Exception !! (SIGFPE)"},
      {"ill", 128 + SIGILL, " > Exception !! (SIGILL)"},
      {"abort", 128 + SIGABRT, " > Exception !! (SIGABRT)"},
      {"throw", 255, " > Exception !!"},
  };
  const std::vector<std::string> trace = {
      "VORLIX::WINMAIN-start", " VORLIX::WINMAIN-create", "  VORLIX::Timer1Timer",
      "   VORLIX::RunHub",     "    VORLIX::DoLogics",     "     TESTGAME::Main",
      "      TESTGAME::Crash"};
  // A run at the same time wrote the shared file of old; this run reads only its own.
  dir.write("tmp/vx.err", "another run's error\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    std::remove(dir.file("crash.log").c_str());
    EXPECT_EQ(run("TMPDIR='" + dir.file("tmp") + "' TESTGAME_CRASH=" + c.how + "@5"), c.exitCode);
    const auto crash = crashLog();
    ASSERT_FALSE(crash.empty());
    EXPECT_TRUE(has(crash, "An error has occured while running this game."));
    EXPECT_TRUE(has(crash, "We apologise for any inconvenience."));
    EXPECT_TRUE(has(crash, c.causeLine));
    EXPECT_EQ(std::count_if(crash.begin(), crash.end(),
                            [](const std::string& l) { return l.rfind("Ran4: ", 0) == 0; }),
              1);
    const auto top = std::find(crash.begin(), crash.end(), trace[0]);
    ASSERT_LT(top + static_cast<long>(trace.size()), crash.end());
    EXPECT_EQ(std::vector<std::string>(top, top + static_cast<long>(trace.size())), trace);
    EXPECT_EQ((top + static_cast<long>(trace.size()))->rfind("-=( ", 0), 0u);
    const std::string debugText = dir.read("rdebug.txt");
    EXPECT_NE(debugText.find(std::string("game crashes by ") + c.how), std::string::npos);
    EXPECT_NE(dir.read("crash.log").find(debugText), std::string::npos);
    const auto vx = std::find(crash.begin(), crash.end(), "----VX----");
    ASSERT_LT(vx + 2, crash.end());
    EXPECT_EQ((vx + 2)->rfind(dir.file("tmp") + "/vx-", 0), 0u) << *(vx + 2);
    EXPECT_NE(*(vx + 2), dir.file("tmp") + "/vx.err");
    EXPECT_FALSE(has(crash, "another run's error"));
    EXPECT_EQ(crash.back(), "xdg-open crash.log");
    EXPECT_FALSE(fs::exists(dir.file("temp/testgame.so")));
    EXPECT_FALSE(fs::exists(dir.file("temp/probe.so")));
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
      // Lines that give no prototype are refused and the game goes on without them.
      {"prototype number 50", "0 , testgame.dll , 1\n50 , probe.dll , 3\n", "", 0,
       {"Exceeded allowed PROTO type limit",
        "objects.lst line 2 refused: probe.dll (prototype number 50 outside 0 to 49)"},
       nullptr},
      {"missing entry point", "0 , testgame.dll , 1\n4 , noproc.dll , 3\n", "", 0,
       {"vStart Can't find proc in DLL", "noproc.dll <<<<<<<<<<<<",
        "objects.lst line 2 refused: noproc.dll (no plug-in: it lacks vStart)"},
       nullptr},
      {"game controller that is no plug-in", "0 , noproc.dll , 1\n", "", 2,
       {"No game controller: objects.lst gives prototype 0 no plug-in that can be loaded"},
       " > FILE NOT FOUND: (noproc.dll)"},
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

// The game folder at start: read-only, a temp that is no folder, leftovers of killed writes.
class GameFolderAtStart : public Program {
 protected:
  // Runs the program with its output kept outside the folder; as another user than root
  // when the tests run as root, so that a folder's permissions count.
  int runUnprivileged() {
    fs::permissions(out.path(), fs::perms::all);
    std::string drop;
    if (::geteuid() == 0) drop = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    const std::string command = "cd '" + dir.path() + "' && env VORLIX_PLATFORM=headless "
                                "VORLIX_SCRIPT=script.txt VORLIX_TEST_ENGINE_LOG='" +
                                out.file("engine.log") + "' " + drop + "./vorlix98 > '" +
                                out.file("stdout.txt") + "' 2> '" + out.file("stderr.txt") + "'";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  bool canDropPrivileges() const {
    return ::geteuid() != 0 ||
           std::system("setpriv --reuid=65534 --regid=65534 --clear-groups true") == 0;
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(dir.path(), fs::perms::owner_all, ec);
  }
  test::ScratchDir out;
};

TEST_F(GameFolderAtStart, ReadOnlyFolderIsToldInAMessageBoxAndEndsCleanly) {
  if (!canDropPrivileges()) GTEST_SKIP() << "no way to run as another user";
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                  fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
  EXPECT_EQ(runUnprivileged(), 1);
  const std::string err = out.read("stderr.txt");
  EXPECT_NE(err.find("MSGBOX Vorlix Bodyboarding: The folder " + dir.path() +
                     "/temp cannot be written"),
            std::string::npos)
      << err;
  EXPECT_FALSE(fs::exists(dir.file("crash.log")));
}

TEST_F(GameFolderAtStart, OnlyTempWritableIsToldAndThePlayGoesOn) {
  if (!canDropPrivileges()) GTEST_SKIP() << "no way to run as another user";
  fs::create_directory(dir.file("temp"));
  fs::permissions(dir.file("temp"), fs::perms::all);
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                  fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
  EXPECT_EQ(runUnprivileged(), 0);
  const std::string err = out.read("stderr.txt");
  EXPECT_NE(err.find("MSGBOX Vorlix Bodyboarding: The game folder " + dir.path() +
                     " cannot be written: progress, high scores, replays and settings will "
                     "not be kept."),
            std::string::npos)
      << err;
  // The debug log cannot be written there: its lines go to stderr.
  EXPECT_NE(err.find("Vorlix terminated by user."), std::string::npos) << err;
}

TEST_F(GameFolderAtStart, TempThatIsAFileIsToldAndKept) {
  dir.write("temp", "a file of the player's");
  EXPECT_EQ(run(), 1);
  EXPECT_NE(dir.read("stderr.txt").find("MSGBOX Vorlix Bodyboarding: The game keeps its "
                                        "temporary files in the folder " + dir.path() +
                                        "/temp, but something else of that name is there."),
            std::string::npos);
  EXPECT_EQ(dir.read("temp"), "a file of the player's");
  EXPECT_FALSE(fs::exists(dir.file("crash.log")));
}

TEST_F(GameFolderAtStart, TempThatIsADanglingLinkBecomesAFolder) {
  fs::create_symlink(dir.file("gone"), dir.file("temp"));
  EXPECT_EQ(run(), 0) << dir.read("stderr.txt");
  EXPECT_TRUE(fs::is_directory(fs::symlink_status(dir.file("temp"))));
  EXPECT_FALSE(fs::exists(dir.file("crash.log")));
}

TEST_F(GameFolderAtStart, LeftoversOfKilledWritesAreRemoved) {
  // 999999999 is above any process number the system hands out.
  dir.write("QUELMA.HST", "old table");
  dir.write("QUELMA.HST.new999999999", "half a table");
  dir.write("temp/testgame.so.new999999999", "half a copy");
  dir.write("notes.new", "the player's");
  dir.write("notes.newer", "the player's");
  EXPECT_EQ(run(), 0);
  EXPECT_FALSE(fs::exists(dir.file("QUELMA.HST.new999999999")));
  EXPECT_FALSE(fs::exists(dir.file("temp/testgame.so.new999999999")));
  EXPECT_EQ(dir.read("QUELMA.HST"), "old table");
  EXPECT_TRUE(fs::exists(dir.file("notes.new")));
  EXPECT_TRUE(fs::exists(dir.file("notes.newer")));
  EXPECT_TRUE(has(debugLog(),
                  "*Removed ./QUELMA.HST.new999999999, left by a write that did not finish"));
}

}  // namespace
