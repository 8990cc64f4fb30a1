// Replay files: the ten slots, the load and save screens and the start of a replay.
#include <cstdio>
#include <cstring>

#include "game/game.h"
#include "game/game_files.h"
#include "game/replay_format.h"

namespace {

constexpr int kSlots = 10;
constexpr int kSlotNameSize = 256;
constexpr char kEmptySlot[] = "---";

// The texts of the ten slots the load and save screens list.
char ReplaySlotNames[kSlots][kSlotNameSize];

// The chosen slot could not be written: the save screen says so until the next press.
bool ReplayNotSaved = false;
constexpr char kReplayNotSavedTitle[] = "REPLAY NOT SAVED: THE GAME FOLDER CANNOT BE WRITTEN";

void slotFileName(char (&name)[32], int slot) { std::snprintf(name, sizeof name, "replay.%d", slot); }

// A slot file that is whole and sound, or nothing: a damaged file counts as an empty slot.
std::optional<ReplayFile> readSlotFile(const char* name) {
  std::optional<std::vector<uint8_t>> bytes =
      readGameFile(name, kReplayHeaderSize + kReplayBufferSize);
  if (!bytes) return std::nullopt;
  return readReplayFile(bytes->data(), bytes->size());
}

// The list screens' input: button 0 chooses, button 1 leaves.
ListControls slotControls() {
  _calls& h = *HostCalls;
  ListControls c{};
  c.Left = h.vJoyLeft(1);
  c.Right = h.vJoyRight(1);
  c.Up = h.vJoyUp(1);
  c.Down = h.vJoyDown(1);
  c.Fire0 = h.vJoyFire(1, 0);
  c.Fire1 = h.vJoyFire(1, 0);
  c.Escape = h.vJoyFire(1, 1);
  return c;
}

}  // namespace

// Fills the ten slot texts: "<beach> (<mode>)" for a sound file, "---" for none.
static void listSlots(const GAME& game) {
  for (int slot = 1; slot <= kSlots; ++slot) {
    char name[32];
    slotFileName(name, slot);
    char* text = ReplaySlotNames[slot - 1];
    const std::optional<ReplayFile> f = readSlotFile(name);
    if (!f) {
      std::snprintf(text, kSlotNameSize, "%s", kEmptySlot);
      continue;
    }
    const int mode = f->Header.PlayMode == PLAY_ARCADE    ? TXT_ARCADE
                     : f->Header.PlayMode == PLAY_CONTEST ? TXT_CONTEST
                                                          : TXT_2PVS;
    std::snprintf(text, kSlotNameSize, "%s (%s)", f->Header.Label, game.GameText[mode]);
  }
}

static void openSlotScreen(GAME& game, bool loading) {
  HostGlobals->GameState = GS_FROZEN;
  ReplayNotSaved = false;
  game.Vx.VX_LoadBkg(1, "replay.bmp");
  listSlots(game);
  if (loading) game.DestroyOldData(0);
  // Loading refuses the empty slots; saving offers every slot.
  game.Tally.RHS_InitReplay(kSlots, &ReplaySlotNames[0][0], 1, kFontText, kFontShadow,
                            kFontTitle, loading ? kEmptySlot : "");
  game.State = loading ? ST_LOADREPLAY : ST_SAVEREPLAY;
}

void GAME::B4LoadReplay() {
  VTRACE("GAME::B4LoadReplay");
  openSlotScreen(*this, true);
}

void GAME::LoadReplay() {
  VTRACE("GAME::LoadReplay");
  ListControls c = slotControls();
  int index = 0;
  const int r = Tally.RHS_ReplayLogic(&c, &index);
  if (r == LR_ESCAPE) {
    State = ST_B4MAINMENU;
  } else if (r == LR_DONE && index >= 0 && index < kSlots) {
    char name[32];
    slotFileName(name, index + 1);
    StartReplay(name);
  }
}

void GAME::B4SaveReplay() {
  VTRACE("GAME::B4SaveReplay");
  openSlotScreen(*this, false);
}

const char* replaySaveTitle(const char* normal) {
  return ReplayNotSaved ? kReplayNotSavedTitle : normal;
}

