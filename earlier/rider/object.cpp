// The earlier rider's object: Init, the logic and draw passes, the message handler, the
// obstacle check and the five entry points of its layout.
#include <cmath>

#include "earlier/rider/basic_player.h"
#include "earlier/rider/build.h"

namespace earlier {

namespace {

// The collision-zone pool of this plug-in, found by Main.
void* DeathPool = nullptr;
// Objects whose Init has run (the two-skin build loads its meshes for the first only).
int InstanceCount = 0;

constexpr const char* kNodeNames[8] = {
    "N_WAKE_LEFT_FRONT", "N_WAKE_MIDDLE_FRONT", "N_WAKE_RIGHT_FRONT", "N_WAKE_LEFT_BACK",
    "N_WAKE_MIDDLE_BACK", "N_WAKE_RIGHT_BACK", "N_FOOT_TIP_LEFT", "N_FOOT_TIP_RIGHT"};

// Every pool object (CONTAINER) keeps its Owner byte right after the base; this build
// knows the pool only by that layout, not by its class.
bool ownsPool(const OBJBASE* o) {
  return reinterpret_cast<const uint8_t*>(o)[sizeof(OBJBASE)] == 1;
}
constexpr int TYPE_DEATH = 8;
constexpr int DMSG_COLLIDE = 2;

// The meshes and animations of the first object of the plug-in.
void loadMeshes(BASIC_PLAYER& p) {
  const auto load3D = Host::vLoad3D();
  for (int i = 0; i < kBuild.skins; ++i) {
    p.Skins[i] = load3D("%s", kBuild.skinMesh[i]);
    if (kBuild.animAfterEachMesh) VX_LoadAnimation(p.Skins[i], "boader.ase", kBuild.skinAnim[i], 0, 0);
  }
  p.BoardMesh = load3D("board_01.3df");
  if (!kBuild.animAfterEachMesh)
    for (int i = 0; i < kBuild.skins; ++i)
      VX_LoadAnimation(p.Skins[i], "boader.ase", kBuild.skinAnim[i], 0, 0);
  VX_LoadAnimation(p.BoardMesh, "boader.ase", "board_01.vat", 0, 0);
  VX_SetMatFrame(VX_GetMatNum("board_01"), static_cast<unsigned>(VX_GetMatNum("board_02")));
}

}  // namespace

float BASIC_PLAYER::startPoint(uint8_t direction) const {
  if (kBuild.tunables)
    return static_cast<float>(direction == kFaceLeft ? Tune.WAVE_STARTPOINT_RIGHT
                                                     : Tune.WAVE_STARTPOINT_LEFT);
  return direction == kFaceLeft ? 4868.0f : 100.0f;
}

void BASIC_PLAYER::event(int code, int variant) { Host::vGetInfo()(-255, 3, code, variant); }

int32_t BASIC_PLAYER::drawnSkin() const {
  if (!kBuild.skinMessages) return Skins[0];
  return SkinIndex >= 0 && SkinIndex < kSkinEntries ? Skins[SkinIndex] : 0;
}

void BASIC_PLAYER::Init(float x, float y, float z, void* param) {
  if (kBuild.tunables) Tune = kTunableDefaults;
  Trace trace(700);
  Setup(x, y, z, param);
  const bool first = kBuild.skinMessages ? InstanceCount == 0 : VXHandle == 0;
  bindEngine<kBuild.layout>(kBuild.engine);
  if (first) loadMeshes(*this);
  ++InstanceCount;
  // The two-skin build asks no nodes of an empty entry; the others ask whatever they hold.
  if (!kBuild.skinMessages || Skins[0] != 0)
    for (int i = 0; i < 8; ++i) Nodes[i] = VX_GetNodeNum(Skins[0], kNodeNames[i]);
  Recording = Playback = PlaybackRequest = 0;
  Roll() = 0;
  Yaw = YawTarget = Pitch = DrawY = DrawZ = 0;
  InAir = 0;
  AnimFrame = 1;
  Scale = 1.0f;
  TweenDiv = 15;
  BoardFrame = 0;
  SpeedReset = 1;
  if (Direction == kFaceLeft) {
    WavePos = startPoint(kFaceLeft);
    State = RIDE_LEFT;
  } else {
    WavePos = startPoint(kFaceRight);
    State = RIDE_RIGHT;
  }
  Host::vGetInfo()(-255, 1, 1, 0);  // GQ_WAVETABLE
  WaveTable = static_cast<float*>(HostGlobals->InfoPtr);
  TexSpeed = 0;
  for (int i = 0; i < kBuild.skins; ++i) VX_AnimateCustom(Skins[i], 1, 1.0f);
  VX_AnimateCustom(BoardMesh, 1, 1.0f);
  AnimScript = Host::vAS_Load()("player.bad");
  SwimAnim = Host::vAS_GetAnim()(AnimScript, "swim");
  Host::vAS_SetAnim()(AnimScript, SwimAnim);
  if (kBuild.skinMessages) SkinIndex = 1;
  if (kBuild.tunables) Autopilot = 0;
}

void BASIC_PLAYER::Main() {
  Trace trace(707);
  if (kBuild.obstacles && !DeathPool) {
    // The last owner of a pool among the 50 kind-2 objects; the objects that lay one zone
    // and leave in the same pass carry the pool's type too, but own nothing.
    for (int i = 0; i < 50; ++i) {
      OBJBASE* o = asObject(Host::vGetObj()(2, i));
      if (o && o->TypeId == TYPE_DEATH && ownsPool(o)) DeathPool = o;
    }
  }
  Host::vGetInfo()(-254, 2, 0, 0);  // SYS_DETAIL
  Detail = static_cast<uint8_t>(HostGlobals->InfoResult & 0xFF);
  UpdateControls();
  if (TrickHold > 0) --TrickHold;
  else TrickLevel = 0;
  switch (State) {
    case RIDE_LEFT: SurfLeft(); break;
    case RIDE_RIGHT: SurfRight(); break;
    case RIDE_WIPEDOUT: WipeOut(); break;
    default: break;
  }
}

void BASIC_PLAYER::Draw() {
  Trace trace(703);
  const int32_t skin = drawnSkin();
  // An empty skin entry is never drawn; the board still is.
  const bool drawSkin = !kBuild.skinMessages || skin != 0;
  const auto clear = Host::vVX_MatriceClear();
  if (State == RIDE_WIPEDOUT) {
    if (drawSkin) VX_AnimateCustom(skin, AnimFrame, 1.0f / 15);
    VX_AnimateCustom(BoardMesh, AnimFrame, 1.0f / 15);
    for (int m = 0; m < 2; ++m) {
      if (m == 0 && !drawSkin) continue;
      const float* t = m == 0 ? RiderTumble : BoardTumble;
      clear();
      VX_MatriceRotate(Pitch, 1, 0, 0);
      VX_MatriceRotate(-Yaw, 0, 1, 0);
      VX_MatriceRotate(-Roll(), 0, 0, 1);
      VX_AddObject(m == 0 ? skin : BoardMesh, SurfacePos[0] + t[0], DrawY - 1.0f + t[1],
                   DrawZ + t[2], 0, 0, 0, 0.1f);
    }
    clear();
    return;
  }
  if (State != RIDE_LEFT && State != RIDE_RIGHT) return;
  if (drawSkin) {
    if (TweenDiv != 0) VX_AnimateCustom(skin, AnimFrame, 1.0f / TweenDiv);
    else VX_Animate(skin, AnimFrame);
  }
  VX_AnimateCustom(BoardMesh, AnimFrame, 1.0f / 15);
  for (int m = 0; m < 2; ++m) {
    if (m == 0 && !drawSkin) continue;
    clear();
    if (InAir == 1) {
      VX_MatriceRotate(-Yaw, 0, 1, 0);
      VX_MatriceRotate(-Pitch, 1, 0, 0);
    } else {
      VX_MatriceRotate(Pitch, 1, 0, 0);
      VX_MatriceRotate(-Yaw, 0, 1, 0);
    }
    VX_MatriceRotate(-Roll(), 0, 0, 1);
    if (m == 0 && Direction == kFaceRight) VX_Enable(25);
    VX_AddObject(m == 0 ? skin : BoardMesh, SurfacePos[0], DrawY - 1.0f, DrawZ, 0, 0, 0, 0.1f);
  }
  VX_Disable(25);
  clear();
}

void* BASIC_PLAYER::SendInfo(int msg, int a, int, int) {
  Trace trace(701);
  _globals* g = HostGlobals;
  switch (msg) {
    case 1:  // queries
      switch (a) {
        case 1: g->InfoValue = WavePos; break;
        case 2: g->InfoValue = SurfacePos[0]; break;
        case 3: g->InfoValue = DrawY; break;
        case 4: g->InfoValue = DrawZ; break;
        case 5: g->InfoValue = TexSpeed; break;
        case 6: g->InfoValue = Scale; break;
        case 7: g->InfoValue = 0.0f; break;
        case 8: g->InfoValue = Yaw; break;
        case 9: g->InfoResult = Direction; break;
        case 10: g->InfoValue = WaveTime; break;
        case 11:
          g->InfoValue = SurfacePos[0];
          g->InfoValue2 = DrawY;
          g->InfoValue3 = DrawZ;
          g->InfoValue4 = DrawZ;
          break;
        default: break;
      }
      break;
    case 2:  // reset on the wave; the state and the recorder stay
      if (a != 1) break;
      WavePos = startPoint(Direction == kFaceLeft ? kFaceLeft : kFaceRight);
      WaveX = TexSpeed = VertSpeed = SpeedAdj = DrawZ = DrawY = FaceZ = 0;
      Yaw = YawTarget = Pitch = PitchTarget = 0;
      Roll() = 0;
      SplashFrames = 0;
      EnergyPct = 0;
      Scale = 1.0f;
      Host::vGetInfo()(-255, 2, 1, 0);  // GMSG_RESET 1
      break;
    case 3:
      if (a == 1) g->InfoValue = Playback ? 1.0f : 0.0f;
      break;
    case 4:
      switch (a) {
        case 1: Direction = kFaceLeft; WavePos = startPoint(kFaceLeft); State = RIDE_LEFT; break;
        case 2: Direction = kFaceRight; WavePos = startPoint(kFaceRight); State = RIDE_RIGHT; break;
        case 3:
          if (kBuild.suspendLines) Host::vDOUT()("DLSF=%d", State);
          SavedState = State;
          State = RIDE_SUSPENDED;
          Playback = 0;
          break;
        case 4:
          if (kBuild.suspendLines) Host::vDOUT()("DLS=%d", SavedState);
          State = static_cast<uint8_t>(SavedState);
          break;
        default: break;
      }
      break;
    case 5:  // next board frame (and, in the two-skin build, the next of skins 0 to 4)
      BoardFrame = BoardFrame >= 9 ? 0 : BoardFrame + 1;
      VX_SetMatFrame(BoardFrames[0], static_cast<unsigned>(BoardFrames[BoardFrame]));
      if (kBuild.skinMessages) SkinIndex = SkinIndex >= 4 ? 0 : SkinIndex + 1;
      break;
    case 6:
      // The mailbox value is taken whatever entry of the table it names (an empty one draws
      // no skin); a value outside the table leaves the skin as it is.
      if (kBuild.skinMessages && g->InfoResult >= 0 && g->InfoResult < kSkinEntries)
        SkinIndex = g->InfoResult;
      if (a == 2) PlaybackRequest = 1;
      break;
    case 7: g->InfoResult = EnergyPct; break;
    case 8:
      if (kBuild.tunables) Autopilot = 1;
      break;
    default: break;
  }
  return nullptr;
}

#ifndef EARLIER_NO_OBSTACLE_SLOT
void BASIC_PLAYER::Check4Obsticles() {
  if (!DeathPool) return;
  _globals* g = HostGlobals;
  g->InfoValue = WaveX;
  g->InfoValue2 = DrawY;
  g->InfoValue3 = DrawZ;
  asObject(DeathPool)->SendInfo(DMSG_COLLIDE, 0, 0, 0);
  if (g->InfoResult == 0) return;
  event(12, 0);  // EV_BADLAND
  State = RIDE_WIPEDOUT;
  for (int i = 0; i < 3; ++i) RiderTumble[i] = BoardTumble[i] = 0;
  BoardBounce = static_cast<float>(-1 - Host::vRandom()(params(RIDE_LEFT).crashHeight));
  DragFrames = 0;
}
#endif

}  // namespace earlier

VORLIX_PLUGIN_WITH_LAYOUT(earlier::BASIC_PLAYER, earlier::Allocation<earlier::kBuild.layout>)
