// The options menu inside vorlix98 run headless with the test engine and the test game:
// the menu key opens it, scripted keys (timed in virtual milliseconds, since the frame
// counter stands still while it runs) change settings, and leaving writes vorlix.cfg.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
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
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
  }
  return out;
}

// Presses of one key each, from `startMs` on, 100 ms down and 100 ms up.
std::string presses(int startMs, const std::vector<int>& keys) {
  std::string script;
  int at = startMs;
  for (int key : keys) {
    script += "@" + std::to_string(at) + "ms key " + std::to_string(key) + " down\n";
    script += "@" + std::to_string(at + 100) + "ms key " + std::to_string(key) + " up\n";
    at += 200;
  }
  return script;
}

constexpr int kF1 = 112, kEnter = 13, kEsc = 27, kUp = 38, kRight = 39, kDown = 40;

class ProgramMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy_file(HOST_PROGRAM, dir.file("vorlix98"));
    for (const char* f : {"vx.so", "testgame.so", "probe.so"})
      fs::copy_file(std::string(HOST_TEST_PLUGIN_DIR) + "/" + f, dir.file(f));
    dir.write("vorlix98.INI", "WINDOWED\n");
    std::string random;
    for (int i = 0; i < 1024; ++i) random += char(i * 37);
    dir.write("RNDNUM.DAT", random);
    dir.write("GAME.VAL", "FIELD_OF_VISION = 0.8\nVORLIX_MENU_KEY = 112\n");
    dir.write("language.val", "PADS = 6\nSETTINGS = SETTINGS\nQUIT GAME = QUIT\n");
    dir.write("vorlix.cfg", "");
    dir.write("objects.lst", "0 , testgame.dll , 1\n1 , probe.dll , 1\n*END\n");
  }

  // The menu key goes down at tick 10 and up at 3 s, inside the menu (the tick counter
  // stands still there); the game ends at tick 60 if nothing else ends it.
  int run(const std::string& menuScript) {
    dir.write("script.txt", "@1ms clock +1000\n@10 key " + std::to_string(kF1) +
                                " down\n@3000ms key " + std::to_string(kF1) + " up\n" +
                                menuScript);
    const std::string command = "cd '" + dir.path() +
                                "' && env VORLIX_PLATFORM=headless VORLIX_SCRIPT=script.txt "
                                "VORLIX_TEST_ENGINE_LOG=engine.log TESTGAME_QUIT_AT=60"
                                " ./vorlix98 > stdout.txt 2> stderr.txt";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::vector<std::string> log(const char* name) const { return lines(dir.read(name)); }
  static bool has(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
  }

  test::ScratchDir dir;
};

TEST_F(ProgramMenu, QuitRowEndsTheRunAfterWritingTheSettings) {
  // Detail up, down to sound FX, up once, then up twice round to the quit row and select.
  ASSERT_EQ(run(presses(5000, {kRight, kDown, kRight, kUp, kUp, kEnter})), 0)
      << dir.read("stderr.txt");
  const auto cfg = log("vorlix.cfg");
  ASSERT_GE(cfg.size(), 4u);
  EXPECT_EQ(cfg[0], "VORLIX Config File");
  EXPECT_EQ(cfg[2], "1");  // detail: medium
  EXPECT_EQ(cfg[3], "1");  // sound-effect volume
  EXPECT_TRUE(has(log("engine.log"), "VQ_SetSoundVolume 0 10"));
  const auto debug = log("rdebug.txt");
  // The key goes down as the loop starts tick 11; the menu opens at its end, and the loop
  // ends after that tick.
  EXPECT_TRUE(has(debug, "game main 11"));
  EXPECT_FALSE(has(debug, "game main 12"));
  EXPECT_EQ(debug.back(), "Vorlix terminated by user.");
  EXPECT_FALSE(fs::exists(dir.file("crash.log")));
}

TEST_F(ProgramMenu, EscapeResumesTheGame) {
  ASSERT_EQ(run(presses(5000, {kRight, kRight, kEsc})), 0) << dir.read("stderr.txt");
  EXPECT_EQ(log("vorlix.cfg").at(2), "2");
  const auto debug = log("rdebug.txt");
  EXPECT_TRUE(has(debug, "game main 60"));  // the game ran on to its own end
  EXPECT_FALSE(fs::exists(dir.file("crash.log")));
}

