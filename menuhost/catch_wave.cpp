// The catch-wave phase: the player paddles against computer swimmers to catch a wave that
// rises and breaks in cycles of 500 ticks.
#include "menuhost/catch_wave.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <numbers>

#include "enginebind/vxunit.h"
#include "menuhost/module_state.h"
#include "menuhost/text_helpers.h"
#include "menuhost/trick_scoring.h"

namespace menuhost {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2.0f * kPi;
constexpr float kTakeOffPhase = 0.376f;
constexpr int kWaveColumns = 33;
constexpr int kOpponentWaveLimit = 10;
// Frames of "rider.bad" at which a hand or foot strikes the water, splash 0 to 3.
constexpr int kSplashFrames[4] = {472, 476, 482, 486};
constexpr const char* kNodeNames[4] = {"Z_arm3_R", "N_Foot_tip_Right", "Z_arm3_L",
                                       "N_Foot_tip_Left"};

// A number from 0 to 1 inclusive in steps of 1/1023.
float rand01() { return float(NextRandom() & 1023) * 0.0009775171f; }

CatchPhase& ph() { return catchPhase(); }
const CatchWaveParams& params() { return *ph().Params; }

bool held(int CatchControls::*control) {
  const CatchControls* c = ph().Controls;
  return c && c->*control != 0;
}

bool opponentOut(int j) { return ContestAiWaves(j) >= kOpponentWaveLimit; }

void placeComputer(int j, float x, float z) {
  ph().Objects[kFirstComputerSlot + j] =
      std::make_unique<CatchSwimmer>(params().SwimmerMesh, x, z, true);
}

float waveHeight(float x, float z) {
  float y = 0.0f;
  vxCall(VX_WaveCollidePost, params().WaveId, x, z, &y);
  return y;
}

}  // namespace

CatchPhase& catchPhase() {
  static CatchPhase phase;
  return phase;
}

void StartWaveCycle() {
  CatchPhase& p = ph();
  p.Decided = 0;
  p.Params->OutStrength = (rand01() + 1.0f) * 0.5f;
  p.Params->OutTakeOff = 1.0f;
  p.RiseColumn = NextRandom() % 3 + 12;
  switch (p.Params->BreakMode) {
    case 0: p.BreakDir = 0; break;
    case 1: p.BreakDir = 1; break;
    default: p.BreakDir = NextRandom() % 3; break;
  }
  for (int slot = kPlayerSlot; slot < kFirstComputerSlot + kComputerSwimmers; ++slot)
    if (p.Objects[slot]) p.Objects[slot]->State = 0;
  p.ComputerLeft = 0;
}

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
  for (SplashPoint& s : Splash) s.age = 1.1f;
  for (int i = 0; i < 4; ++i)
    Nodes[i].node = vxCall(VX_GetNodeNum, params().SwimmerMesh, kNodeNames[i]);
  if (computer) {
    Retarget(1);
    Power = (rand01() + 1.0f) * 0.5f;
    PaddleSpeed = rand01() * 0.65f * 0.5f + 0.325f;
  } else {
    Power = params().PaddlePower;
    PaddleSpeed = 0.65f;
  }
}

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
      if (Yaw > kTwoPi) Yaw -= kTwoPi;
      turning = true;
    }
    if (held(&CatchControls::Right)) {
      Yaw -= kPi / 64.0f;
      if (Yaw < 0.0f) Yaw += kTwoPi;
      turning = true;
    }
  }
  VelX += (dx - VelX) * 0.08f * Power;
  VelZ += (dz - VelZ) * 0.08f * Power;
  if (IsComputer) {
    float h = State == 0 ? std::atan2(VelX, -VelZ) : 0.0f;
    if (std::fabs(h - Yaw) > kPi) {
      if (h <= Yaw) h += kTwoPi;
      else Yaw += kTwoPi;
    }
    Yaw += (h - Yaw) * 0.05f;
  }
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
    bool atRight = std::fabs(X - p.BreakRight) < 10.0f;
    bool atLeft = std::fabs(X - p.BreakLeft) < 10.0f;
    bool inZone = p.BreakDir == 0 ? atRight : p.BreakDir == 1 ? atLeft : (atLeft || atRight);
    if (State != 1 && inZone) {
      State = 1;
      TakeOffPhase = p.WavePhase;
      if (!IsComputer) p.Params->OutTakeOff = std::min(p.Params->OutTakeOff, p.WavePhase);
    }
  } else if (State == 1) {
    State = 0;
  }
  if (Z <= kCaughtZ) {
    if (State == 1) State = 2;
    else if (State == 0) Z = kCaughtZ;
  }
  Y = waveHeight(X, Z);
  Trail[TrailHead] = {1, X, Y, Z, rand01()};
  TrailHead = (TrailHead + 1) % 32;
}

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
    const TrailPoint& t = Trail[(TrailHead - back + 32) % 32];
    if (!t.active) continue;
    if (a > 0.0f) {
      vxCall(VX_SetObjectLight, p.Froth, a * 0.6f);
      float fx = t.x + t.jitter - 0.5f, fz = t.z + t.jitter - 0.5f;
      float fy = waveHeight(fx, fz);
      vxCall(VX_AddObject, p.Froth, fx, fy, fz, vxCall(VX_WaveGetPitchPost, pa.WaveId), 0.0f,
             0.0f, a);
    }
    a *= 0.9f;
  }

  for (int i = 0; i < 4; ++i) {
    const SplashPoint& s = Splash[i];
    if (!Nodes[i].found || s.age > 1.0f) continue;
    int n = int(s.age * 15.0f);
    float u = float(n % 4) * 0.25f, v = float(n / 4) * 0.25f;
    float corners[4][2] = {{u, v}, {u + 0.25f, v}, {u + 0.25f, v + 0.25f}, {u, v + 0.25f}};
    bool hand = i == 0 || i == 2;
    vxCall(VX_AddSpriteSection, p.SplashMat, 0, s.x, std::min(s.y, 0.0f), s.z, 0.0f,
           hand ? 3.0f : 8.0f, hand ? 3.0f : 12.0f, 0.0f, (1.0f - s.age) * 2.0f, &corners);
  }
}

}  // namespace menuhost

