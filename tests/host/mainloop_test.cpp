// The main loop's timing rules as functions of the clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "host/entryscreens.h"
#include "host/mainloop.h"

namespace {

// `late` counts the current tick as well, so 1 means nothing was skipped before it. With 70 ms of
// lag (400 against 330) the tick is skipped at 5 and drawn at 6. Even one millisecond past due is
// enough to skip.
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

// Frame n is due once now - start reaches 33 * n. Across the wrap, 16 - 0xFFFFFFF0 is 32, one
// short of frame 1, and 17 gives 33. The case with now = 5 fails if the code compares now >= start
// instead of subtracting.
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
  // For frame 6 the start becomes 123456 - 165 = 123291, so frame 7 falls due at 123291 + 231 =
  // 123522, which is now + 66. Frame 40000 needs a start 1319967 ms back, more than `now` holds,
  // so the start wraps below zero and must still work.
  for (int frame : {6, 100, 40000}) {
    const uint32_t now = 123456;
    const uint32_t start = host::rebasedStart(now, frame);
    EXPECT_EQ(now - start, 33u * static_cast<uint32_t>(frame - 1));
    EXPECT_FALSE(host::tickDue(now + 65, start, frame + 1));
    EXPECT_TRUE(host::tickDue(now + 66, start, frame + 1));
  }
}

}  // namespace

namespace {

// Frames of key states: each frame lists the codes down.
TEST(EntryScreenKeys, HoldingOneKeySkipsOneScreenOnly) {
  struct Case {
    const char* what;
    std::vector<std::vector<int>> frames;
    // One expected answer per frame; it must be as long as `frames`, because the loop below
    // indexes both with the same f.
    std::vector<bool> pressed;
  } cases[] = {
      {"a held key ends one screen", {{0x41}, {0x41}, {0x41}}, {true, false, false}},
      {"released, the same key counts again", {{0x41}, {}, {0x41}}, {true, false, true}},
      {"another key while the first is held does not count", {{0x41}, {0x41, 0x42}, {0x42}},
       {true, false, false}},
      {"the frame of the release does not count", {{0x41}, {0x42}, {0x42}}, {true, false, true}},
      {"Return never counts", {{13}, {13, 0x20}}, {false, true}},
      {"code 255 is outside the scan", {{255}}, {false}},
      {"code 0 counts", {{0}}, {true}},
  };
  for (const Case& c : cases) {
    // One instance lives through all frames of a case, since it has to remember the key that ended
    // the last screen. A fresh one per case keeps a held key from leaking into the next case.
    host::ScreenKeys keys;
    for (size_t f = 0; f < c.frames.size(); ++f) {
      const auto& downKeys = c.frames[f];
      const bool got = keys.pressed([&](int vk) {
        return std::find(downKeys.begin(), downKeys.end(), vk) != downKeys.end();
      });
      EXPECT_EQ(got, c.pressed[f]) << c.what << ", frame " << f;
    }
  }
}

}  // namespace
