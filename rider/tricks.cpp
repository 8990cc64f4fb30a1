// Move history and trick detection: the jump's history of controls, the air and face
// trick checks, the drop-knee stance and the dizziness rule.
#include <cmath>

#include "rider/ridercore.h"

namespace {

constexpr float kPi = 3.14159265358979f;

// Bits of a control byte, in the order of the packed control word.
constexpr uint8_t kLeft = 0x01, kRight = 0x02, kUp = 0x04, kDown = 0x08;
constexpr uint8_t kFire1 = 0x10, kFire0 = 0x20;

constexpr int kDropKneePoses[8] = {370, 360, 350, 330, 420, 410, 380, 400};

// The direction key that rides with the wave, and the one against it.
uint8_t ownBit(uint8_t direction) { return direction == kDirLeft ? kLeft : kRight; }
uint8_t otherBit(uint8_t direction) { return direction == kDirLeft ? kRight : kLeft; }

bool has(uint8_t ctl, uint8_t bits) { return (ctl & bits) == bits; }

// The air value doubled in drop-knee stance, at most 100.
void doubleAirValue() {
  float& v = record().InfoValue;
  v = v * 2.0f > 100.0f ? 100.0f : v * 2.0f;
}

}  // namespace

// --- the move history ---------------------------------------------------------------------

void RIDERCORE::TallyMoves() {
  VTRACE("RIDERCORE::TallyMoves");
  int bits = (CtlLeft & 1) | (CtlRight & 1) << 1 | (CtlUp & 1) << 2 | (CtlDown & 1) << 3 |
             (CtlFire1 & 1) << 4 | (CtlFire0 & 1) << 5;
  ControlWord = (ControlWord & ~0x3F) | bits;
  uint8_t c = uint8_t(ControlWord & 0xFF);
  if (c == LastCtl) ++HeldFrames;
  else closeMoveHistory();
  LastCtl = c;
}

// The controls held until now become an entry. A full history (ten entries) keeps its
// newest ten: the oldest entry moves out, so no entry is ever written past the tenth slot.
void RIDERCORE::closeMoveHistory() {
  if (HistCount >= 10) {
    HistCount = 10;
    for (int i = 1; i < 10; ++i) HistCtl[i - 1] = HistCtl[i], HistHeld[i - 1] = HistHeld[i];
    HistCtl[9] = LastCtl, HistHeld[9] = HeldFrames;
  } else {
    HistCtl[HistCount] = LastCtl, HistHeld[HistCount] = HeldFrames;
    ++HistCount;
  }
  HeldFrames = 0;
}

// --- helpers of the checks ----------------------------------------------------------------

namespace {

// The entries the checks read, oldest first: held for at least one frame, with some
// control in them.
template <class Fn>
void forEachEntry(const RIDERCORE& r, Fn fn) {
  for (int i = 0; i < r.HistCount && i < 10; ++i)
    if (r.HistHeld[i] > 0 && r.HistCtl[i] != 0) fn(r.HistCtl[i], int(r.HistHeld[i]));
}

// Turning the board about: level, and half a turn round at once.
void turnAbout(RIDERCORE& r) {
  r.Pitch = r.PitchTarget = r.Roll() = 0.0f;
  r.YawTarget += kPi;
  r.Yaw = r.YawTarget;
}

// A forced wipe-out through the rider's own message: it deals the hit unless the rider is
// wiped out or immune already.
void forceWipeOut(RIDERCORE& r) { r.SendInfo(RMSG_CRASH, 0, 0, 0); }

void splashSound(const RIDERCORE& r) {
  host().vPlaySFX(r.SplashA[randomIndex(3)], 22050, 0, 0, 0, 0);
}

// The trick value of a face trick, 0..1.
float faceValue(const RIDERCORE& r) {
  return r.WaveTime + 0.2f > 1.0f ? 1.0f : r.WaveTime + 0.2f;
}

}  // namespace

// --- the air checks -----------------------------------------------------------------------

