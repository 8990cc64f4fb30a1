// The heat clock and the screens after a run: sponsor, judges, heat and tour tables,
// trophy, game over, well done and the arcade end menu.
#include <cstdio>

#include "game/game.h"
#include "game/judges_digits.h"

namespace {

constexpr int kSampleRate = 22050;
constexpr int kHeatSeconds = 600;
constexpr int kWaveColumns = 33;
// Measured in FrameCount units and added to the current frame, so the due time is an absolute
// frame number.
constexpr int kSongTicks = 5400;
// Heats are indexed from 0, so the final is the fourth heat of a beach.
constexpr int kFinalHeat = 3;
constexpr float kPi = 3.14159265f;

// Sets position and target only. CamAngle keeps its old value, which is why ScoreGirls clears the
// angles itself when it hands the camera on.
void setCamera(_globals& g, float px, float py, float pz, float tx, float ty, float tz) {
  g.CamPos[0] = px, g.CamPos[1] = py, g.CamPos[2] = pz;
  g.CamTarget[0] = tx, g.CamTarget[1] = ty, g.CamTarget[2] = tz;
}
// A null rider is skipped, so callers may address a rider slot that is empty.
void toRider(void* rider, int msg, int a = 0) {
  if (rider) asObject(rider)->SendInfo(msg, a, 0, 0);
}

}  // namespace

// A random surf song, and when the next one is due.
static void startSurfSong(GAME& game) {
  char song[32];
  std::snprintf(song, sizeof song, "surf_%02d.wav", HostCalls->vRandom(15) + 1);
  game.PlayASong(song);
  game.NextSongFrame = HostGlobals->FrameCount + kSongTicks;
}

// A countdown clip, only with speech on and while no commentary clip plays.
static void speak(GAME& game, int sound) {
  // A clip that comes due while CurrentVoice is still sounding is dropped, not queued. Remembering
  // the new clip in CurrentVoice is what lets the next call, and the main menu's set-up, find it
  // still playing.
  if (!game.SpeechOn || game.Vx.VQ_IsSoundPlaying(game.CurrentVoice)) return;
  HostCalls->vPlaySFX(sound, kSampleRate, 0, 0, 0, 0);
  game.CurrentVoice = sound;
}

// The wave surface back at rest for the next heat or beach.
static void flattenWave(GAME& game) {
  for (int column = 0; column < kWaveColumns; ++column) game.Vx.VX_WaveSetTime(column, 0.0f);
  game.Vx.VX_WaveAnimate(WAVE_ID);
}

// Advances the heat clock by one tick per call. HeatTick runs from 30 down to 0 and the call that
// finds 0 reloads it, so one heat second takes 31 calls. The cues are tested before the countdown,
// so they see each pair of second and tick before it changes.
void GAME::HandleHeatTimer() {
  VTRACE("GAME::HandleHeatTimer");
  _globals& g = *HostGlobals;
  const bool contest = PlayMode == PLAY_CONTEST;
  if (contest) {
    // The range test keeps the index within 0..2: with 3 seconds left Count[2] plays. Tick 30 is
    // the first call after the seconds have changed.
    if (HeatTick == 30 && HeatSeconds >= 1 && HeatSeconds <= 3)
      speak(*this, Sounds.Count[HeatSeconds - 1]);  // the seconds left: "03", "02", "01"
    // The horn sounds 36 calls before HeatSeconds reaches 0: six calls, this one included, bring
    // it to 1, and 31 more bring it to 0.
    if (HeatSeconds == 2 && HeatTick == 5) HostCalls->vPlaySFX(Sounds.Horn, kSampleRate, 0, 0, 0, 0);
  }
  // Given in any mode that runs this clock, not just a contest. The text appears even when speak
  // drops the clip.
  if (HeatSeconds == 10 && HeatTick == 10) {
    speak(*this, Sounds.Count[3]);
    Menu.SQ_STATUS_GameMessage(GameText[TXT_SEC10]);
  }
  if (HeatTick > 0) {
    --HeatTick;
    return;
  }
  HeatTick = 30;
  --HeatSeconds;
  Menu.SQ_STATUS_TimerMessage(WaveSeconds, HeatSeconds);
  // Time running out does not cut a ride short. While OnWave is set the seconds are held at 0, and
  // the test comes round again 31 calls later, when the count has dropped below 1 once more. The
  // heat therefore ends at the first such rollover after the ride.
  if (contest && HeatSeconds < 1) {
    HeatSeconds = 0;
    if (!OnWave) State = ST_B4SCOREGIRLS;
  }
  (void)g;
}

