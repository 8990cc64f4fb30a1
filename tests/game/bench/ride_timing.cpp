// The ride benchmark's timer: linked into a copy of the host program, it wraps the host's
// logic pass, draw pass and page flip (the linker's --wrap) and times each in the ticks in
// which the game controller is in a ride state. At the exit it writes, in microseconds per
// tick, the mean and the median of the logic pass and of the draw pass (the flip included)
// to stderr and to ridebench.txt.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "game/game_types.h"
#include "host/hoststate.h"
#include "plugin/objbase.h"

extern "C" {
void __real__ZN4host8DoLogicsEv();
void __real__ZN4host7DoDrawsEv();
void __real__ZN4host2PFEv();
}

namespace {

using Clock = std::chrono::steady_clock;

// Ticks to skip at the start of a ride, while its first loads settle.
constexpr int kWarmUpTicks = 60;

struct Timings {
  std::vector<double> logic, draw;
  int rideTicks = 0;
  bool inRide = false;       // the last logic pass ended in a ride state
  bool drawPending = false;  // a timed draw pass still waits for its flip
  Clock::time_point drawStart;
  double drawUs = 0;
};
Timings& timings() {
  static Timings t;
  return t;
}

bool rideState() {
  void* game = host::Calls.vGetObj ? host::Calls.vGetObj(1, 0) : nullptr;
  if (!game) return false;
  const int s = static_cast<OBJBASE*>(game)->State;
  return s == ST_PRACTICE || s == ST_ARCADE || s == ST_CONTEST || s == ST_P2VS;
}

double microseconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::micro>(to - from).count();
}

void summary(const char* what, std::vector<double> v, FILE* out) {
  if (v.empty()) {
    std::fprintf(out, "%s: no ride ticks\n", what);
    return;
  }
  double sum = 0;
  for (double x : v) sum += x;
  std::sort(v.begin(), v.end());
  std::fprintf(out, "%s: %zu ticks, mean %.1f us, median %.1f us, 90th %.1f us\n", what,
               v.size(), sum / v.size(), v[v.size() / 2], v[v.size() * 9 / 10]);
}

void report() {
  const Timings& t = timings();
  for (FILE* out : {stderr, std::fopen("ridebench.txt", "w")}) {
    if (!out) continue;
    summary("ride logic pass", t.logic, out);
    summary("ride draw pass", t.draw, out);
    if (out != stderr) std::fclose(out);
  }
}

}  // namespace

extern "C" {

void __wrap__ZN4host8DoLogicsEv() {
  Timings& t = timings();
  static const bool registered = std::atexit(report) == 0;
  (void)registered;
  const auto start = Clock::now();
  __real__ZN4host8DoLogicsEv();
  const auto end = Clock::now();
  t.inRide = rideState();
  t.rideTicks = t.inRide ? t.rideTicks + 1 : 0;
  if (t.inRide && t.rideTicks > kWarmUpTicks) t.logic.push_back(microseconds(start, end));
}

void __wrap__ZN4host7DoDrawsEv() {
  Timings& t = timings();
  const auto start = Clock::now();
  __real__ZN4host7DoDrawsEv();
  t.drawUs = microseconds(start, Clock::now());
  t.drawPending = t.inRide && t.rideTicks > kWarmUpTicks;
}

void __wrap__ZN4host2PFEv() {
  Timings& t = timings();
  const auto start = Clock::now();
  __real__ZN4host2PFEv();
  if (t.drawPending) t.draw.push_back(t.drawUs + microseconds(start, Clock::now()));
  t.drawPending = false;
}

}