namespace {
// A forward air (against the wave) and a reverse air (with it) differ only in the key:
// button 0 with that key, button 1 clear.
void airWithKey(RIDERCORE& r, uint8_t key, uint8_t trick, int event) {
  int sum = 0;
  forEachEntry(r, [&](uint8_t ctl, int held) {
    if (has(ctl, kFire0 | key) && !(ctl & kFire1)) sum += held;
  });
  if (sum <= 10) return;
  r.Check4Dizzyness();
  r.LastTrick = trick;
  if (r.DropKnee) doubleAirValue();
  r.sendEvent(event, sum > 25 ? 2 : 0);
}
}  // namespace

void RIDERCORE::Check4FAS() {
  VTRACE("RIDERCORE::Check4FAS");
  airWithKey(*this, otherBit(Direction), 4, EV_FAIR);
}

void RIDERCORE::Check4RAS() {
  VTRACE("RIDERCORE::Check4RAS");
  airWithKey(*this, ownBit(Direction), 3, EV_RAIR);
}

void RIDERCORE::Check4BFlip() {
  VTRACE("RIDERCORE::Check4BFlip");
  int sum = 0, turn = 0;
  forEachEntry(*this, [&](uint8_t ctl, int held) {
    if (ctl & kDown) sum += (ctl & kFire1) ? 2 * held : held;
    turn += (ctl & kRight) ? 1 : 0;
    turn -= (ctl & kLeft) ? 1 : 0;
  });
  if (sum <= 20) return;
  Check4Dizzyness();
  LastTrick = 6;
  if (DropKnee) doubleAirValue();
  sendEvent(EV_BFLIP, 0);
  if (std::abs(turn) > 2) turnAbout(*this);
}

void RIDERCORE::Check4FFlip() {
  VTRACE("RIDERCORE::Check4FFlip");
  int sum = 0;
  forEachEntry(*this, [&](uint8_t ctl, int held) {
    if (ctl & kUp) sum += (ctl & kFire1) ? 2 * held : held;
  });
  if (sum <= 25) return;
  Check4Dizzyness();
  LastTrick = 7;
  if (DropKnee) forceWipeOut(*this);
  else sendEvent(EV_FFLIP, 0);
}

void RIDERCORE::Check4ElRollo() {
  VTRACE("RIDERCORE::Check4ElRollo");
  // Only a landing with the board rolled round far enough counts the roll input.
  bool rolled = (Direction == kDirLeft && host().vAngleDif(Yaw, 4.7115927f) > 0.7) ||
                (Direction == kDirRight && host().vAngleDif(Yaw, 1.57f) > 0.7);
  int sum = 0;
  if (rolled) {
    forEachEntry(*this, [&](uint8_t ctl, int held) {
      if (has(ctl, kFire1 | ownBit(Direction))) sum += held;
    });
  }
  if (sum <= 10) return;
  if (DropKnee) {
    forceWipeOut(*this);
    return;
  }
  Check4Dizzyness();
  bool big = sum > 25;
  if (RollStart >= 5) {
    LastTrick = 12;
    sendEvent(EV_AIRROLL, big ? 2 : 0);
  } else if (WaveTime <= Tuning.RollTime) {
    LastTrick = 5;
    sendEvent(EV_ELROLLO, big ? 4 : 0);
  } else {
    LastTrick = 10;
    sendEvent(EV_ELROLLO, big ? 3 : 1);
  }
}

void RIDERCORE::Check4ARS() {
  VTRACE("RIDERCORE::Check4ARS");
  int h0 = 0, sum = 0;
  bool started = false;
  forEachEntry(*this, [&](uint8_t ctl, int held) {
    if (!started && has(ctl, kFire1 | ownBit(Direction))) started = true, h0 = held;
    if (!started) return;
    int n = (ctl & kFire0) ? 2 * held : held;
    if ((ctl & ownBit(Direction)) && !(ctl & kFire1)) sum += n;
    if (ctl & otherBit(Direction)) sum -= n;
  });
  if (!(h0 > 10 && sum > 20)) return;
  if (DropKnee) {
    forceWipeOut(*this);
    return;
  }
  Check4Dizzyness();
  LastTrick = 9;
  sendEvent(EV_ARS, 0);
}