TEST_F(ProgramMenu, ControlsScreenChoosesAJoystickAndDefinesAKey) {
  // Options: down three times to controls, select. Controls: select on player 1 (the one
  // joystick), then down to "define player 2", select. Keys of player 2: select on row 0,
  // press A, leave each screen with Escape.
  const std::string menu = presses(5000, {kDown, kDown, kDown, kEnter, kEnter, kDown, kDown,
                                          kDown, kEnter, kEnter, 'A', kEsc, kEsc, kEsc});
  std::string cfgText = "VORLIX Config File\nsettings\n0\n5\n5\n";
  for (int player = 0; player < 2; ++player)
    cfgText += "0\n0\n1\n2\n3\n4\n5\n37\n39\n38\n40\n17\n18\n";
  dir.write("vorlix.cfg", cfgText);
  ASSERT_EQ(run("@0 joy add Test Pad\n" + menu), 0) << dir.read("stderr.txt");
  const auto cfg = log("vorlix.cfg");
  // Header, header, detail, volumes, then player 1: device, 4 + 2 joystick codes, 4 + 2
  // keys; then player 2 the same.
  ASSERT_EQ(cfg.size(), 31u);
  EXPECT_EQ(cfg[5], "1");    // player 1 on joystick 0
  EXPECT_EQ(cfg[18], "0");   // player 2 still on the keyboard
  EXPECT_EQ(cfg[25], "65");  // player 2's left key: A
  EXPECT_EQ(cfg[26], "39");  // the others unchanged
  EXPECT_EQ(cfg[12], "37");  // player 1's keys too
  EXPECT_FALSE(fs::exists(dir.file("crash.log")));
}

// A key just defined steers the screens that follow: player 1's new up key (W) moves the
// controls screen's cursor up to the device row, where player 1 takes the joystick.
TEST_F(ProgramMenu, KeyJustDefinedSteersTheRemainingScreens) {
  constexpr int kW = 'W';
  const std::string menu =
      presses(5000, {kDown, kDown, kDown, kEnter,  // options: to controls, select
                     kDown, kDown, kEnter,         // controls: define player 1
                     kDown, kDown, kEnter, kW,     // keys of player 1: the up key is W
                     kEsc, kW, kW, kEnter,         // controls: W up twice, next device
                     kEsc, kEsc}) +
      "@12000ms key 18 down\n@12000ms key 115 down\n";  // a way out should the menu stay
  ASSERT_EQ(run("@0 joy add Test Pad\n" + menu), 0) << dir.read("stderr.txt");
  const auto cfg = log("vorlix.cfg");
  ASSERT_EQ(cfg.size(), 31u);
  EXPECT_EQ(cfg[14], "87");  // player 1's up key
  EXPECT_EQ(cfg[5], "1");    // player 1 on joystick 0, chosen on the row W reached
  EXPECT_TRUE(has(log("rdebug.txt"), "game main 60"));  // the menu was left, the game ran on
}

TEST_F(ProgramMenu, AltF4InsideTheMenuEndsTheRunNormally) {
  ASSERT_EQ(run("@5000ms key 18 down\n@5000ms key 115 down\n"), 0) << dir.read("stderr.txt");
  const auto debug = log("rdebug.txt");
  EXPECT_FALSE(has(debug, "game main 12"));
  EXPECT_EQ(debug.back(), "Vorlix terminated by user.");
  EXPECT_EQ(log("vorlix.cfg").at(0), "VORLIX Config File");  // written on the way out
  EXPECT_FALSE(fs::exists(dir.file("crash.log")));
}

TEST_F(ProgramMenu, WindowClosedInsideTheMenuEndsTheRunNormally) {
  ASSERT_EQ(run("@5000ms window close\n"), 0) << dir.read("stderr.txt");
  const auto debug = log("rdebug.txt");
  EXPECT_FALSE(has(debug, "game main 12"));
  EXPECT_EQ(debug.back(), "Vorlix terminated by user.");
  EXPECT_FALSE(fs::exists(dir.file("crash.log")));
}

}  // namespace
