// The game's own tuning from GAME.VAL, and the beach's wave: its set-up from the beach
// files, its start, and the three wave steps of every ride frame.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "game/game.h"
#include "game/game_types.h"

namespace {

constexpr int kColumns = 32;
constexpr float kTicksPerSecond = 30.0f;
constexpr int kDaySeconds = 24 * 60 * 60;  // the longest wave clock a beach file can set
constexpr int kThirdLegFrames = 1800;  // the second half heads for the third values at this pace

// WaveAttrs holds three values of each driven attribute, in WaveDrive's order, then Duration.
enum WaveAttr { WA_TAP, WA_WONK, WA_WIDTH, WA_HEIGHT, WA_MAXTIME, kDrivenAttrs };
constexpr int kDuration = 15;

float& current(GAME& g, int attr) { return g.WaveDrive[attr * 2]; }
float& step(GAME& g, int attr) { return g.WaveDrive[attr * 2 + 1]; }
float value(const GAME& g, int attr, int n) { return g.WaveAttrs[attr * 3 + n - 1]; }

// The beach's name as WAVEDATA.VAL and the welcome clips know it; a beach index from a damaged
// replay names no beach.
const char* beachName(int beach) { return beach >= 0 && beach < 8 ? BeachName[beach] : ""; }

// Column c shows table entry c when the wave runs toward the right key, 31 - c otherwise.
int sourceColumn(uint8_t direction, int c) { return direction == kWaveRight ? c : kColumns - 1 - c; }

}  // namespace


void GAME::ReloadVals() {
  VTRACE("GAME::ReloadVals");
  _calls& h = *HostCalls;
  auto f = [&](const char* key) { return static_cast<float>(h.vGetFloatValue(key)); };
  char key[32];
  for (int i = 0; i < 8; ++i) {
    const char axes[] = "XYZ";
    for (int a = 0; a < 3; ++a) {
      std::snprintf(key, sizeof key, "CAM%d%c =", i + 1, axes[a]);
      CamTable[i][a] = f(key);
    }
  }
  BoxWorldY = f("BOXWORLD_Y =");
  Ambience = f("GAME_AMBIENCE =");
  FogNear = f("FOG_NEAR =");
  FogFar = f("FOG_FAR =");
  f("FOG_COLR ="), f("FOG_COLG ="), f("FOG_COLB =");  // read, no effect
  ScrollSpeed = f("WAVE_SCROLL_SPEED =");
  ZoomGain[0] = f("ZOOMY_X =");
  ZoomGain[1] = f("ZOOMY_Y =");
  ZoomGain[2] = f("ZOOMY_Z =");
  BackFill[0] = f("BKG_FILL_RED =");
  BackFill[1] = f("BKG_FILL_GRN =");
  BackFill[2] = f("BKG_FILL_BLU =");
  h.vGetIntValue("WAVE_LENGTH_TIME =");  // read, no effect
}

