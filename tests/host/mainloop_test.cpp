// The main loop's timing rules as functions of the clock.
#include <gtest/gtest.h>

#include "host/mainloop.h"

namespace {

TEST(MainLoopTiming, DrawOnlyWhenTheWaitEndsInTheDueMillisecondOrAfterFiveUndrawn) {
  struct Case {
    const char* what;
    int late;
    uint32_t elapsed, due;
    bool draw;
  } cases[] = {
      {"on time", 1, 330, 330, true},
      {"one millisecond late", 1, 331, 330, false},
      {"fifth undrawn tick still skipped", 5, 400, 330, false},
      {"sixth undrawn tick forced", 6, 400, 330, true},
      {"sixth on time", 6, 330, 330, true},
      {"wrapped clock, on time", 1, 0x00000010u, 0x00000010u, true},
  };
  for (const Case& c : cases) EXPECT_EQ(host::drawThisTick(c.late, c.elapsed, c.due), c.draw) << c.what;
}

TEST(MainLoopTiming, TickFallsDueAt33MillisecondsPerFrameInUnsignedTime) {
  struct Case {
    uint32_t now, start;
    int frame;
    bool due;
  } cases[] = {
      {1000, 1000, 0, true},     {1032, 1000, 1, false}, {1033, 1000, 1, true},
      {5, 0xFFFFFFF0u, 0, true}, {16, 0xFFFFFFF0u, 1, false},  // the clock wrapped
      {17, 0xFFFFFFF0u, 1, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(host::tickDue(c.now, c.start, c.frame), c.due) << c.now << " " << c.start;
}

TEST(MainLoopTiming, ForcedDrawRebasesSoTheNextTickIsDue66msLater) {
  for (int frame : {6, 100, 40000}) {
    const uint32_t now = 123456;
    const uint32_t start = host::rebasedStart(now, frame);
    EXPECT_EQ(now - start, 33u * static_cast<uint32_t>(frame - 1));
    EXPECT_FALSE(host::tickDue(now + 65, start, frame + 1));
    EXPECT_TRUE(host::tickDue(now + 66, start, frame + 1));
  }
}

}  // namespace
