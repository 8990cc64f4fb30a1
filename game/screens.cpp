// The front end's menu screens as the game controller drives them: the main menu with its
// bubbles, the select shack and the hand-over to a mode, the pause menu and the trick list.
#include <cstdio>

#include "game/game.h"

namespace {

constexpr int kKeyEnter = 13;
constexpr int kSongTicks = 5400;
constexpr int kLogoFrames = 45;
constexpr int kBurstBubbles = 50;
constexpr float kScreenToWorld = 0.185f;  // menu pixels to world units at the bubbles' depth

// The mode a main-menu result chooses: its PlayMode and the set-up state the shack enters.
struct ModeChoice {
  int result;
  uint8_t playMode;
  uint8_t nextState;
};
// MainMenu looks the menu's result up here first; results without a row fall through to its
// switch.
constexpr ModeChoice kModeChoices[] = {
    {MR_CONTEST, PLAY_CONTEST, ST_B4CONTEST},
    {MR_ARCADE, PLAY_ARCADE, ST_B4ARCADE},
    {MR_PRACTICE, PLAY_PRACTICE, ST_B4PRACTICE},
    {MR_2PVS, PLAY_2PVS, ST_B4P2VS},
};

// Unlike the surf songs, this one does not set NextSongFrame.
void startMenuSong(GAME& game) {
  char song[32];
  std::snprintf(song, sizeof song, "menu_%02d.wav", HostCalls->vRandom2(1, 2) + 1);
  game.PlayASong(song);
}

}  // namespace

// Passes the menus twelve values, six per player: left, right, up, down, button 0, button 1. For a
// screen with one player, player 1's six are copied into player 2's place and the second pad is
// not read.
void GAME::feedScreenInputs(bool bothPlayers) {
  _calls& h = *HostCalls;
  int v[12];
  for (int p = 0; p < 2; ++p) {
    int* c = v + 6 * p;
    if (p == 1 && !bothPlayers) {
      for (int i = 0; i < 6; ++i) c[i] = v[i];
      break;
    }
    const int n = p + 1;
    c[0] = h.vJoyLeft(n);
    c[1] = h.vJoyRight(n);
    c[2] = h.vJoyUp(n);
    c[3] = h.vJoyDown(n);
    // Enter is player 1's button 0 on every screen; the pad is then not read.
    c[4] = (n == 1 && h.vKey(kKeyEnter)) ? 1 : h.vJoyFire(n, 0);
    c[5] = h.vJoyFire(n, 1);
  }
  Menu.SQ_SetInputs(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]);
}

// Picks a slot at random. If that file does not exist nothing happens and the caller's state
// stands, so the screen stays up until it reports idle again.
void GAME::startDemoReplay() {
  const int n = HostCalls->vRandom2(1, 10) + 1;
  if (!HostCalls->vFileExists("replay.%d", n)) return;
  char name[32];
  std::snprintf(name, sizeof name, "replay.%d", n);
  StartReplay(name);
}

void GAME::B4MainMenu() {
  VTRACE("GAME::B4MainMenu");
  _calls& h = *HostCalls;
  // A commentary clip may still be sounding when a run is left early; it is cut off before the
  // title clip plays.
  if (Vx.VQ_IsSoundPlaying(CurrentVoice)) h.vStopSFX(CurrentVoice);
  Menu.SQ_MENU_Init();
  State = ST_MAINMENU;
  MenuEnvModel = h.vLoad3D("%s", "deep_env.3dx");
  LogoModel = h.vLoad3D("%s", "logo.3dx");
  Vx.VX_LoadAnimation(LogoModel, "logo.ase", "logo.vat", 0, 0);
  LogoFrame = 1;
  HostGlobals->GameState = GS_FROZEN;
  CameraMode = 0;
  // VCRPlay chooses its exit by this flag. Cleared, a replay started from the menu returns to the
  // main menu, not to the arcade end menu.
  OwnReplay = 0;
  RunScore[0] = RunScore[1] = 0;
  HeatSeconds = 600;
  startMenuSong(*this);
  PlayASound("title", 5);
}

