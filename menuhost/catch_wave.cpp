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

// Runs the catch-wave phase from CW_Init to CW_Done around a single shared CatchPhase. CW_Logic
// reshapes the wave, finds its crest, moves the objects, and then either judges a player who has
// caught the wave or handles bumps, departing computer swimmers and paddling sounds. CW_Draw
// renders the scene and also measures where the wave is breaking; the next CW_Logic uses those
// limits for take-offs, so the two calls should alternate. Results go back through the Out fields
// of the caller's CatchWaveParams, which must stay valid while the phase is live.
constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kWaveColumns = 33;
// An opponent whose count from ContestAiWaves reaches this is not placed in the water again.
constexpr int kOpponentWaveLimit = 10;

float rand01() { return Rand01(); }
CatchPhase& ph() { return catchPhase(); }
const CatchWaveParams& params() { return *ph().Params; }

bool opponentOut(int j) { return ContestAiWaves(j) >= kOpponentWaveLimit; }

// Assigning the slot destroys whatever swimmer it held. Params must be set first, as the
// constructor reads it.
void placeComputer(int j, float x, float z) {
  ph().Objects[kFirstComputerSlot + j] =
      std::make_unique<CatchSwimmer>(params().SwimmerMesh, x, z, true);
}

}  // namespace

CatchPhase& catchPhase() {
  static CatchPhase phase;
  return phase;
}

float Rand01() { return float(NextRandom() & 1023) * 0.0009775171f; }

float WaveHeight(float x, float z) {
  // The result is 0 if the call leaves y unwritten.
  float y = 0.0f;
  vxCall(VX_WaveCollidePost, ph().Params->WaveId, x, z, &y);
  return y;
}

// Leaves WavePhase to the callers, which set it to 0 first. Swimmers still riding or caught go
// back to paddling here, and DroppedIn is kept across cycles.
void StartWaveCycle() {
  CatchPhase& p = ph();
  p.Decided = 0;
  p.Params->OutStrength = (rand01() + 1.0f) * 0.5f;
  // Starts at the top of the range so that Move can lower it to the player's earliest take-off
  // phase in this cycle.
  p.Params->OutTakeOff = 1.0f;
  p.RiseColumn = NextRandom() % 3 + 12;
  // BreakDir 0 puts the take-off zone at BreakRight, 1 at BreakLeft and 2 at both ends.
  switch (p.Params->BreakMode) {
    case 0: p.BreakDir = 0; break;
    case 1: p.BreakDir = 1; break;
    default: p.BreakDir = NextRandom() % 3; break;
  }
  for (int slot = kPlayerSlot; slot < kFirstComputerSlot + kComputerSwimmers; ++slot)
    if (p.Objects[slot]) p.Objects[slot]->State = 0;
  p.ComputerLeft = 0;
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

// Scales the columns along a half sine whose height grows with WavePhase: at strength 1 and phase
// 0.5 the peak is near 6 * 0.5 = 3. Columns up to RiseColumn have a = 0 and stay flat, and once a
// reaches about pi the rest are flat again.
void shapeWave() {
  CatchPhase& p = ph();
  float a = 0.0f;
  for (int i = 0; i < kWaveColumns; ++i) {
    float s = (p.Params->OutStrength * 3.0f + 3.0f) * std::sin(a) * p.WavePhase;
    if (i >= p.RiseColumn && a < kPi) {
      // A two-way break rises and falls evenly in steps of pi/10. A one-way break climbs through
      // 0.3 pi to 0.6 pi in two columns, then eases down through 0.7, 0.8 and 0.9 pi.
      if (p.BreakDir == 2) a += kPi / 10.0f;
      else a += a < kPi / 2.0f ? 3.0f * kPi / 10.0f : kPi / 10.0f;
    }
    // Mirrors the profile for direction 1, so column 12 becomes column 20.
    int col = p.BreakDir == 1 ? 32 - i : i;
    vxCall(VX_WaveScaleColumn, col, s, 1.0f);
    vxCall(VX_WaveSetTime, i, std::min(p.WavePhase, 1.0f));
  }
}

// Swimmers closer than 10 units push each other apart, half the overlap each.
void bumpSwimmers() {
  CatchPhase& p = ph();
  for (int b = kPlayerSlot + 1; b < kFirstComputerSlot + kComputerSwimmers; ++b) {
    // Taking a below b visits a pair once. One pass can push a swimmer back into a neighbour
    // handled earlier; the next tick works on what remains.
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
      // At distance 4 this is 3, so both move 3 units and end 10 apart.
      float half = (10.0f - d) * 0.5f;
      first->X -= ux * half;
      first->Z -= uz * half;
      second->X += ux * half;
      second->Z += uz * half;
      // The player holds the lowest swimmer slot, so it can appear just as a, never as b.
      if (a == kPlayerSlot) p.Params->OutBump = 1;
    }
  }
}

