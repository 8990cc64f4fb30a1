// The contest's catch-wave phase and its hand-off to the ride.
#include <cstdio>

#include "game/commentary.h"
#include "game/game.h"
#include "game/game_types.h"

namespace {

constexpr int kWaveColumns = 33;  // columns 0..32 of the wave surface
constexpr int kSampleRate = 22050;

// The record the phase works with from CW_Init to CW_Done, and the models it shows.
CatchWaveParams Params;
int PaddlerModel = -1;  // the computer swimmers of this wave
int BuoyModel = -1;     // the lane markers, loaded once for the life of the process

// Which side the wave breaks to, by beach: 0 or 1 fixed, 2 the phase's choice each cycle.
constexpr int kBreakMode[8] = {1, 1, 0, 2, 2, 0, 1, 0};

void toRider(void* rider, int msg, int a = 0) {
  if (rider) asObject(rider)->SendInfo(msg, a, 0, 0);
}

}  // namespace

// Ends the phase whichever way it is left (a caught wave, the heat's end, the pause's quit
// or restart): the library's scene and the paddlers go.
void GAME::endCatchWave() {
  Menu.CW_Done();
  if (PaddlerModel >= 0) HostCalls->vFree3D(PaddlerModel);
  PaddlerModel = -1;
}

void GAME::B4CatchWave() {
  VTRACE("GAME::B4CatchWave");
  _calls& h = *HostCalls;
  _globals& g = *HostGlobals;
  for (int column = 0; column < kWaveColumns; ++column) {
    Vx.VX_WaveSetTime(column, 0.0f);
    Vx.VX_WaveScale(1.0f, 1.0f, 1.0f);
    Vx.VX_WaveScaleColumn(column, 1.0f, 1.0f);
  }
  Vx.VX_WaveAnimate(WAVE_ID);

  Params = CatchWaveParams{};
  Params.WaveId = WAVE_ID;
  toRider(Riders[0], RMSG_FREEZE);
  g.InfoResult = g.InfoResult2 = 0;
  toRider(Riders[0], RMSG_QUERY, RQ_MESHES);
  Params.RiderMesh = g.InfoResult;
  Params.BoardMesh = g.InfoResult2;
  Vx.VX_LoadAnimation(Params.BoardMesh, "boarder.ase", "board_01.vat", 0, 0);

  const int character = Character[0];
  PaddlerModel = -1;
  if (character >= 0 && character <= 10) {
    const bool girl = character >= 6 && character <= 8;
    PaddlerModel = h.vLoad3D("%s", girl ? "gen_girl_01.3dx" : "gen_guy_01.3dx");
    Vx.VX_LoadAnimation(PaddlerModel, "boarder.ase", girl ? "gen_girl_01.vat" : "gen_guy_01.vat",
                        0, 0);
  }
  Params.SwimmerMesh = PaddlerModel;
  Params.BoardMatA = Vx.VX_GetMatNum("board_11");
  char board[16];
  std::snprintf(board, sizeof board, "board_%02d", Board[0]);
  Params.BoardMatB = Vx.VX_GetMatNum(board);
  Params.PaddlePower = RiderSpeed[0];
  Params.ShowHint = Difficulty == DIFF_KOOK ? 1 : 0;
  if (BuoyModel < 0) BuoyModel = h.vLoad3D("%s", "bouy_01.3dx");
  Params.BuoyMesh = BuoyModel;
  Params.FrontSurfMat = FrontSurfMat;
  Params.BackSurfMat = BackSurfMat;
  Params.FrothMat = Vx.VX_GetMatNum("froth");
  Params.BreakMode = Beach >= 0 && Beach < 8 ? kBreakMode[static_cast<int>(Beach)] : 0;
  Menu.CW_Init(&Params);

  startCamera();
  g.GameState = GS_FROZEN;
  State = ST_CATCHWAVE;
}

void GAME::CatchWave() {
  VTRACE("GAME::CatchWave");
  _calls& h = *HostCalls;
  _globals& g = *HostGlobals;
  g.GameState = GS_RUN;
  CatchControls controls{};
  controls.Left = h.vJoyLeft(1);
  controls.Right = h.vJoyRight(1);
  controls.Up = h.vJoyUp(1);
  controls.Down = h.vJoyDown(1);
  controls.Fire0 = h.vJoyFire(1, 0);
  controls.Fire1 = h.vJoyFire(1, 1);

  if (g.FrameCount % 60 == 0) setFrontEndVolume();
  if (HeatMessageFrame == g.FrameCount) {
    char text[kGameTextSize + 16];
    std::snprintf(text, sizeof text, "%s %d", GameText[TXT_HEAT], HeatIndex + 1);
    Menu.SQ_STATUS_GameMessage(text);
  }
  if (SpeechOn && CueFrame == static_cast<uint32_t>(g.FrameCount)) {
    h.vPlaySFX(WelcomeClip, kSampleRate, 0, 0, 0, 0);
    CurrentVoice = WelcomeClip;
  }
  if (CommentaryHeat == 0) {
    SendInfo(GMSG_EVENT, EV_BANTER, 0, 0);
    CommentaryHeat = h.vRandom2(1, 500) + 300;
  } else {
    --CommentaryHeat;
  }

  HandleHeatTimer();
  OnWave = 0;
  if (State != ST_CATCHWAVE) {  // the heat ran out while the player paddled
    endCatchWave();
    return;
  }
  g.GameState = GS_FROZEN;

  if (Params.OutBump) {
    Params.OutBump = 0;
    if (h.vRandom(100) < 5) HandleVoiceOver(GMSG_EVENT, EV_JOSTLE, 0, 0);
  }

  switch (Menu.CW_Logic(&controls)) {
    case CW_PLAYERDROPIN:
      Menu.SQ_STATUS_GameMessage(GameText[TXT_YOUDROP]);
      Menu.SQ_CONTEST_DropIn(3);
      h.vPlaySFX(Sounds.DroppedIn, kSampleRate, 0, 0, 0, 0);
      break;
    case CW_AIDROPIN:
      Menu.SQ_STATUS_GameMessage(GameText[TXT_THEYDROP]);
      // The stream answers 0..2: one of the three computer opponents, never the player.
      Menu.SQ_CONTEST_DropIn(h.vRandom2(1, 3));
      h.vPlaySFX(Sounds.DroppedIn, kSampleRate, 0, 0, 0, 0);
      break;
    case CW_CAUGHT: {
      toRider(Riders[0], RMSG_UNFREEZE);
      HeightScale = Params.OutStrength < 0.6f ? 0.6f : Params.OutStrength;
      ContestWaveSpan = 1.0f - Params.OutTakeOff;
      ResetWaveVars();
      endCatchWave();
      Vx.VX_WaveLoadAnimation(BeachValues.WaveAnimationName);
      Vx.VX_WaveSetValues(&BeachValues.Surface);
      Vx.VX_WaveSmooth(1.0f);
      Vx.VX_Disable(24);
      State = ST_CONTEST;
      g.GameState = GS_RUN;
      WaveDirection = Params.OutDirection == 1 ? kWaveLeft : kWaveRight;
      toRider(Riders[0], RMSG_RESET, 1);
      toRider(Riders[0], RMSG_PRIMEANIM);
      break;
    }
    default: break;
  }
}
