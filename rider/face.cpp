// Riding on the face: the surfing sequence of one frame, steering across the face,
// turning, speed, travel along the wave, easing, and the face tests that end a ride.
#include <cmath>

#include "rider/characters.h"
#include "rider/ridercore.h"


namespace {
constexpr float kPi = 3.14159265358979f;

// The world point of the wave surface at (x, z).
void collide(float x, float z, float out[3]) {
  // Zeroed first, so the caller reads a defined point even if the engine call writes nothing.
  out[0] = out[1] = out[2] = 0.0f;
  vxCall(VX_WaveCollide, WAVE_ID, x, z, &out[0], &out[1], &out[2]);
}
}  // namespace

// One frame of riding in a fixed order: launch and landing first, then turning, speed and travel,
// and the surface point and easing last. Moving a step changes which values of FaceZ and InAir the
// later ones see.
void RIDERCORE::Surfing() {
  VTRACE("RIDERCORE::Surfing");
  if (ImmuneFrames > 0) --ImmuneFrames;
  ++SurfFrames;
  // Progress grows by the share of full speed: at 30 percent energy a frame adds 0.3.
  Progress += Energy / Tuning.MaxEnergy;
  {
    VBLOCK("inair, tally moves");
    if (!InAir) {
      OnFace = 1;
    } else {
      TallyMoves();
      ++AirFrames;
      // AirFrames is raised first, so RollStart is at least 1 and 0 can mean that no roll has
      // begun. Once set it keeps the first such frame of the flight.
      if (RollStart == 0 && CtlFire1 && CtlLeft + CtlRight > 0) RollStart = AirFrames;
    }
  }
  {
    VBLOCK("crazy 6");
    Check4DropKnee();
    Check4Obsticles(0);
    // Refreshed before the tests below; the speed, travel, curtain and roll steps later in this
    // frame all work from this value.
    WaveTime = vxCall(VX_WaveGetTimeXZ, WAVE_ID, WaveX, FaceZ);
    // A launch sets InAir to 1 and AirPhase to 0, the pair EvalLandingPos waits for, so the upward
    // speed is set and the flight takes its first step in this same frame.
    Check4LaunchOffWave();
    CheckDoLandingSplash();
    EvalLandingPos();
  }
  {
    VBLOCK("droplets,updateybounce");
    if (InAir) {
      Droplets();
      // AirPhase is 0 at launch, 1 in flight and 2000 on touchdown; 2000 passes the test below, so
      // the landing is judged in the same frame.
      if (UpdateYBounce()) AirPhase = 2000;
      else DrawZ -= 1.0f;
    }
  }
  if (AirPhase > 1000) {
    // A failed landing sets State to RS_WIPEDOUT, yet the rest of this pass still runs; WipeOut
    // takes over on the next Main.
    evaluateLanding();
    InAir = 0;
    AirPhase = 0;
    HistCount = 0;
  }
  {
    VBLOCK("checkspin 3");
    Check4FSorRS();
    Check4Cutback();
    SpinPlayerAround();
  }
  // Riding costs a little speed, flying more, but never below 0.01.
  if (Energy > 0.01f) Energy -= InAir ? 0.001f : 0.0001f;
  {
    VBLOCK("allon 6");
    AccDecPlayer();
    Check4FacingBackwards();
    Check4WaveCollapse();
    Check4HitCurtain();
    Check4RollTooFar();
    MoveWaveAlong();
  }
  {
    VBLOCK("anim some");
    if (!InAir) {
      SmoothOutZDir();
      HandleLeftRightMovement();
    } else {
      SetAnimFrame();
    }
  }
  {
    VBLOCK("collide,dampen");
    // Taken after FaceZ has moved, because DampenMoreValues places the rider from FacePoint.
    collide(WaveX, FaceZ, FacePoint);
    SetWaveTexSpeed();
    DampenMoreValues();
  }
}

void RIDERCORE::SmoothOutZDir() {
  VTRACE("RIDERCORE::SmoothOutZDir");
  if (InAir) return;
  float step;
  if (CtlFire0) {
    // FaceZ grows toward the foot of the wave. At Yaw 0 the cosine is 1 and the step is largest;
    // at a right angle it is 0, and the -0.1 then carries a carving rider up toward the lip.
    step = std::cos(Yaw) / Tuning.NewZD1 - 0.1f;
    Energy -= 0.001f;  // carving costs speed, with no floor
  } else {
    step = std::cos(Yaw) / Tuning.NewZD2;
  }
  step *= SpeedFactor;
  float p[3];
  // The target point is probed before moving there. If its world z is twice ZDDelta in size, the
  // step is halved.
  collide(WaveX, FaceZ + step, p);
  float wz = std::fabs(p[2]);
  if (wz > Tuning.ZDDelta) step *= Tuning.ZDDelta / wz;
  FaceZ += step;
  // Past the bottom of the face the rider is pulled back gradually, not clamped.
  if (FaceZ > Tuning.MaxDudeZ) FaceZ += (Tuning.MaxDudeZ - FaceZ) / Tuning.MaxDudeZDamp;
}

