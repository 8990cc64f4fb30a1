// The framework every plug-in is built with, seen from the host side: the five entry
// points of a test plug-in, driven with a fake service table and host record.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "host/api/calls.h"
#include "host/api/globals.h"
#include "host/api/objects.h"
#include "platform/plat/library.h"
#include "plugin/objbase.h"

namespace {

// The fake host.
std::vector<std::string> lines;
// These pointers are dead once recorded; they may be compared but not followed.
std::vector<void*> freed;
// While this is set, the fake allocator answers null, as a host out of memory would.
bool allocFails = false;
int fails = 0;
void* fakeGetMem(int size) {
  if (allocFails) return nullptr;
  void* p = std::malloc(static_cast<size_t>(size));
  std::memset(p, 0xAB, static_cast<size_t>(size));  // undefined contents, made visible
  return p;
}
// The pointer is noted before the memory goes, so that a test can tell which object was freed and
// how often.
void fakeFreeMem(void* p) {
  freed.push_back(p);
  std::free(p);
}
// The text is formatted at once because the arguments do not outlive the call. A message is cut at
// 127 characters.
void fakeDOUT(const char* format, ...) {
  char buffer[128];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  lines.push_back(buffer);
}
void fakeFAIL() { ++fails; }
void fakeKill(void*) {}

class Framework : public ::testing::Test {
 protected:
  // The library is opened once for the whole suite, so its own globals carry over from one test to
  // the next. SetUp points them at the new tables each time.
  static void SetUpTestSuite() {
    lib = plat::libOpen(PROBE_PLUGIN);
    ASSERT_NE(lib, nullptr) << plat::libError();
    initDll = reinterpret_cast<vInitDllFn>(plat::libSymbol(lib, "vInitDll"));
    start = reinterpret_cast<vStartFn>(plat::libSymbol(lib, "vStart"));
    main = reinterpret_cast<vMainFn>(plat::libSymbol(lib, "vMain"));
    sendInfo = reinterpret_cast<vSendInfoFn>(plat::libSymbol(lib, "vSendInfo"));
    destroy = reinterpret_cast<vDestroyFn>(plat::libSymbol(lib, "vDestroy"));
  }
  // The tables belong to the fixture object, which is new for each test, so vInitDll must run
  // again or the library would keep pointers into a dead one. Services not set here stay null.
  void SetUp() override {
    lines.clear();
    freed.clear();
    allocFails = false;
    fails = 0;
    calls.vGetMem = fakeGetMem;
    calls.vFreeMem = fakeFreeMem;
    calls.vDOUT = fakeDOUT;
    calls.vFAIL = fakeFAIL;
    calls.vKillObject = fakeKill;
    record.TraceLabels = labels;
    record.TraceDepth = &depth;
    record.TraceSaved = &saved;
    initDll(&calls, &record);
  }
  // The number travels in the parameter pointer and is never followed. It is widened to pointer
  // size first.
  static void* make(int id) { return start(1, 2, 3, reinterpret_cast<void*>(intptr_t(id))); }
  // Answers come back in a pointer-sized return value; here that value is a plain number.
  static intptr_t answer(void* o, int message) {
    return reinterpret_cast<intptr_t>(sendInfo(o, message, 0, 0, 0));
  }

