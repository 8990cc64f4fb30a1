// Launch off the lip, flight, the search for the landing point, the landing evaluation,
// and the wiped-out state with the return to the wave.
#include <cmath>

#include "rider/ridercore.h"


namespace {
constexpr float kPi = 3.14159265358979f;

void collide(float x, float z, float out[3]) {
  out[0] = out[1] = out[2] = 0.0f;
  vxCall(VX_WaveCollide, WAVE_ID, x, z, &out[0], &out[1], &out[2]);
}

// Keeps the height of a drop within 0 to 100; landing above the launch height counts as 0.
float clampAirValue(float v) { return v < 0.0f ? 0.0f : v > 100.0f ? 100.0f : v; }
}  // namespace

void RIDERCORE::Check4LaunchOffWave() {
  VTRACE("RIDERCORE::Check4LaunchOffWave");
  host().vGetInfo(INFO_GAME, GMSG_QUERY, GQ_WAVESECONDS, 0);
  if (record().InfoResult <= 2) return;  // the last two seconds keep the rider on the wave
  // SurfacePos is refreshed even when no launch follows, as drawing takes its x from there.
  collide(WaveX, FaceZ, SurfacePos);
  // A negative FaceZ means the rider has passed the lip. EvalLandingPos puts FaceZ at 4, which
  // keeps this test from launching him again in mid-flight.
  if (FaceZ >= 0.0f) return;
  host().vPlaySFX(SplashB[randomIndex(3)], 22050, 0, 0, 0, 0);
  AirFrames = 0;
  RollStart = 0;
  InAir = 1;
  // Stays set until an RQ_LAUNCHED query reads and clears it.
  Launched = 1;
  SpinRight = SpinLeft = 0.0f;
  sendEvent(EV_OFFTOP, host().vRandom(10));
  if (Detail == 2) spawnSplash(this, WaveX, DrawY, DrawZ);
  // Droplets raises this during the flight, so the drops thin out.
  DropletOdds = 1;
  AirPhase = 0;
  HistCount = 0;
  // Touchdown needs seven frames under the water line: UpdateYBounce lets six pass and lands on
  // the seventh.
  LandCountdown = 7;
  // The base from which evaluateLanding measures the drop.
  LaunchY = DrawY;
}

void RIDERCORE::EvalLandingPos() {
  VTRACE("RIDERCORE::EvalLandingPos");
  if (InAir != 1 || AirPhase != 0) return;
  // Faster riders jump higher, within the two caps; a nearly stalled rider still gets
  // YBounceMinCap.
  float v = Tuning.YBounceMul * Energy;
  if (v < Tuning.YBounceMinCap) v = Tuning.YBounceMinCap;
  if (v > Tuning.YBounceMaxCap) v = Tuning.YBounceMaxCap;
  VertSpeed = -v;  // y points down: negative is up
  AirPhase = 1;
  FaceZ = 4.0f;
}

// Moves the flight on by one frame and returns 1 only on touchdown, with FaceZ then set to the
// landing place.
uint8_t RIDERCORE::UpdateYBounce() {
  VTRACE("RIDERCORE::UpdateYBounce");
  VertSpeed += Tuning.Gravity;
  DrawY += VertSpeed;
  float h = 0.0f;
  vxCall(VX_WaveCollidePost, WAVE_ID, WaveX, DrawZ, &h);
  if (DrawY <= h) return 0;  // still above the water
  if (LandCountdown > 0) --LandCountdown;
  if (LandCountdown != 0) {
    // Set again on each of these frames, so the row of splashes begins at its full length.
    SplashFrames = uint8_t(int(Tuning.TriggerSplashTime));
    return 0;
  }
  // Landed: search up the face from near its foot for the first point at or past DrawZ.
  float p[3];
  // The loop steps the member itself, so FaceZ stays where the search stops. If no point matches,
  // it ends near 0, at the lip.
  for (FaceZ = 6.0f; FaceZ > 0.0f; FaceZ -= 0.1f) {
    collide(WaveX, FaceZ, p);
    if (p[2] >= DrawZ) break;
  }
  return 1;
}