void RIDERCORE::SpinPlayerAround() {
  VTRACE("RIDERCORE::SpinPlayerAround");
  if (!InAir) {
    if (CtlLeft) {
      // Left alone counts 1 a frame, left with fire 2. DoSprayOffBoard wants more than 10, so six
      // frames of left and fire (12) are enough if nothing resets the count meanwhile.
      SpinLeft += 1.0f;
      if (CtlDown) CutLeft += 1.0f;
      if (CtlFire0) {
        // SpinIndex stays in 0 to 255 and wraps both ways: 255 goes to 0 here, and 0 goes to 255
        // on a right turn.
        SpinIndex = SpinIndex + 1 > 255 ? 0 : SpinIndex + 1;
        YawTarget += kPi / 16.0f;
        SpinLeft += 1.0f;
        if (CtlDown) CutLeft += 1.0f;
      }
    } else if (CtlRight) {
      SpinRight += 1.0f;
      if (CtlDown) CutRight += 1.0f;
      if (CtlFire0) {
        SpinIndex = SpinIndex - 1 < 0 ? 255 : SpinIndex - 1;
        YawTarget -= kPi / 16.0f;
        SpinRight += 1.0f;
        if (CtlDown) CutRight += 1.0f;
      }
    }
    // Pitch is not steered on the face, since DampenMoreValues takes its target from the wave
    // there.
    return;
  }
  auto pitchByUpDown = [&] {
    if (CtlUp) PitchTarget += kPi / 64.0f;
    else if (CtlDown) PitchTarget -= kPi / 64.0f;
  };
  if (CtlLeft) {
    // Fire0 wins over Fire1. Yaw moves only its target and is eased in later, while roll changes
    // at once.
    if (CtlFire0) YawTarget += kPi / 8.0f;
    else if (CtlFire1) Roll() -= kPi / 8.0f;
    pitchByUpDown();
  } else if (CtlRight) {
    if (CtlFire0) YawTarget -= kPi / 8.0f;
    else if (CtlFire1) Roll() += kPi / 8.0f;
    pitchByUpDown();
  } else if (CtlDown) {
    PitchTarget += kPi / 35.0f;
    if (CtlFire1) PitchTarget += kPi / 16.0f;
  } else if (CtlUp) {
    PitchTarget -= kPi / 64.0f;
    if (CtlFire1) PitchTarget -= kPi / 16.0f;
  }
}

void RIDERCORE::AccDecPlayer() {
  VTRACE("RIDERCORE::AccDecPlayer");
  // This equals the size of sin(Yaw): braking costs nothing when heading straight down and the
  // full 0.002 a frame when heading along the wave.
  float s = std::fabs(std::cos(kPi / 2.0f - Yaw));
  if (CtlDown && !InAir && LandCountdown == 0 && Energy > 0.001f) Energy -= s * 0.002f;
  // PrevFaceZ was saved at the end of the last call, and SmoothOutZDir runs after this method, so
  // the movement measured here is mostly that of the frame before.
  bool movedDown = FaceZ > PrevFaceZ;
  bool drops = std::fabs(PrevFaceZ - FaceZ) > 0.1f || WaveTime > Tuning.DropTime;
  if (!InAir && drops && movedDown && Energy < Tuning.MaxEnergy)
    Energy += SpeedFactor * 0.001428f;
  if (Energy < 0.015f && ImmuneFrames == 0) {
    // Sixty slow frames in a row are tolerated and the 61st ends the ride. Immunity, or energy
    // back at 0.015, restarts the count.
    SlowFrames += 1.0f;
    // A stall is not an event of its own: it ends as a forced wipe-out.
    if (SlowFrames > 60.0f) {
      SendInfo(RMSG_CRASH, 0, 0, 0);
      SlowFrames = 0.0f;
    }
  } else {
    SlowFrames = 0.0f;
  }
  PrevFaceZ = FaceZ;
}