using namespace menuhost;

namespace {

// The six-word record the wave surface takes at the start of the phase.
struct WaveValues {
  int32_t Mode;
  int32_t Zero[4];
  float Amount;
};

void shapeWave() {
  CatchPhase& p = ph();
  float a = 0.0f;
  for (int i = 0; i < kWaveColumns; ++i) {
    float s = (p.Params->OutStrength * 3.0f + 3.0f) * std::sin(a) * p.WavePhase;
    if (i >= p.RiseColumn && a < kPi) {
      if (p.BreakDir == 2) a += kPi / 10.0f;
      else a += a < kPi / 2.0f ? 3.0f * kPi / 10.0f : kPi / 10.0f;
    }
    int col = p.BreakDir == 1 ? 32 - i : i;
    vxCall(VX_WaveScaleColumn, col, s, 1.0f);
    vxCall(VX_WaveSetTime, i, std::min(p.WavePhase, 1.0f));
  }
}

// Swimmers closer than 10 units push each other apart, half the overlap each.
void bumpSwimmers() {
  CatchPhase& p = ph();
  for (int b = kPlayerSlot + 1; b < kFirstComputerSlot + kComputerSwimmers; ++b) {
    for (int a = kPlayerSlot; a < b; ++a) {
      CatchObject* first = p.Objects[a].get();
      CatchObject* second = p.Objects[b].get();
      if (!first || !second) continue;
      float dx = second->X - first->X, dz = second->Z - first->Z;
      float d2 = dx * dx + dz * dz;
      if (d2 >= 100.0f) continue;
      float d = std::sqrt(d2);
      // Two swimmers on the same spot have no line between them: part them along x.
      float ux = d > 0.0f ? dx / d : 1.0f, uz = d > 0.0f ? dz / d : 0.0f;
      float half = (10.0f - d) * 0.5f;
      first->X -= ux * half;
      first->Z -= uz * half;
      second->X += ux * half;
      second->Z += uz * half;
      if (a == kPlayerSlot) p.Params->OutBump = 1;
    }
  }
}

int judgeCaught() {
  CatchPhase& p = ph();
  const CatchSwimmer& player = *p.swimmer(kPlayerSlot);
  CatchWaveParams& pa = *p.Params;
  pa.OutDirection = p.BreakDir != 2 ? p.BreakDir : (player.VelX < 0.0f ? 1 : 0);
  if (p.Decided == 1) return CW_RUNNING;
  for (int slot = kFirstComputerSlot; slot < kFirstComputerSlot + kComputerSwimmers; ++slot) {
    const CatchSwimmer* ai = p.swimmer(slot);
    if (!ai || (ai->State != 1 && ai->State != 2)) continue;
    bool breakingSide = p.BreakDir == 0 ? ai->X <= player.X : p.BreakDir == 1 ? ai->X >= player.X : true;
    bool otherSide = p.BreakDir == 0 ? ai->X >= player.X : p.BreakDir == 1 ? ai->X <= player.X : true;
    if (ai->Y <= player.Y && breakingSide && ai->TakeOffPhase < player.TakeOffPhase) {
      p.Decided = 1;
      return CW_PLAYERDROPIN;
    }
    if (ai->Y > player.Y && otherSide && ai->TakeOffPhase > player.TakeOffPhase) {
      p.Decided = 1;
      p.DroppedIn[slot - kFirstComputerSlot] = 1;
      return CW_AIDROPIN;
    }
  }
  return CW_CAUGHT;
}

void rideAway() {
  CatchPhase& p = ph();
  if (p.ComputerLeft) return;
  for (int slot = kFirstComputerSlot; slot < kFirstComputerSlot + kComputerSwimmers; ++slot) {
    const CatchSwimmer* ai = p.swimmer(slot);
    if (!ai || ai->State != 2 || !(ai->Z < -135.0f)) continue;
    int j = slot - kFirstComputerSlot;
    ContestAiCaughtWave(j);
    p.Objects[slot].reset();
    p.ComputerLeft = 1;
    p.RespawnTimer[j] = kRespawnTicks;
    return;
  }
}

void paddleSplash() {
  CatchPhase& p = ph();
  const CatchSwimmer& player = *p.swimmer(kPlayerSlot);
  if (!player.Moving || (player.Frame != 472 && player.Frame != 482)) return;
  // Loudest at the take-off line, silent far out at z 100.
  int v = std::clamp(int((player.Z - 100.0f) * 100.0f / (kCaughtZ - 100.0f)), 0, 100);
  int sound = p.SplashSound[p.NextSplash];
  vxCall(VQ_SetSoundVolume, sound, state().Volume * v / 100);
  vxCall(VQ_PlaySound, sound, 0);
  p.NextSplash = (p.NextSplash + 1) % kSplashSounds;
}

int lookUp(const char* name) { return vxCall(VX_GetMatNum, name); }

}  // namespace

