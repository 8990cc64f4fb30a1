// The trick tallies: six move sums, spins on the face as soon as a sum passes its
// threshold, air tricks once, in the tally of a clean landing.
#include "earlier/rider/basic_player.h"
#include "earlier/rider/build.h"

namespace earlier {

namespace {

enum RiderEvent {
  EV_FSPIN = 2, EV_RSPIN = 3, EV_ELROLLO = 4, EV_INVAIR = 5, EV_FAIR = 6, EV_RAIR = 7,
  EV_ARS = 8, EV_BFLIP = 9, EV_FFLIP = 10,
};

struct AirLine {
  bool applies;
  uint8_t level;
  int event;  // 0: no event
  int variant;
};

}  // namespace

// Air tricks in order of precedence; `mirrored` takes the column of a rider not facing
// 0x25, `ars` names the roll with opposite turn as the tally for facing 0x27 does.
static void airTally(BASIC_PLAYER& p, bool mirrored, bool levelTestEverywhere, bool ars) {
  if (p.Landed != 1) return;
  const float rollA = mirrored ? p.MoveRollR : p.MoveRollL;
  const float turnA = mirrored ? p.MoveTurnL : p.MoveTurnR;  // forward turn
  const float turnB = mirrored ? p.MoveTurnR : p.MoveTurnL;  // reverse turn
  const AirLine lines[] = {
      {rollA > 4.0f && turnA > 4.0f, 9, ars ? EV_ARS : 0, ars ? 99 : 0},
      {rollA > 4.0f, 5, EV_ELROLLO, 0},
      {p.MoveDown > 2.0f && p.MoveUp > 2.0f, 8, EV_INVAIR, 0},
      {p.MoveUp > 4.0f, 7, EV_FFLIP, 0},
      {p.MoveDown > 4.0f, 6, EV_BFLIP, 0},
      {turnA > 6.0f, 4, EV_FAIR, 0},
      {turnB > 6.0f, 3, EV_RAIR, 0},
  };
  for (const AirLine& l : lines) {
    if (!l.applies || (levelTestEverywhere && p.TrickLevel >= l.level)) continue;
    p.TrickLevel = l.level;
    if (l.event) Host::vGetInfo()(-255, 3, l.event, l.variant);
    if (!ars) p.TrickHold = 60;
    return;
  }
}

void BASIC_PLAYER::TallyMoves(float turnR, float turnL, float up, float down, float rollR,
                              float rollL) {
  MoveTurnR += turnR;
  MoveTurnL += turnL;
  MoveUp += up;
  MoveDown += down;
  MoveRollR += rollR;
  MoveRollL += rollL;
  if (InAir == 0) {
    if (MoveTurnR > 6.0f) {
      const bool forward = Direction == kFaceLeft;
      TrickLevel = forward ? 2 : 1;
      event(forward ? EV_FSPIN : EV_RSPIN, 0);
      TrickHold = 60;
      MoveTurnR = 0;
    }
    if (MoveTurnL > 6.0f) {
      const bool forward = Direction == kFaceRight;
      TrickLevel = forward ? 2 : 1;
      event(forward ? EV_FSPIN : EV_RSPIN, 0);
      TrickHold = 60;
      MoveTurnL = 0;
    }
    return;
  }
  // Facing 0x25 needs a level below the new one; the other column does not.
  const bool mirrored = Direction != kFaceLeft;
  airTally(*this, mirrored, !mirrored, false);
}

// The tally of a rider facing 0x27 steering on the face; it never sets TrickHold.
void BASIC_PLAYER::TallyMovesRight(float turnR, float turnL, float up, float down, float rollR,
                                   float rollL) {
  MoveTurnR += turnR;
  MoveTurnL += turnL;
  MoveUp += up;
  MoveDown += down;
  MoveRollR += rollR;
  MoveRollL += rollL;
  if (InAir == 0) {
    if (MoveTurnL > 6.0f && TrickLevel < 2) {
      TrickLevel = 2;
      event(EV_FSPIN, 0);
      MoveTurnL = 0;
    }
    if (MoveTurnR > 6.0f && TrickLevel < 1) {
      TrickLevel = 1;
      event(EV_RSPIN, 0);
      MoveTurnR = 0;
    }
    return;
  }
  airTally(*this, true, true, true);
}

}  // namespace earlier