void RIDERCORE::MoveWaveAlong() {
  VTRACE("RIDERCORE::MoveWaveAlong");
  if (!(WaveTime > Tuning.PlayerStartWaveTime && WaveTime < Tuning.PlayerEndWaveTime)) return;
  float step = WaveTime / Tuning.XAddDiv;
  // Half of MaxEnergy is the neutral speed, where only the time step moves WavePos. At 30 percent
  // the first term is -0.2 times MaxEnergy.
  WavePos += (Energy - Tuning.MaxEnergy * 0.5f) + step;
}

void RIDERCORE::SetWaveTexSpeed() {
  VTRACE("RIDERCORE::SetWaveTexSpeed");
  // The result runs from -0.02 at no energy to -1.52 at full energy, so the texture keeps moving
  // under a stalled rider.
  TexSpeed = -(Energy * 1.5f / Tuning.MaxEnergy + 0.02f);
}

void RIDERCORE::DampenMoreValues() {
  VTRACE("RIDERCORE::DampenMoreValues");
  // A tenth of the gap closes each frame; about half is left after seven frames.
  Yaw += (YawTarget - Yaw) * 0.1f;
  // On the face the wave's slope replaces any earlier target; in the air the target steered by
  // SpinPlayerAround stays.
  if (!InAir) PitchTarget = vxCall(VX_WaveGetPitch, WAVE_ID, WaveX, FaceZ);
  Pitch += (PitchTarget - Pitch) * 0.4f;
  if (!InAir) DoSprayOffBoard(0);
  SurfacePos[1] = FacePoint[1];
  SurfacePos[2] = FacePoint[2];
  if (!InAir) {
    // Height follows the surface at once, while z closes a fifth of its gap per frame. In the air
    // both belong to the flight code and must not be touched here.
    DrawY = FacePoint[1];
    DrawZ += (FacePoint[2] - DrawZ) * 0.2f;
  }
}

// The reference heading is a quarter turn to one side or the other, by wave direction. Any other
// Direction value gives false.
bool RIDERCORE::facingAgainstWave() const {
  if (Direction == kDirLeft) return host().vAngleDif(Yaw, kPi / 2.0f) > 0.8;
  if (Direction == kDirRight) return host().vAngleDif(Yaw, -kPi / 2.0f) > 0.8;
  return false;
}

void RIDERCORE::Check4FacingBackwards() {
  VTRACE("RIDERCORE::Check4FacingBackwards");
  // The streak must exceed the limit, so the 41st, 21st or 11th backward frame in a row ends the
  // ride. One good frame, or being in the air, clears it.
  int limit = Difficulty <= 0 ? 40 : Difficulty == 1 ? 20 : 10;
  if (!InAir && facingAgainstWave()) ++BackwardsFrames;
  else BackwardsFrames = 0;
  if (BackwardsFrames > limit)
    startWipeOut(float(-1 - host().vRandom(boardCrashBounceRange())), EV_BACKWARDS);
}

void RIDERCORE::Check4WaveCollapse() { VTRACE("RIDERCORE::Check4WaveCollapse"); }

void RIDERCORE::Check4HitCurtain() {
  VTRACE("RIDERCORE::Check4HitCurtain");
  if (Difficulty == 0) return;  // kooks never meet the curtain
  if (FaceZ > Tuning.MaxDudeZ - 1.0f && WaveTime >= Tuning.CurtainTime)
    startWipeOut(float(-1 - host().vRandom(4)), EV_BADLAND);
}

void RIDERCORE::Check4RollTooFar() {
  VTRACE("RIDERCORE::Check4RollTooFar");
  // The limit moves down the face as the wave ages: at WaveTime 1 a FaceZ under 6 is too high up,
  // at 2 one under 12.
  float limit = WaveTime * 6.0f;
  bool below = WaveTime > 0.5f && FaceZ < limit;
  bool clearsStuck = !ThisBuild || ThisBuild->clearsStuckFrames;
  auto crash = [&] {
    SendInfo(RMSG_CRASH, 0, 0, 0);
    if (clearsStuck) StuckFrames = 0;
  };
  // Strict play starts once the 60 frames after a reset are over, and never at difficulty 0. Until
  // then the rider is pushed down instead of crashed, for up to 91 frames on end.
  bool strict = unsigned(record().FrameCount) >= GraceUntil && Difficulty != 0;
  if (strict) {
    if (!InAir && below) crash();
    return;
  }
  if (InAir) return;
  if (!below) StuckFrames = 0;
  else if (StuckFrames > 90) crash();
  else if (facingAgainstWave()) crash();
  else FaceZ = limit, ++StuckFrames;  // pushed down the face
}