void GAME::MainMenu() {
  VTRACE("GAME::MainMenu");
  _calls& h = *HostCalls;
  _globals& g = *HostGlobals;
  // The counter moves only on even frames, so the 45 logo frames take 90 game frames before
  // starting again at 1.
  if (g.FrameCount % 2 == 0 && ++LogoFrame > kLogoFrames) LogoFrame = 1;
  if (h.vRandom2(1, 5) == 1)
    h.vSpawnObject(TYPE_BUBBLE, static_cast<float>(h.vRandom2(1, 200) - 100), 100.0f,
                   static_cast<float>(h.vRandom2(1, 200) - 100 - 877), nullptr);
  feedScreenInputs(false);
  Menu.SQ_MENU_Main();

  // A burst of small bubbles over the highlight each time it moves to another row.
  int left = 0, top = 0, right = 0, bottom = 0;
  // Only the bottom edge is compared with the last one seen, which is enough to tell one row from
  // another. The burst is then spread at random over the highlight's rectangle.
  Menu.Menuhost_GetMenuPoints(&left, &top, &right, &bottom);
  if (bottom != LastHighlightY) {
    LastHighlightY = bottom;
    // Pixels are taken from the centre of a 640 by 480 screen: a left edge at 420 gives 100 *
    // 0.185 = 18.5 world units.
    const float x0 = (left - 320) * kScreenToWorld, y0 = (top - 240) * kScreenToWorld;
    const float x1 = (right - 320) * kScreenToWorld, y1 = (bottom - 240) * kScreenToWorld;
    for (int i = 0; i < kBurstBubbles; ++i) {
      const float x = x0 + h.vRandom2(1, 30) * (x1 - x0) / 30;
      const float y = y0 + h.vRandom2(1, 30) * (y1 - y0) / 30;
      // The size goes to the new bubble through a shared global that other messages also write, so
      // it is set again before each spawn.
      g.InfoResult = 1;  // a small bubble
      h.vSpawnObject(TYPE_BUBBLE, x, y, -920.0f, nullptr);
    }
  }

  const int r = Menu.SQ_MENU_Finished();
  for (const ModeChoice& m : kModeChoices) {
    if (m.result != r) continue;
    h.vLoadingScreen(nullptr);
    PlayMode = m.playMode;
    // The mode does not start yet. The shack comes first, and accepting there moves State to
    // NextState.
    NextState = m.nextState;
    if (r == MR_CONTEST) Stage = 1;
    if (r == MR_ARCADE) {
      RunScore[0] = RunScore[1] = 0;
      VcrMode = 2;
      OwnReplay = 0;
      Stage = 1;
    }
    if (r == MR_2PVS) RunScore[0] = RunScore[1] = 0;
    State = ST_B4SHACK;
    return;
  }
  switch (r) {
    // The options menu leaves State alone, so the main menu is set up again in place.
    case MR_OPTIONS:
      h.vRunMenu();
      Menu.SQ_MENU_Init();
      break;
    case MR_QUIT: g.QuitRequest = 1; break;
    case MR_IDLE: startDemoReplay(); break;
    case MR_LOADREPLAY: State = ST_B4LOADREPLAY; break;
    case MR_HISCORES: State = ST_B4SHOWHISCORE; break;
    default: break;
  }
}

// Old run data is released before the shack's graphics load, since a restart from pause or the end
// menu also arrives here.
void GAME::B4Shack() {
  VTRACE("GAME::B4Shack");
  DestroyOldData(0);
  Menu.SQ_SELECT_LoadGraphics();
  Menu.SQ_SELECT_InitShack();
  setFrontEndVolume();
  State = ST_SHACK;
  ShowReplayBar = 0;
  HostGlobals->GameState = GS_FROZEN;
}

void GAME::Shack() {
  VTRACE("GAME::Shack");
  _calls& h = *HostCalls;
  _globals& g = *HostGlobals;
  // The volume is applied again every 60 frames, so a change made while the shack is open takes
  // effect without leaving it.
  if (g.FrameCount % 60 == 0) setFrontEndVolume();
  feedScreenInputs(true);
  Menu.SQ_SELECT_Main();
  switch (Menu.SQ_SELECT_Finished()) {
    case MR_ACCEPT: {
      h.vLoadingScreen(nullptr);
      char song[32];
      std::snprintf(song, sizeof song, "surf_%02d.wav", h.vRandom(15) + 1);
      PlayASong(song);
      NextSongFrame = g.FrameCount + kSongTicks;
      Vx.VX_LoadMatProperties("global.mad");
      PlayASound("letsplay", 10);
      VcrMode = 2;
      ReplayPos = 0;
      OwnReplay = 0;
      // Two-player versus always rides at amateur level.
      Difficulty = PlayMode == PLAY_2PVS ? uint8_t{DIFF_AMATEUR}
                                         : static_cast<uint8_t>(Menu.SQ_SELECT_GetDifficulty());
      // The choices must be read before SQ_SELECT_Destroy below ends the selection.
      Character[0] = static_cast<uint8_t>(Menu.SQ_SELECT_GetCharacter(0));
      Character[1] = static_cast<uint8_t>(Menu.SQ_SELECT_GetCharacter(1));
      Board[0] = static_cast<uint8_t>(Menu.SQ_SELECT_GetBoard(0));
      Board[1] = static_cast<uint8_t>(Menu.SQ_SELECT_GetBoard(1));
      Beach = static_cast<int8_t>(Menu.SQ_SELECT_GetBeach());
      Menu.SQ_SELECT_Destroy();
      Menu.SQ_SCORE_Init();
      Menu.SQ_STATUS_Init();
      Menu.SQ_STATUS_GameMessage(nullptr);
      State = NextState;
      g.GameState = GS_RUN;
      // This is a quarter turn, 90 degrees; PauseScreen uses half of it.
      Vx.VX_SetFOV(1.5707964f);
      Vx.VX_SetCameraZoom(1.0f, 1.0f);
      Vx.VX_SetFarPlaneEx(FogFar, FogNear, 1.0f);
      g.CamPos[0] = 0, g.CamPos[1] = -38.0f, g.CamPos[2] = -38.0f;
      g.CamTarget[0] = g.CamTarget[1] = g.CamTarget[2] = 0;
      g.CamAngle[0] = g.CamAngle[1] = 0;
      g.Ambient = Ambience;
      Vx.VX_SetAmbientLight(0.5f);
      Menu.SQ_STATUS_GameMessage(nullptr);
      // The spawn can give null, so the scene is told to hide only when it exists.
      SceneObject = h.vSpawnObject(TYPE_SCENE, 0, 0, 0, nullptr);
      if (SceneObject) asObject(SceneObject)->SendInfo(CMSG_HIDE, 0, 0, 0);
      break;
    }
    case MR_BACK:
      Menu.SQ_SELECT_Destroy();
      State = ST_B4MAINMENU;
      break;
    case MR_IDLE:
      Vx.VX_LoadMatProperties("global.mad");
      OwnReplay = 0;
      startDemoReplay();
      break;
    default: break;
  }
}