  static inline plat::LibHandle lib;
  static inline vInitDllFn initDll;
  static inline vStartFn start;
  static inline vMainFn main;
  static inline vSendInfoFn sendInfo;
  static inline vDestroyFn destroy;
  _calls calls{};
  _globals record{};
  const char* labels[101] = {};
  int32_t depth = 0, saved = 0;
};

// The allocator fills the memory with 0xAB, so a zero in State or Work shows that the framework
// cleared it. Depth 0 shows that the trace stack is balanced again after the start.
TEST_F(Framework, StartZeroFillsTheObjectBeforeInit) {
  void* o = make(4);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(answer(o, 3), 1);  // ReloadVals counted once from 0, not from 0xABABABAB
  const OBJBASE* base = asObject(o);
  EXPECT_EQ(base->Pos[0], 1.0f);
  EXPECT_EQ(base->Pos[2], 3.0f);
  EXPECT_EQ(base->Param, reinterpret_cast<void*>(4));
  EXPECT_EQ(base->State, 0);
  EXPECT_EQ(base->Work[11].i, 0);
  EXPECT_EQ(depth, 0);
  EXPECT_EQ(fails, 0);
  destroy(o);
}

TEST_F(Framework, FailedAllocationReturnsNullWithoutInit) {
  allocFails = true;
  EXPECT_EQ(make(4), nullptr);
  EXPECT_TRUE(lines.empty());
}

// The cases share one object, so their order matters. The reload count is 1 from the start, the
// reload pass makes it 2, and the passes after it must leave it there.
TEST_F(Framework, MainPassesSelectTheOperation) {
  void* o = make(9);
  lines.clear();
  struct Case {
    int pass;
    std::vector<std::string> lines;
    intptr_t reloads;
  } cases[] = {
      {PASS_LOGIC, {"main 9"}, 1},
      {PASS_DRAW, {"draw 9"}, 1},
      {PASS_RELOAD, {}, 2},
      {7, {}, 2},  // any other pass does nothing
      {-1, {}, 2},
  };
  for (const Case& c : cases) {
    lines.clear();
    main(o, c.pass);
    EXPECT_EQ(lines, c.lines) << c.pass;
    lines.clear();
    EXPECT_EQ(answer(o, 3), c.reloads) << c.pass;
  }
  destroy(o);
}

// The second start is still running when its Init enters the same library through vSendInfo for
// the first object. Whatever the library holds about the object being made has to survive that
// call, or the start would hand back the wrong one.
TEST_F(Framework, StartReturnsTheNewObjectAfterANestedCallIntoTheLibrary) {
  void* first = make(5);
  record.InfoPtr = first;
  void* second = make(1005);  // Init messages `first` through this library's vSendInfo
  EXPECT_NE(second, first);
  EXPECT_EQ(asObject(second)->TypeId, 1005);
  EXPECT_EQ(lines.back(), "msg 5 5 0 0 0");
  destroy(first);
  destroy(second);
}

TEST_F(Framework, DestroyFreesThroughTheHostAndRunsNothing) {
  void* o = make(3);
  lines.clear();
  destroy(o);
  // Comparing the whole list shows that the object was freed once and that nothing else was.
  EXPECT_EQ(freed, std::vector<void*>{o});
  EXPECT_TRUE(lines.empty());
}

// Calls through the virtual table skip the exported entry points. The order of the virtual methods
// is thus part of the binary contract between libraries, and moving one would break the callers.
TEST_F(Framework, OtherLibrariesCallObjectsThroughTheTable) {
  void* o = make(6);
  OBJBASE* base = asObject(o);
  EXPECT_EQ(base->SendInfo(2, 0, 0, 0), o);  // slot 4 straight through the table
  lines.clear();
  base->Main();  // slot 2
  EXPECT_EQ(lines, std::vector<std::string>{"main 6"});
  destroy(o);
}

// Setup on a base of undefined contents: every base field set, ReloadVals once.
class Counting : public OBJBASE {
 public:
  void Init(float, float, float, void*) override {}
  void ReloadVals() override { ++reloads; }
  int reloads = 0;
};

// The fill leaves the table pointer alone because Setup calls the virtual ReloadVals through it.
// The counter is set to 0 after the fill, so the 1 at the end comes from Setup alone.
TEST(ObjectBase, SetupClearsEveryBaseFieldAndReloadsOnce) {
  Counting c;
  // Everything after the table pointer (8 bytes) gets undefined contents.
  std::memset(reinterpret_cast<char*>(static_cast<OBJBASE*>(&c)) + 8, 0xCD, sizeof(OBJBASE) - 8);
  c.reloads = 0;
  int param = 0;
  c.Setup(4, 5, 6, &param);
  EXPECT_EQ(c.State, 0);
  EXPECT_EQ(c.SubState, 0);
  for (const WorkWord& w : c.Work) EXPECT_EQ(w.i, 0);
  EXPECT_EQ(c.Spare, 0);
  EXPECT_EQ(c.TypeId, 0);
  EXPECT_EQ(c.Param, &param);
  EXPECT_EQ(c.Pos[1], 5.0f);
  EXPECT_EQ(c.reloads, 1);
}

}  // namespace
