// Plays a replay's frame records into riders the way the game plays them: each record's
// control bytes become the riders' controls and its headings are forced onto the riders,
// which ride a known wave. Kept apart from the reader's entry: the rider's codes and the
// game controller's share names.
#include "tests/game/fuzz/replay_play.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "host/floor_int.h"
#include "rider/ridercore.h"
#include "tests/support/rider_info.h"

namespace {

// --- the host and the game controller the riders see ---------------------------------------
_calls Calls{};
// Messages carry little in their arguments; this record is the mailbox for the rest. Headings and
// statistics are put here before the message that uses them, and the energy percent is read back
// from it.
_globals Record{};
const char* Labels[kTraceLabels] = {};
int Depth = 0, Saved = 0;
uint8_t Controls[2] = {0, 0};  // this tick's control byte of each player
int WaveDirection = 0x25, Difficulty = 0, PlayMode = 19;
uint32_t Seed = 1;

// A linear congruential step on Seed, which setUpHost puts back to 1 so that each playback draws
// from the same sequence. The unsigned arithmetic wraps on overflow. From Seed 1 the step gives
// 1103527590, whose upper half is 16838, so random(10) answers 8. An n below 1 answers 0 and
// avoids a remainder by zero.
int random(int n) {
  Seed = Seed * 1103515245u + 12345u;
  return n < 1 ? 0 : static_cast<int>((Seed >> 16) % static_cast<uint32_t>(n));
}
int fRandom(int n) { return random(n); }
int fRandom2(int, int n) { return random(n); }
double fAngleDif(float a, float b) { return std::cos(static_cast<double>(a) - b); }
void fDOUT(const char*, ...) {}
void fFail() { std::abort(); }  // a call-trace mismatch
double fGetFloat(const char*) { return 0.0; }
int fGetInt(const char*) { return 0; }
void* fGetObj(int, int) { return nullptr; }
void fKill(void*) {}
int fLoad3D(const char*, ...) { return 1; }
int fLoadSFX(const char*) { return 1; }
void fPlaySFX(int, int, float, float, float, int) {}
void* fSpawn(int, float, float, float, void*) { return nullptr; }
char SprintfBuffer[256];
// Copies the format text itself, cut to 255 characters, and ignores the arguments. The next call
// overwrites the result.
char* fSprintf(const char* format, ...) {
  std::snprintf(SprintfBuffer, sizeof SprintfBuffer, "%s", format);
  return SprintfBuffer;
}
void fMatriceClear() {}
int fASLoad(const char*) { return 1; }
int fASGetAnim(int, const char*) { return 1; }
void fASSetAnim(int, int) {}
int fASAnimate(int, int) { return 1; }

void* fGetInfo(int target, int a, int b, int) {
  standin::answerRiderInfo(Record, {2, 60, WaveDirection, Difficulty, PlayMode}, target, a, b,
                           [](int player) {
                             const int c = Controls[player];
                             // The last two flags take bit 5 before bit 4: 0x20 sets the fifth
                             // flag and 0x10 the sixth. Bit 6 is left out here because
                             // playReplayFrames turns it into a launch message.
                             return standin::PadState{c & 1,      c >> 1 & 1, c >> 2 & 1,
                                                      c >> 3 & 1, c >> 5 & 1, c >> 4 & 1};
                           });
  return nullptr;
}

// --- the known wave: a face that falls 1.5 in height and runs 2 deep per unit of z --------
float eTime(int, float, float) { return 0.4f; }
int eCollide(int, float x, float z, float* wx, float* wy, float* wz) {
  *wx = x, *wy = -10.0f + 1.5f * z, *wz = 2.0f * z;
  return 1;
}
float ePitch(int, float, float) { return 0.3f; }
// Two slopes that meet at -10 where dz is 0 and rise on both sides: dz 4 gives -7, dz -5 gives -8.
int ePost(int, float, float dz, float* h) {
  *h = dz >= 0.0f ? -10.0f + 0.75f * dz : -10.0f - 0.4f * dz;
  return 1;
}

// Table, record, trace counters and seed are statics that outlive one playback, so they are
// rebuilt here; otherwise one input's result would depend on the inputs played before it in the
// same process.
void setUpHost() {
  Calls = _calls{};
  Calls.vRandom = fRandom;
  Calls.vRandom2 = fRandom2;
  Calls.vF2I = floorToInt;  // the host's own conversion
  Calls.vAngleDif = fAngleDif;
  Calls.vDOUT = fDOUT;
  Calls.vFAIL = fFail;
  Calls.vGetFloatValue = fGetFloat;
  Calls.vGetIntValue = fGetInt;
  Calls.vGetObj = fGetObj;
  Calls.vKillObject = fKill;
  Calls.vLoad3D = fLoad3D;
  Calls.vLoadSFX = fLoadSFX;
  Calls.vPlaySFX = fPlaySFX;
  Calls.vSpawnObject = fSpawn;
  Calls.vSprintf = fSprintf;
  Calls.vVX_MatriceClear = fMatriceClear;
  Calls.vAS_Load = fASLoad;
  Calls.vAS_GetAnim = fASGetAnim;
  Calls.vAS_SetAnim = fASSetAnim;
  Calls.vAS_Animate = fASAnimate;
  Calls.vGetInfo = fGetInfo;
  Record = _globals{};
  Record.TraceLabels = Labels;
  Record.TraceDepth = &Depth;
  Record.TraceSaved = &Saved;
  Depth = Saved = 0;
  HostCalls = &Calls;
  HostGlobals = &Record;
  VX_WaveGetTimeXZ = eTime;
  VX_WaveCollide = eCollide;
  VX_WaveGetPitch = ePitch;
  VX_WaveCollidePost = ePost;
  Seed = 1;
}

// Builds the float from little-endian bytes, so 00 00 80 3F is 1.0. The pointer need not be
// aligned, since bytes are read one by one. A bit pattern that is NaN or infinite comes through
// unchanged.
float headingAt(const uint8_t* p) {
  const uint32_t u = uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 |
                     uint32_t{p[3]} << 24;
  float f;
  std::memcpy(&f, &u, 4);
  return f;
}

bool finite(const RIDERCORE& r) {
  for (float v : {r.Yaw, r.YawTarget, r.Pitch, r.PitchTarget, r.Energy, r.FaceZ, r.WaveX,
                  r.WavePos, r.DrawY, r.DrawZ, r.SurfacePos[0], r.TexSpeed, r.Progress})
    if (!std::isfinite(v)) return false;
  return true;
}

}  // namespace