// Holds the game frozen until 90 frames past CueFrame, then sends a contest or an arcade run on
// its way. No other mode has an exit from here.
void GAME::SponserScreen() {
  VTRACE("GAME::SponserScreen");
  _globals& g = *HostGlobals;
  g.GameState = GS_FROZEN;
  if (static_cast<uint32_t>(g.FrameCount) < CueFrame + 90) return;
  if (PlayMode == PLAY_CONTEST) {
    State = ST_B4CATCHWAVE;
    HostCalls->vClearScreen();
    // CueFrame is shared by the screens, so it is set again here for the state being entered. The
    // heat message follows ten frames after that cue.
    CueFrame = g.FrameCount + 30;
    HeatMessageFrame = g.FrameCount + 40;
  } else if (PlayMode == PLAY_ARCADE) {
    State = ST_ARCADE;
    HostCalls->vClearScreen();
    CueFrame = g.FrameCount + 30;
  }
}

// One-time set-up for ScoreGirls. The placing stored here is used well beyond that screen: it
// picks the crowd's sound, decides KnockedOut in B4HeatScreen and tells HeatScreen whether the
// final was won.
void GAME::B4ScoreGirls() {
  VTRACE("GAME::B4ScoreGirls");
  _calls& h = *HostCalls;
  _globals& g = *HostGlobals;
  g.GameState = GS_FROZEN;
  HeatPlacing = Menu.SQ_TOURNAMENT_AfterHeat();
  JudgesModel = h.vLoad3D("%s", "score.3dx");
  Vx.VX_LoadAnimation(JudgesModel, "score.ase", "score.vat", 0, 0);
  ResultFrame = 0;
  State = ST_SCOREGIRLS;

  // The score is shown by pointing three placeholder materials at digit materials. A Tens value of
  // 2 makes "num_02" for NUM_A and Units does the same for NUM_B, while Decimal is already a
  // material name and is looked up directly.
  const JudgesDigits d = judgesDigits(Menu.SQ_SCORE_GetScore(0));
  char name[16];
  std::snprintf(name, sizeof name, "num_%02d", d.Tens);
  Vx.VX_SetMatFrame(Vx.VX_GetMatNum("NUM_A"), Vx.VX_GetMatNum(name));
  std::snprintf(name, sizeof name, "num_%02d", d.Units);
  Vx.VX_SetMatFrame(Vx.VX_GetMatNum("NUM_B"), Vx.VX_GetMatNum(name));
  Vx.VX_SetMatFrame(Vx.VX_GetMatNum("NUM_C"), Vx.VX_GetMatNum(d.Decimal));

  Vx.VX_LoadBkg(0, "podium.bmp");
  CueFrame = g.FrameCount + 50;
  BoxWorldSpin = 0;
  // Compared with ResultFrame, which goes up by one per ScoreGirls call, so the length of the
  // display varies from heat to heat.
  DisplayTicks = h.vRandom2(1, 200) + 200;
}

void GAME::ScoreGirls() {
  VTRACE("GAME::ScoreGirls");
  _globals& g = *HostGlobals;
  setCamera(g, 46.0f, -150.0f, -195.0f, 35.0f, -122.0f, 67.0f);
  // An equality test fires the sound once, but only if this method runs on that exact frame; a
  // skipped frame means no sound. Placings 1 and 2 get the applause, the same limit that
  // KnockedOut uses.
  if (CueFrame == static_cast<uint32_t>(g.FrameCount)) {
    if (HeatPlacing < 3) PlayASound("applause", 7);
    else PlayASound("ohdear", 4);
  }
  ++ResultFrame;
  BoxWorldSpin += kPi / 1000;
  // The model is freed on the way out and animated only in the other branch, so the freed handle
  // is not used again here.
  if (ResultFrame > DisplayTicks) {
    State = ST_B4HEATSCREEN;
    HostCalls->vFree3D(JudgesModel);
    setCamera(g, 70.0f, -10.0f, -10.0f, 0, 0, 0);
    g.CamAngle[0] = g.CamAngle[1] = 0;
  } else {
    Vx.VX_Animate(JudgesModel, ResultFrame);
  }
}

