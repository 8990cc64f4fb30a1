// The rider object's life: Init, the per-frame dispatch, the controls, the reset on the
// wave, and the messages and queries of SendInfo.
#include <cstddef>

#include "rider/ridercore.h"


namespace {

// The order fixes the meaning of the indexes in Nodes: the draw pass takes entry 4 as the middle
// back node, and the spray bursts pick theirs by index. Reordering the names would move those
// effects.
constexpr const char* kNodeNames[8] = {
    "N_WAKE_LEFT_FRONT", "N_WAKE_MIDDLE_FRONT", "N_WAKE_RIGHT_FRONT", "N_WAKE_LEFT_BACK",
    "N_WAKE_MIDDLE_BACK", "N_WAKE_RIGHT_BACK", "N_FOOT_TIP_LEFT", "N_FOOT_TIP_RIGHT"};
constexpr int kStandingPoses[8] = {60, 80, 40, 1, 220, 240, 200, 260};

// The collision-zone pool keeps its owner flag in the byte right after the object base
// (the item pool class); only the owner outlives the pass in which it was spawned.
bool ownsZonePool(OBJBASE* o) {
  // The type is tested first, because the byte behind the base is that owner flag only in a pool
  // object.
  if (o->TypeId != TYPE_DEATHPOOL) return false;
  return reinterpret_cast<const uint8_t*>(o)[sizeof(OBJBASE)] != 0;
}

// Mesh 0 is the world model, never a rider's: calls on it are skipped.
void primeMesh(int mesh) {
  if (mesh != 0) vxCall(VX_AnimateCustom, mesh, 1, 1.0f);
}

// Handed to readTuning as its callback for values that read 0.
void reportZeroTuning(const char* key) {
  host().vDOUT("rider: value \"%s\" reads 0 and is taken as 1", key);
}

}  // namespace

void RIDERCORE::Init(float x, float y, float z, void* param) {
  VTRACE("RIDERCORE::Init");
  Setup(x, y, z, param);
  {
    VBLOCK("init player vars");
    // The defaults must be in place before Energy and WavePos are derived from them below.
    Tuning = defaultTuning();
    ImmuneFrames = CrashCount = LandCount = TrickCount = SurfFrames = 0;
    DropKneeAllowed = 1;
  }
  {
    VBLOCK("get p nodes");
    // Node numbers are looked up once, so later position queries need no names. Without a
    // character mesh all eight are 0.
    for (int i = 0; i < 8; ++i)
      Nodes[i] = SkinMesh != 0 ? vxCall(VX_GetNodeNum, SkinMesh, kNodeNames[i]) : 0;
  }
  {
    VBLOCK("set more vars");
    HeldFrames = HistCount = LastCtl = Frozen = DropKnee = InAir = Launched = 0;
    // A ride starts at 30 percent of full speed, here and in resetOnWave.
    Energy = Tuning.MaxEnergy * 0.3f;
    Roll() = Pitch = Yaw = YawTarget = DrawY = DrawZ = 0.0f;
    AnimFrame = 1;
    WavePos = Direction == kDirLeft ? Tuning.StartRight : Tuning.StartLeft;
    State = RS_SURFING;
    Scale = 1.0f;
    // The draw pass blends by 1/15 with this value; 0 would select the plain, unblended animation
    // call.
    TweenDiv = 15;
    SpinRight = SpinLeft = CutRight = CutLeft = 0.0f;
  }
  {
    VBLOCK("get wave pointer");
    host().vGetInfo(INFO_GAME, GMSG_QUERY, GQ_WAVETABLE, 0);
    // The host answers through the shared record, so the pointer is taken before another request
    // can overwrite it.
    WaveTablePtr = record().InfoPtr;
    TexSpeed = 0.0f;
  }
  {
    VBLOCK("prime/load animation");
    primeMesh(SkinMesh);
    primeMesh(BoardMesh);
    AnimScript = host().vAS_Load("player.bad");
    SwimAnim = host().vAS_GetAnim(AnimScript, "swim");
    host().vAS_SetAnim(AnimScript, SwimAnim);
  }
  {
    VBLOCK("set vars 3");
    Progress = 0.0f;
    CrashFrames = 0;
    FrothTimer = 0.0f;
    BoardDamage = 0;
    setStandingPoses();
  }
  for (int i = 0; i < 3; ++i) {
    // File numbers start at 1 while the arrays start at 0, so entry 0 holds IGSplashA_01.wav.
    SplashA[i] = host().vLoadSFX(host().vSprintf("IGSplashA_%02d.wav", i + 1));
    SplashB[i] = host().vLoadSFX(host().vSprintf("IGSplashB_%02d.wav", i + 1));
  }
}