VORLIX_EXPORT void CW_Init(CatchWaveParams* params) {
  CatchPhase& p = ph();
  // A phase the heat clock ended without CW_Done is ended here, so nothing of it leaks.
  if (p.Live) CW_Done();
  SeedRandom(unsigned(std::time(nullptr)));
  SetAnimFileLookup(VX_GetFile);
  p.Params = params;
  p.Live = true;
  state().CatchWave = params;
  int wave = params->WaveId;
  vxCall(VX_WaveCreate, wave, 32, 30.0f, params->FrontSurfMat, params->BackSurfMat, 5.0f, 2.0f);
  vxCall(VX_WaveLoadAnimation, "catch_wave_01.ase");
  vxCall(VX_WaveSmooth, 0.02f);
  vxCall(VX_Enable, 24);
  WaveValues values{24, {0, 0, 0, 0}, 2.0f};
  vxCall(VX_WaveSetValues, static_cast<void*>(&values));

  for (auto& object : p.Objects) object.reset();
  p.WavePhase = 0.0f;
  p.FrameCounter = 0;
  p.BreakLeft = p.BreakRight = 0.0f;
  p.CrestX = p.CrestY = p.CrestZ = 0.0f;
  int slot = 0;
  for (float z = 190.0f; z >= -350.0f; z -= 45.0f) {
    p.Objects[slot++] = std::make_unique<LaneMarker>(params->BuoyMesh, -150.0f, z);
    p.Objects[slot++] = std::make_unique<LaneMarker>(params->BuoyMesh, 150.0f, z);
  }
  p.Objects[kPlayerSlot] = std::make_unique<CatchSwimmer>(params->RiderMesh, 0.0f, 0.0f, false);
  for (int j = 0; j < kComputerSwimmers; ++j) {
    p.RespawnTimer[j] = 0;
    if (opponentOut(j)) continue;
    float x = rand01() * 240.0f - 150.0f;
    float z = rand01() * 10.0f - 5.0f;
    placeComputer(j, x, z);
  }
  for (int& d : p.DroppedIn) d = 0;
  StartWaveCycle();
  p.ShadowScroll = 0.0f;

  p.Breakers = lookUp("breakers");
  p.Breakers2 = lookUp("breakers2");
  p.SplashMat = lookUp("splash_01");
  p.ArrowMat = lookUp("wave_arrow");
  p.BoardMat = lookUp("board_01");
  p.ShadowMat = lookUp("wave_shadow");
  const char* girls[3] = {"gen_girl_01", "gen_girl_02", "gen_girl_03"};
  const char* guys[3] = {"gen_guy_01", "gen_guy_02", "gen_guy_03"};
  for (int i = 0; i < 3; ++i) {
    p.GirlMats[i] = lookUp(girls[i]);
    p.GuyMats[i] = lookUp(guys[i]);
  }
  p.MarkerMat = lookUp("1p");
  vxCall(VX_SetMatProperty, p.ArrowMat, "masked 1");
  vxCall(VX_SetMatProperty, p.MarkerMat, "masked 1");
  vxCall(VX_SetMatProperty, p.ShadowMat, "blend 2");
  vxCall(VX_SetMatProperty, p.ShadowMat, "envmap 4 15");
  vxCall(VX_SetMatProperty, p.ShadowMat, "ambient 5");
  vxCall(VX_SetMatProperty, params->FrontSurfMat, "overlay wave_shadow 1");
  vxCall(VX_SetMatProperty, params->BackSurfMat, "overlay wave_shadow 1");
  vxCall(VX_SetMatScroll, p.ShadowMat, 0.0f, 0.15f);

  p.Froth = vxCall(VX_AllocObject);
  vxCall(VX_LoadObject, p.Froth, "froth.3dx");
  for (int n = 1; n <= kSplashSounds; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "splash_%02d.wav", n);
    p.SplashSound[n - 1] = vxCall(VQ_AllocSound);
    vxCall(VQ_LoadSound, p.SplashSound[n - 1], name, 0);
  }
  p.NextSplash = 0;
}

