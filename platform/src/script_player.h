// Hands out a script's events when they fall due: by frame counter or by milliseconds.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/plat/script.h"

namespace plat::detail {

class ScriptPlayer {
 public:
  using Apply = std::function<void(const ScriptEvent&)>;

  // Takes the events of a parsed script; they are handed out in time order, events of one
  // time in file order.
  void load(std::vector<ScriptEvent> events);
  // Events of tick 0: they belong to start-up, before the main loop begins.
  void startUp(const Apply& apply) { tick(0, apply); }
  // Every tick event due by `frameCount` (a tick passed over still applies, late).
  void tick(uint32_t frameCount, const Apply& apply);
  // Every millisecond event due by `now`.
  void millis(uint32_t now, const Apply& apply);

 private:
  std::vector<ScriptEvent> tickEvents_, millisEvents_;
  size_t nextTick_ = 0, nextMillis_ = 0;
};

}  // namespace plat::detail