void RIDERCORE::ReloadVals() { VTRACE("RIDERCORE::ReloadVals"); }

void RIDERCORE::Main() {
  VTRACE("RIDERCORE::Main");
  // Cleared on each pass and set again by Surfing on the face, so RMSG_ONFACE answers 0 for a
  // rider who is frozen or wiped out.
  OnFace = 0;
  // The scan stops at the first owner found, and the pointer is kept, so later frames skip it.
  if (!DeathPool) {
    VBLOCK("get death obj");
    for (int i = 0; i < kWeaponEntries && !DeathPool; ++i) {
      auto* o = static_cast<OBJBASE*>(host().vGetObj(KIND_WEAPON, i));
      if (o && ownsZonePool(o)) DeathPool = o;
    }
  }
  // Sent even while frozen; the reply carries the difficulty and play mode for this frame.
  host().vGetInfo(INFO_GAME, GMSG_ANNOUNCE, ControlSet, 0);
  Difficulty = record().InfoResult;
  PlayMode = record().InfoResult2;
  // A frozen rider keeps his state and controls as they were, since nothing below runs.
  if (record().GameState == GS_FROZEN || Frozen != 0) return;
  {
    VBLOCK("get detail level");
    // Read before the state code, as the spray and splash effects choose their amounts by Detail.
    host().vGetInfo(INFO_SYSTEM, SYS_DETAIL, 0, 0);
    Detail = uint8_t(record().InfoResult);
  }
  UpdateControls();
  // One state runs per frame: a wipe-out begun inside Surfing is first handled by WipeOut on the
  // next pass.
  if (State == RS_SURFING) Surfing();
  else if (State == RS_WIPEDOUT) WipeOut();
}

void RIDERCORE::UpdateControls() {
  VTRACE("RIDERCORE::UpdateControls");
  // Any ControlSet other than 1 reads the second player's controls.
  int msg = ControlSet == 1 ? GMSG_P1CONTROLS : GMSG_P2CONTROLS;
  // Two requests share the same result fields, so the directions must be copied out before the
  // second one asks for the fire buttons.
  host().vGetInfo(INFO_GAME, msg, 1, 0);
  CtlLeft = record().InfoResult;
  CtlRight = record().InfoResult2;
  CtlUp = record().InfoResult3;
  CtlDown = record().InfoResult4;
  host().vGetInfo(INFO_GAME, msg, 2, 0);
  CtlFire0 = record().InfoResult;
  CtlFire1 = record().InfoResult2;
}

void RIDERCORE::setStandingPoses() {
  for (int i = 0; i < 8; ++i) Poses[i] = kStandingPoses[i];
}

// Puts the rider back at the top of the face with starting speed and no turn, trick or splash
// counts. WavePos is left alone; RMSG_DIRECTION is what sets it to a starting side.
void RIDERCORE::resetOnWave() {
  VBLOCK("reset player");
  host().vGetInfo(INFO_GAME, GMSG_QUERY, GQ_DIRECTION, 0);
  // For these 60 frames Check4RollTooFar pushes the rider down the face instead of crashing him.
  GraceUntil = unsigned(record().FrameCount) + 60;
  // Still the answer to the direction query above; a host call placed in between could replace it.
  Direction = uint8_t(record().InfoResult);
  WaveX = 0.0f;
  LandCount = TrickCount = SpinIndex = 0;
  VertSpeed = TexSpeed = 0.0f;
  Scale = 1.0f;
  SplashFrames = 0;
  Energy = Tuning.MaxEnergy * 0.3f;
  DrawY = DrawZ = FaceZ = Yaw = YawTarget = Roll() = Pitch = PitchTarget = 0.0f;
  setStandingPoses();
  DropKneeHold = 0;
  SpinRight = SpinLeft = CutRight = CutLeft = 0.0f;
  host().vGetInfo(INFO_GAME, GMSG_RESET, 1, 0);
}

void RIDERCORE::sendEvent(int code, int variant) {
  host().vGetInfo(INFO_GAME, GMSG_EVENT, code, variant);
}

