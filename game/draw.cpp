// The game controller's part of each draw pass: what its current screen shows. Every call
// only queues or sets engine state; the engine draws and flips after all objects.
#include "game/game.h"
#include "game/game_types.h"

namespace {

// 45 degrees in radians, the field of view of standardView.
constexpr float kQuarterPi = 0.785398f;

// The fixed views several screens share.
void standardView(const VXTable& vx) {
  vx.VX_SetFOV(kQuarterPi);
  vx.VX_SetCameraZoom(1.0f, 1.0f);
}
void menuCamera(const VXTable& vx) { vx.VX_SetCameraVector(0, 0, -1077.0f, 0, 0, 0); }

}  // namespace

// Picks the scene by State alone. The lambdas hold what several screens share. Queries made here
// overwrite the host record's Info fields, so each answer is used or copied before the next query.
void GAME::Draw() {
  VTRACE("GAME::Draw");
  _calls& h = *HostCalls;
  _globals& g = *HostGlobals;
  const VXTable& vx = Vx;
  auto boxWorld = [&](float spin) {
    vx.VX_AddObject(BoxWorldModel, 0, BoxWorldY, 0, 0, spin, 0, 2.0f);
  };
  // The answer comes back in InfoResult, which the next query overwrites, so callers keep the
  // returned value.
  auto detailLevel = [&] {
    h.vGetInfo(INFO_SYSTEM, SYS_DETAIL, 0, 0);
    return g.InfoResult;
  };
  // Centres on x 320: a width of 200 starts the text at 220. ResultTextWidth is not measured here,
  // so it must already belong to the text passed in.
  auto centredVerdict = [&](const char* text) {
    vx.VX_AddText(kFontTitle, 320 - ResultTextWidth / 2, 420, 1.0f, text);
  };
  // The trophy and game-over screens share this scene; the trophy screen adds a second model to
  // it.
  auto resultScene = [&] {
    standardView(vx);
    vx.VX_ClipOff();
    boxWorld(BoxWorldSpin);
    vx.VX_AddObject(ResultModel[0], 0, 0, 0, 0, TrophySpin, 0, 1.0f);
  };
  auto hiScoreScreen = [&](const char* caption) {
    vx.VX_DrawBkg(1, 0, 0);
    // The shadow copy goes first, one unit off on both axes, so that the caption lies over it.
    vx.VX_AddText(kFontShadow, 76, 456, 0.5f, caption);
    vx.VX_AddText(kFontText, 75, 455, 0.5f, caption);
    vx.VX_SetMatColor(vx.VX_GetFontMat(kFontSymbols), 1.0f, 1.0f, 1.0f);
    vx.VX_AddText(kFontSymbols, 50, 455, 0.5f, "H");
    Tally.RHS_HighScoresDraw(GameText[TXT_CONGRATS], GameText[TXT_HISCORE]);
  };

  switch (State) {
    case ST_TITLE:
      // The first picture shows for counts below 240, the second from 240 to 479, and from 480 on
      // none is drawn.
      if (TitleWords[0] < 240) vx.VX_DrawBkg(TitleWords[1], 0, 0);
      else if (TitleWords[0] < 480) vx.VX_DrawBkg(TitleWords[2], 0, 0);
      break;
    case ST_SHACK: Menu.SQ_SELECT_Draw(); break;
    case ST_MAINMENU:
      vx.VX_ClipOff();
      vx.VX_SetFarPlaneEx(FogFar, FogNear, 1.0f);
      standardView(vx);
      menuCamera(vx);
      vx.VX_AddObject(MenuEnvModel, 0, 0, 0, 0, 0, 0, 1.0f);
      // The logo is set to its current frame before it is added to the scene.
      vx.VX_Animate(LogoModel, LogoFrame);
      vx.VX_AddObject(LogoModel, 0, 0, 10.0f, 0, 0, 0, 1.5f);
      Menu.SQ_MENU_Draw();
      break;
    case ST_CATCHWAVE: {
      standardView(vx);
      const int detail = detailLevel();
      // At detail 0 a plain colour fill takes the place of the box world, which is drawn only at
      // higher levels. The fill must come before the rest of the scene.
      if (detail == 0) vx.VX_ClearRGB(BackFill[0], BackFill[1], BackFill[2]);
      if (PadState[5]) Menu.SQ_STATUS_CatchWaveShowRanking();
      Menu.SQ_STATUS_CatchWaveDraw();
      Menu.CW_Draw();
      if (detail > 0) boxWorld(0);
      Menu.SQ_STATUS_Main(0, 0, 0, 0);
      break;
    }
    case ST_PAUSE:
      // Counterpart of the VX_PushBkg that Main calls when the pause key is taken.
      vx.VX_PopBkg();
      vx.VX_SetCamera(0, 0, 0, 0, 0);
      vx.VX_SetMatColor(DarkenMat, 1.0f, 1.0f, 1.0f);
      // Two curtains that slide together as PauseSlide runs down to 0.
      vx.VX_AddSprite(DarkenMat, 0, 0, -2.1f - PauseSlide, 12.0f, PauseSlide, 10.0f, 4.79f, 0,
                      1.0f);
      // Main starts PauseSlide at 5, which puts the curtains at -7.1 and 7.679; at 0 they rest at
      // -2.1 and 2.679.
      vx.VX_AddSprite(DarkenMat, 0, 0, PauseSlide + 2.679f, 12.0f, -PauseSlide, 10.0f, 4.79f, 0,
                      1.0f);
      Menu.SQ_PAUSE_Draw();
      break;
    case ST_PRACTICE:
    case ST_ARCADE:
    case ST_CONTEST:
    case ST_P2VS: {
      // Set or cleared on every pass, so a setting from an earlier wave in the other direction
      // cannot linger.
      if (WaveDirection == kWaveLeft) vx.VX_Enable(28);
      else vx.VX_Disable(28);
      standardView(vx);
      vx.VX_ClipOff();
      const int detail = detailLevel();
      if (detail == 0) vx.VX_ClearRGB(BackFill[0], BackFill[1], BackFill[2]);
      const float width = WaveDrive[4], height = WaveDrive[6];
      // EndFade, HeightScale and the drive height multiply: 1, 0.6 and 10 give 6.
      // CameraFollowRider uses the same product to lower the tunnel camera, so the two must change
      // together.
      vx.VX_WaveScale(1.0f, EndFade * HeightScale * height, width);
      vx.VX_AddObject(WAVE_ID, 0, 0, 0, 0, 0, 0, 1.0f);
      if (detail > 0) boxWorld(0);
      if (State == ST_P2VS) {
        for (int p = 0; p < 2; ++p) {
          if (!Riders[p]) continue;
          // The rider answers through InfoResult and the InfoValue fields, so the position is
          // copied to MarkerPos before the other rider is asked.
          asObject(Riders[p])->SendInfo(RMSG_QUERY, RQ_POSITION, 0, 0);
          if (g.InfoResult != 1) continue;  // a wiped-out rider gets no marker
          // The marker takes the rider's position with 10 less on y: a rider at -12 has it at -22.
          MarkerPos[0] = g.InfoValue, MarkerPos[1] = g.InfoValue2 - 10.0f,
          MarkerPos[2] = g.InfoValue3;
          vx.VX_AddSprite(p == 0 ? Icon1PMat : Icon2PMat, 0, MarkerPos[0], MarkerPos[1],
                          MarkerPos[2], 0, 3.0f, 3.0f, 100.0f, 1.0f);
        }
      }
      // The status display needs a camera of its own. The pop below brings the ride's camera back,
      // so nothing between the two may leave the case early.
      h.vPushCameraState();
      vx.VX_SetCamera(0, 0, 0, 0, 0);
      Menu.SQ_STATUS_TimerMessage(WaveSeconds, HeatSeconds);
      // A local copy: the live ride score is added for display only, and RunScore itself stays as
      // it is.
      int total = RunScore[0];
      const float score = Menu.SQ_SCORE_GetScore(0);
      // Only a positive ride score is added, so a negative one does not lower the total on show.
      if (score > 0) total = addScore(total, h.vF2I(score));
      if (total < 0) total = 0;  // the status never shows a negative total
      Menu.SQ_STATUS_Draw(total);
      if (ShowReplayBar) {
        // All three fonts go back to full white first, so a tint left on their materials does not
        // colour the replay bar.
        for (int font : {kFontText, kFontShadow, kFontSymbols})
          vx.VX_SetMatColor(vx.VX_GetFontMat(font), 1.0f, 1.0f, 1.0f);
        vx.VX_AddText(kFontShadow, 12, 62, 0.6f, GameText[TXT_SLOMO]);
        vx.VX_AddText(kFontSymbols, 10, 60, 0.6f, ReplayGlyphs);
        vx.VX_AddText(kFontText, 10, 60, 0.6f, GameText[TXT_SLOMO]);
      }
      vx.VX_ClipOff();
      standardView(vx);
      vx.VX_Profile(2, 0);
      h.vPopCameraState();
      break;
    }
    case ST_TRICKLIST:
      vx.VX_DrawBkg(1, 0, 0);
      Menu.SQ_TRICKLIST_Draw();
      break;
    case ST_LOADREPLAY:
      vx.VX_DrawBkg(1, 0, 0);
      // Loading and saving share one list display and differ only in the title.
      Tally.RHS_ReplayDraw(GameText[TXT_LOADREPLAY]);
      break;
    case ST_SAVEREPLAY:
      vx.VX_DrawBkg(1, 0, 0);
      Tally.RHS_ReplayDraw(replaySaveTitle(GameText[TXT_SAVEREPLAY]));
      break;
    case ST_SHOWHISCORE: hiScoreScreen(GameText[TXT_RTM]); break;
    case ST_ENTERHISCORE: hiScoreScreen(hiScoreEntryCaption(GameText[TXT_EYN])); break;
    case ST_WAVEEFFECT:
      vx.VX_ClearRGB(0, 0, 0);
      menuCamera(vx);
      // The main menu's surroundings without the logo or the menu itself.
      vx.VX_AddObject(MenuEnvModel, 0, 0, 0, 0, 0, 0, 1.0f);
      break;
    case ST_HEATSCREEN:
      vx.VX_DrawBkg(0, 0, 0);
      Menu.SQ_TOURNAMENT_DrawHeatResults(HeatPlacing);
      break;
    case ST_TORNSCREEN:
      vx.VX_DrawBkg(0, 0, 0);
      Menu.SQ_TOURNAMENT_DrawTournamentResults();
      break;
    case ST_SCOREGIRLS:
      vx.VX_DrawBkg(0, 0, 0);
      standardView(vx);
      vx.VX_ClipOff();
      vx.VX_AddObject(JudgesModel, 0, 0, 0, 0, 0, 0, 1.0f);
      break;
    case ST_TROPHY: {
      resultScene();
      // The second model appears only here; the game-over screen shows the first alone.
      vx.VX_AddObject(ResultModel[1], 0, 0, 0, 0, 0, 0, 1.0f);
      centredVerdict(trophyLine());
      break;
    }
    case ST_YOULOST:
      resultScene();
      centredVerdict(GameText[TXT_GAMEOVER]);
      break;
    case ST_ARCADEENDMENU:
      vx.VX_ClipOff();
      standardView(vx);
      menuCamera(vx);
      vx.VX_AddObject(MenuEnvModel, 0, 0, 0, 0, 0, 0, 1.0f);
      Menu.SQ_FINISH_Draw();
      break;
    case ST_SPONSERSCREEN: vx.VX_DrawBkg(0, 0, 0); break;
    case ST_ARCADEWELLDONE:
      vx.VX_DrawBkg(1, 0, 0);
      // TrophySpin goes in one argument earlier than in resultScene, and no box world is drawn, as
      // the background picture fills that role.
      vx.VX_AddObject(ResultModel[0], 0, 0, 0, TrophySpin, 0, 0, 1.0f);
      break;
    default: break;  // set-up states and unused values draw nothing
  }
}
