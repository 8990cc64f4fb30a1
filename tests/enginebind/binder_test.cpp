// The engine's name list per library and the two binders that fill the pointers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "enginebind/vxunit.h"
#include "tests/platform/scratch.h"

namespace {

// Looks the name up by its text and tests that entry's flags against one list. An unknown name
// also records a failure, because the false it returns would otherwise satisfy a row that expects
// false.
bool inList(const char* name, VXList list) {
  for (const VXBinding& b : kVXBindings)
    if (std::strcmp(b.name, name) == 0) return vxInList(b.flags, list);
  ADD_FAILURE() << "no such name " << name;
  return false;
}

TEST(EngineNames, EachLibraryBindsItsOwnList) {
  // These counts are exact, so a name added to or dropped from a list must be counted here too.
  // The steps agree with the rows of the next test: 132 to 131 is VX_SetMatColorA, 131 to 129 is
  // VX_EnableVal and VX_SetObjectLightA, 129 to 127 is VX_WaveScaleColumn and VX_WaveGetLastFrame.
  struct Case {
    VXList list;
    int size;
  } cases[] = {{VXList::Static, 156}, {VXList::Plugin, 132}, {VXList::PluginNoA, 131},
               {VXList::Earlier, 129}, {VXList::Earliest, 127}};
  for (const Case& c : cases) EXPECT_EQ(vxListSize(c.list), c.size) << static_cast<int>(c.list);
}

TEST(EngineNames, NamesThatMarkTheListsDiffer) {
  struct Case {
    const char* name;
    bool in[5];  // Static, Plugin, PluginNoA, Earlier, Earliest
  } cases[] = {
      {"VX_InitGL", {true, false, false, false, false}},
      {"VQ_AllocSound", {true, false, false, false, false}},
      {"VX_WaveHighestPoint", {true, false, false, false, false}},
      {"VX_SetMatLight", {false, true, true, true, true}},
      {"VX_SetMatColorA", {true, true, false, false, false}},
      {"VX_EnableVal", {true, true, true, false, false}},
      {"VX_SetObjectLightA", {true, true, true, false, false}},
      {"VX_WaveScaleColumn", {true, true, true, true, false}},
      {"VX_WaveGetLastFrame", {true, true, true, true, false}},
      {"VX_AddObject", {true, true, true, true, true}},
  };
  // The order must match the columns of in[], since index i pairs the two.
  const VXList lists[] = {VXList::Static, VXList::Plugin, VXList::PluginNoA, VXList::Earlier,
                          VXList::Earliest};
  for (const Case& c : cases)
    for (int i = 0; i < 5; ++i) EXPECT_EQ(inList(c.name, lists[i]), c.in[i]) << c.name << " " << i;
}

TEST(EngineNames, BindingOrderStartsAndEndsAsTheEngineExpects) {
  const int n = sizeof(kVXBindings) / sizeof(kVXBindings[0]);
  const char* first[] = {"VX_InitGL", "VX_Status", "VX_Init", "VX_PageFlip"};
  const char* last[] = {"VX_WaveGetLastFrame", "VX_WaveScaleColumn", "VX_WaveHighestPoint"};
  for (int i = 0; i < 4; ++i) EXPECT_STREQ(kVXBindings[i].name, first[i]);
  for (int i = 0; i < 3; ++i) EXPECT_STREQ(kVXBindings[n - 3 + i].name, last[i]);
  std::vector<std::string> names;
  for (const VXBinding& b : kVXBindings) names.push_back(b.name);
  // Sorting the copied names puts equal ones side by side, so adjacent_find reaches the end only
  // if no name occurs twice.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

// A fake host for the inline binder: answers every name, records what was asked.
std::vector<std::string> asked;
std::vector<std::string> loads;
std::vector<std::string> labelsSeen;
// The fakes are plain functions with no context argument, so SetUp points this at the fixture's
// globals for them.
_globals* record = nullptr;
int dummy;
int fails = 0;
unsigned fakeLoadDLL(const char* name) {
  loads.push_back(name);
  // A non-zero handle that the tests can recognise in the lookups and in VXHandle afterwards.
  return 3;
}
void* fakeGetProcAddr(unsigned lib, const char* name) {
  EXPECT_EQ(lib, 3u);
  asked.push_back(name);
  // TraceDepth counts the labels in use, so the current one is at depth - 1. The binder must push
  // its label before the first lookup, or the index would be -1.
  labelsSeen.push_back(record->TraceLabels[*record->TraceDepth - 1]);
  // One address serves for every name. The tests compare these pointers and must not call them.
  return &dummy;
}
void fakeFail() { ++fails; }
void fakeLog(const char*, ...) {}

class InlineBinder : public ::testing::Test {
 protected:
  // The recorders, VXHandle and the VX_ pointers are globals that outlive a test, so each test
  // starts by clearing what it inspects. A handle left at 3 would make vxBindInline skip its work.
  void SetUp() override {
    asked.clear();
    loads.clear();
    labelsSeen.clear();
    fails = 0;
    calls.vLoadDLL = fakeLoadDLL;
    calls.vGetProcAddr = fakeGetProcAddr;
    calls.vFAIL = fakeFail;
    calls.vDOUT = fakeLog;
    g.TraceLabels = labels;
    g.TraceDepth = &depth;
    g.TraceSaved = &saved;
    record = &g;
    VXHandle = 0;
    VX_AddObject = nullptr;
  }
  _calls calls{};
  _globals g{};
  const char* labels[101] = {};
  int32_t depth = 0, saved = 0;
};

TEST_F(InlineBinder, BindsItsListOnceUntilTheHandleIsCleared) {
  vxBindInline(&calls, &g, VXList::PluginNoA, "load vx");
  EXPECT_EQ(loads, std::vector<std::string>{"VX.DLL"});
  EXPECT_EQ(asked.size(), 131u);
  EXPECT_EQ(std::count(asked.begin(), asked.end(), "VX_SetMatColorA"), 0);
  EXPECT_EQ(VXHandle, 3u);
  EXPECT_EQ(reinterpret_cast<void*>(VX_AddObject), &dummy);
  EXPECT_EQ(labelsSeen.front(), "load vx");
  // The label pushed for the lookups has been popped again.
  EXPECT_EQ(depth, 0);
  EXPECT_EQ(fails, 0);

  asked.clear();
  vxBindInline(&calls, &g, VXList::PluginNoA, "load vx");  // a second object: no binding
  EXPECT_TRUE(asked.empty());

  VXHandle = 0;  // an object cleared it on its kill message
  vxBindInline(&calls, &g, VXList::PluginNoA, "load vx");
  EXPECT_EQ(asked.size(), 131u);
  EXPECT_EQ(VXHandle, 3u);
}

// vxBindInto writes the handle and pointers into the caller's table, so each object can hold its
// own set.
TEST_F(InlineBinder, GameControllerBindsIntoEachObject) {
  VXTable table{};
  vxBindInto(table, &calls, &g, VXList::Plugin, "Load VX");
  EXPECT_EQ(asked.size(), 132u);
  EXPECT_EQ(table.VXHandle, 3u);
  EXPECT_EQ(reinterpret_cast<void*>(table.VX_SetMatLight), &dummy);
  EXPECT_EQ(table.VX_InitGL, nullptr);  // not in a plug-in's list
  EXPECT_EQ(VX_AddObject, nullptr);     // the library-wide pointers stay as they were
}

TEST(StaticBinder, FillsTheStaticNamesTheEngineExportsAndLeavesTheRestNull) {
  test::ScratchDir dir;
  std::filesystem::copy_file(TEST_ENGINE, dir.file("vx.so"));
  const auto old = std::filesystem::current_path();
  // The copy is named vx.so and the scratch folder made current so that the binder finds this
  // engine. The old folder is put back before the checks.
  std::filesystem::current_path(dir.path());
  VX_SetMatLight = nullptr;  // the inline tests may have filled the shared pointers
  VX_AddObject = nullptr;
  bool missing = false;
  static bool* missingFlag = &missing;
  // The static's initialiser runs once per process, so this assignment aims it at the current
  // local when the test is repeated. The lambda captures nothing and can reach the flag only
  // through a static.
  missingFlag = &missing;
  EXPECT_TRUE(vxBindStatic([] { *missingFlag = true; }));
  std::filesystem::current_path(old);
  EXPECT_FALSE(missing);
  EXPECT_NE(vxStaticHandle(), nullptr);
  EXPECT_NE(VX_PageFlip, nullptr);
  EXPECT_NE(VX_InitGL, nullptr);
  EXPECT_EQ(VX_AddObject, nullptr);    // the test engine lacks it
  EXPECT_EQ(VX_SetMatLight, nullptr);  // not a static name
  // vxCall turns a null pointer into a result of 0.
  EXPECT_EQ(vxCall(VX_AddObject, 1, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 1.f), 0);  // never called
  EXPECT_EQ(vxCall(VX_InitGL, nullptr, 640, 480), 1);
}

// A plain library that cannot load the engine shows the player the platform's box (logged
// headless), then ends the process.
TEST(StaticBinder, LibraryWithoutTheEngineShowsTheFatalBoxThenEnds) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process: no engine bound yet
  test::ScratchDir dir;                              // holds no vx.so
  ::setenv("VORLIX_PLATFORM", "headless", 1);
  // The block runs in the child process, so its change of folder does not reach the other tests.
  // The pattern is matched against the child's stderr.
  EXPECT_EXIT(
      {
        std::filesystem::current_path(dir.path());
        VX binder;
      },
      ::testing::ExitedWithCode(1), "plat: MSGBOX Fatal Error: Unable to load VX\\.DLL");
  ::unsetenv("VORLIX_PLATFORM");
}

}  // namespace