// Starts a wipe-out with both offsets at zero, so rider and board begin to tumble from where they
// were. ImmuneFrames is not looked at here, unlike in RMSG_CRASH.
void RIDERCORE::startWipeOut(float boardBounce, int event) {
  State = RS_WIPEDOUT;
  for (int i = 0; i < 3; ++i) RiderTumble[i] = BoardTumble[i] = 0.0f;
  BoardBounce = boardBounce;
  sendEvent(event, 0);
}

int RIDERCORE::boardCrashBounceRange() const {
  // A height of 0 becomes 1, so the random draws are not given an empty range.
  return Tuning.BoardCrashHeight != 0 ? Tuning.BoardCrashHeight : 1;
}

void RIDERCORE::forgetBinding() {
  // Nothing is freed: the next rider of this library binds and loads again through the
  // host's registry, which shares what is loaded already.
  VXHandle = 0;
}

void RIDERCORE::loadTuning() {
  VBLOCK("load wave data into P");
  // Only Tuning changes: Energy and WavePos, derived from the defaults in Init, keep their values
  // until a reset or message sets them.
  readTuning(Tuning, host().vGetIntValue, host().vGetFloatValue, reportZeroTuning);
}

// The sender leaves the stats in the shared record before the message. They must be read before
// another host call reuses those fields.
void RIDERCORE::takeStats() {
  _globals& g = record();
  // The stat counts hundreds of frames: 3 gives a window of 300.
  LandWindow = g.InfoResult * 100;
  // A board without durability would divide its landing damage by zero.
  Durability = g.InfoResult2 > 0 ? g.InfoResult2 : 1;
  // A stat of 0.5 gives a factor of 0.8; from 0.7 upward it stays at 1.
  SpeedFactor = g.InfoValue + 0.3f;
  if (SpeedFactor > 1.0f) SpeedFactor = 1.0f;
  TrickWindow = g.InfoResult3 * 100;
  Fear = g.InfoResult4;
  Strength = g.InfoResult5;
  Endurance = g.InfoValue2;
}

// Replies go into the shared record, with measures in the InfoValue fields and whole numbers in
// the InfoResult fields, so the asker must read the right one.
void RIDERCORE::answerQuery(int query) {
  _globals& g = record();
  switch (query) {
    case RQ_WAVEPOS: g.InfoValue = WavePos; break;
    case RQ_X: g.InfoValue = SurfacePos[0]; break;
    case RQ_Y: g.InfoValue = DrawY; break;
    case RQ_Z: g.InfoValue = DrawZ; break;
    case RQ_TEXSPEED: g.InfoValue = TexSpeed; break;
    case RQ_SCALE: g.InfoValue = Scale; break;
    case RQ_UNSET: g.InfoValue = UnsetValue; break;
    case RQ_YAW: g.InfoValue = Yaw; break;
    case RQ_DIRECTION: g.InfoResult = Direction; break;
    case RQ_WAVETIME: g.InfoValue = WaveTime; break;
    case RQ_POSITION:
      g.InfoValue = SurfacePos[0], g.InfoValue2 = DrawY, g.InfoValue3 = DrawZ;
      g.InfoValue4 = DrawZ, g.InfoResult = State;
      break;
    case RQ_PROGRESS: g.InfoValue = Progress; break;
    case RQ_DAMAGE: g.InfoResult = BoardDamage; break;
    case RQ_ENERGY: g.InfoValue = Energy, g.InfoResult = SpinIndex; break;
    // Reading clears the flag, so a launch is reported once and a second asker gets 0.
    case RQ_LAUNCHED: g.InfoResult = Launched, Launched = 0; break;
    case RQ_MESHES: g.InfoResult = SkinMesh, g.InfoResult2 = BoardMesh; break;
    default: break;  // nothing is written
  }
}

