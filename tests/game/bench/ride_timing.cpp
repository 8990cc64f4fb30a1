// The ride benchmark's timer: linked into a copy of the host program, it wraps the host's
// logic pass, draw pass and page flip (the linker's --wrap) and times each in the ticks in
// which the game controller is in a ride state. Before the first draw pass it times the
// floor of the machine: bare frames (a clear, the loading picture over the whole target, a
// flip) on the same renderer. At the exit it writes, in microseconds per tick, the mean and
// the median of the logic pass, of the draw pass (the flip included) and of both, the ticks
// drawn, and each median's ratio to the bare frame and to the 33 ms tick, to stderr and to
// ridebench.txt. It also gives the CPU time of the whole process (every thread, the
// driver's included) a bare frame and a ride tick, as a share of one core at 30 a second.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "enginebind/vxunit.h"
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
// Bare frames timed for the floor, after a few untimed ones.
constexpr int kFloorFrames = 100, kFloorWarmUp = 10;
constexpr double kTickUs = 33000;

struct Timings {
  std::vector<double> logic, draw, both, floor;  // both: logic plus draw of the drawn ticks
  double tickLogicUs = 0;
  int rideTicks = 0;
  bool inRide = false;       // the last logic pass ended in a ride state
  bool drawPending = false;  // a timed draw pass still waits for its flip
  Clock::time_point drawStart;
  double drawUs = 0;
  double floorCpuUs = 0;                  // process CPU of the timed bare frames
  double rideCpuUs = 0;      // process CPU from one timed ride tick to the next
  int rideCpuTicks = 0;
  double lastTimedCpu = -1;  // process CPU after the last tick's logic, if it was timed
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

// CPU time of the whole process so far, all threads.
double processCpuUs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

double microseconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::micro>(to - from).count();
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The figures of one pass, with its median against the bare frame and the tick.
void summary(const char* what, std::vector<double> v, double floorUs, FILE* out) {
  if (v.empty()) {
    std::fprintf(out, "%s: no ride ticks\n", what);
    return;
  }
  double sum = 0;
  for (double x : v) sum += x;
  std::sort(v.begin(), v.end());
  const double mid = v[v.size() / 2];
  std::fprintf(out, "%s: %zu ticks, mean %.1f us, median %.1f us, 90th %.1f us", what, v.size(),
               sum / v.size(), mid, v[v.size() * 9 / 10]);
  if (floorUs > 0) std::fprintf(out, "; median %.2f bare frames", mid / floorUs);
  std::fprintf(out, ", %.2f%% of the tick\n", 100.0 * mid / kTickUs);
}

void report() {
  const Timings& t = timings();
  const double floorUs = median(t.floor);
  for (FILE* out : {stderr, std::fopen("ridebench.txt", "w")}) {
    if (!out) continue;
    std::fprintf(out, "bare frame (clear, full-target picture, flip): %zu frames, median %.1f us, %.2f%% of the tick\n",
                 t.floor.size(), floorUs, 100.0 * floorUs / kTickUs);
    if (!t.floor.empty()) {
      const double cpu = t.floorCpuUs / double(t.floor.size());
      std::fprintf(out, "bare frame process CPU: mean %.1f us, %.1f%% of one core at 30 frames a second\n", cpu,
                   100.0 * cpu / kTickUs);
    }
    summary("ride logic pass", t.logic, floorUs, out);
    summary("ride draw pass", t.draw, floorUs, out);
    summary("ride logic + draw (drawn ticks)", t.both, floorUs, out);
    std::fprintf(out, "ride ticks drawn: %zu of %zu\n", t.draw.size(), t.logic.size());
    if (t.rideCpuTicks > 0) {
      const double cpu = t.rideCpuUs / t.rideCpuTicks;
      std::fprintf(out, "ride process CPU: mean %.1f us a tick, %.1f%% of one core\n", cpu, 100.0 * cpu / kTickUs);
    }
    if (out != stderr) std::fclose(out);
  }
}

// Bare frames on the renderer the game uses: what a frame costs this machine at the least.
void timeFloor() {
  Timings& t = timings();
  char picture[] = "Loading.bmp";
  vxCall(VX_LoadBkg, 1, picture);
  double cpuFrom = 0;
  for (int i = 0; i < kFloorWarmUp + kFloorFrames; ++i) {
    if (i == kFloorWarmUp) cpuFrom = processCpuUs();
    const auto start = Clock::now();
    vxCall(VX_ClearRGB, 0.0f, 0.0f, 0.0f);
    vxCall(VX_DrawBkg, 1, 0, 0);
    __real__ZN4host2PFEv();
    if (i >= kFloorWarmUp) t.floor.push_back(microseconds(start, Clock::now()));
  }
  t.floorCpuUs = processCpuUs() - cpuFrom;
  vxCall(VX_EraseBkg, 1);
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
  t.tickLogicUs = microseconds(start, end);
  if (t.inRide && t.rideTicks > kWarmUpTicks) {
    t.logic.push_back(t.tickLogicUs);
    const double cpu = processCpuUs();
    if (t.lastTimedCpu >= 0) t.rideCpuUs += cpu - t.lastTimedCpu, ++t.rideCpuTicks;
    t.lastTimedCpu = cpu;
  } else {
    t.lastTimedCpu = -1;
  }
}

void __wrap__ZN4host7DoDrawsEv() {
  Timings& t = timings();
  static const bool floorTimed = (timeFloor(), true);
  (void)floorTimed;
  const auto start = Clock::now();
  __real__ZN4host7DoDrawsEv();
  t.drawUs = microseconds(start, Clock::now());
  t.drawPending = t.inRide && t.rideTicks > kWarmUpTicks;
}

void __wrap__ZN4host2PFEv() {
  Timings& t = timings();
  const auto start = Clock::now();
  __real__ZN4host2PFEv();
  if (t.drawPending) {
    t.draw.push_back(t.drawUs + microseconds(start, Clock::now()));
    t.both.push_back(t.tickLogicUs + t.draw.back());
  }
  t.drawPending = false;
}

}