void GAME::SetupWave(const char* beachFile) {
  VTRACE("GAME::SetupWave");
  _calls& h = *HostCalls;
  _globals& g = *HostGlobals;
  if (BeachLoaded) {  // the last beach's clip and box world go before the next one loads
    h.vKillSFX(WelcomeClip);
    h.vFree3D(BoxWorldModel);
  }
  BeachLoaded = true;

  h.vInitVALFile(beachFile);
  BeachRecord& b = BeachValues;
  auto text = [&](char* to, const char* key) { copyBounded(to, sizeof b.SongName, h.vGetStrValue(key)); };
  auto f = [&](const char* key) { return static_cast<float>(h.vGetFloatValue(key)); };
  text(b.BoxWorldName, "__BoxWorldName =");
  text(b.FrontSurfName, "__FrontSurfName =");
  text(b.BackSurfName, "__BackSurfName =");
  text(b.WaveAnimationName, "__WaveAnimationName =");
  b.Surface.Size = sizeof(SurfaceValues);
  b.Surface.FxStart = f("__fxstart =");
  b.Surface.FxEnd = f("__fxend =");
  b.Surface.BreakEnd = f("__breakend =");
  b.Surface.BreakWhite = f("__breakwhite =");
  b.Surface.ShadeStart = f("__shadestart =");
  ArcadeQuota = std::max((Beach + 1) * 75, 300);
  ArcadeSeconds = std::clamp(h.vGetIntValue("ARCADE_SECS ="), 0, kDaySeconds);
  text(b.SongName, "__SongName =");
  text(b.BeachName, "__BeachName =");
  b.WaveDirectionValue = f("__WaveDirection =");
  b.WaveLengthTime = h.vGetIntValue("__Wave_length_time =");
  b.WaveZScale = f("__WaveZScale =");
  b.WaveYScale = f("__WaveYScale =");
  b.WaveTimeSpeed = f("__WaveTimeSpeed =");
  b.WaveTimeEnd = f("__WaveTimeEnd =");
  b.WaveCurlSpeed = f("__WaveCurlSpeed =");

  h.vInitVALFile("WAVEDATA.VAL");
  static const char* const kAttrKeys[] = {"TAP", "WONK", "WID", "HGT", "MWT"};
  char key[48];
  for (int a = 0; a < kDrivenAttrs; ++a) {
    for (int n = 1; n <= 3; ++n) {
      std::snprintf(key, sizeof key, "%s_%s_%d =", beachName(Beach), kAttrKeys[a], n);
      float v = f(key);
      if (a == WA_WIDTH || a == WA_HEIGHT) v = v * 0.01f + 0.7f;
      WaveAttrs[a * 3 + n - 1] = v;
    }
  }
  std::snprintf(key, sizeof key, "%s_WDM_1 =", beachName(Beach));
  WaveAttrs[kDuration] = f(key);
  h.vInitVALFile("GAME.VAL");

  CueFrame = static_cast<uint32_t>(g.FrameCount + 30);
  char clip[48];
  std::snprintf(clip, sizeof clip, "welcome_%s_%02d.wav", beachName(Beach), h.vRandom2(1, 2) + 1);
  WelcomeClip = h.vLoadSFX(clip);
  if (PlayMode == PLAY_PRACTICE) ArcadeSeconds = 120;
  ResetWaveVars();

  BoxWorldModel = h.vLoad3D("%s", b.BoxWorldName);
  FrontSurfMat = Vx.VX_GetMatNum(b.FrontSurfName);
  BackSurfMat = Vx.VX_GetMatNum(b.BackSurfName);
  Vx.VX_WaveCreate(WAVE_ID, kColumns, 30.0f, FrontSurfMat, BackSurfMat, 5.0f, 1.0f);
  Vx.VX_WaveSetValues(&b.Surface);
  Vx.VX_WaveLoadAnimation(b.WaveAnimationName);

  Vx.VX_SetLightVector(0, -1.0f, 0);
  TexScroll = TexScrollSmooth = TexScrollV = 0.0f;
  startCamera();
}

void GAME::ResetWaveVars() {
  VTRACE("GAME::ResetWaveVars");
  _calls& h = *HostCalls;
  float frames = ContestWaveSpan * 3600.0f * WaveAttrs[kDuration];
  Vx.VX_Disable(24);
  if (PlayMode != PLAY_CONTEST) {
    HeatSeconds = ArcadeSeconds;
    HeightScale = 1.0f;
    frames = static_cast<float>(ArcadeSeconds) * kTicksPerSecond;
    for (int c = 0; c <= kColumns; ++c) {
      Vx.VX_WaveSetTime(c, 0.0f);
      Vx.VX_WaveScale(1.0f, 1.0f, 1.0f);
      Vx.VX_WaveScaleColumn(c, 1.0f, 1.0f);
    }
    Vx.VX_WaveAnimate(WAVE_ID);
  }
  // A wave lasts from no time to a day, whatever its values: the clock and the frame
  // counts taken from it stay whole numbers.
  if (!(frames > 0.0f)) frames = 0.0f;
  frames = std::min(frames, static_cast<float>(kDaySeconds * kTicksPerSecond));
  // A wave of no length would make every step infinite: its attributes then stay put.
  const float span = frames > 0.0f ? frames : 1.0f;
  for (int a = 0; a < kDrivenAttrs; ++a) {
    current(*this, a) = value(*this, a, 1);
    step(*this, a) = frames > 0.0f ? (value(*this, a, 2) - value(*this, a, 1)) / span : 0.0f;
  }
  WaveFrame = 0;
  WaveHalfFrame = static_cast<int32_t>(frames * 0.5f);
  WaveSeconds = h.vF2I(frames * (1.0f / kTicksPerSecond));
  switch (Beach) {
    case 0: case 1: case 6: WaveDirection = kWaveLeft; break;
    case 2: case 5: case 7: WaveDirection = kWaveRight; break;
    case 3: case 4: WaveDirection = h.vRandom2(1, 100) > 50 ? kWaveLeft : kWaveRight; break;
    default: break;
  }
  if (VcrMode == 1) WaveDirection = ReplayDirection;
}