// Runs while the player is in State 2. A drop-in sets Decided and is reported once per cycle, with
// CW_RUNNING afterwards; CW_CAUGHT does not set it. The first computer slot that fits a rule
// settles the verdict.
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
    // The player drops in on a swimmer who took off earlier from the breaking side. With BreakDir
    // 0, a swimmer at x 10 with phase 0.40 against a player at x 25 with phase 0.42 counts,
    // provided its Y is not greater. Equal phases match neither rule.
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

// Removes at most one computer swimmer per cycle, with ComputerLeft as the latch. It must run
// after the Main loop, since it destroys the object.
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
    // 900 ticks is longer than a cycle of 500, so the swimmer misses at least the whole next wave.
    p.RespawnTimer[j] = kRespawnTicks;
    return;
  }
}

// The two frames are the hand strikes of kSplashFrames; foot strikes make no sound.
void paddleSplash() {
  CatchPhase& p = ph();
  const CatchSwimmer& player = *p.swimmer(kPlayerSlot);
  if (!player.Moving || (player.Frame != 472 && player.Frame != 482)) return;
  // Loudest at the take-off line, silent far out at z 100.
  int v = std::clamp(int((player.Z - 100.0f) * 100.0f / (kCaughtZ - 100.0f)), 0, 100);
  int sound = p.SplashSound[p.NextSplash];
  vxCall(VQ_SetSoundVolume, sound, state().Volume * v / 100);
  vxCall(VQ_PlaySound, sound, 0);
  // Taking the sounds in turn lets a new splash start without cutting off the one before.
  p.NextSplash = (p.NextSplash + 1) % kSplashSounds;
}

int lookUp(const char* name) { return vxCall(VX_GetMatNum, name); }

// The clock of whole seconds the phase's seed is taken from: the host's once it has handed
// it over (a fixed date in a headless run, so that the run repeats), else the system's.
uint32_t (*secondsClock)() = nullptr;
unsigned seedSeconds() { return secondsClock ? secondsClock() : unsigned(std::time(nullptr)); }

}  // namespace

// Not one of the game's names: the host hands over its clock of seconds on loading.
VORLIX_EXPORT void VORLIXHOST_SetSecondsClock(uint32_t (*seconds)()) { secondsClock = seconds; }

