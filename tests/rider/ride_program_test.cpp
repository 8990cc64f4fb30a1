// Rides through the host program: vorlix98 headless in a scratch folder with the bench
// engine (the engine's wave surface behind the wave queries), the bench game controller
// and a character plug-in; what the rider reported is read from the debug log.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/platform/scratch.h"

namespace {

namespace fs = std::filesystem;

// Splits at newlines. A final newline adds no empty last entry, and empty text gives an empty
// vector.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Builds 1024 bytes: 256 values of 32 bits, i * 1000 + 7, low byte first. For i = 1 the value is
// 1007, or 0x3EF, stored as EF 03 00 00. The table is fixed, so each run gets the same numbers.
std::string randomData() {
  std::string bytes;
  for (uint32_t i = 0; i < 256; ++i)
    for (int b = 0; b < 4; ++b) bytes += static_cast<char>(((i * 1000 + 7) >> (8 * b)) & 0xFF);
  return bytes;
}

class RideProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    // copy_file throws when a source is missing, so an incomplete build fails here and not later
    // as a puzzling ride.
    fs::copy_file(HOST_PROGRAM, dir.file("vorlix98"));
    fs::copy_file(std::string(BENCH_PLUGIN_DIR) + "/vx.so", dir.file("vx.so"));
    fs::copy_file(std::string(BENCH_PLUGIN_DIR) + "/benchgame.so", dir.file("benchgame.so"));
    fs::copy_file(std::string(RIDER_GAME_DIR) + "/zabo.so", dir.file("zabo.so"));
    fs::copy_file(RIDER_ANIM_SCRIPT, dir.file("player.bad"));  // the rider's animation script
    dir.write("vorlix98.INI", "WINDOWED\n");
    dir.write("RNDNUM.DAT", randomData());
    dir.write("GAME.VAL", "FIELD_OF_VISION = 0.8\nVORLIX_MENU_KEY = 0\n");
    dir.write("language.val", "PADS = 6\n");
    dir.write("vorlix.cfg", "");
    dir.write("objects.lst", "0 , benchgame.dll , 1\n1 , zabo.dll , 1\n*END\n");
    dir.write("script.txt", "@1ms clock +1000\n");
  }
  // env holds NAME=value settings separated by spaces, which reach only the host process. The cd
  // happens in the child shell, so the test's own working directory stays as it was.
  int run(const std::string& env = "") {
    const std::string command = "cd '" + dir.path() +
                                "' && env VORLIX_PLATFORM=headless VORLIX_SCRIPT=script.txt " +
                                env + " ./vorlix98 > stdout.txt 2> stderr.txt";
    const int status = std::system(command.c_str());
    // -1 stands for a shell that did not exit normally, so it can't pass for the 0 the tests
    // demand.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::vector<std::string> log() const { return lines(dir.read("rdebug.txt")); }
  // Keeps log order and reads the file again on each call. End a prefix with its space: "rider
  // event 1" would also match "rider event 12".
  std::vector<std::string> matching(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& l : log())
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
  }
  // The space in "ride " keeps out the "rider ..." lines. The text is returned for failure
  // messages and also printed when RIDER_TRACE is set.
  std::string trace() const {
    std::string t;
    for (const std::string& l : matching("ride ")) t += l + "\n";
    if (std::getenv("RIDER_TRACE")) std::fputs(t.c_str(), stdout);
    return t;
  }
  test::ScratchDir dir;
};

TEST_F(RideProgram, ScriptedJumpLaunchesAndLandsClean) {
  ASSERT_EQ(run(), 0) << dir.read("stderr.txt");
  std::vector<std::string> events = matching("rider event ");
  // Must stop the test here, since events[0] is read next.
  ASSERT_FALSE(events.empty()) << trace();
  EXPECT_EQ(events[0].rfind("rider event 1 ", 0), 0u) << events[0];
  EXPECT_TRUE(matching("rider event 12 ").empty()) << trace();
  EXPECT_TRUE(matching("rider wipeout ended").empty());
  std::vector<std::string> air = matching("ride ");
  EXPECT_TRUE(std::any_of(air.begin(), air.end(),
                          [](const std::string& l) { return l.find(" air") != std::string::npos; }))
      << trace();
  trace();  // printed with RIDER_TRACE=1
}

TEST_F(RideProgram, JumpPitchedToAQuarterTurnWipesOutAndReturnsProne) {
  ASSERT_EQ(run("BENCHGAME_DOWN=1"), 0) << dir.read("stderr.txt");
  // Exactly one failed landing; this also guarantees that the search below finds its line.
  ASSERT_EQ(matching("rider event 12 ").size(), 1u) << trace();
  std::vector<std::string> all = log();
  auto bad = std::find_if(all.begin(), all.end(),
                          [](const std::string& l) { return l.rfind("rider event 12 ", 0) == 0; });
  // Searching from the failed landing onward proves the order: the wipe-out ends after it, and
  // "rider prone" is the very next log line.
  auto ended = std::find(bad, all.end(), "rider wipeout ended");
  ASSERT_NE(ended, all.end()) << trace();
  EXPECT_EQ(*(ended + 1), "rider prone");
  int wiped = 0;
  for (const std::string& l : matching("ride "))
    wiped += l.find(" wipedout") != std::string::npos;
  // One "ride " line per wiped-out frame, the same 61 frames that BadLanding counts.
  EXPECT_EQ(wiped, 61) << trace();
  trace();  // printed with RIDER_TRACE=1
}

// Button 0 with the key against the wave, held through the flight, is a forward air
// reported after the launch, with the landing's air value.
TEST_F(RideProgram, ForwardAirHeldThroughTheFlightIsReported) {
  ASSERT_EQ(run("BENCHGAME_AIR=1"), 0) << dir.read("stderr.txt");
  std::vector<std::string> events = matching("rider event ");
  ASSERT_GE(events.size(), 2u) << trace();
  EXPECT_EQ(events[0].rfind("rider event 1 ", 0), 0u) << events[0];
  // Index 1 means that no other event came between the launch and the forward air.
  EXPECT_EQ(events[1].rfind("rider event 6 ", 0), 0u) << events[1] << "\n" << trace();
  EXPECT_TRUE(matching("rider event 12 ").empty()) << trace();
}

}  // namespace
