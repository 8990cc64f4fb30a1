// The host's animation-script table: sharing by name, numbering, and the host build's step.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "host/anim/animscripts.h"

namespace {

// A registry and a file source that the test can watch: script files live in a map, and
// each extraction writes the named file into temp/ as the host does.
struct FakeHost {
  std::map<std::string, std::string> files;
  std::map<std::string, int> registry;  // by lower-case name, as the registry compares
  std::vector<std::string> extracted, debug;

  host::AnimScriptSources sources() {
    return {
        [this](const char* name) {
          std::string key(name);
          for (char& c : key) c = char(std::tolower(static_cast<unsigned char>(c)));
          // A new name starts at 0 and a known one keeps its value; `created` is inverted because
          // the table wants to know whether the name was there already. Map nodes do not move, so
          // the pointer handed out stays good as more names are added.
          auto [it, created] = registry.try_emplace(key, 0);
          return std::pair<int*, bool>(&it->second, !created);
        },
        [this](const char* name) {
          extracted.push_back(name);
          std::ofstream("temp/" + std::string(name)) << files[name];
          // The path comes back with a backslash although the file was written with a slash, so
          // the table must convert it before opening.
          return "temp\\" + std::string(name);
        },
        [this](const std::string& line) { debug.push_back(line); },
    };
  }
};

class HostAnimScripts : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X's in place, so it needs a writable string.
    std::string dir = (std::filesystem::temp_directory_path() / "hostanim.XXXXXX").string();
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    // The paths under temp are relative, so the working directory has to change before any script
    // is loaded.
    std::filesystem::current_path(dir);
    std::filesystem::create_directory("temp");
    host.files["player.bad"] = "anim paddle\n1-20\nanim ride\ncycle stop\n30-32\n";
    host.files["shark.bad"] = "anim swim\n5-9\n";
  }
  // Declared before the table because the table's callbacks point into it: it is built first and
  // destroyed last.
  FakeHost host;
  std::unique_ptr<host::AnimScriptTable> table =
      std::make_unique<host::AnimScriptTable>(host.sources());
};

TEST_F(HostAnimScripts, SameScriptIsSharedAndReadOnce) {
  int first = table->load("player.bad");
  int second = table->load("player.bad");
  EXPECT_EQ(first, second);
  EXPECT_EQ(host.extracted, (std::vector<std::string>{"player.bad"}));
  // Both riders play the one player: the second rider sees the first's animation.
  table->setAnim(first, table->getAnim(first, "ride"));
  // Frame 0 lies outside ride's 30-32, and the answer is 31, the frame after the segment's first:
  // this build answers after the step.
  EXPECT_EQ(table->animate(second, 0), 31);
}

TEST_F(HostAnimScripts, DifferentScriptsGetSuccessiveNumbersAndOwnAnimations) {
  EXPECT_EQ(table->load("player.bad"), 0);
  EXPECT_EQ(table->load("shark.bad"), 1);
  struct Case {
    int script;
    const char* anim;
    int number;
  } cases[] = {{0, "paddle", 1}, {0, "ride", 2}, {0, "swim", 0}, {1, "swim", 1},
               {1, "paddle", 0}, {0, "Paddle", 0}, {0, "RIDE", 0}};
  for (const Case& c : cases)
    EXPECT_EQ(table->getAnim(c.script, c.anim), c.number) << c.script << " " << c.anim;
}

TEST_F(HostAnimScripts, AnimateWithFrameOneOnSegmentOneToTwentyAlwaysAnswersTwo) {
  int s = table->load("player.bad");
  table->setAnim(s, table->getAnim(s, "paddle"));
  // The frame passed in decides the answer; were a position kept between calls, the second call
  // would give 3.
  for (int call = 0; call < 5; ++call) EXPECT_EQ(table->animate(s, 1), 2) << call;
}

TEST_F(HostAnimScripts, NumbersWithoutScriptAreIgnored) {
  table->load("player.bad");
  // Only script 0 is loaded: 1 and 49 are free places in the table of 50, 50 is the first number
  // past its end.
  for (int n : {-1, 1, 49, 50, 1000}) {
    EXPECT_EQ(table->getAnim(n, "paddle"), 0) << n;
    table->setAnim(n, 1);
    EXPECT_EQ(table->animate(n, 1), 0) << n;
  }
}

TEST_F(HostAnimScripts, ScriptThatCannotBeReopenedStaysEmpty) {
  host::AnimScriptSources sources = host.sources();
  // Names a file that was never written, so the extraction seems to succeed and only the opening
  // fails.
  sources.extractToTemp = [](const char*) { return std::string("temp\\vanished.bad"); };
  host::AnimScriptTable lost(sources);
  int s = lost.load("player.bad");
  // The script still gets its number; it just holds no animations.
  EXPECT_EQ(s, 0);
  EXPECT_EQ(lost.getAnim(s, "paddle"), 0);
  EXPECT_EQ(lost.animate(s, 1), 0);
}

TEST_F(HostAnimScripts, NoRegistryEntryMeansNoScript) {
  host::AnimScriptSources sources = host.sources();
  // A null entry stands for a registry that cannot take the name, which must stop the load before
  // anything is extracted.
  sources.registerItem = [](const char*) { return std::pair<int*, bool>(nullptr, false); };
  host::AnimScriptTable full(sources);
  EXPECT_EQ(full.load("player.bad"), -1);
  EXPECT_TRUE(host.extracted.empty());
  EXPECT_EQ(full.animate(-1, 1), 0);
}

TEST_F(HostAnimScripts, FiftyFirstScriptIsRefusedAndTheOthersKeepWorking) {
  // s0 to s49 fill the table, which leaves s50 as the one too many.
  for (int i = 0; i < 51; ++i) host.files["s" + std::to_string(i) + ".bad"] = "anim a\n1-2\n";
  for (int i = 0; i < 50; ++i) ASSERT_EQ(table->load(("s" + std::to_string(i) + ".bad").c_str()), i);
  EXPECT_EQ(table->load("s50.bad"), -1);
  // By now the name is in the registry, where its entry began as 0. The refusal has to be
  // remembered, or this load could pass for a share of script 0.
  EXPECT_EQ(table->load("s50.bad"), -1);
  // Two refusals, one debug line: the repeat is silent.
  EXPECT_EQ(host.debug.size(), 1u);
  EXPECT_EQ(host.extracted.size(), 50u);
  EXPECT_EQ(table->getAnim(49, "a"), 1);
  EXPECT_EQ(table->animate(-1, 1), 0);
}

}  // namespace
