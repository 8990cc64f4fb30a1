// The game controller's message handler: queries answered in the mailbox, the wave-table
// reset, rider events, announcements, the riders' controls, the end of a contest wave and
// the prone stance.
#include <algorithm>
#include <cstdio>

#include "game/game.h"

namespace {

constexpr int kWaveColumns = 32;

}  // namespace

void* GAME::SendInfo(int msg, int a, int b, int c) {
  VTRACE("GAME::SendInfo");
  _calls& h = *HostCalls;
  _globals& g = *HostGlobals;
  switch (msg) {
    case GMSG_QUERY:
      switch (a) {
        case GQ_WAVETABLE: g.InfoPtr = WaveTable; break;
        case GQ_PLAYERBYTES: g.InfoPtr = &CameraMode; break;
        case GQ_WAVESECONDS: g.InfoResult = WaveSeconds; break;
        case GQ_PLAYERS: g.InfoPtr = Riders[0], g.InfoPtr2 = Riders[1]; break;
        case GQ_DIRECTION: g.InfoResult = WaveDirection; break;
        default: break;  // 4 and unknown sub-codes leave the mailbox as it was
      }
      break;
    case GMSG_RESET:
      if (a == 1) {
        std::fill_n(WonkHistory, kWaveColumns, 1.0f);
        std::fill_n(WaveTable, kWaveColumns, 0.0f);
        TexScrollV = TexScroll = TexScrollSmooth = 0.0f;
      } else if (a == 2) {
        State = ST_B4SHACK;
        char song[32];
        std::snprintf(song, sizeof song, "menu_%02d.wav", h.vRandom2(1, 2) + 1);
        PlayASong(song);
        if (SceneObject) asObject(SceneObject)->SendInfo(CMSG_HIDE, 0, 0, 0);
      }
      break;
    case GMSG_EVENT: HandleVoiceOver(3, a, b, c); break;
    case GMSG_ANNOUNCE:
      SourcePlayer = static_cast<int8_t>(a - 1);
      g.InfoResult = Difficulty;
      g.InfoResult2 = PlayMode;
      break;
    case GMSG_P1CONTROLS:
    case GMSG_P2CONTROLS: {
      const int8_t* pc = PlayerControls[msg == GMSG_P1CONTROLS ? 0 : 1];
      if (a == 1) {
        g.InfoResult = pc[0], g.InfoResult2 = pc[1], g.InfoResult3 = pc[2],
        g.InfoResult4 = pc[3];
      } else if (a == 2) {
        g.InfoResult = pc[4], g.InfoResult2 = pc[5];
      }
      break;
    }
    case GMSG_WIPEOUT: {
      if (PlayMode != PLAY_CONTEST) break;
      h.vClearScreen();
      g.GameState = GS_FROZEN;
      const int wave = Menu.SQ_NextWave();
      if (wave == 10 || HeatSeconds == 0) {
        State = ST_B4SCOREGIRLS;
        break;
      }
      ResetWaveVars();
      // Fatigue: each wave of the heat the rider is a little slower.
      const float f = std::min(RiderStrength[0] * 0.1f + 0.5f, 1.0f);
      RiderSpeed[0] *= f;
      // The rider reads every statistic from the mailbox, not only the factor: the
      // others are refilled from its record so that no stale answer reaches it.
      putStatsInMailbox(PlayerStats[0], g);
      g.InfoValue = f;
      if (Riders[0]) asObject(Riders[0])->SendInfo(RMSG_STATS, 0, 0, 0);
      State = ST_B4CATCHWAVE;
      for (int column = 0; column <= kWaveColumns; ++column) Vx.VX_WaveSetTime(column, 0.0f);
      Vx.VX_WaveAnimate(WAVE_ID);
      break;
    }
    case GMSG_PRONE: Menu.SQ_SetProne(SourcePlayer); break;
    default: break;  // 5, MSG_DRAWN and unknown messages do nothing
  }
  return nullptr;
}
