// The wave clock that ends each wave, and the tear-down of a finished run's objects.
#include <algorithm>

#include "game/game.h"

namespace {

constexpr int kTicksPerSecond = 30;

}  // namespace

void GAME::DestroyOldData(int mode) {
  VTRACE("GAME::DestroyOldData");
  _calls& h = *HostCalls;
  auto kill = [&](int kind, int first, int count, bool keepRiders) {
    for (int i = first; i < count; ++i) {
      void* o = h.vGetObj(kind, i);
      if (!o || (keepRiders && (o == Riders[0] || o == Riders[1]))) continue;
      asObject(o)->SendInfo(MSG_KILL, 0, 0, 0);
    }
  };
  if (mode == 1) {  // a retry or a replay rides again with the same riders
    kill(KIND_WEAPON, 0, kWeaponEntries, false);
    kill(KIND_NORMAL, 1, kNormalEntries, true);
    return;
  }
  kill(KIND_GLOWIE, 0, kGlowieEntries, false);
  kill(KIND_WEAPON, 0, kWeaponEntries, false);
  kill(KIND_NORMAL, 1, kNormalEntries, false);  // entry 0 is the controller itself
  Riders[0] = Riders[1] = nullptr;
  HostGlobals->GameState = GS_BLANK;
}

// The wave clock counts seconds of 30 ticks; the last three seconds fade the wave's height,
// and the mode decides where the game goes when it runs out.
void GAME::HandleTimer() {
  VTRACE("GAME::HandleTimer");
  _calls& h = *HostCalls;
  if (PlayMode == PLAY_CONTEST && WaveSeconds == 3 && TickCount == 10 && SpeechOn &&
      !Vx.VQ_IsSoundPlaying(CurrentVoice)) {
    const int clip = VoiceClips[VO_NOWAVE][h.vRandom2(1, 2)];
    h.vPlaySFX(clip, 22050, 0, 0, 0, 0);
    CurrentVoice = clip;
  }
  if (WaveSeconds < 4) EndFade = std::max(EndFade - 0.008f, 0.0f);
  else EndFade = 1.0f;

  if (--TickCount > 0) return;
  if (WaveSeconds > 0) TickCount = kTicksPerSecond;
  --WaveSeconds;
  Menu.SQ_STATUS_TimerMessage(WaveSeconds, HeatSeconds);
  if (WaveSeconds > 0) return;

  h.vClearScreen();
  if (VcrMode == 1 && !OwnReplay) {  // a loaded or demo replay ends in the main menu
    State = ST_B4MAINMENU;
    return;
  }
  WaveSeconds = 0;
  switch (PlayMode) {
    case PLAY_PRACTICE: State = ST_B4MAINMENU; break;
    case PLAY_CONTEST: SendInfo(GMSG_WIPEOUT, 0, 0, 0); break;
    case PLAY_ARCADE: {
      if (OwnReplay) {
        State = ST_B4ARCADEENDMENU;
        break;
      }
      const float score = Menu.SQ_SCORE_GetScore(0);
      if (score < 0) {
        State = ST_B4YOULOST;
      } else {
        RunScore[0] = addScore(RunScore[0], h.vF2I(score));
        State = ST_B4ARCADEWELLDONE;
      }
      break;
    }
    case PLAY_2PVS: State = ST_B4TROPHY; break;
    default: break;
  }
}