// One-time set-up for HeatScreen. It relies on HeatPlacing from B4ScoreGirls and on HeatIndex
// still naming the heat just ridden.
void GAME::B4HeatScreen() {
  VTRACE("GAME::B4HeatScreen");
  _globals& g = *HostGlobals;
  HostCalls->vLoadingScreen(nullptr);
  Vx.VX_PushBkg();
  State = ST_HEATSCREEN;
  Menu.SQ_TOURNAMENT_DrawHeatInit();
  PlayASong("inter_01.wav");
  CueFrame = g.FrameCount + 30;
  g.GameState = GS_FROZEN;
  Vx.VX_LoadBkg(0, "Heat.bmp");
  // Decided now, from the placing, so that leaving the table early cannot skip it. Only a
  // win carries a player out of the final; any other place there ends the run.
  KnockedOut = HeatPlacing >= 3 || (HeatIndex >= kFinalHeat && HeatPlacing != 1);
}

// Shows the heat table until the menu reports it finished, then takes one of three ways: a
// knocked-out player goes to the game over screen, the winner of the final to the tour table,
// anyone else to the next heat. The last two share the wave and clock reset at the end.
void GAME::HeatScreen() {
  VTRACE("GAME::HeatScreen");
  _globals& g = *HostGlobals;
  g.GameState = GS_FROZEN;
  Menu.SQ_STATUS_Main(0, 0, 0, 0);
  // Worked out before HeatIndex is raised below, so it refers to the heat just ridden for the
  // whole call.
  const bool wonFinal = HeatPlacing == 1 && HeatIndex == kFinalHeat;
  if (CueFrame == static_cast<uint32_t>(g.FrameCount)) {
    if (wonFinal) {
      PlayASound("youwon", 4);
    } else if (!KnockedOut) {
      // The clip announces the heat to come. Second place at HeatIndex 0 plays "quarters", and
      // HeatIndex becomes 1 on leaving. Second place in the final is a knock-out and plays
      // nothing.
      switch (HeatIndex) {
        case 0: PlayASound("quarters", 10); break;
        case 1: PlayASound("semis", 6); break;
        case 2: PlayASound("finalheat", 3); break;
        default: break;
      }
    }
  }
  feedScreenInputs(true);
  Menu.SQ_TOURNAMENT_Main();
  if (Menu.SQ_TOURNAMENT_Finished() != 1) return;
  if (KnockedOut) {
    State = ST_B4YOULOST;
    return;
  }
  if (wonFinal) {
    State = ST_B4TORNSCREEN;
  } else {
    State = ST_B4CATCHWAVE;
    ++HeatIndex;
    startSurfSong(*this);
  }
  // The new HeatIndex must be in place before BeforeHeat receives it. After a won final it is
  // still 3 here; TornScreen puts it back to 0 for the next beach.
  HeatSeconds = kHeatSeconds;
  Menu.SQ_TOURNAMENT_BeforeHeat(HeatIndex);
  HostCalls->vLoadingScreen(nullptr);
  ResetWaveVars();
  flattenWave(*this);
}

void GAME::B4TornScreen() {
  VTRACE("GAME::B4TornScreen");
  State = ST_TORNSCREEN;
  Menu.SQ_TOURNAMENT_DrawTournamentInit();
  PlayASound("tladder", 1);
  Vx.VX_LoadBkg(0, "tournament.bmp");
}

