// The plug-in loader: how each kind of bad objects.lst ends the run, the copies in temp
// and the temp sweep.
#include <gtest/gtest.h>

#include <filesystem>

#include "host/mainloop.h"
#include "hostfixture.h"

namespace {

using namespace hosttest;
namespace fs = std::filesystem;

class Loader : public HostFixture {
 protected:
  // Loads `list`; the exit code when the loader ended the run, -1 when it did not.
  int loadEnds(const std::string& list) {
    dir_.write("objects.lst", list);
    try {
      host::Init();
      host::LoadAllDLLs();
    } catch (const ExitCalled& e) {
      return e.code;
    }
    return -1;
  }
  bool hasLine(const std::string& line) const {
    const auto log = debugLog();
    return std::find(log.begin(), log.end(), line) != log.end();
  }
};

TEST_F(Loader, BadListsEndTheRunAsEachCaseSays) {
  struct Case {
    const char* what;
    const char* list;
    int exitCode;
    std::vector<std::string> debugLines;
    const char* crashLine;  // null: no crash log
  } cases[] = {
      {"a number of 50", "50 , probe.dll , 1\n", 255, {"Exceeded allowed PROTO type limit"},
       nullptr},
      {"a negative number", "-1 , probe.dll , 1\n", 255, {"Exceeded allowed PROTO type limit"},
       nullptr},
      {"a missing entry point", "0 , noproc.dll , 1\n", 255,
       {"vStart Can't find proc in DLL", "noproc.dll <<<<<<<<<<<<"}, nullptr},
      {"a missing library", "0 , absent.dll , 1\n", 2,
       {"File [absent.dll] can not be loaded."}, " > FILE NOT FOUND: (absent.dll)"},
      {"a name with a folder", "0 , ../probe.dll , 1\n", 2, {"Can't find object [../probe.dll]"},
       " > FILE NOT FOUND: (../probe.dll)"},
  };
  for (const Case& c : cases) {
    resetHost();
    std::remove("rdebug.txt");
    std::remove("crash.log");
    EXPECT_EQ(loadEnds(c.list), c.exitCode) << c.what;
    for (const std::string& line : c.debugLines) EXPECT_TRUE(hasLine(line)) << c.what << ": " << line;
    if (c.crashLine) {
      const auto crash = lines(dir_.read("crash.log"));
      EXPECT_NE(std::find(crash.begin(), crash.end(), c.crashLine), crash.end()) << c.what;
    } else {
      EXPECT_FALSE(fs::exists("crash.log")) << c.what;
    }
  }
}

TEST_F(Loader, MissingObjectListIsAFileNotFound) {
  std::remove("objects.lst");
  try {
    host::Init();
    host::LoadAllDLLs();
    FAIL() << "the loader went on without objects.lst";
  } catch (const ExitCalled& e) {
    EXPECT_EQ(e.code, 2);
  }
  EXPECT_EQ(std::string(host::LoadFailure), "objects.lst");
}

TEST_F(Loader, NumberGivenTwiceReplacesTheEarlierPrototype) {
  ASSERT_EQ(loadEnds("1 , testgame.dll , 1\n1 , probe.dll , 3\n"), -1);
  ASSERT_NE(host::Protos[1], nullptr);
  EXPECT_STREQ(host::Protos[1]->Name, "probe.dll");
  EXPECT_EQ(host::Protos[1]->Kind, 3);
  EXPECT_EQ(host::MaxLoadedDLLs, 1);
}

TEST_F(Loader, PluginsAreCopiedIntoTempAndTheCopiesStayWhileLoaded) {
  ASSERT_EQ(loadEnds(kStandardList), -1);
  EXPECT_TRUE(fs::exists("temp/testgame.so"));
  EXPECT_TRUE(fs::exists("temp/probe.so"));  // listed three times, copied once
  host::KillTempFiles();
  EXPECT_TRUE(fs::exists("temp/probe.so"));  // loaded: the sweep leaves it
  host::RemoveAllDLLs();
  EXPECT_FALSE(fs::exists("temp/probe.so"));
  EXPECT_FALSE(fs::exists("temp/testgame.so"));
}

TEST_F(Loader, SweepDeletesOnlyThisRunsRegularFiles) {
  dir_.write("temp/old.txt", "another run's file");
  dir_.write("temp/ours.txt", "written by this run");
  dir_.write("outside.txt", "not in temp");
  fs::create_directory("temp/ourdir");
  fs::create_symlink(dir_.file("outside.txt"), "temp/link.txt");
  host::noteTempFile("temp/ours.txt");
  host::noteTempFile("temp/ourdir");
  host::noteTempFile("temp/link.txt");
  host::noteTempFile("outside.txt");  // not inside temp: never ours to delete
  host::noteTempFile("temp/../outside.txt");
  host::KillTempFiles();
  EXPECT_FALSE(fs::exists("temp/ours.txt"));
  EXPECT_TRUE(fs::exists("temp/old.txt"));
  EXPECT_TRUE(fs::exists("temp/ourdir"));
  EXPECT_TRUE(fs::exists(fs::symlink_status("temp/link.txt")));
  EXPECT_TRUE(fs::exists("outside.txt"));
  EXPECT_EQ(fs::current_path(), fs::path(dir_.path()));
}

}  // namespace

namespace {

std::vector<int> sweptBefore;  // ticks whose logic pass found the marker gone

void markerHook(int tick) {
  if (!fs::exists("temp/mark.txt")) sweptBefore.push_back(tick);
  std::FILE* f = std::fopen("temp/mark.txt", "w");
  std::fclose(f);
  host::noteTempFile("temp/mark.txt");
}

TEST_F(Loader, MainLoopSweepsTempOnTickZeroAndEvery30th) {
  ASSERT_EQ(loadEnds(kStandardList), -1);
  spawn(0, 0);
  sweptBefore.clear();
  markerHook(0);
  sweptBefore.clear();
  host::QH.InfoPtr2 = reinterpret_cast<void*>(&markerHook);
  setenv("TESTGAME_QUIT_AT", "65", 1);
  host::RunHub();
  host::QH.InfoPtr2 = nullptr;
  EXPECT_EQ(sweptBefore, (std::vector<int>{1, 31, 61}));
  EXPECT_EQ(host::QH.FrameCount, 65);
}

}  // namespace
