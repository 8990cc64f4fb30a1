// The game controller as a rider plug-in asks it, for test hosts that ride a rider without
// the game: vGetInfo's answers to the system's detail level, the wave's queries, the
// announcement and each player's controls, given in the host record's mailbox.
#pragma once

#include "game/api/gamemessages.h"
#include "host/api/globals.h"
#include "host/api/objects.h"

namespace standin {

// One player's controls for a tick.
struct PadState {
  int left = 0, right = 0, up = 0, down = 0, fire0 = 0, fire1 = 0;
};

struct GameAnswers {
  int detail = 2;
  int waveSeconds = 60;
  int direction = 0x25;
  int difficulty = 0;
  int playMode = 0;
};

// Answers one vGetInfo(target, a, b) into `g`; `pad(player)` (0 or 1) gives the controls
// asked for. Any other question leaves the mailbox as it is.
template <class Pad>
void answerRiderInfo(_globals& g, const GameAnswers& answers, int target, int a, int b,
                     Pad pad) {
  if (target == INFO_SYSTEM) {
    if (a == SYS_DETAIL) g.InfoResult = answers.detail;
    return;
  }
  if (target != INFO_GAME) return;
  static float waveTable[32];
  switch (a) {
    case GMSG_QUERY:
      if (b == GQ_WAVETABLE) g.InfoPtr = waveTable;
      if (b == GQ_WAVESECONDS) g.InfoResult = answers.waveSeconds;
      if (b == GQ_DIRECTION) g.InfoResult = answers.direction;
      break;
    case GMSG_ANNOUNCE:
      g.InfoResult = answers.difficulty;
      g.InfoResult2 = answers.playMode;
      break;
    case GMSG_P1CONTROLS:
    case GMSG_P2CONTROLS: {
      const PadState c = pad(a == GMSG_P1CONTROLS ? 0 : 1);
      if (b == 1) g.InfoResult = c.left, g.InfoResult2 = c.right, g.InfoResult3 = c.up,
                  g.InfoResult4 = c.down;
      if (b == 2) g.InfoResult = c.fire0, g.InfoResult2 = c.fire1;
      break;
    }
    default: break;
  }
}

}  // namespace standin
