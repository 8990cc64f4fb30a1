// The ring-style call trace of the earlier builds: entries, the early form's repeat rule
// and the wrap of the ring.
#include <gtest/gtest.h>

#include <vector>

#include "earlier/layout.h"

namespace {

using earlier::RingTrace;
using earlier::TraceForm;

// Runs trace entries against a call ring the test owns, so slots, index and depth can be read
// afterwards. Constructing the fixture points HostGlobals at its own record, which has to happen
// before enter() makes the scoped traces. Slots hold numbers cast to pointers, and at() casts them
// back.
struct Ring {
  _globals record{};
  int32_t index = 0, depth = 0;
  const char* labels[earlier::kTraceRing] = {};
  Ring() {
    record.TraceSaved = &index;
    record.TraceDepth = &depth;
    record.TraceLabels = labels;
    HostGlobals = &record;
  }
  int32_t at(int i) const { return static_cast<int32_t>(reinterpret_cast<uintptr_t>(labels[i])); }
  template <TraceForm F>
  void enter(const std::vector<int>& numbers) {
    for (int n : numbers) RingTrace<F> trace(n);
  }
};

TEST(RingTrace, EarlyFormAppendsOnlyWhenTheStepChanges) {
  Ring r;
  // The second 707 repeats the latest step and adds no entry; the last 707 follows 702, so it
  // does. Five calls fill four slots.
  r.enter<TraceForm::Early>({700, 707, 707, 702, 707});
  EXPECT_EQ(r.index, 4);
  EXPECT_EQ(r.at(0), 700);
  EXPECT_EQ(r.at(1), 707);
  EXPECT_EQ(r.at(2), 702);
  EXPECT_EQ(r.at(3), 707);
  EXPECT_EQ(r.record.TraceStep, 707);
  EXPECT_EQ(r.depth, 1);
}

TEST(RingTrace, MidFormAppendsEveryEntry) {
  Ring r;
  r.enter<TraceForm::Mid>({903, 903});
  EXPECT_EQ(r.index, 2);
  EXPECT_EQ(r.at(0), 90301);
  EXPECT_EQ(r.at(1), 90301);
  EXPECT_EQ(r.depth, 1);
}

TEST(RingTrace, IndexNinetyNineWrapsToZero) {
  Ring r;
  r.index = 99;
  // Slot 99 is written before the index wraps, so the second entry lands in slot 0 and leaves the
  // index at 1.
  r.enter<TraceForm::Mid>({700, 701});
  EXPECT_EQ(r.at(99), 70001);
  EXPECT_EQ(r.at(0), 70101);
  EXPECT_EQ(r.index, 1);
}

TEST(RingTrace, IndexOutsideTheRingStartsItOver) {
  for (int32_t bad : {-1, 100, 5000}) {
    Ring r;
    r.index = bad;
    r.enter<TraceForm::Mid>({900});
    EXPECT_EQ(r.at(0), 90001) << bad;
    EXPECT_EQ(r.index, 1) << bad;
  }
}

TEST(RingTrace, NoFormTouchesNothing) {
  Ring r;
  r.depth = 5;
  r.enter<TraceForm::None>({700});
  EXPECT_EQ(r.index, 0);
  EXPECT_EQ(r.depth, 5);
  EXPECT_EQ(r.labels[0], nullptr);
}

}  // namespace