VORLIX_EXPORT int CW_Logic(CatchControls* controls) {
  CatchPhase& p = ph();
  if (!p.Live) return CW_RUNNING;
  const CatchWaveParams& pa = *p.Params;
  ++p.FrameCounter;
  p.Controls = controls;
  for (int j = 0; j < kComputerSwimmers; ++j) {
    if (p.RespawnTimer[j] <= 0) continue;
    if (--p.RespawnTimer[j] == 0 && !p.Objects[kFirstComputerSlot + j] && !opponentOut(j))
      placeComputer(j, rand01() * 240.0f - 150.0f, kCaughtZ);
  }
  shapeWave();
  p.WavePhase += 0.002f;
  if (p.WavePhase >= 1.0f) {
    p.WavePhase = 0.0f;
    StartWaveCycle();
  }
  p.ShadowScroll +=
      (std::sin(p.WavePhase * kPi) * pa.OutStrength * 0.75f - p.ShadowScroll) * 0.25f;
  vxCall(VX_SetMatScroll, pa.FrontSurfMat, 0.0f, p.ShadowScroll);
  vxCall(VX_SetMatScroll, pa.BackSurfMat, 0.0f, p.ShadowScroll);
  vxCall(VX_WaveAnimate, pa.WaveId);
  vxCall(VX_WaveHighestPoint, &p.CrestX, &p.CrestY, &p.CrestZ);
  for (int slot = 0; slot < kCatchSlots; ++slot) {
    if (!p.Objects[slot]) continue;
    p.CurrentSlot = slot;
    p.Objects[slot]->Main();
  }
  if (p.swimmer(kPlayerSlot)->State == 2) return judgeCaught();
  bumpSwimmers();
  rideAway();
  paddleSplash();
  return CW_RUNNING;
}

