// The plug-in loader: how each kind of bad objects.lst ends the run, the copies in temp
// and the temp sweep.
#include <gtest/gtest.h>

#include <filesystem>

#include "host/mainloop.h"
#include "tools/bankwriter/bankformat.h"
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
      {"a missing library", "0 , absent.dll , 1\n", 2,
       {"File [absent.dll] can not be loaded."}, " > FILE NOT FOUND: (absent.dll)"},
      {"a name with a folder", "0 , ../probe.dll , 1\n", 2, {"Can't find object [../probe.dll]"},
       " > FILE NOT FOUND: (../probe.dll)"},
      {"no game controller", "1 , probe.dll , 1\n", 2,
       {"No game controller: objects.lst gives prototype 0 no plug-in that can be loaded"},
       " > FILE NOT FOUND: (objects.lst)"},
      {"a game controller that is no plug-in", "0 , noproc.dll , 1\n1 , probe.dll , 1\n", 2,
       {"vStart Can't find proc in DLL", "noproc.dll <<<<<<<<<<<<",
        "objects.lst line 1 refused: noproc.dll (no plug-in: it lacks vStart)",
        "No game controller: objects.lst gives prototype 0 no plug-in that can be loaded"},
       " > FILE NOT FOUND: (noproc.dll)"},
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

// Lines that cannot give a prototype are refused, each with a line naming it, and the list
// goes on to the lines after them.
TEST_F(Loader, LinesThatGiveNoPrototypeAreRefusedAndTheListGoesOn) {
  dir_.write("not-a-library.so", "plain text, no library");
  struct Case {
    const char* line;
    std::string refusal;
  } cases[] = {
      {"50 , probe.dll , 3", "objects.lst line 2 refused: probe.dll (prototype number 50 "
                             "outside 0 to 49)"},
      {"-1 , probe.dll , 3", "objects.lst line 2 refused: probe.dll (prototype number -1 "
                             "outside 0 to 49)"},
      {"2147483647 , probe.dll , 3", "objects.lst line 2 refused: probe.dll (prototype number "
                                     "2147483647 outside 0 to 49)"},
      {"99999999999999 , probe.dll , 3", "objects.lst line 2 refused: probe.dll (prototype "
                                         "number 2147483647 outside 0 to 49)"},
      {"4 , noproc.dll , 3", "objects.lst line 2 refused: noproc.dll (no plug-in: it lacks "
                             "vStart)"},
      {"4 , VX.DLL , 3", "objects.lst line 2 refused: VX.DLL (no plug-in: it lacks "},
      {"4 , not-a-library.dll , 3", "objects.lst line 2 refused: not-a-library.dll (not a "
                                    "library: "},
  };
  for (const Case& c : cases) {
    resetHost();
    std::remove("rdebug.txt");
    const std::string list = std::string("0 , testgame.dll , 1\n") + c.line + "\n3 , probe.dll , 3\n";
    ASSERT_EQ(loadEnds(list), -1) << c.line;
    const auto log = debugLog();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const std::string& l) {
      return l.rfind(c.refusal, 0) == 0;
    })) << c.line;
    EXPECT_NE(host::Protos[0], nullptr) << c.line;
    EXPECT_NE(host::Protos[3], nullptr) << c.line << ": the list went on";
    EXPECT_EQ(host::Protos[4], nullptr) << c.line;
  }
}

TEST_F(Loader, LibraryOnlyInAPatchBankIsRefused) {
  const std::string probe = dir_.read("probe.so");
  std::string error;
  const std::vector<uint8_t> bank = bankwriter::buildBank(
      {{"froth.so", std::vector<uint8_t>(probe.begin(), probe.end())}, {"froth.dll", {'x'}}},
      error);
  ASSERT_EQ(error, "");
  dir_.write("fix.p01", std::string(bank.begin(), bank.end()));
  ASSERT_EQ(loadEnds("0 , testgame.dll , 1\n2 , froth.dll , 3\n"), -1);
  EXPECT_EQ(host::Protos[2], nullptr);
  EXPECT_TRUE(hasLine("objects.lst line 2 refused: froth.dll (only in a bank, and plug-ins are "
                      "loaded from the game's folder)"));
}

// A plug-in that is there but is no library of this machine is refused with the loader's
// own reason, in full: the copy is named by its path in temp, not its absolute path.
TEST_F(Loader, PlugInThatCannotBeLoadedIsRefusedWithTheLoadersWholeReason) {
  dir_.write("broken.so", std::string(200, 'x'));
  ASSERT_EQ(loadEnds("0 , testgame.dll , 1\n2 , broken.dll , 3\n"), -1);
  EXPECT_TRUE(hasLine("objects.lst line 2 refused: broken.dll (not a library: temp/broken.so: "
                      "invalid ELF header)"));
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
  ASSERT_EQ(loadEnds("0 , testgame.dll , 1\n1 , testgame.dll , 1\n1 , probe.dll , 3\n"), -1);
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

// The sweep empties temp of regular files, another run's as well, and of this run's own
// files below it; it deletes no folder, nothing through a link and no loaded copy.
TEST_F(Loader, SweepDeletesTheRegularFilesInTempAndNothingElse) {
  ASSERT_EQ(loadEnds("0 , testgame.dll , 1\n1 , probe.dll , 1\n"), -1);
  dir_.write("temp/old.txt", "another run's file");
  dir_.write("temp/ours.txt", "written by this run");
  dir_.write("temp/.hidden", "starts with a dot");
  dir_.write("temp/olddir/old.txt", "another run's file in a folder");
  dir_.write("temp/ourdir/ours.txt", "this run's file in a folder");
  dir_.write("outside.txt", "not in temp");
  fs::create_symlink(dir_.file("outside.txt"), "temp/link.txt");
  host::noteTempFile("temp/ours.txt");
  host::noteTempFile("temp/ourdir/ours.txt");
  host::noteTempFile("temp/link.txt");
  host::noteTempFile("outside.txt");  // not inside temp: never ours to delete
  host::noteTempFile("temp/../outside.txt");
  host::KillTempFiles();
  EXPECT_FALSE(fs::exists("temp/ours.txt"));
  EXPECT_FALSE(fs::exists("temp/old.txt"));
  EXPECT_FALSE(fs::exists("temp/ourdir/ours.txt"));
  EXPECT_TRUE(fs::exists("temp/probe.so"));  // loaded
  EXPECT_TRUE(fs::exists("temp/testgame.so"));
  EXPECT_TRUE(fs::exists("temp/.hidden"));
  EXPECT_TRUE(fs::exists("temp/olddir/old.txt"));
  EXPECT_TRUE(fs::exists("temp/ourdir"));
  EXPECT_TRUE(fs::exists(fs::symlink_status("temp/link.txt")));
  EXPECT_TRUE(fs::exists("outside.txt"));
  EXPECT_EQ(fs::current_path(), fs::path(dir_.path()));
}

// A temp that is a link to another folder is not swept: nothing there is deleted.
TEST_F(Loader, SweepFollowsNoLinkedTempFolder) {
  fs::remove_all("temp");
  dir_.write("elsewhere/keep.txt", "not the game's");
  dir_.write("elsewhere/noted.txt", "not the game's either");
  fs::create_directory_symlink(dir_.file("elsewhere"), "temp");
  host::noteTempFile("temp/noted.txt");
  host::KillTempFiles();
  host::removeAllTempFiles();
  EXPECT_TRUE(fs::exists("elsewhere/keep.txt"));
  EXPECT_TRUE(fs::exists("elsewhere/noted.txt"));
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