void RIDERCORE::Check4InvAir() {
  VTRACE("RIDERCORE::Check4InvAir");
  int h0 = 0, sum = 0;
  bool started = false;
  forEachEntry(*this, [&](uint8_t ctl, int held) {
    if (!started && has(ctl, kDown | kFire1)) started = true, h0 = held;
    if (!started) return;
    if (has(ctl, kLeft | kFire1)) sum += held;
    if (has(ctl, kRight | kFire1)) sum -= held;
  });
  if (!(h0 > 5 && std::abs(sum) > 5)) return;
  if (DropKnee) doubleAirValue();
  Check4Dizzyness();
  LastTrick = 8;
  sendEvent(EV_INVAIR, 0);
  turnAbout(*this);
}

// --- the face checks ----------------------------------------------------------------------

void RIDERCORE::Check4FSorRS() {
  VTRACE("RIDERCORE::Check4FSorRS");
  if (InAir) {
    SpinLeft = SpinRight = 0.0f;
    return;
  }
  if (CtlLeft + CtlRight > 0 && CtlFire0 && Energy > 0.001f) Energy -= 0.001f;
  // Which way a spin turns depends on the wave: left is forward on a 0x27 wave.
  bool leftIsForward = Direction == kDirRight;
  struct Counter { float& value; int held; bool forward; };
  Counter counters[2] = {{SpinLeft, CtlLeft, leftIsForward}, {SpinRight, CtlRight, !leftIsForward}};
  for (Counter& c : counters) {
    if (CtlFire0 && c.value == 20.0f) splashSound(*this);
    if (c.value > 45.0f) {
      Check4Dizzyness();
      LastTrick = c.forward ? 2 : 1;
      splashSound(*this);
      record().InfoValue = faceValue(*this) * 100.0f;
      sendEvent(c.forward ? EV_FSPIN : EV_RSPIN, 0);
      c.value = 0.0f;
    }
  }
  for (Counter& c : counters)
    if (!c.held) c.value = 0.0f;
}

void RIDERCORE::Check4Cutback() {
  VTRACE("RIDERCORE::Check4Cutback");
  if (InAir) {
    CutLeft = CutRight = 0.0f;
    return;
  }
  struct Counter { float& value; int held; };
  Counter counters[2] = {{CutLeft, CtlLeft}, {CutRight, CtlRight}};
  for (Counter& c : counters) {
    if (c.value > 10.0f) {
      float v = faceValue(*this);
      if (DropKnee) v = v * 2.0f > 1.0f ? 1.0f : v * 2.0f;
      splashSound(*this);
      LastTrick = 11;
      record().InfoValue = v * 100.0f;
      sendEvent(EV_CUTBACK, 0);
      c.value = 0.0f;
    }
  }
  for (Counter& c : counters)
    if (!c.held) c.value = 0.0f;
}

void RIDERCORE::Check4DropKnee() {
  VTRACE("RIDERCORE::Check4DropKnee");
  if (DropKneeAllowed != 1 || SurfFrames > 150 || DropKneeHold > 30) return;
  if (CtlFire0 && CtlFire1) ++DropKneeHold;
  else DropKneeHold = 0;
  if (DropKneeHold <= 20) return;
  DropKnee = 1;
  sendEvent(EV_DROPKNEE, 0);
  AnimFrame = 301;  // the stance change plays from here
  for (int i = 0; i < 8; ++i) Poses[i] = kDropKneePoses[i];
}

// --- dizziness ----------------------------------------------------------------------------

void RIDERCORE::Check4Dizzyness() {
  VTRACE("RIDERCORE::Check4Dizzyness");
  unsigned now = unsigned(record().FrameCount);
  ++TrickCount;
  if (TrickCount == 1) TrickWindowStart = now;
  unsigned end = TrickWindowStart + unsigned(TrickWindow);
  if (TrickCount > 5 && now < end) {
    TrickCount = 0;
    forceWipeOut(*this);
    return;
  }
  if (now > end) TrickCount = 0;
}
