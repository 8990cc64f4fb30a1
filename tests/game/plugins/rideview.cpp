// A stand-in for the crest particles (prototype 5, spawned before every ride) in the rides that look at what a player sees and
// can do. In every logic pass of a ride state it writes the camera and the lead rider:
//   "view <tick> <state> <camera> <pos x y z> <target x y z> <rider x y z> <crest y z> <surfing>
//    <lead>"
// with the crest the highest point of the wave in the column under the lead rider (the
// smallest y over the whole cross-section at the rider's x), and the lead player (1 or 2). For player 1's rider it writes
// each air: "air <tick> launch difficulty <d>", then "air <tick> landed <pitch> <roll>" or
// "air <tick> wiped <pitch> <roll>".
//
// With RIDEVIEW_POLICY=newcomer it also plays player 1 in the rides, in place of the
// keyboard (the service table's pad reads for player 1 answer the policy while the
// controller is in a ride state; everything else reads the keyboard as before). The policy,
// as a newcomer would play after reading the controls:
//   - on the face, ride down and along until the rider is low on the face (FaceZ above 4.5),
//     then steer up the face (the heading whose cosine is about -0.7, toward the lip, and on
//     along the wave) and hold it until the rider leaves the lip; the heading is steered with
//     the arrow key that turns toward it, let go when within 0.25 rad;
//   - in the air, hold one arrow key (left) with one fire key (RIDEVIEW_FIRE: 0 or 1,
//     default 0) from the launch, and let go of both as the board meets the water again
//     (before the landing, which comes some frames later);
//   - nothing else: no Up, no Down, no other fire key.
// RIDEVIEW_POLICY=varied plays the same way but takes, launch by launch, the next of four
// air inputs in turn: left with fire 0, right with fire 0, left with fire 1, right with
// fire 1 (a player who has found that different tricks pay more than one trick repeated).
// The policy reads the rider as the previous pass left it, as a player reacts to the last
// picture.
#include <cmath>
#include <cstdlib>

#include <string>

#include "enginebind/vxunit.h"
#include "plugin/framework.h"
#include "rider/ridercore.h"
#include "rider/rider_codes.h"
#include "tests/game/plugins/rideview.h"

namespace {

void* previousProbe = nullptr;

// What the policy holds for player 1 this pass.
struct Hands {
  bool left = false, right = false, up = false, down = false, fire0 = false, fire1 = false;
};

bool policyOn = false;
bool policyVaried = false;
int airCount = 0;  // player 1's launches so far
int policyFire = 0;
Hands hands;
int (*keyboardLeft)(int) = nullptr;
int (*keyboardRight)(int) = nullptr;
int (*keyboardUp)(int) = nullptr;
int (*keyboardDown)(int) = nullptr;
int (*keyboardFire)(int, int) = nullptr;

bool playing(int player) {
  if (!policyOn || player != 1) return false;
  void* game = HostCalls->vGetObj(1, 0);
  return game && rideviewRideState(asObject(game)->State);
}
int policyLeft(int p) { return playing(p) ? hands.left : keyboardLeft(p); }
int policyRight(int p) { return playing(p) ? hands.right : keyboardRight(p); }
int policyUp(int p) { return playing(p) ? hands.up : keyboardUp(p); }
int policyDown(int p) { return playing(p) ? hands.down : keyboardDown(p); }
int policyFireKey(int p, int b) {
  if (!playing(p)) return keyboardFire(p, b);
  return (b == 0 && hands.fire0) || (b == 1 && hands.fire1);
}

constexpr int kLaunchCountdown = 7;  // the landing countdown as the launch sets it

// The heading error toward `goal`, in -pi .. pi.
float headingError(float yaw, float goal) {
  return std::atan2(std::sin(goal - yaw), std::cos(goal - yaw));
}

Hands decide(const RIDERCORE& r, bool& climbing) {
  Hands h;
  if (r.State != RS_SURFING) {
    climbing = false;
    return h;
  }
  if (r.InAir) {
    // Held until the board meets the water again: from then on the landing counts down.
    if (r.LandCountdown == kLaunchCountdown) {
      // The varied policy takes the next of the four air inputs at each launch.
      const int pick = policyVaried ? airCount % 4 : 0;
      const int fire = policyVaried ? pick / 2 : policyFire;
      (pick % 2 == 0 ? h.left : h.right) = true;
      (fire == 1 ? h.fire1 : h.fire0) = true;
    }
    climbing = false;
    return h;
  }
  // Along the wave: the heading away from "facing backwards".
  const float along = r.Direction == kDirLeft ? -1.5708f : 1.5708f;
  if (r.FaceZ > 4.5f) climbing = true;
  // Down the face and along, or up the face and along.
  const float goal = climbing ? along * 1.5f : along * 0.5f;
  const float e = headingError(r.YawTarget, goal);
  if (e > 0.25f) h.left = true;        // left turns the heading up (YawTarget grows)
  else if (e < -0.25f) h.right = true;
  return h;
}

}  // namespace

