// Hands out a script's events when they fall due.
#include "platform/src/script_player.h"

#include <algorithm>

namespace plat::detail {

// Splits events into a tick queue and a millisecond queue, each sorted by time and read through
// its own index, which moves only forward until the next load. The stable sort keeps file order
// among equal times.
void ScriptPlayer::load(std::vector<ScriptEvent> events) {
  tickEvents_.clear();
  millisEvents_.clear();
  for (ScriptEvent& e : events)
    (e.when == ScriptEvent::When::Tick ? tickEvents_ : millisEvents_).push_back(std::move(e));
  const auto byTime = [](const ScriptEvent& a, const ScriptEvent& b) { return a.at < b.at; };
  std::stable_sort(tickEvents_.begin(), tickEvents_.end(), byTime);
  std::stable_sort(millisEvents_.begin(), millisEvents_.end(), byTime);
  nextTick_ = nextMillis_ = 0;
}

void ScriptPlayer::tick(uint32_t frameCount, const Apply& apply) {
  // The index advances before apply runs, so a nested call does not repeat the event.
  while (nextTick_ < tickEvents_.size() && tickEvents_[nextTick_].at <= frameCount)
    apply(tickEvents_[nextTick_++]);
}

void ScriptPlayer::millis(uint32_t now, const Apply& apply) {
  while (nextMillis_ < millisEvents_.size() && millisEvents_[nextMillis_].at <= now)
    apply(millisEvents_[nextMillis_++]);
}

}  // namespace plat::detail
