// A stand-in for the buoy (prototype 9) in the end-to-end rides: the first placement-list
// record of a run spawns it, and in every logic pass in which the controller is in the
// two-player ride it writes what the riders got from the controller and their headings:
//   "probe ride <player 1 controls> <player 2 controls> <kind> <yaw 1 bits> <yaw 2 bits>"
// with each player's controls as six digits (left, right, up, down, button 0, button 1) and
// each heading as the hex of its float: in a live run (kind "live") the riders' headings at
// the end of the pass, which the recorder stores in the next pass's record; in a replay (kind
// "played") the headings of the record the player has just forced onto the riders. A run's probe writes "probe ride start" first and
// removes the probe of the run before; it writes nothing in the pass that spawned it, whose
// place in the object table (before or after the spawner) differs from run to run.
#include <bit>
#include <cstdint>

#include "game/game.h"
#include "plugin/framework.h"

namespace {

constexpr int kVersusRide = 23;
void* previousProbe = nullptr;

// One player's six controls as the riders read them (game messages 6 and 7).
void controls(int msg, char (&out)[7]) {
  const _globals& g = *HostGlobals;
  HostCalls->vGetInfo(-255, msg, 1, 0);
  const int held[6] = {g.InfoResult, g.InfoResult2, g.InfoResult3, g.InfoResult4, 0, 0};
  HostCalls->vGetInfo(-255, msg, 2, 0);
  const int all[6] = {held[0], held[1], held[2], held[3], g.InfoResult, g.InfoResult2};
  for (int i = 0; i < 6; ++i) out[i] = all[i] & 1 ? '1' : '0';
  out[6] = '\0';
}

uint32_t yawBits(void* rider) {
  if (!rider) return 0;
  asObject(rider)->SendInfo(1, 8, 0, 0);  // rider query 8: the heading
  return std::bit_cast<uint32_t>(HostGlobals->InfoValue);
}

}  // namespace

class RIDEPROBE : public OBJBASE {
 public:
  void Init(float x, float y, float z, void* param) override {
    VTRACE("RIDEPROBE::Init");
    Setup(x, y, z, param);
    if (previousProbe) HostCalls->vKillObject(previousProbe);
    previousProbe = this;
    spawnTick_ = HostGlobals->FrameCount;
    HostCalls->vDOUT("probe ride start");
  }
  void Main() override {
    VTRACE("RIDEPROBE::Main");
    if (previousProbe != this || HostGlobals->FrameCount == spawnTick_) return;
    void* game = HostCalls->vGetObj(1, 0);
    if (!game || asObject(game)->State != kVersusRide) return;
    _globals& g = *HostGlobals;
    HostCalls->vGetInfo(-255, 1, 5, 0);  // game query 5: both riders
    void* riders[2] = {g.InfoPtr, g.InfoPtr2};
    char c1[7], c2[7];
    controls(6, c1);
    controls(7, c2);
    const GAME& controller = *static_cast<const GAME*>(game);
    uint32_t y[2] = {yawBits(riders[0]), yawBits(riders[1])};
    const bool played = controller.VcrMode == 1;
    if (played && controller.ReplayPos >= 8) {  // the record's last 8 bytes: both headings
      const uint8_t* at = controller.ReplayBuffer + controller.ReplayPos - 8;
      for (int p = 0; p < 2; ++p)
        y[p] = uint32_t(at[4 * p]) | uint32_t(at[4 * p + 1]) << 8 |
               uint32_t(at[4 * p + 2]) << 16 | uint32_t(at[4 * p + 3]) << 24;
    }
    HostCalls->vDOUT("probe ride %s %s %s %08x %08x", c1, c2, played ? "played" : "live", y[0],
                     y[1]);
  }
  void* SendInfo(int message, int, int, int) override {
    if (message == 0xFFFF && previousProbe == this) previousProbe = nullptr;
    return nullptr;
  }

 private:
  int spawnTick_ = 0;
};

VORLIX_PLUGIN(RIDEPROBE)