// The return value is always null; answers, and many inputs, travel through the shared record.
void* RIDERCORE::SendInfo(int message, int a, int b, int c) {
  VTRACE("RIDERCORE::SendInfo");
  (void)c;
  _globals& g = record();
  // Energy as a percentage of the maximum: 30 at the start of a ride.
  auto energyPercent = [&] { return host().vF2I(Energy * 100.0f / Tuning.MaxEnergy); };
  switch (message) {
    // VXHandle is cleared before the object is given up, and no member is used after the kill
    // call.
    case MSG_KILL: forgetBinding(); host().vKillObject(this); break;
    case RMSG_QUERY: answerQuery(a); break;
    case RMSG_RESET: if (a == 1) resetOnWave(); break;
    case RMSG_PLAYBACKQUERY: if (a == 1) g.InfoValue = 0.0f; break;
    case RMSG_DIRECTION:
      // A left wave starts from StartRight and a right one from StartLeft, as in Init. The rider
      // also returns to surfing at once; other values of a are ignored.
      if (a == 1) Direction = kDirLeft, WavePos = Tuning.StartRight, State = RS_SURFING;
      else if (a == 2) Direction = kDirRight, WavePos = Tuning.StartLeft, State = RS_SURFING;
      break;
    case RMSG_PLAYBACKINDEX: PlaybackFlag = 1; break;
    case RMSG_ENERGYPCT: g.InfoResult = energyPercent(); break;
    case RMSG_AUTOPILOT: AutopilotFlag = 1; break;
    case RMSG_LOADTUNING: loadTuning(); break;
    case RMSG_LOADBOARD: {
      VBLOCK("Load board&anim");
      // The first argument picks the board's shape and the second its skin, so 3 selects board_03.
      // The draw pass then shows BoardSkinMat in place of BoardMat.
      BoardMesh = host().vLoad3D(a == 1 ? "board_01.3df" : "board_02.3df");
      if (BoardMesh != 0)
        vxCall(VX_LoadAnimation, BoardMesh, "boader.ase", "board_01.vat", 0, 0);
      BoardMat = vxCall(VX_GetMatNum, "board_01");
      BoardSkinMat = vxCall(VX_GetMatNum, host().vSprintf("board_%02d", b));
      break;
    }
    case RMSG_CONTROLSET: ControlSet = uint8_t(a); break;
    case RMSG_WAVEX:
      // A first argument of 99, or a value of exactly 0, jumps straight there. Otherwise a tenth
      // of the gap closes per message: from 0 toward 5 the first step is 0.5.
      if (a == 99 || g.InfoValue == 0.0f) WaveX = g.InfoValue;
      else WaveX += (g.InfoValue - WaveX) * 0.1f;
      break;
    case RMSG_STATUS:
      g.InfoResult = StatusA, g.InfoResult2 = StatusB, g.InfoValue = Progress;
      g.InfoResult3 = energyPercent();
      break;
    case RMSG_STOREVALUE: StoredValue = g.InfoValue; break;
    // Takes a fraction, so 0.5 means half of full speed; RMSG_ENERGYPCTSET takes 50 for the same.
    case RMSG_SETENERGY: Energy = Tuning.MaxEnergy * g.InfoValue; break;
    case RMSG_SCALEENERGY: Energy *= g.InfoValue; break;
    case RMSG_CRASH:
      // A rider already down, or still immune, ignores the crash. Stalls and riding too high come
      // through here and rely on this test.
      if (State == RS_WIPEDOUT || ImmuneFrames != 0) break;
      Check4Obsticles(1);
      State = RS_WIPEDOUT;
      for (int i = 0; i < 3; ++i) RiderTumble[i] = BoardTumble[i] = 0.0f;
      BoardBounce = float(-1 - host().vRandom(4));
      break;
    case RMSG_ONFACE: g.InfoResult = OnFace; break;
    case RMSG_ENERGYPCTSET: Energy = float(g.InfoResult) * Tuning.MaxEnergy * 0.01f; break;
    case RMSG_EASEZ: DrawZ += (float(g.InfoResult) - DrawZ) * 0.2f; break;
    case RMSG_REPLAYLAUNCH: ReplayLaunchFlag = 1; break;
    case RMSG_SPININDEX: SpinIndex = g.InfoResult; break;
    // Setting the target as well keeps the easing from turning the rider back to his old heading.
    case RMSG_SETYAW: Yaw = YawTarget = g.InfoValue; break;
    // Main stops for this flag, but Draw tests only GameState, so a rider frozen this way stays
    // visible.
    case RMSG_FREEZE: Frozen = 1; break;
    case RMSG_UNFREEZE: Frozen = 0; break;
    case RMSG_PRIMEANIM: {
      VBLOCK("Prime SandB");
      primeMesh(SkinMesh);
      primeMesh(BoardMesh);
      break;
    }
    case RMSG_STATS: takeStats(); break;
    // Repeated messages multiply together until RMSG_STATS sets the factor afresh.
    case RMSG_SCALESTEER: SpeedFactor *= g.InfoValue; break;
    case RMSG_CLEARFATIGUE: BoardDamage = 0, SurfFrames = 0; break;
    default: break;  // codes 5, 9, 25 and any other do nothing
  }
  return nullptr;
}