// Waits for the tour table to finish, then either ends the tour at the trophy or prepares the next
// beach and goes to the sponsor screen.
void GAME::TornScreen() {
  VTRACE("GAME::TornScreen");
  _calls& h = *HostCalls;
  feedScreenInputs(true);
  Menu.SQ_TOURNAMENT_Main();
  if (Menu.SQ_TOURNAMENT_Finished() != 1) return;
  // The tour is asked first: after its last beach there is no next beach file to set up.
  if (Menu.SQ_NextBeach()) {
    State = ST_B4TROPHY;
    return;
  }
  // Stage counts from 1 and Beach from 0. Moving on to stage 3 loads "LOAD_03.BMP" and
  // "contest_03.val" and sets Beach to 2.
  ++Stage;
  char name[32];
  std::snprintf(name, sizeof name, "LOAD_%02d.BMP", Stage);
  h.vLoadingScreen(name);
  Beach = static_cast<int8_t>(Stage - 1);
  std::snprintf(name, sizeof name, "contest_%02d.val", Stage);
  SetupWave(name);
  // The rider is told to load its tuning between the two vInitVALFile calls, while the beach's
  // file is the one selected. Sent after the second call, the message would find GAME.VAL selected
  // instead.
  h.vInitVALFile(name);
  toRider(Riders[0], RMSG_LOADTUNING);
  h.vInitVALFile("GAME.VAL");
  Menu.Menuhost_ResetScores(0.0f);
  toRider(Riders[0], RMSG_RESET, 1);
  toRider(Riders[0], RMSG_DIRECTION, WaveDirection == kWaveLeft ? 1 : 2);
  toRider(Riders[0], RMSG_CONTROLSET, 1);
  toRider(Riders[0], RMSG_RESET, 1);
  HeatIndex = 0;
  Menu.SQ_TOURNAMENT_BeforeHeat(0);
  State = ST_SPONSERSCREEN;
  CommentaryHeat = h.vRandom2(1, 100) + 300;
  startSurfSong(*this);
}

// In two-player versus a broken board loses, else the higher whole score wins.
const char* GAME::trophyLine() const {
  // Damage is tested before score: with damage 100 against 40, player 2 wins even if player 1
  // leads on points. The scores compared are those B4Trophy stores in RunScore.
  if (PlayMode != PLAY_2PVS) return GameText[TXT_YOUWON];
  if (VersusDamage[0] >= 100) return GameText[TXT_P2WINS];
  if (VersusDamage[1] >= 100) return GameText[TXT_P1WINS];
  if (RunScore[0] > RunScore[1]) return GameText[TXT_P1WINS];
  if (RunScore[1] > RunScore[0]) return GameText[TXT_P2WINS];
  return GameText[TXT_TIE];
}

// One-time set-up for Trophy. In versus the scores must be stored before trophyLine is measured
// further down, because that line depends on them.
void GAME::B4Trophy() {
  VTRACE("GAME::B4Trophy");
  _calls& h = *HostCalls;
  _globals& g = *HostGlobals;
  g.GameState = GS_FROZEN;
  const bool versus = PlayMode == PLAY_2PVS;
  if (versus) {
    RunScore[0] = h.vF2I(Menu.SQ_SCORE_GetScore(0));
    RunScore[1] = h.vF2I(Menu.SQ_SCORE_GetScore(1));
    // With both boards damaged and equal scores, such as damage 10 and 20 at 500 points each,
    // there is no trophy. The exit comes before any model is loaded. Equal scores with an
    // undamaged board do go on, and get the tie line.
    if (VersusDamage[0] > 0 && VersusDamage[1] > 0 && RunScore[0] == RunScore[1]) {
      State = ST_B4ARCADEENDMENU;
      return;
    }
  }
  for (int i = 0; i < 2; ++i) {
    ResultModel[i] = h.vLoad3D("%s", i == 0 ? "win.3dx" : "win2.3dx");
    Vx.VX_LoadAnimation(ResultModel[i], "win.ase", nullptr, 0, 0);
  }
  static const char* const kMedal[3] = {"trophy_02_bronze", "trophy_02_silver",
                                        "trophy_02_gold"};
  // The medal follows the difficulty: 0 bronze, 1 silver, 2 gold. A value above DIFF_PRO falls
  // back to bronze, which keeps the index inside the table.
  Vx.VX_SetMatFrame(Vx.VX_GetMatNum("trophy_02"),
                    Vx.VX_GetMatNum(kMedal[Difficulty <= DIFF_PRO ? Difficulty : 0]));
  TrophySpin = 0;
  Vx.VX_LoadBkg(0, "podium.bmp");
  State = ST_TROPHY;
  ResultTextWidth = Vx.VX_TextLenFont(trophyLine(), kFontTitle);
  PlayASong("***");
  PlayASound("winsfx", 1);
  PlayASound("youwon", 7);
  CueFrame = g.FrameCount + 20;
  ResultFrame = 0;
  BoxWorldSpin = 0;
  Vx.VX_SetFarPlaneEx(FogFar, FogNear, 5.0f);
}