void GAME::CheckandAnimateWaveData() {
  VTRACE("GAME::CheckandAnimateWaveData");
  _calls& h = *HostCalls;
  _globals& g = *HostGlobals;
  if (PlayMode != PLAY_PRACTICE) {
    ++WaveFrame;
    for (int a = 0; a < kDrivenAttrs; ++a) current(*this, a) += step(*this, a);
  }
  if (WaveFrame == WaveHalfFrame)
    for (int a = 0; a < kDrivenAttrs; ++a)
      step(*this, a) = (value(*this, a, 3) - value(*this, a, 2)) / kThirdLegFrames;

  if (h.vRandom2(2, 100) < 25 || WaveWonk < 0.7f) {
    if (h.vRandom2(2, 100) < 60) WaveWonk += (1.5f - WaveWonk) * 0.1f;
    else WaveWonk += (current(*this, WA_WONK) - WaveWonk) * 0.2f;
  }

  auto ask = [&](void* rider, int msg, int a) {
    if (rider) asObject(rider)->SendInfo(msg, a, 0, 0);
  };
  float f[2] = {0.0f, 0.0f};
  ask(Riders[0], RMSG_ENERGYPCT, 0);
  RiderEnergy[0] = g.InfoResult;
  f[0] = static_cast<float>(100 - g.InfoResult) * 0.01f;
  const bool two = Riders[1] != nullptr;
  if (two) {
    ask(Riders[1], RMSG_ENERGYPCT, 0);
    RiderEnergy[1] = g.InfoResult;
    f[1] = static_cast<float>(100 - g.InfoResult) * 0.01f;
  } else {
    ask(Riders[0], RMSG_QUERY, RQ_TEXSPEED);
    LeadTexSpeed = g.InfoValue;
  }

  WonkPhase += 0.3f;
  WonkHistory[kColumns - 1] = WaveWonk;
  if (WonkPhase > 1.0f) {
    WonkPhase -= 1.0f;
    std::memmove(WonkHistory, WonkHistory + 1, (kColumns - 1) * sizeof(float));
  }

  float s = 2.0f * f[0] - 0.5f;
  if (two) {
    const int lead = RiderEnergy[0] > RiderEnergy[1] ? 0 : 1;  // a tie: player 2 leads
    const int other = 1 - lead;
    s = 2.0f * f[lead] - 0.5f;
    g.InfoValue = 0.0f;
    ask(Riders[lead], RMSG_WAVEX, 0);
    g.InfoValue = (WaveDirection == kWaveRight ? f[lead] - f[other] : f[other] - f[lead]) * 100.0f;
    ask(Riders[other], RMSG_WAVEX, 0);
    ask(Riders[lead], RMSG_QUERY, RQ_TEXSPEED);
    LeadTexSpeed = g.InfoValue;
  }

  const float maxTime = current(*this, WA_MAXTIME);
  for (int c = 0; c < kColumns; ++c) {
    const float v = std::clamp(s, 0.0f, std::max(maxTime, 0.0f));
    WaveTable[c] += (v - WaveTable[c]) * (1.0f / 15.0f);
    ColumnScale[c] += (WonkHistory[c] - ColumnScale[c]) * 0.1f;
    s -= 1.0f / kColumns;
    const int m = sourceColumn(WaveDirection, c);
    Vx.VX_WaveSetTime(c, WaveTable[m]);
    Vx.VX_WaveScaleColumn(c, ColumnScale[m] * current(*this, WA_TAP), 1.0f);
  }
  Vx.VX_WaveAnimate(WAVE_ID);
}

void GAME::ScrollWaveTexture() {
  VTRACE("GAME::ScrollWaveTexture");
  // A zero scroll speed in GAME.VAL would divide by 0: the texture then stands still.
  const float run = ScrollSpeed != 0.0f ? LeadTexSpeed / ScrollSpeed : 0.0f;
  TexScroll += WaveDirection == kWaveLeft ? run : -run;
  TexScrollSmooth += (TexScroll - TexScrollSmooth) * 0.1f;
  TexScrollV -= 0.004f;
  Vx.VX_SetMatScroll(FrontSurfMat, TexScrollSmooth, TexScrollV);
  Vx.VX_SetMatScroll(BackSurfMat, TexScrollSmooth, TexScrollV);
}

void GAME::AddWaveSpray() {
  VTRACE("GAME::AddWaveSpray");
  _calls& h = *HostCalls;
  _globals& g = *HostGlobals;
  int count = 0;
  void* points = nullptr;
  Vx.VX_WaveGetFX(&count, &points);
  if (count <= 0 || !points) return;
  const int n = std::min(count, 2);
  for (int k = 0; k < n; ++k) {
    const int i = h.vRandom2(1, count);
    // Each point is a 20-byte record; x, y, z are the floats at bytes 4, 8 and 12.
    float xyz[3];
    std::memcpy(xyz, static_cast<const uint8_t*>(points) + i * 20 + 4, sizeof xyz);
    g.InfoPtr = Riders[0];
    g.InfoValue = 1.0f;
    h.vSpawnObject(TYPE_SPRAY, xyz[0], xyz[1], xyz[2], this);
    g.InfoValue = 0.0f;
  }
}
