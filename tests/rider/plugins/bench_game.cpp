// The bench's game controller for end-to-end rides through the host program: it makes the
// wave, spawns one rider of prototype 1 and sets it up as the game does, answers the
// rider's messages and queries, plays a scripted jump on its controls and writes what the
// rider reports, and a trace of the ride, to the debug log. It quits after 200 ticks.
//   BENCHGAME_DOWN=1   hold down in the air until the board pitches to about pi/2
//   BENCHGAME_MODE=n   the PlayMode answered (17 by default)
//   BENCHGAME_AIR=1    hold button 0 and the right key (against a 0x25 wave) in the air
#include <cstdlib>

#include "enginebind/vxunit.h"
#include "plugin/framework.h"
#include "rider/ridercore.h"

namespace {
constexpr int kTicks = 200;
constexpr float kPi = 3.14159265f;
int envInt(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v ? std::atoi(v) : fallback;
}
}  // namespace

class BENCHGAME : public OBJBASE {
 public:
  void Init(float x, float y, float z, void* param) override {
    VTRACE("BENCHGAME::Init");
    Setup(x, y, z, param);
    vxBindInline(HostCalls, HostGlobals, VXList::Plugin, "load vx");
    VX_WaveCreate(WAVE_ID, 32, 30.0f, 0, 0, 5.0f, 1.0f);
    for (int c = 0; c <= 32; ++c) VX_WaveSetTime(c, 0.4f);
    VX_WaveAnimate(WAVE_ID);
    rider_ = nullptr;
  }
  // The rider is spawned in the first logic pass, as a mode's set-up does: during this
  // object's Init the host has not yet made it the game controller its messages reach.
  void spawnRider() {
    rider_ = static_cast<RIDERCORE*>(HostCalls->vSpawnObject(1, 0, 0, 0, nullptr));
    _globals& g = *HostGlobals;
    rider_->SendInfo(RMSG_CONTROLSET, 1, 0, 0);
    rider_->SendInfo(RMSG_DIRECTION, 1, 0, 0);
    rider_->SendInfo(RMSG_LOADBOARD, 1, 1, 0);
    g.InfoResult = 3, g.InfoResult2 = 5, g.InfoValue = 0.7f, g.InfoResult3 = 3;
    g.InfoResult4 = 10, g.InfoResult5 = 5, g.InfoValue2 = 3.0f;
    rider_->SendInfo(RMSG_STATS, 0, 0, 0);
    rider_->SendInfo(RMSG_RESET, 1, 0, 0);
    g.InfoValue = 1.0f;
    rider_->SendInfo(RMSG_SETENERGY, 0, 0, 0);
  }
  void Main() override {
    VTRACE("BENCHGAME::Main");
    if (!rider_) {
      spawnRider();
      return;
    }
    int tick = HostGlobals->FrameCount;
    if (tick == kTicks) HostGlobals->QuitRequest = 1;
    // The trace of the frame the rider ran last.
    if (tick > 0)
      HostCalls->vDOUT("ride %d face %.2f pitch %.2f speed %.3f y %.2f %s", tick - 1,
                       rider_->FaceZ, rider_->Pitch, rider_->Energy, rider_->DrawY,
                       rider_->InAir ? "air" : rider_->State == RS_WIPEDOUT ? "wipedout"
                                                                             : "face");
  }
  void* SendInfo(int message, int a, int b, int c) override {
    VTRACE("BENCHGAME::SendInfo");
    _globals& g = *HostGlobals;
    switch (message) {
      case GMSG_QUERY:
        if (a == GQ_WAVETABLE) g.InfoPtr = waveTable_;
        if (a == GQ_WAVESECONDS) g.InfoResult = 60;
        if (a == GQ_DIRECTION) g.InfoResult = 0x25;
        break;
      case GMSG_EVENT:
        HostCalls->vDOUT("rider event %d %d %.1f", a, b, double(g.InfoValue));
        break;
      case GMSG_ANNOUNCE:
        g.InfoResult = 1;
        g.InfoResult2 = envInt("BENCHGAME_MODE", 17);
        break;
      case GMSG_P1CONTROLS:
      case GMSG_P2CONTROLS: {
        int tick = g.FrameCount;
        bool onFace = rider_ && !rider_->InAir;
        int left = tick >= 20 && tick < 45 && onFace;
        int down = envInt("BENCHGAME_DOWN", 0) && rider_ && rider_->InAir &&
                   rider_->PitchTarget < kPi / 2.0f;
        if (a == 1) g.InfoResult = left, g.InfoResult2 = 0, g.InfoResult3 = 0, g.InfoResult4 = down;
        int air = envInt("BENCHGAME_AIR", 0) && rider_ && rider_->InAir;
        if (a == 1 && air) g.InfoResult2 = 1;
        if (a == 2) g.InfoResult = air, g.InfoResult2 = 0;
        break;
      }
      case GMSG_WIPEOUT: HostCalls->vDOUT("rider wipeout ended"); break;
      case GMSG_PRONE: HostCalls->vDOUT("rider prone"); break;
      default: break;
    }
    (void)c;
    return nullptr;
  }

 private:
  RIDERCORE* rider_;
  float waveTable_[32];
};

VORLIX_PLUGIN(BENCHGAME)