// Runs over a frozen ride whose state is kept in SavedState. Resuming puts that state back and
// sets GS_RUN; leaving for a menu keeps the game frozen and clears SteppedStage.
void GAME::PauseScreen() {
  VTRACE("GAME::PauseScreen");
  _calls& h = *HostCalls;
  _globals& g = *HostGlobals;
  g.GameState = GS_FROZEN;
  Vx.VX_SetFOV(0.7853982f);
  // Slides down by 0.5 a call and stops at exactly 0: from 0.3 it goes to 0, not to -0.2.
  PauseSlide = PauseSlide - 0.5f < 0.0f ? 0.0f : PauseSlide - 0.5f;
  feedScreenInputs(false);
  Menu.SQ_PAUSE_Main();
  switch (Menu.SQ_PAUSE_Finished()) {
    case MR_ACCEPT:
      g.GameState = GS_RUN;
      State = static_cast<uint8_t>(SavedState);
      break;
    case MR_OPTIONS:
      g.GameState = GS_FROZEN;
      h.vRunMenu();
      g.GameState = GS_RUN;
      State = static_cast<uint8_t>(SavedState);
      break;
    case MR_TRICKLIST:
      Menu.SQ_TRICKLIST_Init();
      g.GameState = GS_FROZEN;
      h.vClearScreen();
      Vx.VX_LoadBkg(1, "trickbkg.bmp");
      State = ST_TRICKLIST;
      break;
    case MR_BACK:
      h.vLoadingScreen(nullptr);
      g.GameState = GS_FROZEN;
      // Only a run paused in the contest's catch-wave state needs this closing step.
      if (SavedState == ST_CATCHWAVE) endCatchWave();
      SteppedStage = 0;  // the run is over: its next beach step is a new run's
      State = ST_B4MAINMENU;
      break;
    // Ends the wave by running the clocks down, not by changing state. In a contest
    // HandleHeatTimer then finds the seconds below 1 at its next rollover, at most 31 calls away,
    // and ends the heat once the rider is off the wave.
    case MR_ENDWAVE:
      HeatSeconds = 0;
      WaveSeconds = 1;
      g.GameState = GS_RUN;
      State = static_cast<uint8_t>(SavedState);
      break;
    // Goes back to the shack, so characters, boards and beach are chosen again; PlayMode and
    // NextState keep their values.
    case MR_RESTART:
      g.GameState = GS_FROZEN;
      RunScore[0] = RunScore[1] = 0;
      Stage = 1;
      h.vLoadingScreen(nullptr);
      if (SavedState == ST_CATCHWAVE) endCatchWave();
      SteppedStage = 0;
      startMenuSong(*this);
      State = ST_B4SHACK;
      break;
    default: break;  // the pause stays
  }
}

// Returns straight to the ride, without passing through the pause menu again.
void GAME::ShowTrickList() {
  VTRACE("GAME::ShowTrickList");
  feedScreenInputs(true);
  Menu.SQ_TRICKLIST_Main();
  if (Menu.SQ_TRICKLIST_Finished() == 1) {
    HostGlobals->GameState = GS_RUN;
    State = ST_PRACTICE;  // only the practice pause offers the trick list
  }
}
