// Loading a whole level over a recording twin of the host and the engine.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "host/level/levelload.h"

namespace {

// Checks level loading without a host or engine, by handing it a RecordingPorts that serves files
// from a map and writes down what it is asked to do. File reads and engine calls share one list,
// so a test can compare their order across both; debug lines go to another. endProcess throws
// ProcessEnded, so control does not return to the loader and the test can read the code.
struct ProcessEnded {
  int code;
};

class RecordingPorts : public host::LevelPorts {
 public:
  std::map<std::string, std::vector<std::string>> files;
  std::vector<std::string> calls;  // engine calls and file reads, in order
  std::vector<std::string> debug;

  std::vector<std::string> readLines(const std::string& name) override {
    calls.push_back("read " + name);
    // at throws for a name the test did not provide, so an unexpected read fails the test and does
    // not pass as an empty file.
    return files.at(name);
  }
  void loadWorld(const std::string& file) override { calls.push_back("world " + file); }
  void setFarPlane(float a, float b, float c) override {
    calls.push_back("far " + num(a) + " " + num(b) + " " + num(c));
  }
  void setFogColor(float r, float g, float b) override {
    calls.push_back("fog " + num(r) + " " + num(g) + " " + num(b));
  }
  int materialNumber(const std::string& name) override {
    calls.push_back("mat? " + name);
    // The length stands in for a number: sea gives 3 and rock 4, which ties each property call to
    // its own lookup.
    return int(name.size());
  }
  void setMaterialProperty(int material, const std::string& command) override {
    calls.push_back("mat " + std::to_string(material) + " " + command);
  }
  void debugLine(const std::string& line) override { debug.push_back(line); }
  void endProcess(int code) override { throw ProcessEnded{code}; }

 private:
  // Three fixed decimals let floats be compared as text: 128 / 255 becomes "0.502".
  static std::string num(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", v);
    return text;
  }
};

TEST(LevelLoad, WorldThenSettingsInFileOrder) {
  RecordingPorts p;
  p.files["bay.lev"] = {"-MATCMD-", "sea ambient 50;", "rock alpha 1;", "*",
                        "-FOGCOLOR-", "255", "128", "0", "-farplane-", "5", "900"};
  ASSERT_TRUE(host::loadLevelSettings("bay", p));
  EXPECT_EQ(p.calls, (std::vector<std::string>{
                         "world bay.3dx", "read bay.lev", "mat? sea", "mat 3 ambient 50",
                         "mat? rock", "mat 4 alpha 1", "fog 1.000 0.502 0.000",
                         "far 5.000 900.000 100.000"}));
  EXPECT_TRUE(p.debug.empty());
}

TEST(LevelLoad, SkippedSettingsLeaveADebugLine) {
  RecordingPorts p;
  // Two settings are bad, a command without a semicolon and a far plane starting with x. Each
  // costs one debug line, and the load still succeeds.
  p.files["bay.lev"] = {"-MATCMD-", "nosemicolon here", "*", "-FARPLANE-", "x", "1"};
  ASSERT_TRUE(host::loadLevelSettings("bay", p));
  EXPECT_EQ(p.calls, (std::vector<std::string>{"world bay.3dx", "read bay.lev"}));
  EXPECT_EQ(p.debug.size(), 2u);
}

TEST(LevelLoad, OverlongNameLoadsNothing) {
  RecordingPorts p;
  // 252 characters and ".lev" make 256, one too many. The length is checked before the first call,
  // so not even the world is loaded.
  EXPECT_FALSE(host::loadLevelSettings(std::string(252, 'n'), p));
  EXPECT_TRUE(p.calls.empty());
  EXPECT_EQ(p.debug.size(), 1u);
  // The longest name that fits: "<251 characters>.lev" is 255.
  const std::string longest(251, 'n');
  // The entry may be empty but must exist, or readLines would throw.
  p.files[longest + ".lev"] = {};
  EXPECT_TRUE(host::loadLevelSettings(longest, p));
}

TEST(LevelLoad, SceneListWithEndMarkerLoadsAndOneWithoutEndsTheProcess) {
  RecordingPorts p;
  p.files["ok.sol"] = {"O_a", "[1,2,3]", "#Quat(0,0,0,1)", "--", "*_END"};
  p.files["cut.sol"] = {"O_a", "[1,2,3]", "#Quat(0,0,0,1)", "size=2"};
  host::loadSceneList("ok.sol", p);
  // One position and one rotation line; the closing "--" adds none.
  EXPECT_EQ(p.debug.size(), 2u);

  p.debug.clear();
  try {
    host::loadSceneList("cut.sol", p);
    FAIL() << "the process should have ended";
  } catch (const ProcessEnded& end) {
    EXPECT_EQ(end.code, 255);
  }
  ASSERT_FALSE(p.debug.empty());
  EXPECT_EQ(p.debug.back(), "Error in SOL file cut.sol [4]");
}

}  // namespace