void GAME::Trophy() {
  VTRACE("GAME::Trophy");
  _globals& g = *HostGlobals;
  setCamera(g, -7.0f, 34.0f, -809.0f, 0, -10.0f, 81.0f);
  if (CueFrame == static_cast<uint32_t>(g.FrameCount)) PlayASound("applause", 5);
  // ResultFrame serves as both animation frame and timer. At 3 a call it reaches 999 on call 333,
  // and call 334 makes it 1002 and leaves.
  ResultFrame += 3;
  TrophySpin += kPi / 128;
  BoxWorldSpin += kPi / 256;
  if (ResultFrame > 1000) {
    switch (PlayMode) {
      case PLAY_ARCADE:
        RunComplete = 1;
        // Forgets the last stage stepped. Otherwise a new run that finished a stage of the same
        // number would miss its beach step in B4ArcadeEndMenu.
        SteppedStage = 0;
        State = ST_B4ENTERHISCORE;
        break;
      case PLAY_2PVS: State = ST_B4ARCADEENDMENU; break;
      default:  // a won tour ends at the main menu
        HostCalls->vLoadingScreen(nullptr);
        State = ST_B4MAINMENU;
        break;
    }
    return;
  }
  for (int model : ResultModel) Vx.VX_Animate(model, ResultFrame);
}

void GAME::B4YouLost() {
  VTRACE("GAME::B4YouLost");
  _calls& h = *HostCalls;
  _globals& g = *HostGlobals;
  State = ST_YOULOST;
  // Here CueFrame marks the end of the screen, 180 frames on, not the moment for a sound.
  CueFrame = g.FrameCount + 180;
  ResultModel[0] = h.vLoad3D("%s", "game_over.3dx");
  PlayASong("***");
  PlayASound("youlost", 6);
  PlayASound("losesfx", 1);
  ResultTextWidth = Vx.VX_TextLenFont(GameText[TXT_GAMEOVER], kFontTitle);
  g.GameState = GS_FROZEN;
  TrophySpin = 0;
  BoxWorldSpin = 0;
}

void GAME::YouLost() {
  VTRACE("GAME::YouLost");
  _globals& g = *HostGlobals;
  setCamera(g, 0, 0, -722.0f, 6.0f, 0, -6.0f);
  TrophySpin += kPi / 128;
  BoxWorldSpin += kPi / 512;
  // Unlike the equality cues, this test still works if the exact frame is missed.
  if (static_cast<uint32_t>(g.FrameCount) < CueFrame) return;
  HostCalls->vLoadingScreen(nullptr);
  SteppedStage = 0;
  State = PlayMode == PLAY_ARCADE ? ST_B4ENTERHISCORE : ST_B4MAINMENU;
}

void GAME::B4ArcadeWellDone() {
  VTRACE("GAME::B4ArcadeWellDone");
  _globals& g = *HostGlobals;
  Vx.VX_PushBkg();
  State = ST_ARCADEWELLDONE;
  g.GameState = GS_FROZEN;
  ResultModel[0] = HostCalls->vLoad3D("%s", "welldone.3dx");
  setCamera(g, 0, 0, -5000.0f, 0, 0, 0);
  TrophySpin = 0;
  Vx.VX_LoadBkg(1, "arcwelldone.bmp");
}

void GAME::ArcadeWellDone() {
  VTRACE("GAME::ArcadeWellDone");
  _globals& g = *HostGlobals;
  // The camera's depth is the timer. From -5000 at 50 a call it stands at 0 after 100 calls, which
  // is not yet past 0, so call 101 moves it to 50 and call 102 frees the model and leaves.
  if (g.CamPos[2] > 0) {
    HostCalls->vFree3D(ResultModel[0]);
    State = ST_B4ARCADEENDMENU;
  } else {
    g.CamPos[2] += 50.0f;
  }
}

