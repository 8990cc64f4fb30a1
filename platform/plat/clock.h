// Milliseconds and seconds: the real clock, or the virtual one in headless mode.
#pragma once

#include <cstdint>

namespace plat {

// Milliseconds since start, wrapping at 2^32 like the system's multimedia clock.
uint32_t millis();
// Sleeps about `ms` milliseconds; the virtual clock jumps straight to the target.
void sleepMs(uint32_t ms);
// Sleeps until the clock reads `target` (at once when it already has), waking within that
// millisecond: one timed sleep; the virtual clock jumps straight to the target.
void sleepUntil(uint32_t target);
// Gives up the rest of the time slice while polling.
void yieldCpu();
// Seconds since 1970; in headless mode a fixed epoch plus virtual seconds.
uint32_t unixSeconds();

// Paces a loop at one frame every `periodMs`: wait() sleeps once, until the next frame is
// due (the first one period after the first wait began). A frame that ran late is not
// caught up: the next wait returns at once and the count starts again from that moment.
class FramePacer {
 public:
  explicit FramePacer(uint32_t periodMs) : periodMs_(periodMs) {}
  void wait();

 private:
  uint32_t periodMs_;
  bool started_ = false;
  uint32_t due_ = 0;  // when the last frame fell due
};

}  // namespace plat
