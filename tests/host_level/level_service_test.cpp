// vLoad_LEV_File in the real host: files from disk, engine calls through the bound
// pointers, the debug log and the two ways a level load ends the run.
#include "tests/host/hostfixture.h"

#include <cstring>

#include "host/level/level.h"

namespace {

// Runs vLoad_LEV_File on real files while the engine's function pointers lead to lambdas that note
// their calls as text in one shared list. SetUp clears that list, installs the lambdas and writes
// bay.lev; the tests then compare the calls, the debug log or the exit code. An ended run arrives
// as an ExitCalled exception. TearDown sets the pointers back to null, so no lambda stays bound
// after its test.
std::vector<std::string>& engineCalls() {
  static std::vector<std::string> calls;
  return calls;
}
// Three values are passed whatever the format names; snprintf ignores the surplus and cuts the
// text at 199 characters.
std::string fmt(const char* format, double a = 0, double b = 0, double c = 0) {
  char text[200];
  std::snprintf(text, sizeof text, format, a, b, c);
  return text;
}

class LevelService : public hosttest::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    engineCalls().clear();
    // A lambda bound to a plain function pointer can capture nothing, so the list is reached
    // through engineCalls().
    VX_LoadObject = [](int id, const char* file) {
      engineCalls().push_back("load " + std::to_string(id) + " " + file);
      return 1;
    };
    VX_SetFarPlaneEx = [](float a, float b, float c) {
      engineCalls().push_back(fmt("far %.1f %.1f %.1f", a, b, c));
    };
    VX_SetFogColor = [](float r, float g, float b) {
      engineCalls().push_back(fmt("fog %.3f %.3f %.3f", r, g, b));
    };
    // The name's length serves as the material number, so "sand" turns up as 4 in the expected
    // "mat 4 ambient 50".
    VX_GetMatNum = [](const char* name) { return int(std::strlen(name)); };
    VX_SetMatProperty = [](int mat, const char* property) {
      engineCalls().push_back("mat " + std::to_string(mat) + " " + property);
    };
    dir_.write("bay.lev", "-FOGCOLOR-\r\n255\r\n128\r\n0\r\n-MATCMD-\r\nsand ambient 50;\r\n*\r\n"
                          "-FARPLANE-\r\n10\r\n2000\r\n");
  }
  void TearDown() override {
    VX_LoadObject = nullptr;
    VX_SetFarPlaneEx = nullptr;
    VX_SetFogColor = nullptr;
    VX_GetMatNum = nullptr;
    VX_SetMatProperty = nullptr;
    HostFixture::TearDown();
  }
};

TEST_F(LevelService, LoadsWorldSettingsAndLogsTheScene) {
  dir_.write("bay.sol", "header\nO_pier\"1\"\n[1,2,3]\n#Quat(0,0,0,1)\nlen=4\n--\nX_END\n");
  host::vLoad_LEV_File("%s", "bay");
  // The settings follow the order of bay.lev, after the world. 128 / 255 gives 0.502; the third
  // far value, 100.0, is not in the file but supplied by the loader.
  EXPECT_EQ(engineCalls(), (std::vector<std::string>{"load 0 bay.3dx", "fog 1.000 0.502 0.000",
                                                     "mat 4 ambient 50", "far 10.0 2000.0 100.0"}));
  const auto log = debugLog();
  for (const char* line : {"pos = 1.000000 2.000000 3.000000",
                           "rot = 0.000000 0.000000 0.000000 1.000000", "extra = len=4"})
    EXPECT_NE(std::find(log.begin(), log.end(), line), log.end()) << line;
  EXPECT_EQ(host::dbiline, 0);  // every trace label was taken off again
}

TEST_F(LevelService, SceneWithoutEndMarkerEndsTheProcessWith255) {
  // The lines run out inside the entry's properties, and the [4] in the message is the number of
  // lines read.
  dir_.write("bay.sol", "O_pier\n[1,2,3]\n#Quat(0,0,0,1)\nlen=4\n");
  try {
    host::vLoad_LEV_File("%s", "bay");
    FAIL() << "the process should have ended";
  } catch (const hosttest::ExitCalled& exit) {
    EXPECT_EQ(exit.code, 255);
  }
  const auto log = debugLog();
  EXPECT_EQ(log.back(), "Error in SOL file bay.sol [4]");
  // A broken scene leaves its cause in the debug log alone, whereas a missing settings file is
  // named in crash.log.
  EXPECT_FALSE(std::filesystem::exists(dir_.file("crash.log")));
}

TEST_F(LevelService, MissingSettingsFileEndsTheRunWithFileNotFound) {
  try {
    host::vLoad_LEV_File("%s", "cove");
    FAIL() << "the run should have ended";
  } catch (const hosttest::ExitCalled& exit) {
    EXPECT_EQ(exit.code, 2);
  }
  EXPECT_NE(dir_.read("crash.log").find("cove.lev"), std::string::npos);
}

}  // namespace