bool playReplayFrames(const ReplayPlay& h) {
  setUpHost();
  const int riders = h.PlayMode == PLAY_2PVS ? 2 : 1;
  WaveDirection = h.WaveDirection;
  Difficulty = h.Difficulty;
  PlayMode = h.PlayMode;
  std::unique_ptr<RIDERCORE> rider[2];
  for (int p = 0; p < riders; ++p) {
    rider[p].reset(new RIDERCORE());
    RIDERCORE& r = *rider[p];
    r.Init(0, 0, 0, nullptr);
    r.SendInfo(RMSG_CONTROLSET, p + 1, 0, 0);
    r.SendInfo(RMSG_DIRECTION, h.WaveDirection == 0x25 ? 1 : 2, 0, 0);
    r.SendInfo(RMSG_LOADBOARD, 1, h.Board[p], 0);
    // The statistics message has only zeros as arguments, so the numbers must already be in the
    // record when it is sent.
    putStatsInMailbox(h.Stats[p], Record);
    r.SendInfo(RMSG_STATS, 0, 0, 0);
    r.SendInfo(RMSG_RESET, 1, 0, 0);
  }
  const size_t record = riders == 2 ? 10 : 5;
  // Only whole records are played: 12 bytes with one rider give records at 0 and 5, and the last
  // two bytes are left unread.
  for (size_t at = 0; at + record <= h.Size; at += record) {
    const uint8_t* rec = h.Frames + at;
    for (int p = 0; p < riders; ++p) {
      Controls[p] = rec[p];
      if (rec[p] & 0x40) rider[p]->SendInfo(RMSG_REPLAYLAUNCH, 0, 0, 0);
    }
    for (int p = 0; p < riders; ++p) {
      // Headings follow the control bytes, so two riders have theirs at offsets 2 and 6, a single
      // rider at 1. Both riders share InfoValue, so it is filled right before each message.
      Record.InfoValue = headingAt(rec + riders + 4 * p);
      rider[p]->SendInfo(RMSG_SETYAW, 0, 0, 0);
    }
    for (int p = 0; p < riders; ++p) rider[p]->Main();
    for (int p = 0; p < riders; ++p) rider[p]->Draw();
    for (int p = 0; p < riders; ++p) {
      rider[p]->SendInfo(RMSG_ENERGYPCT, 0, 0, 0);
      const int percent = Record.InfoResult;
      // The percent is an int, which cannot be tested for being finite, so a wide range check
      // takes that place.
      if (percent < -1000000 || percent > 1000000 || !finite(*rider[p])) return false;
    }
    ++Record.FrameCount;
  }
  return Depth == 0;
}