// Judges a touchdown in stages, each run only while none has failed: too many landings, a bad
// attitude, then too high a drop. Success leads to the trick checks, failure to the wipe-out.
void RIDERCORE::evaluateLanding() {
  VBLOCK("airpush 1000");
  closeMoveHistory();
  unsigned now = unsigned(record().FrameCount);
  bool fails = false;
  ++LandCount;
  if (LandCount == 1) LandWindowStart = now;
  // The sixth landing inside the window fails. With LandWindow 300 and a first landing at frame
  // 1000, a sixth before frame 1300 is one too many.
  if (LandCount > 5 && now < LandWindowStart + unsigned(LandWindow)) {
    fails = true;
    LandCount = 0;
  } else if (now > LandWindowStart + unsigned(LandWindow)) {
    LandCount = 0;
  }
  if (!fails) {
    // Both angles must pass, so either one alone spoils the landing.
    bool level = std::fabs(host().vAngleDif(Pitch, 0.0f)) > 0.6 &&
                 std::fabs(host().vAngleDif(Roll(), 0.0f)) > 0.6;
    fails = !level;
  }
  if (!fails) {
    PitchTarget = vxCall(VX_WaveGetPitch, WAVE_ID, WaveX, FaceZ);
    Roll() = 0.0f;
    AirValue = clampAirValue(DrawY - LaunchY);
    int odds = Difficulty == 1 ? 10 : Difficulty == 2 ? 5 : 0;
    // The drop counts in tens and must exceed Fear: with Fear 5 a drop of 57 gives 5 and passes,
    // while 65 gives 6 and goes to the draw. Odds of 0 skip this test.
    if (odds && int(AirValue * 0.1f) > Fear && host().vRandom2(2, odds) == 1) fails = true;
  }
  if (!fails) {
    Pitch = PitchTarget;
    record().InfoValue = AirValue;
    LastTrick = 0;
    void (RIDERCORE::*const checks[])() = {
        &RIDERCORE::Check4InvAir, &RIDERCORE::Check4ARS,   &RIDERCORE::Check4FAS,
        &RIDERCORE::Check4RAS,    &RIDERCORE::Check4BFlip, &RIDERCORE::Check4FFlip,
        &RIDERCORE::Check4ElRollo};
    // The first check that sets LastTrick ends the search, so the order of the list decides
    // between tricks that would both match.
    for (auto check : checks)
      if (LastTrick == 0) (this->*check)();
    HistCount = 0;
  } else {
    VBLOCK("NOT airpush 1000");
    // A drop of 60 with Durability 4 adds 15 to the board's damage.
    AirValue = clampAirValue(DrawY - LaunchY) / float(Durability > 0 ? Durability : 1);
    sendEvent(EV_BADLAND, 0);
    bool counts = Difficulty == 1 || Difficulty == 2;
    if (counts && BoardDamage < 100) BoardDamage += int(AirValue);
    State = RS_WIPEDOUT;
    for (int i = 0; i < 3; ++i) RiderTumble[i] = BoardTumble[i] = 0.0f;
    BoardBounce = float(-1 - host().vRandom(boardCrashBounceRange()));
    if (counts) ++CrashCount;
    // Once the crashes exceed Endurance, both windows widen by 10 and the count starts again.
    if (float(CrashCount) > Endurance) {
      CrashCount = 0;
      LandWindow += 10;
      TrickWindow += 10;
    }
  }
  InAir = 0;
  AirPhase = 0;
  HistCount = 0;
}

void RIDERCORE::WipeOut() {
  VTRACE("RIDERCORE::WipeOut");
  {
    VBLOCK("go4 cheese");
    // CrashFrames is raised further down, so the splash sounds on the second frame of the
    // wipe-out.
    if (CrashFrames == 1) host().vPlaySFX(SplashB[randomIndex(3)], 22050, 0, 0, 0, 0);
  }
  HistCount = 0;
  ++CrashFrames;
  // Energy closes a fifteenth of its gap to 20 percent of the maximum each frame, from above or
  // below.
  Energy += (Tuning.MaxEnergy * 0.2f - Energy) / 15.0f;
  if (CrashFrames > Tuning.MaxCrashTime) {
    VBLOCK("reset player");
    DropKnee = 0;
    SurfFrames = 0;
    setStandingPoses();
    DropKneeHold = 0;
    if (SkinMesh != 0) vxCall(VX_AnimateCustom, SkinMesh, 1, 1.0f);
    if (BoardMesh != 0) vxCall(VX_AnimateCustom, BoardMesh, 1, 1.0f);
    if (PlayMode == PLAY_ARCADE || PlayMode == PLAY_2PVS) ImmuneFrames = 150;
    CrashFrames = 0;
    State = RS_SURFING;
    SpinIndex = 0;
    InAir = 0;
    AirPhase = 0;
    // A rider wiped out in the air never landed: without this he could not brake until
    // his next landing.
    LandCountdown = 0;
    FaceZ = 4.0f;
    collide(WaveX, 4.0f, SurfacePos);
    // DrawZ is set outright, so the rider appears at his new place instead of easing over from the
    // crash.
    DrawZ = SurfacePos[2];
    Pitch = PitchTarget = Yaw = YawTarget = Roll() = 0.0f;
    for (int i = 0; i < 3; ++i) RiderTumble[i] = BoardTumble[i] = 0.0f;
    host().vGetInfo(INFO_GAME, GMSG_WIPEOUT, 0, 0);
    host().vGetInfo(INFO_GAME, GMSG_PRONE, 0, 0);
  }
  {
    VBLOCK("wave spray");
    if ((Detail == 1 || Detail == 2) && record().FrameCount % 3 == 0)
      spawnSplash(this, WaveX + RiderTumble[0], DrawY + RiderTumble[1], DrawZ + RiderTumble[2]);
  }
  {
    VBLOCK("move P/B");
    float dx = Direction == kDirLeft ? Tuning.WipeoutXDir
               : Direction == kDirRight ? -Tuning.WipeoutXDir : 0.0f;
    RiderTumble[0] += dx;
    BoardTumble[0] += dx;
    RiderTumble[2] += Tuning.WipeoutZDir;
    BoardTumble[2] += Tuning.WipeoutZDir;
    // With y pointing down, a height below 0 is above the zero level; the vertical offsets change
    // only there.
    if (DrawY + BoardTumble[1] < 0.0f) BoardTumble[1] += BoardBounce;
    if (DrawY + RiderTumble[1] < 0.0f)
      RiderTumble[1] += Direction == kDirLeft ? Tuning.WipeoutYDir : 1.0f;
    Roll() -= kPi / 20.0f;
  }
  {
    VBLOCK("move B updown");
    BoardBounce += Tuning.BoardWODir;
    // A board that sinks past its starting height is put back on it and bounces again with a new
    // random upward speed.
    if (BoardTumble[1] > 0.0f) {
      BoardTumble[1] = 0.0f;
      BoardBounce = float(-1 - host().vRandom(boardCrashBounceRange()));
    }
  }
  YawTarget = 0.0f;
  {
    VBLOCK("last clump");
    // Also keeps PrevFaceZ current. The crash message a stall would send is ignored while the
    // rider is wiped out.
    AccDecPlayer();
    if (InAir == 0) SmoothOutZDir();
  }
}