void GAME::B4ArcadeEndMenu() {
  VTRACE("GAME::B4ArcadeEndMenu");
  _calls& h = *HostCalls;
  _globals& g = *HostGlobals;
  MenuEnvModel = h.vLoad3D("%s", "deep_env.3dx");
  Menu.SQ_FINISH_Init();
  // Pairs with SQ_PushScores in the watch-replay choice, which sets OwnReplay: playback of the
  // player's own run comes back here, and the saved scores are restored.
  if (OwnReplay) Menu.SQ_PopScores();
  State = ST_ARCADEENDMENU;
  g.GameState = GS_FROZEN;
  CueFrame = g.FrameCount + 20;
  DestroyOldData(1);
  Vx.VX_SetFarPlaneEx(FogFar, FogNear, 1.0f);
  // The beach step runs once per won arcade stage: the menu opens again after a save or a
  // watch. In versus it moves no counter and runs on every opening.
  if (OwnReplay) return;
  if (PlayMode != PLAY_2PVS) {
    // After stage 3 is won, the first opening finds an older SteppedStage, records 3 and asks for
    // the next beach. A later opening finds 3 equal to Stage and stops here.
    if (SteppedStage == Stage) return;
    SteppedStage = Stage;
  }
  if (Menu.SQ_NextBeach()) State = ST_B4TROPHY;
}

// The riders start their next ride rested.
static void restRiders(GAME& game) {
  toRider(game.Riders[0], RMSG_CLEARFATIGUE);
  if (game.PlayMode == PLAY_2PVS) toRider(game.Riders[1], RMSG_CLEARFATIGUE);
}

// Runs the end menu and carries out its result. Choices that start a ride set the recorder fields
// first; ReplayResetPending makes VCRRecord or VCRPlay reset the riders once, on its first call.
void GAME::ArcadeEndMenu() {
  VTRACE("GAME::ArcadeEndMenu");
  _calls& h = *HostCalls;
  if (h.vRandom2(1, 5) == 1)
    h.vSpawnObject(TYPE_BUBBLE, static_cast<float>(h.vRandom2(1, 200) - 100), 100.0f,
                   static_cast<float>(h.vRandom2(1, 200) - 100 - 877), nullptr);
  feedScreenInputs(true);
  Menu.SQ_FINISH_Main();
  const uint8_t rideAgain = PlayMode == PLAY_ARCADE ? ST_B4ARCADE : ST_B4P2VS;
  switch (Menu.SQ_FINISH_Finished()) {
    case MR_BACK:
      h.vFree3D(MenuEnvModel);
      h.vLoadingScreen(nullptr);
      ShowReplayBar = 0;
      SteppedStage = 0;
      State = ST_B4MAINMENU;
      break;
    case MR_CONTINUE:
      h.vFree3D(MenuEnvModel);
      // Only this choice raises Stage. ReplayPos goes back to 0 so that the new stage is recorded
      // from the start of the buffer.
      ++Stage;
      VcrMode = 2;
      DestroyOldData(1);
      OwnReplay = 0;
      ReplayPos = 0;
      ShowReplayBar = 0;
      ReplayResetPending = 1;
      CameraMode = 0;
      State = ST_B4ARCADE;
      restRiders(*this);
      startSurfSong(*this);
      break;
    case MR_WATCHREPLAY:
      ShowReplayBar = 1;
      ReplayDirection = WaveDirection;
      h.vFree3D(MenuEnvModel);
      Menu.SQ_PushScores();
      DestroyOldData(1);
      restRiders(*this);
      VcrMode = 1;
      // The length is taken only when the buffer holds a fresh recording, whose end is ReplayPos:
      // 900 arcade ticks of 5 bytes give 4500. On a second watch ReplayPos is merely where
      // playback stopped, so the old length stands. This must come before OwnReplay and ReplayPos
      // are overwritten.
      if (!OwnReplay) ReplayLength = ReplayPos;
      OwnReplay = 1;
      ReplayPos = 0;
      ReplayResetPending = 1;
      startSurfSong(*this);
      State = rideAgain;
      break;
    // The recorder fields are left alone, so the run just ridden is still described by them when
    // the save screen opens.
    case MR_SAVEREPLAY:
      h.vFree3D(MenuEnvModel);
      State = ST_B4SAVEREPLAY;
      break;
    // Rides the same stage again: unlike the continue choice, Stage does not change.
    case MR_PLAYAGAIN:
      h.vFree3D(MenuEnvModel);
      VcrMode = 2;
      ShowReplayBar = 0;
      OwnReplay = 0;
      ReplayPos = 0;
      ReplayResetPending = 1;
      startSurfSong(*this);
      restRiders(*this);
      State = rideAgain;
      break;
    case MR_SHACK:
      h.vFree3D(MenuEnvModel);
      h.vLoadingScreen(nullptr);
      ShowReplayBar = 0;
      SteppedStage = 0;
      State = ST_B4SHACK;
      break;
    default: break;
  }
}
