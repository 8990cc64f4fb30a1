// The call-trace guard: balanced calls pass, a callee that leaves without popping is
// caught at its caller's exit with the stack left for the crash log.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "host/api/calltrace.h"

namespace {

int fails = 0;
std::vector<std::string> logged;
void countFail() { ++fails; }
void logLine(const char* format, ...) {
  char buffer[128];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  logged.push_back(buffer);
}

class Trace : public ::testing::Test {
 protected:
  void SetUp() override {
    fails = 0;
    logged.clear();
    g.TraceLabels = labels;
    g.TraceDepth = &depth;
    g.TraceSaved = &saved;
  }
  // The entry step done by hand with no exit: what an unguarded method that returns early
  // leaves behind.
  void leakyPush(const char* label) {
    saved = depth;
    labels[depth] = label;
    depth += 1;
  }
  _globals g{};
  const char* labels[kTraceLabels] = {};
  int32_t depth = 0;
  int32_t saved = 0;
};

TEST_F(Trace, BalancedNestingLeavesTheDepthWhereItWas) {
  {
    TraceGuard outer(&g, "A::f", countFail);
    EXPECT_EQ(depth, 1);
    {
      TraceGuard inner(&g, "A::g", countFail);
      EXPECT_EQ(depth, 2);
      EXPECT_STREQ(labels[1], "A::g");
      g.TraceStep = 7;
    }
    TraceGuard again(&g, "A::h", countFail);
    EXPECT_EQ(g.TraceStep, 0);  // each entry starts its steps at 0
  }
  EXPECT_EQ(depth, 0);
  EXPECT_EQ(fails, 0);
}

TEST_F(Trace, CalleeThatLeftWithoutPoppingFailsAtTheCallersExit) {
  {
    TraceGuard outer(&g, "A::f", countFail);
    leakyPush("A::leaky");
  }
  EXPECT_EQ(fails, 1);
  EXPECT_EQ(depth, 2);  // both labels stay for the crash log
  EXPECT_STREQ(labels[0], "A::f");
  EXPECT_STREQ(labels[1], "A::leaky");
}

TEST_F(Trace, BlockMismatchWritesItsLabelFirst) {
  {
    TraceGuard block(&g, "get vars", countFail, logLine, "F");
    leakyPush("A::leaky");
  }
  EXPECT_EQ(logged, std::vector<std::string>{"F=get vars"});
  EXPECT_EQ(fails, 1);
}

// The crash exit that catches the exception lists the trace of the moment it was thrown.
TEST_F(Trace, LeavingThroughAnExceptionKeepsTheTraceOfTheThrow) {
  try {
    TraceGuard outer(&g, "A::f", countFail);
    {
      TraceGuard done(&g, "A::done", countFail);
    }
    TraceGuard inner(&g, "A::g", countFail);
    throw 1;
  } catch (int) {
  }
  EXPECT_EQ(depth, 2);
  EXPECT_STREQ(labels[0], "A::f");
  EXPECT_STREQ(labels[1], "A::g");
  EXPECT_EQ(fails, 0);
}

// A traced call made while an exception unwinds (from a destructor) balances as usual and
// leaves the thrower's trace standing.
TEST_F(Trace, CallDuringUnwindingBalancesAndKeepsTheTrace) {
  struct CallsOnUnwind {
    _globals* g;
    ~CallsOnUnwind() {
      TraceGuard cleanup(g, "A::cleanup", countFail);
    }
  };
  try {
    TraceGuard outer(&g, "A::f", countFail);
    CallsOnUnwind c{&g};
    TraceGuard inner(&g, "A::g", countFail);
    throw 1;
  } catch (int) {
  }
  EXPECT_EQ(depth, 2);
  EXPECT_STREQ(labels[1], "A::g");
  EXPECT_EQ(fails, 0);
}

// Every thread counts its own exceptions in flight, whichever thread traced first: a throw
// keeps its trace and a call made while it unwinds balances, on the first thread of the run,
// on the main thread after it, and on a later thread.
TEST(TraceThreads, EachThreadSeesItsOwnUnwinding) {
  struct Outcome {
    int depth = -1, fails = 0;
    std::string top;
  };
  auto throwThroughGuards = [] {
    _globals g{};
    const char* labels[kTraceLabels] = {};
    int32_t depth = 0, saved = 0;
    g.TraceLabels = labels, g.TraceDepth = &depth, g.TraceSaved = &saved;
    fails = 0;
    struct CallsOnUnwind {
      _globals* g;
      ~CallsOnUnwind() { TraceGuard cleanup(g, "A::cleanup", countFail); }
    };
    try {
      TraceGuard outer(&g, "A::f", countFail);
      { TraceGuard done(&g, "A::done", countFail); }
      CallsOnUnwind c{&g};
      TraceGuard inner(&g, "A::g", countFail);
      throw 1;
    } catch (int) {
    }
    return Outcome{depth, fails, labels[1] ? labels[1] : ""};
  };
  auto onNewThread = [&] {
    Outcome o;
    std::thread([&] { o = throwThroughGuards(); }).join();
    return o;
  };
  const Outcome runs[] = {onNewThread(), throwThroughGuards(), onNewThread()};
  for (const Outcome& o : runs) {
    EXPECT_EQ(o.depth, 2);
    EXPECT_EQ(o.top, "A::g");
    EXPECT_EQ(o.fails, 0);
  }
}

TEST_F(Trace, NestingBeyondTheStackIsCountedButNotStored) {
  depth = kTraceLabels;
  {
    TraceGuard deep(&g, "A::deep", countFail);
    EXPECT_EQ(depth, kTraceLabels + 1);
  }
  EXPECT_EQ(depth, kTraceLabels);
  EXPECT_EQ(fails, 0);
  for (const char* l : labels) EXPECT_EQ(l, nullptr);
}

}  // namespace