VORLIX_EXPORT void CW_Init(CatchWaveParams* params) {
  CatchPhase& p = ph();
  // A phase the heat clock ended without CW_Done is ended here, so nothing of it leaks.
  if (p.Live) CW_Done();
  // Must come before the first random draw below, so that the same seed gives the same start.
  SeedRandom(seedSeconds());
  SetAnimFileLookup(VX_GetFile);
  // Set before any swimmer is built, because their constructors read the meshes and paddle power
  // through it.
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
  // 13 rows of two markers fill slots 0 to 25, right up to kPlayerSlot. A smaller step or longer
  // range would run into the swimmers' slots.
  for (float z = 190.0f; z >= -350.0f; z -= 45.0f) {
    p.Objects[slot++] = std::make_unique<LaneMarker>(params->BuoyMesh, -150.0f, z);
    p.Objects[slot++] = std::make_unique<LaneMarker>(params->BuoyMesh, 150.0f, z);
  }
  p.Objects[kPlayerSlot] = std::make_unique<CatchSwimmer>(params->RiderMesh, 0.0f, 0.0f, false);
  for (int j = 0; j < kComputerSwimmers; ++j) {
    p.RespawnTimer[j] = 0;
    // The slot stays empty, so code that walks the slots has to test for null.
    if (opponentOut(j)) continue;
    // Gives x from -150 to 90; the first Move clamps it to -140 or more.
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
  // The overlays sit on the caller's surface materials, so CW_Done has to switch them off again.
  vxCall(VX_SetMatProperty, params->FrontSurfMat, "overlay wave_shadow 1");
  vxCall(VX_SetMatProperty, params->BackSurfMat, "overlay wave_shadow 1");
  vxCall(VX_SetMatScroll, p.ShadowMat, 0.0f, 0.15f);

  p.Froth = vxCall(VX_AllocObject);
  vxCall(VX_LoadObject, p.Froth, "froth.3dx");
  for (int n = 1; n <= kSplashSounds; ++n) {
    // The longest name, splash_10.wav, takes 14 bytes with its terminator.
    char name[16];
    std::snprintf(name, sizeof name, "splash_%02d.wav", n);
    p.SplashSound[n - 1] = vxCall(VQ_AllocSound);
    vxCall(VQ_LoadSound, p.SplashSound[n - 1], name, 0);
  }
  p.NextSplash = 0;
}

// The order matters: the wave is shaped and animated, then the crest is read, then swimmers steer
// by it. Calls outside a live phase change nothing and return CW_RUNNING.
VORLIX_EXPORT int CW_Logic(CatchControls* controls) {
  CatchPhase& p = ph();
  if (!p.Live) return CW_RUNNING;
  const CatchWaveParams& pa = *p.Params;
  ++p.FrameCounter;
  p.Controls = controls;
  for (int j = 0; j < kComputerSwimmers; ++j) {
    if (p.RespawnTimer[j] <= 0) continue;
    // The timer acts once, on reaching 0, and then rests there. The newcomer starts on the catch
    // line and paddles out from it.
    if (--p.RespawnTimer[j] == 0 && !p.Objects[kFirstComputerSlot + j] && !opponentOut(j))
      placeComputer(j, rand01() * 240.0f - 150.0f, kCaughtZ);
  }
  shapeWave();
  p.WavePhase += 0.002f;
  if (p.WavePhase >= 1.0f) {
    p.WavePhase = 0.0f;
    StartWaveCycle();
  }
  // Moves a quarter of the way per tick towards a target that peaks in mid-cycle. At strength 1
  // and phase 0.5 the target is 0.75, so a scroll of 0 goes to 0.1875.
  p.ShadowScroll +=
      (std::sin(p.WavePhase * kPi) * pa.OutStrength * 0.75f - p.ShadowScroll) * 0.25f;
  vxCall(VX_SetMatScroll, pa.FrontSurfMat, 0.0f, p.ShadowScroll);
  vxCall(VX_SetMatScroll, pa.BackSurfMat, 0.0f, p.ShadowScroll);
  vxCall(VX_WaveAnimate, pa.WaveId);
  vxCall(VX_WaveHighestPoint, &p.CrestX, &p.CrestY, &p.CrestZ);
  for (int slot = 0; slot < kCatchSlots; ++slot) {
    if (!p.Objects[slot]) continue;
    // CatchSwimmer::Draw picks its skin from this, so CW_Draw sets it in the same way.
    p.CurrentSlot = slot;
    p.Objects[slot]->Main();
  }
  // Returning here skips bumps, departures and paddling sounds while the player is in State 2.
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
  // This value survives if the call finds no height to write; the camera then takes its height
  // from the player.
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

  // Crossed limits mean that no break was found. They also put both take-off zones out of reach,
  // since swimmers stay within 140 of the middle.
  p.BreakLeft = 3000.0f;
  p.BreakRight = -3000.0f;
  // The line of foam starts at z 48 when the wave breaks and moves towards the camera; at phase
  // 0.5 it is near z 8.7.
  float zs = 48.0f - (p.WavePhase - kTakeOffPhase) * 316.6667f;
  if (p.WavePhase >= 0.1f && p.WavePhase < 1.0f) {
    float size = p.WavePhase * 2.0f + 6.0f;
    for (int xi = -150; xi < 150; xi += 5) {
      float x = float(xi);
      float y = 0.0f;
      vxCall(VX_WaveCollidePost, pa.WaveId, x, p.CrestZ, &y);
      if (!(y <= p.CrestY * 0.9f)) continue;
      // Between phases 0.1 and 0.376 the limits are measured but no foam is drawn.
      if (p.WavePhase >= kTakeOffPhase) {
        // Drawing takes numbers from the same generator as the logic, so a repeatable run needs
        // the same sequence of both calls.
        float r = rand01();
        vxCall(VX_AddSprite, p.Breakers, 0, x, y, zs, r, size, size * 0.5f, 15.0f, 1.0f);
        vxCall(VX_AddSprite, p.Breakers2, 0, x + 2.5f, y, zs, r, size, size * 0.5f, 15.0f, 1.0f);
      }
      p.BreakLeft = std::min(p.BreakLeft, x);
      p.BreakRight = std::max(p.BreakRight, x + 2.5f);
    }
  }

  // Bit 16 of the counter makes the hint blink, 16 ticks on and 16 off.
  if (!(p.WavePhase > 0.2f && pa.ShowHint != 0 && p.BreakLeft < p.BreakRight &&
        (p.FrameCounter & 16) != 0 && player.Z - 10.0f < zs))
    return;
  // The size follows the distance from the camera at z -135: 3.66 at z 48, shrinking as the line
  // approaches.
  float s = (zs + 135.0f) * 0.02f;
  auto hint = [&](float x) {
    return vxCall(VX_AddSprite, p.ArrowMat, 0, x, p.CrestY - 6.0f, zs, 0.0f, s, s, 0.0f, 1.0f);
  };
  float target = 0.0f;
  if (p.BreakDir == 0) {
    // A nonzero result from VX_AddSprite ends the hint here; zero leads on to the turning arrow
    // below.
    if (hint(p.BreakRight) != 0) return;
    target = p.BreakRight;
  } else if (p.BreakDir == 1) {
    if (hint(p.BreakLeft) != 0) return;
    target = p.BreakLeft;
  } else {
    // Both calls are made before either result is tested, so both ends get their marker.
    int left = hint(p.BreakLeft);
    int right = hint(p.BreakRight);
    if (left != 0 || right != 0) return;
    // Points to the nearer end; a tie goes to the right.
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

// Undoes what CW_Init set up. Live makes a second call harmless, which lets CW_Init call it for a
// phase left open.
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
  // The pointer belongs to the caller, so it is dropped with the phase.
  p.Controls = nullptr;
  state().CatchWave = nullptr;
}

// An index out of range gives 0. The flags outlive CW_Done and are cleared by the next CW_Init.
VORLIX_EXPORT int CW_TheyDroppenIn(int i) {
  return i >= 0 && i < kComputerSwimmers ? ph().DroppedIn[i] : 0;
}