VORLIX_EXPORT void CW_Draw() {
  CatchPhase& p = ph();
  if (!p.Live) return;
  const CatchWaveParams& pa = *p.Params;
  const CatchSwimmer& player = *p.swimmer(kPlayerSlot);
  float h = -10000.0f;
  vxCall(VX_WaveCollidePost, pa.WaveId, player.X, -135.0f, &h);
  float c = h > -10000.0f ? h : player.Y - 10.0f;
  vxCall(VX_SetCameraVector, player.X, c - 10.0f, -135.0f, player.X, player.Y, player.Z);
  vxCall(VX_AddObject, pa.WaveId, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f);
  for (int slot = 0; slot < kCatchSlots; ++slot) {
    if (!p.Objects[slot]) continue;
    p.CurrentSlot = slot;
    p.Objects[slot]->Draw();
  }
  vxCall(VX_AddSprite, p.MarkerMat, 0, player.X, player.Y - 8.0f, player.Z, 0.0f, 2.0f, 2.0f,
         0.0f, 1.0f);

  p.BreakLeft = 3000.0f;
  p.BreakRight = -3000.0f;
  float zs = 48.0f - (p.WavePhase - kTakeOffPhase) * 316.6667f;
  if (p.WavePhase >= 0.1f && p.WavePhase < 1.0f) {
    float size = p.WavePhase * 2.0f + 6.0f;
    for (int xi = -150; xi < 150; xi += 5) {
      float x = float(xi);
      float y = 0.0f;
      vxCall(VX_WaveCollidePost, pa.WaveId, x, p.CrestZ, &y);
      if (!(y <= p.CrestY * 0.9f)) continue;
      if (p.WavePhase >= kTakeOffPhase) {
        float r = rand01();
        vxCall(VX_AddSprite, p.Breakers, 0, x, y, zs, r, size, size * 0.5f, 15.0f, 1.0f);
        vxCall(VX_AddSprite, p.Breakers2, 0, x + 2.5f, y, zs, r, size, size * 0.5f, 15.0f, 1.0f);
      }
      p.BreakLeft = std::min(p.BreakLeft, x);
      p.BreakRight = std::max(p.BreakRight, x + 2.5f);
    }
  }

  if (!(p.WavePhase > 0.2f && pa.ShowHint != 0 && p.BreakLeft < p.BreakRight &&
        (p.FrameCounter & 16) != 0 && player.Z - 10.0f < zs))
    return;
  float s = (zs + 135.0f) * 0.02f;
  auto hint = [&](float x) {
    return vxCall(VX_AddSprite, p.ArrowMat, 0, x, p.CrestY - 6.0f, zs, 0.0f, s, s, 0.0f, 1.0f);
  };
  float target = 0.0f;
  if (p.BreakDir == 0) {
    if (hint(p.BreakRight) != 0) return;
    target = p.BreakRight;
  } else if (p.BreakDir == 1) {
    if (hint(p.BreakLeft) != 0) return;
    target = p.BreakLeft;
  } else {
    int left = hint(p.BreakLeft);
    int right = hint(p.BreakRight);
    if (left != 0 || right != 0) return;
    target = std::fabs(p.BreakLeft - player.X) < std::fabs(p.BreakRight - player.X)
                 ? p.BreakLeft
                 : p.BreakRight;
  }
  float angle = target < player.X ? kPi / 2.0f : -kPi / 2.0f;
  float arrowX = p.BreakDir == 0 ? -1.0f : p.BreakDir == 1 ? 1.0f : (target > player.X ? 1.0f : -1.0f);
  vxCall(VX_Enable, 2);
  vxCall(VX_AddSprite, p.ArrowMat, 0, arrowX, -1.0f, 5.0f, angle, 0.2f, 0.2f, 0.0f, 1.0f);
  vxCall(VX_Disable, 2);
}

VORLIX_EXPORT void CW_Done() {
  CatchPhase& p = ph();
  if (!p.Live) return;
  const CatchWaveParams& pa = *p.Params;
  vxCall(VX_SetMatProperty, pa.FrontSurfMat, "overlay off");
  vxCall(VX_SetMatProperty, pa.BackSurfMat, "overlay off");
  vxCall(VX_WaveSmooth, 1.0f);
  vxCall(VX_Disable, 24);
  vxCall(VX_FreeObject, p.Froth);
  p.Froth = -1;
  for (auto& object : p.Objects) object.reset();
  for (int& sound : p.SplashSound) {
    vxCall(VQ_FreeSound, sound);
    sound = -1;
  }
  p.Live = false;
  p.Controls = nullptr;
  state().CatchWave = nullptr;
}

VORLIX_EXPORT int CW_TheyDroppenIn(int i) {
  return i >= 0 && i < kComputerSwimmers ? ph().DroppedIn[i] : 0;
}
