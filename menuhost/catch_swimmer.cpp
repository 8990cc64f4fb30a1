// The catch-wave phase's objects: the lane markers riding the wave and the swimmers, the
// player's and the computer's, with their paddling, take-off, froth trails and splashes.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "enginebind/vxunit.h"
#include "menuhost/catch_wave.h"
#include "menuhost/text_helpers.h"

namespace menuhost {

namespace {

// Builds, moves, animates and draws the swimmers and markers on the wave. CatchSwimmer::Main turns
// key input or a goal near the crest into a velocity, Move applies it and takes State from
// paddling through riding to caught, and Animate then steps the animation. Draw shows the result
// and stores hand and foot positions, from which a later Animate starts splashes. Swimmers read
// the crest, break limits and wave phase from the shared CatchPhase, so its Params, crest and
// CurrentSlot must be set before they run.
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2.0f * kPi;
// Frames of "rider.bad" at which a hand or foot strikes the water, splash 0 to 3.
constexpr int kSplashFrames[4] = {472, 476, 482, 486};
// Entry i pairs with kSplashFrames[i]; Draw relies on arms being at the even places and feet at
// the odd ones.
constexpr const char* kNodeNames[4] = {"Z_arm3_R", "N_Foot_tip_Right", "Z_arm3_L",
                                       "N_Foot_tip_Left"};

float rand01() { return Rand01(); }
float waveHeight(float x, float z) { return WaveHeight(x, z); }
CatchPhase& ph() { return catchPhase(); }
const CatchWaveParams& params() { return *ph().Params; }

// A null Controls counts as no key held.
bool held(int CatchControls::*control) {
  const CatchControls* c = ph().Controls;
  return c && c->*control != 0;
}

}  // namespace

// --- lane markers ----------------------------------------------------------------------------

LaneMarker::LaneMarker(int mesh, float x, float z) {
  Mesh = mesh;
  X = x;
  Z = z;
  Scale = 0.08f;
}

void LaneMarker::Main() { Y = waveHeight(X, Z); }

void LaneMarker::Draw() { vxCall(VX_AddObject, Mesh, X, Y, Z, 0.0f, Yaw, 0.0f, Scale); }

// --- swimmers ----------------------------------------------------------------------------------

CatchSwimmer::CatchSwimmer(int mesh, float x, float z, bool computer) {
  Mesh = mesh;
  X = x;
  Z = z;
  Scale = 0.07f;
  Frame = 1;
  IsComputer = computer ? 1 : 0;
  Anim.Load("rider.bad");
  IdleAnim = Anim.GetAnimNumber("idle");
  SwimAnim = Anim.GetAnimNumber("swim");
  PaddleAnim = Anim.GetAnimNumber("paddle");
  CurAnimNo = IdleAnim;
  Anim.SetAnim(IdleAnim);
  // An age above 1 marks a splash as finished, so nothing is drawn until Animate restarts it at 0.
  for (SplashPoint& s : Splash) s.age = 1.1f;
  for (int i = 0; i < 4; ++i)
    Nodes[i].node = vxCall(VX_GetNodeNum, params().SwimmerMesh, kNodeNames[i]);
  if (computer) {
    Retarget(1);
    Power = (rand01() + 1.0f) * 0.5f;
    // Gives 0.325 to 0.65, at best the player's paddling speed.
    PaddleSpeed = rand01() * 0.65f * 0.5f + 0.325f;
  } else {
    Power = params().PaddlePower;
    PaddleSpeed = 0.65f;
  }
}

// A nonzero force skips the one-in-32 draw but not the tests on Y and State. A break from -20 to
// 30 gives w = 100, so TargetDX falls between -50 and 50.
void CatchSwimmer::Retarget(int force) {
  const CatchPhase& p = ph();
  if (!force && (NextRandom() & 31) != 0) return;
  if (!(Y > p.CrestY * 0.5f) || State != 0) return;
  float w = (p.BreakRight - p.BreakLeft) * 2.0f;
  TargetDX = rand01() * w - w * 0.5f;
  TargetDZ = rand01() * 30.0f + 45.0f;
}

void CatchSwimmer::Main() {
  const CatchPhase& p = ph();
  float dx = 0.0f, dz = 0.0f;
  bool turning = false;
  if (IsComputer) {
    Retarget(0);
    float gx = p.CrestX + TargetDX;
    if (gx < -150.0f || gx > 150.0f) gx = TargetDX;
    float gz = p.CrestZ - TargetDZ;
    // Keeps a paddler behind the crest from chasing a wave it has missed. With CrestZ -80 and
    // TargetDZ 50 the goal would be z -130, past the catch line, so it becomes z 50.
    if (gz < kCaughtZ && Z > p.CrestZ && State == 0) gz = TargetDZ;
    float ox = gx - X, oz = gz - Z;
    float d = std::sqrt(ox * ox + oz * oz);
    if (d != 0.0f) {
      dx = ox / d;
      dz = oz / d;
    }
  } else {
    if (held(&CatchControls::Up)) {
      dx = std::sin(Yaw);
      dz = -std::cos(Yaw);
    }
    if (held(&CatchControls::Down)) {
      VelX *= 0.8f;
      VelZ *= 0.8f;
    }
    if (held(&CatchControls::Left)) {
      Yaw += kPi / 64.0f;
      // Keeps the player's Yaw within one turn, because Move compares it with pi and 1.5 pi.
      if (Yaw > kTwoPi) Yaw -= kTwoPi;
      turning = true;
    }
    if (held(&CatchControls::Right)) {
      Yaw -= kPi / 64.0f;
      if (Yaw < 0.0f) Yaw += kTwoPi;
      turning = true;
    }
  }
  // Velocity closes 8 percent of the gap to the wanted direction per tick, scaled by Power; with
  // no direction it decays towards 0.
  VelX += (dx - VelX) * 0.08f * Power;
  VelZ += (dz - VelZ) * 0.08f * Power;
  if (IsComputer) {
    float h = State == 0 ? std::atan2(VelX, -VelZ) : 0.0f;
    // Shifts one angle by a full turn so the swimmer turns the short way. With h = -3 and Yaw = 3,
    // h becomes about 3.28 and the turn is 0.28 instead of -6.
    if (std::fabs(h - Yaw) > kPi) {
      if (h <= Yaw) h += kTwoPi;
      else Yaw += kTwoPi;
    }
    Yaw += (h - Yaw) * 0.05f;
  }
  // Move comes first because Animate picks the animation from the State it leaves.
  Move();
  Moving = (dx != 0.0f || dz != 0.0f || turning) ? 1 : 0;
  Animate(Moving != 0);
}

void CatchSwimmer::Move() {
  CatchPhase& p = ph();
  float speed = State == 0 ? PaddleSpeed : 0.65f;
  X = std::clamp(X + VelX * speed, -140.0f, 140.0f);
  Z = std::min(Z + VelZ * speed, 100.0f);
  bool facingAway = Yaw >= kPi && Yaw <= 1.5f * kPi;
  bool canTakeOff = !facingAway && p.WavePhase >= kTakeOffPhase && p.CrestZ - 40.0f < Z &&
                    Z < p.CrestZ + 3.0f && VelZ < 0.0f && State != 2;
  if (canTakeOff) {
    // The break limits were measured by the last CW_Draw, so a take-off depends on drawing having
    // run.
    bool atRight = std::fabs(X - p.BreakRight) < 10.0f;
    bool atLeft = std::fabs(X - p.BreakLeft) < 10.0f;
    bool inZone = p.BreakDir == 0 ? atRight : p.BreakDir == 1 ? atLeft : (atLeft || atRight);
    // The zone matters just for starting a ride; a rider may leave it and stay in State 1 while
    // canTakeOff holds.
    if (State != 1 && inZone) {
      State = 1;
      TakeOffPhase = p.WavePhase;
      if (!IsComputer) p.Params->OutTakeOff = std::min(p.Params->OutTakeOff, p.WavePhase);
    }
  } else if (State == 1) {
    // State 2 is untouched here and lasts until StartWaveCycle resets it.
    State = 0;
  }
  if (Z <= kCaughtZ) {
    // The line turns a rider into a caught swimmer but holds a paddler at -115.
    if (State == 1) State = 2;
    else if (State == 0) Z = kCaughtZ;
  }
  Y = waveHeight(X, Z);
  Trail[TrailHead] = {1, X, Y, Z, rand01()};
  TrailHead = (TrailHead + 1) % 32;
}

// Blend is refilled at rest and counts down once the swimmer moves, so Draw mixes frames with
// weights 1/7 at rest, then 1/6, 1/5 and so on to 1, before switching to plain animation.
void CatchSwimmer::Animate(bool moving) {
  if (!moving) {
    Blend = 8;
    Anim.SetAnim(IdleAnim);
    CurAnimNo = IdleAnim;
  } else {
    int wanted = State == 0 ? PaddleAnim : SwimAnim;
    if (wanted != CurAnimNo) {
      Anim.SetAnim(wanted);
      CurAnimNo = wanted;
    }
  }
  // The animation and splash ages advance on odd ticks, half the rate of movement. A splash
  // started here ages to 0.2 in the same pass.
  if (++AnimTick % 2 == 1) {
    Frame = Anim.Animate();
    for (int i = 0; i < 4; ++i)
      if (Frame == kSplashFrames[i]) Splash[i] = {Nodes[i].x, Nodes[i].y, Nodes[i].z, 0.0f};
    for (SplashPoint& s : Splash)
      if (s.age <= 1.0f) s.age += 0.2f;
  }
  if (Blend > 0) --Blend;
}

void CatchSwimmer::Draw() {
  const CatchPhase& p = ph();
  const CatchWaveParams& pa = params();
  if (Blend > 0) {
    vxCall(VX_AnimateCustom, pa.BoardMesh, Frame, 1.0f / float(Blend));
    vxCall(VX_AnimateCustom, Mesh, Frame, 1.0f / float(Blend));
  } else {
    vxCall(VX_Animate, pa.BoardMesh, Frame);
    vxCall(VX_Animate, Mesh, Frame);
  }
  if (IsComputer) vxCall(VX_SetMatFrame, p.BoardMat, unsigned(pa.BoardMatA));
  vxCall(VX_AddObject, pa.BoardMesh, X, Y, Z, 0.0f, Yaw, 0.0f, Scale);
  if (IsComputer) {
    // The material is shared and the player's board sets no frame of its own, so B must be put
    // back after a computer's board.
    vxCall(VX_SetMatFrame, p.BoardMat, unsigned(pa.BoardMatB));
    // Three skin variants by slot.
    int k = p.CurrentSlot % 3;
    vxCall(VX_SetMatFrame, p.GirlMats[0], unsigned(p.GirlMats[k]));
    vxCall(VX_SetMatFrame, p.GuyMats[0], unsigned(p.GuyMats[k]));
  }
  vxCall(VX_AddObject, Mesh, X, Y, Z, 0.0f, Yaw, 0.0f, Scale);
  for (NodePoint& n : Nodes) n.found = vxCall(VX_GetNodePos, Mesh, n.node, &n.x, &n.y, &n.z);

  float a = 0.3f;
  for (int back = 1; back <= 29; back += 4) {
    // TrailHead is the next slot to write, so back = 1 is the newest point. Adding 32 keeps the
    // index from going negative: head 2 and back 5 give 29.
    const TrailPoint& t = Trail[(TrailHead - back + 32) % 32];
    if (!t.active) continue;
    if (a > 0.0f) {
      vxCall(VX_SetObjectLight, p.Froth, a * 0.6f);
      float fx = t.x + t.jitter - 0.5f, fz = t.z + t.jitter - 0.5f;
      // The height is read afresh because the wave has moved since the point was stored.
      float fy = waveHeight(fx, fz);
      vxCall(VX_AddObject, p.Froth, fx, fy, fz, vxCall(VX_WaveGetPitchPost, pa.WaveId), 0.0f,
             0.0f, a);
    }
    a *= 0.9f;
  }

  for (int i = 0; i < 4; ++i) {
    const SplashPoint& s = Splash[i];
    if (!Nodes[i].found || s.age > 1.0f) continue;
    // Picks a cell of a 4 by 4 sheet: age 0.6 gives n = 9, so column 1, row 2, and u 0.25, v 0.5.
    int n = int(s.age * 15.0f);
    float u = float(n % 4) * 0.25f, v = float(n / 4) * 0.25f;
    float corners[4][2] = {{u, v}, {u + 0.25f, v}, {u + 0.25f, v + 0.25f}, {u, v + 0.25f}};
    bool hand = i == 0 || i == 2;
    vxCall(VX_AddSpriteSection, p.SplashMat, 0, s.x, std::min(s.y, 0.0f), s.z, 0.0f,
           hand ? 3.0f : 8.0f, hand ? 3.0f : 12.0f, 0.0f, (1.0f - s.age) * 2.0f, &corners);
  }
}

}  // namespace menuhost