class RIDEVIEW : public OBJBASE {
 public:
  void Init(float x, float y, float z, void* param) override {
    VTRACE("RIDEVIEW::Init");
    Setup(x, y, z, param);
    if (VXHandle == 0) vxBindInline(HostCalls, HostGlobals, VXList::PluginNoA, "load vx");
    if (previousProbe) HostCalls->vKillObject(previousProbe);
    previousProbe = this;
    spawnTick_ = HostGlobals->FrameCount;
    const char* policy = std::getenv("RIDEVIEW_POLICY");
    const bool varied = policy && std::string(policy) == "varied";
    if (policy && (std::string(policy) == "newcomer" || varied) && !keyboardLeft) {
      policyVaried = varied;
      const char* fire = std::getenv("RIDEVIEW_FIRE");
      policyFire = fire && fire[0] == '1' ? 1 : 0;
      keyboardLeft = HostCalls->vJoyLeft, HostCalls->vJoyLeft = policyLeft;
      keyboardRight = HostCalls->vJoyRight, HostCalls->vJoyRight = policyRight;
      keyboardUp = HostCalls->vJoyUp, HostCalls->vJoyUp = policyUp;
      keyboardDown = HostCalls->vJoyDown, HostCalls->vJoyDown = policyDown;
      keyboardFire = HostCalls->vJoyFire, HostCalls->vJoyFire = policyFireKey;
      policyOn = true;
    }
    HostCalls->vDOUT("view start");
  }
  void Main() override {
    VTRACE("RIDEVIEW::Main");
    if (previousProbe != this || HostGlobals->FrameCount == spawnTick_) return;
    void* game = HostCalls->vGetObj(1, 0);
    if (!game) return;
    const RideviewGame c = rideviewGame(game);
    if (!rideviewRideState(c.state)) {
      hands = Hands{};
      return;
    }
    _globals& g = *HostGlobals;
    void* lead = c.lead;
    if (!lead) return;
    asObject(lead)->SendInfo(1, 11, 0, 0);  // rider query 11: the position
    const float rx = g.InfoValue, ry = g.InfoValue2, rz = g.InfoValue3;
    const int surfing = g.InfoResult;
    float crestY = 0.0f, crestZ = 0.0f;
    for (float s = -2.0f; s <= 8.0f; s += 0.05f) {
      float wx = 0, wy = 0, wz = 0;
      VX_WaveCollide(10000, rx, s, &wx, &wy, &wz);
      if (wy < crestY) crestY = wy, crestZ = wz;
    }
    HostCalls->vDOUT("view %u %d %d %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f %d %d",
                     g.FrameCount, c.state, c.camera, g.CamPos[0], g.CamPos[1], g.CamPos[2],
                     g.CamTarget[0], g.CamTarget[1], g.CamTarget[2], rx, ry, rz, crestY, crestZ,
                     surfing, lead == c.riders[1] ? 2 : 1);

    if (!c.riders[0]) return;
    const RIDERCORE& r = *static_cast<const RIDERCORE*>(c.riders[0]);
    const bool air = r.InAir && r.State == RS_SURFING;
    if (air && !inAir_)
      HostCalls->vDOUT("air %u launch difficulty %d", g.FrameCount, r.Difficulty), ++airCount;
    if (!air && inAir_)
      HostCalls->vDOUT("air %u %s %.3f %.3f", g.FrameCount,
                       r.State == RS_SURFING ? "landed" : "wiped", lastPitch_, lastRoll_);
    inAir_ = air;
    lastPitch_ = r.Pitch;
    lastRoll_ = const_cast<RIDERCORE&>(r).Roll();
    if (policyOn) hands = decide(r, climbing_);
  }
  void* SendInfo(int message, int, int, int) override {
    if (message == 0xFFFF && previousProbe == this) previousProbe = nullptr;
    return nullptr;
  }

 private:
  int spawnTick_ = 0;
  bool inAir_ = false;
  bool climbing_ = false;
  float lastPitch_ = 0.0f, lastRoll_ = 0.0f;
};

VORLIX_PLUGIN(RIDEVIEW)
