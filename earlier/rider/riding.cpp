// Riding the face: the one riding procedure both facings run, the wipe-out, the fall in
// the air, the speed measure, the steering on the face and the poses in the air.
#include <algorithm>
#include <cmath>

#include "earlier/rider/basic_player.h"
#include "earlier/rider/build.h"

namespace earlier {

namespace {
constexpr int WAVE_ID = 10000;
constexpr int EV_OFFTOP = 1;
constexpr int EV_EXCITED = 11;
constexpr int EV_BADLAND = 12;
}  // namespace

// Returns a fresh set on each call, so tunables take effect at once. Any state but RIDE_RIGHT gets
// the left set; with tunables the two facings differ in launchK alone.
RideParams BASIC_PLAYER::params(uint8_t state) const {
  if (kBuild.tunables) return rideFromTunables(Tune, state == RIDE_LEFT ? -8.0f : -2.0f);
  return state == RIDE_RIGHT ? kEarliestRight : kEarliestLeft;
}

// Callers inside ride() do not return after this: the rest of the riding frame still runs, and
// Main switches to WipeOut on the next one. Y grows downward, so the negative BoardBounce throws
// the board up.
void BASIC_PLAYER::wipe(const RideParams& p) {
  State = RIDE_WIPEDOUT;
  for (int i = 0; i < 3; ++i) RiderTumble[i] = BoardTumble[i] = 0;
  BoardBounce = static_cast<float>(-1 - Host::vRandom()(p.crashHeight));
  event(EV_BADLAND, 0);
  DragFrames = 0;
}

// v lasts only until ride() meets AirPhase 0 and puts the launch speed in its place. DropletOdds 1
// makes droplets frequent again at the start of each jump.
void BASIC_PLAYER::leaveWave(float v, int drag, bool splash) {
  InAir = 1;
  MoveUp = MoveDown = MoveRollR = MoveRollL = MoveTurnR = MoveTurnL = 0;
  event(EV_OFFTOP, Host::vRandom()(10));
  if (splash) splashAt(WaveX, DrawY, DrawZ);
  VertSpeed = v;
  DropletOdds = 1;
  Landed = 0;
  DragFrames = static_cast<uint8_t>(drag);
  AirPhase = 0;
}

// Across the face: a step by the board's heading, shortened where the surface jumps, and a
// pull back up the face below the deepest line (a fraction of the excess, not a clamp).
void BASIC_PLAYER::acrossFace(const RideParams& p) {
  const float cosYaw = static_cast<float>(Host::vCos()(Yaw));
  // With the earliest constants and Yaw 0 the step is 1/4 - 0.1 = 0.15 with button 0 and 1/1.5 =
  // 0.67 without, so the button holds the rider back on the face.
  float c = CtlFire0 ? cosYaw / p.newzd1 - 0.1f : cosYaw / p.newzd2;
  float px = 0, py = 0, pz = 0;
  VX_WaveCollide(WAVE_ID, WaveX, FaceZ + c, &px, &py, &pz);
  const float d = std::fabs(pz - PrevProbeZ);
  // A probe jump of 25 against a limit of 10 leaves 10/25 of the step. PrevProbeZ then keeps the
  // probe of the full step, not of the shortened one.
  if (d > p.zdDelta) c = c * p.zdDelta / d;
  PrevProbeZ = pz;
  FaceZ += c;
  // For example, FaceZ 7.5 with a limit of 6.5 and a divisor of 5 becomes 7.3.
  if (FaceZ > p.maxDudeZ) FaceZ += (p.maxDudeZ - FaceZ) / p.dudeZDamp;
}

// One riding frame. The order matters: WaveTime and the surface come first, then fall and
// touch-down, which settle InAir for the moves, speed and wipe-out tests; position and easing come
// last, so they use this frame's targets.
void BASIC_PLAYER::ride(const RideParams& p) {
  _globals* g = HostGlobals;
  AverageSpeed();
#ifndef EARLIER_NO_OBSTACLE_SLOT
  Check4Obsticles();
#endif
  WaveTime = VX_WaveGetTimeXZ(WAVE_ID, WaveX, FaceZ);
  Host::vGetInfo()(-255, 1, 3, 0);  // GQ_WAVESECONDS
  if (g->InfoResult > 0) {
    // SurfacePos[0], the x that Draw uses, is set only here; entries 1 and 2 are written again at
    // the end of the frame.
    VX_WaveCollide(WAVE_ID, WaveX, FaceZ, &SurfacePos[0], &SurfacePos[1], &SurfacePos[2]);
    if (FaceZ < 0.0f) leaveWave(-2.0f, p.overLipDrag, Detail == 2);  // over the lip
  }
  // Splash trail after a touch-down.
  if (Detail != 0 && (Detail != 1 || g->FrameCount % p.trailMod == 0) && SplashFrames != 0) {
    if (g->FrameCount % 3 == 0) {
      splashAt(WaveX, DrawY, DrawZ);
      DoSprayOffBoard(0);
    }
    // Counts only frames that pass the detail test: at detail 1 with trailMod 6, a count of 5
    // lasts about 30 frames.
    --SplashFrames;
  }
  if (!p.brokenWaveLate && !InAir && WaveTime > p.waveDump) wipe(p);  // the wave broke over the rider
  if (InAir) {
    if (AirPhase == 0) {
      const float launch = p.launchFromSpeed ? AvgSpeed * 0.015384615f : p.launchK / p.launchDiv;
      // Up is negative. AvgSpeed is divided by 65, so it must pass 32.5 to beat the least launch
      // of 0.5; with the default tunables -8/130 is below that too, giving VertSpeed -0.5.
      VertSpeed = -std::max(launch, p.launchMin);
      AirPhase = 1;
      // Picks the landing line from the height: DrawY -20 gives -20 * -0.0217 * 6.5, about 2.8.
      // acrossFace is skipped in the air, so LandY and LandZ, probed once here, stay the target of
      // the whole jump.
      FaceZ = DrawY * p.zipMul * p.qwert;
      float dropX = 0;
      VX_WaveCollide(WAVE_ID, WaveX, FaceZ, &dropX, &LandY, &LandZ);
      if (p.setsLandPush) {
        LandPush = p.ybounce + VertSpeed;
        // A launch of -0.5 gives 2.5 - 0.5 = 2.0, cut to 0.6. A hard launch of -3 gives -0.5,
        // raised to 0.1, so the push never turns negative.
        if (!(LandPush > p.minCapTest)) LandPush = p.minCap;
        else if (LandPush > p.maxCap) LandPush = p.maxCap;
      }
    }
    Droplets();
    UpdateYBounce();
  }
  // Touch-down: clean with pitch and roll each within about 37 degrees of level.
  if (AirPhase > 1000) {
    const auto angleDif = Host::vAngleDif();
    if (angleDif(Pitch, 0) > 0.8 && angleDif(Roll(), 0) > 0.8) {
      Landed = 1;
      PitchTarget = Pitch = VX_WaveGetPitch(WAVE_ID, WaveX, FaceZ);
      TallyMoves(0, 0, 0, 0, 0, 0);  // awards the air tricks
      event(EV_EXCITED, 0);
    } else {
      wipe(p);
    }
    // Cleared for a clean landing and a crash alike, so the face steps below already run in this
    // frame.
    InAir = 0;
    AirPhase = 0;
  } else if (InAir) {
    DrawZ -= p.airDrawZ;
    // Y grows downward, so the smaller value keeps the rider from sinking below the landing point.
    DrawY = std::min(DrawY, LandY);
    if (DrawZ < LandZ) {
      DrawZ = LandZ;
      // Marks the touch-down; the test above judges it on the next frame, after one more round of
      // air controls.
      AirPhase = 1001;
      SplashFrames = 5;
    }
  }
  // Moves.
  if (!CtlLeft) MoveTurnL = 0;
  if (!CtlRight) MoveTurnR = 0;
  if (!InAir) {
    if (CtlLeft && CtlFire0) {
      YawTarget += p.faceTurn;
      // Each held frame adds two, while the speed step below takes off one, or two with up held,
      // so the drag can outlast the button.
      DragFrames = static_cast<uint8_t>(DragFrames + 2);
      TallyMoves(0, p.faceTurn, 0, 0, 0, 0);
    } else if (CtlRight && CtlFire0) {
      YawTarget -= p.faceTurn;
      DragFrames = static_cast<uint8_t>(DragFrames + 2);
      TallyMoves(p.faceTurn, 0, 0, 0, 0, 0);
    }
  } else {
    // Left wins over right, and button 0 (turn) over button 1 (roll).
    if (CtlLeft) {
      if (CtlFire0) {
        YawTarget += kPi / 16;
        TallyMoves(0, p.airLeftMove, 0, 0, 0, 0);
      } else if (CtlFire1) {
        Roll() -= p.airRoll;
        TallyMoves(0, 0, 0, 0, 0, p.airRoll);
      }
    } else if (CtlRight) {
      if (CtlFire0) {
        YawTarget -= p.airRightTurn;
        TallyMoves(p.airRightMove, 0, 0, 0, 0, 0);
      } else if (CtlFire1) {
        Roll() += p.airRoll;
        TallyMoves(0, 0, 0, 0, p.airRoll, 0);
      }
    }
    if (CtlLeft || CtlRight) {
      if (CtlUp) {
        // With a side held, up raises PitchTarget; alone it lowers it. Down is reversed in the
        // same way. The tally slots stay the same.
        PitchTarget += p.pitchHeld;
        TallyMoves(0, 0, p.pitchHeld, 0, 0, 0);
      } else if (CtlDown) {
        PitchTarget -= p.pitchHeld;
        TallyMoves(0, 0, 0, p.pitchHeld, 0, 0);
      }
    } else if (CtlDown) {
      PitchTarget += p.downAlone;
      TallyMoves(0, 0, 0, p.downAloneMove, 0, 0);
      if (CtlFire1) {
        PitchTarget += p.buttonExtra;
        TallyMoves(0, 0, 0, p.buttonExtra, 0, 0);
      }
    } else if (CtlUp) {
      PitchTarget -= p.upAlone;
      TallyMoves(0, 0, p.upAlone, 0, 0, 0);
      if (CtlFire1) {
        PitchTarget -= p.buttonExtra;
        TallyMoves(0, 0, p.buttonExtra, 0, 0, 0);
      }
    }
  }
  // Speed along the wave, on the face.
  if (!InAir) {
    // This and the next test can both pass: at WaveTime 0.5 with drag left and up held, the
    // earliest steps cancel out and DragFrames falls by two.
    if (WaveTime < p.slowBelow && (CtlDown || DragFrames != 0)) {
      SpeedAdj -= p.speedDec;
      if (p.energy && EnergyPct > 5) --EnergyPct;
      if (DragFrames > 0) --DragFrames;
    }
    if (WaveTime > p.speedAbove && CtlUp) {
      SpeedAdj += p.speedInc;
      if (p.energy && EnergyPct < 100) ++EnergyPct;
      if (DragFrames > 0) --DragFrames;
    }
  }
  // Facing the wrong way.
  if (Direction == p.wrongWayDir && !InAir && Host::vAngleDif()(Yaw, p.wrongWayYaw) > 0.8 &&
      (!p.wrongWayNeedsTime || WaveTime > 0.3f)) {
    // With a limit of 15 the 16th frame in a row wipes out; one frame that fails the test starts
    // the count again.
    if (++BackwardsFrames > p.maxBackwards) wipe(p);
  } else {
    BackwardsFrames = 0;
  }
  if (p.brokenWaveLate && !InAir && WaveTime > p.waveDump) wipe(p);
  if (p.tooDeep && FaceZ > 5.5f && WaveTime >= 0.43f) wipe(p);
  // Off the lip.
  if (!InAir && Pitch > p.curlTop)
    leaveWave(-1.0f, p.landDrag, Detail == 2 || (Detail == 1 && g->FrameCount % 3 == 0));
  // Along the wave, inside the band only.
  float s = 0;
  // Outside the band s stays 0 and even SpeedAdj moves nothing. Inside, riding left at WaveTime
  // 0.5 with SpeedAdj 0.01, WavePos drops by 0.25 + 0.01.
  if (WaveTime > p.bandLow && WaveTime < p.bandHigh) {
    s = WaveTime * p.xaddMul;
    WavePos += p.alongSign * (s + SpeedAdj);
  }
  if (!InAir) acrossFace(p);
  float qx = 0, qy = 0, qz = 0;
  VX_WaveCollide(WAVE_ID, WaveX, FaceZ, &qx, &qy, &qz);
  TexSpeed = std::clamp(TexSpeed + s * p.texMul, p.texMin, p.texMax);
  // Must come before the Yaw easing, as it may shift Yaw and YawTarget by a full turn.
  if (!InAir) HandleLeftRightMovement();
  else SetAnimFrame();
  Yaw += (YawTarget - Yaw) * p.yawEase;
  if (!InAir) PitchTarget = VX_WaveGetPitch(WAVE_ID, WaveX, FaceZ);
  Pitch += (PitchTarget - Pitch) * p.pitchEase;
  if (!InAir) DoSprayOffBoard(0);
  SurfacePos[1] = qy;
  SurfacePos[2] = qz;
  // In the air the fall owns DrawY and DrawZ, so the surface must not overwrite them.
  if (!InAir) {
    DrawY = qy;
    DrawZ += (qz - DrawZ) * 0.2f;
  }
}

void BASIC_PLAYER::SurfLeft() {
  Trace trace(704);
  ride(params(RIDE_LEFT));
}

void BASIC_PLAYER::SurfRight() {
  Trace trace(705);
  ride(params(RIDE_RIGHT));
}

void BASIC_PLAYER::WipeOut() {
  Trace trace(706);
  // The left set serves both facings: each field read here is equal in the two sets, and side
  // supplies the direction.
  const RideParams p = params(RIDE_LEFT);
  if (p.energy) EnergyPct = 2;
  // With a limit of 60 the 61st frame puts the rider back on the face. WavePos is kept, so the
  // ride goes on from where the wipe-out drifted, and FaceZ 1 is clear of the over-the-lip test.
  if (++CrashFrames > p.maxCrash) {
    CrashFrames = 0;
    State = Direction == kFaceLeft ? RIDE_LEFT : RIDE_RIGHT;
    InAir = 0;
    AirPhase = 0;
    WaveX = 0;
    FaceZ = 1.0f;
    Pitch = PitchTarget = Yaw = YawTarget = 0;
    Roll() = 0;
    for (int i = 0; i < 3; ++i) RiderTumble[i] = BoardTumble[i] = 0;
  }
  if (Detail > 0 && HostGlobals->FrameCount % 3 == 0)
    splashAt(WaveX + RiderTumble[0], DrawY + RiderTumble[1], DrawZ + RiderTumble[2]);
  const float side = Direction == kFaceLeft ? 1.0f : -1.0f;
  RiderTumble[0] += side * p.wipeX;
  BoardTumble[0] += side * p.wipeX;
  RiderTumble[2] += p.wipeZ;
  BoardTumble[2] += p.wipeZ;
  if (DrawY + BoardTumble[1] < 0) BoardTumble[1] += BoardBounce;
  if (DrawY + RiderTumble[1] < 0) RiderTumble[1] += p.wipeY;
  PitchTarget -= kPi / 16;
  Roll() -= kPi / 20;
  BoardBounce += p.boardWo;
  // Back at its starting height, the board is thrown again. From -3 with 0.3 added per frame, that
  // takes about 22 frames.
  if (BoardTumble[1] > 0) {
    BoardTumble[1] = 0;
    BoardBounce = static_cast<float>(-1 - Host::vRandom()(p.crashHeight));
  }
  YawTarget = 0;
  float s = 0;
  if (WaveTime > p.bandLow && WaveTime < p.bandHigh) s = WaveTime * p.xaddMul;
  const float along = p.wipeAlongBySpeedAdj ? s * SpeedAdj : 2 * s;
  WavePos += Direction == kFaceLeft ? -along : along;
  if (!InAir) acrossFace(p);
  float qx = 0, qy = 0, qz = 0;
  VX_WaveCollide(WAVE_ID, WaveX, FaceZ, &qx, &qy, &qz);
  TexSpeed = std::clamp(TexSpeed + side * s * p.wipeTexMul, p.wipeTexMin, p.wipeTexMax);
  Yaw += (YawTarget - Yaw) * 0.1f;
  if (!InAir) PitchTarget = VX_WaveGetPitch(WAVE_ID, WaveX, FaceZ);
  SurfacePos[1] = qy;
  SurfacePos[2] = qz;
  Pitch += (PitchTarget - Pitch) * 0.4f;
  if (!InAir) {
    DrawY = qy;
    DrawZ += (qz - DrawZ) * 0.4f;
  }
}

// Gravity is added before the move: from -0.5 with 0.25 per frame the steps are -0.25, 0, 0.25.
// Returns 1 when the rider reached the surface, where LandPush also slides DrawZ toward the
// landing.
uint8_t BASIC_PLAYER::UpdateYBounce() {
  const RideParams p = params(State);
  VertSpeed += p.gravity;
  DrawY += VertSpeed;
  float h = 0;
  VX_WaveCollidePost(WAVE_ID, WaveX, DrawZ, &h);
  if (DrawY <= h) return 0;
  SplashFrames = static_cast<uint8_t>(p.splashTime);
  DrawY = h;
  DrawZ -= p.slideMul * LandPush;
  return 1;
}

void BASIC_PLAYER::AverageSpeed() {
  if (kBuild.tunables) return;  // the build with tunables has no speed measure
  if (SpeedReset == 1) {
    for (float& h : SpeedHistory) h = 0;
    SpeedReset = 0;
  }
  const float q = DrawY * DrawY + DrawZ * DrawZ;
  for (int k = 0; k < 9; ++k) SpeedHistory[k] = SpeedHistory[k + 1];
  // Measures the change of a squared distance: going from (-3, 4) to (-4, 5) enters 41 - 25 = 16.
  SpeedHistory[9] = Host::vabsf()(q - PrevSpread);
  float sum = 0;
  for (float h : SpeedHistory) sum += h;
  AvgSpeed = sum / 9;  // ten values over nine
  PrevSpread = q;
}

void BASIC_PLAYER::HandleLeftRightMovement() {
  Trace trace(709);
  TweenDiv = 15;
  const float turn = kPi / 25;
  // Only the steering slows late; the tally still gets pi/25.
  const float yawStep =
      params(State).yawSlowsLate && !(WaveTime < 0.6f) ? kPi / 50 : kPi / 25;
  if (CtlLeft) {
    Roll() = std::max(Roll() - kPi / 64, -kPi / 8);
    YawTarget += yawStep;
    if (Direction == kFaceLeft) {
      TallyMoves(0, turn, 0, 0, 0, 0);
      AnimFrame = 60;
    } else {
      TallyMovesRight(0, turn, 0, 0, 0, 0);
      AnimFrame = 80;
    }
  } else if (CtlRight) {
    Roll() = std::min(Roll() + kPi / 64, kPi / 8);
    YawTarget -= yawStep;
    if (Direction == kFaceLeft) {
      TallyMoves(turn, 0, 0, 0, 0, 0);
      AnimFrame = 80;
    } else {
      TallyMovesRight(turn, 0, 0, 0, 0, 0);
      AnimFrame = 60;
    }
  } else if (CtlUp) {
    // Zero tells Draw to use plain VX_Animate, which also keeps it from dividing by TweenDiv.
    TweenDiv = 0;
    AnimFrame = Host::vAS_Animate()(AnimScript, 1);
  } else if (CtlDown) {
    AnimFrame = 40;
  } else {
    // Back toward level; a step may pass 0.
    if (Roll() < 0) Roll() += kPi / 128;
    else if (Roll() > 0) Roll() -= kPi / 128;
    AnimFrame = 1;
  }
  constexpr float kTwoPi = 2 * kPi;
  if (YawTarget > kTwoPi) {
    // Both angles shift together, so the gap that the easing closes is unchanged: 6.3 and 6.1
    // become about 0.02 and -0.18.
    YawTarget -= kTwoPi;
    Yaw -= kTwoPi;
  } else if (YawTarget < 0) {
    YawTarget += kTwoPi;
    Yaw += kTwoPi;
  }
}

void BASIC_PLAYER::SetAnimFrame() {
  Trace trace(708);
  // Draw passes 1/5 instead of the 1/15 used on the face.
  TweenDiv = 5;
  const bool left = Direction == kFaceLeft;
  // Button 1 rules out the side poses, so a roll shows 260 with up or down held and 200 otherwise.
  if (CtlLeft && !CtlFire1) AnimFrame = left ? 220 : 240;
  else if (CtlRight && !CtlFire1) AnimFrame = left ? 240 : 220;
  else if (CtlUp || CtlDown) AnimFrame = 260;
  else AnimFrame = 200;
}

}  // namespace earlier