void GAME::SaveReplay() {
  VTRACE("GAME::SaveReplay");
  ListControls c = slotControls();
  int index = 0;
  const int r = Tally.RHS_ReplayLogic(&c, &index);
  if (r == LR_RUNNING) return;
  if (ReplayNotSaved) {  // the press after the failure leaves the screen
    ReplayNotSaved = false;
    State = ST_B4ARCADEENDMENU;
    return;
  }
  if (r == LR_DONE && index >= 0 && index < kSlots) {
    ReplayHeader head{};
    copyBounded(head.Label, sizeof head.Label,
                Beach >= 0 && Beach < 8 ? BeachName[static_cast<int>(Beach)] : "");
    head.Character[0] = Character[0], head.Character[1] = Character[1];
    head.Board[0] = Board[0], head.Board[1] = Board[1];
    head.PlayMode = PlayMode;
    head.Beach = static_cast<uint8_t>(Beach);
    head.Stage = Stage;
    head.WaveDirection = WaveDirection;
    head.Difficulty = Difficulty;
    head.Stats[0] = PlayerStats[0], head.Stats[1] = PlayerStats[1];
    head.VersusHandicap = PlayMode == PLAY_2PVS ? static_cast<uint8_t>(VersusHandicap) : 0;
    // After a watch the recording is ReplayLength long, however far the watch got.
    int n = OwnReplay ? ReplayLength : ReplayPos;
    if (n < 0) n = 0;
    if (n > kReplayBufferSize) n = kReplayBufferSize;
    head.FrameBytes = n;
    char name[32];
    slotFileName(name, index + 1);
    // A slot listed as empty because its file is damaged keeps that file as replay.<n>.bad.
    const bool damaged = gameFileExists(name) && !readSlotFile(name);
    if ((damaged && !keepDamagedGameFile(name)) ||
        !writeGameFile(name, writeReplayFile(head, ReplayBuffer))) {
      ReplayNotSaved = true;
      return;
    }
  }
  State = ST_B4ARCADEENDMENU;
}

void GAME::StartReplay(const char* name) {
  VTRACE("GAME::StartReplay");
  _calls& h = *HostCalls;
  _globals& g = *HostGlobals;
  const std::optional<ReplayFile> f = name ? readSlotFile(name) : std::nullopt;
  if (!f) {  // a damaged or vanished file starts nothing; the screen that asked stays
    h.vDOUT("*Replay %s refused", name ? name : "(none)");
    return;
  }
  DestroyOldData(0);
  const ReplayHeader& r = f->Header;
  Character[0] = r.Character[0], Character[1] = r.Character[1];
  Board[0] = r.Board[0], Board[1] = r.Board[1];
  PlayMode = r.PlayMode;
  Beach = static_cast<int8_t>(r.Beach);
  Stage = r.Stage;
  WaveDirection = r.WaveDirection;
  ReplayDirection = r.WaveDirection;
  Difficulty = r.Difficulty;
  PlayerStats[0] = r.Stats[0], PlayerStats[1] = r.Stats[1];
  VersusHandicap = r.VersusHandicap;
  if (ReplayBuffer && !f->Frames.empty())
    std::memcpy(ReplayBuffer, f->Frames.data(), f->Frames.size());

  g.GameState = GS_RUN;
  ReplayLength = r.FrameBytes;
  ReplayPos = 0;
  ShowReplayBar = 1;
  VcrMode = 1;
  OwnReplay = 0;
  ReplayResetPending = 1;
  switch (PlayMode) {
    case PLAY_ARCADE: State = ST_B4ARCADE, Menu.SQ_STATUS_SetGameMode(MODE_ARCADE); break;
    case PLAY_CONTEST: State = ST_B4CONTEST, Menu.SQ_STATUS_SetGameMode(MODE_CONTEST); break;
    case PLAY_2PVS: State = ST_B4P2VS, Menu.SQ_STATUS_SetGameMode(MODE_2PVS); break;
    default: break;
  }

  // The view and play set-up the shack makes before a run.
  g.GameState = GS_RUN;
  Vx.VX_SetFOV(1.5707964f);
  Vx.VX_SetCameraZoom(1.0f, 1.0f);
  h.vLoadingScreen(nullptr);
  Vx.VX_SetFarPlaneEx(FogFar, FogNear, 1.0f);
  g.CamPos[0] = 0, g.CamPos[1] = -38.0f, g.CamPos[2] = -38.0f;
  g.CamTarget[0] = g.CamTarget[1] = g.CamTarget[2] = 0;
  g.CamAngle[0] = g.CamAngle[1] = 0;
  g.Ambient = Ambience;
  Vx.VX_SetAmbientLight(0.5f);
  Menu.SQ_SELECT_InitShack();
  Menu.SQ_SCORE_Init();
  Menu.SQ_STATUS_Init();
  Menu.SQ_STATUS_GameMessage(nullptr);
  SceneObject = h.vSpawnObject(TYPE_SCENE, 0, 0, 0, nullptr);
  if (SceneObject) asObject(SceneObject)->SendInfo(CMSG_HIDE, 0, 0, 0);

  Vx.VX_WaveLoadAnimation(BeachValues.WaveAnimationName);
  Vx.VX_WaveSetValues(&BeachValues.Surface);
  Vx.VX_WaveSmooth(1.0f);
  Vx.VX_Disable(24);
  Vx.VX_LoadMatProperties("global.mad");
}
