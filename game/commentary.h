// Rider events as the game controller receives them, the front end's trick ids, and the
// mapping from one to the other that scoring uses.
#pragma once

#include "rider/api/ridermessages.h"

// The front end's trick ids (its scoring and trick names are numbered so).
enum TrickId : int {
  TRICK_CUTBACK = 0,
  TRICK_FORWARD_SPIN = 1,
  TRICK_BACKWARD_SPIN = 2,
  TRICK_AIR_ROLL = 3,
  TRICK_EL_ROLLO = 4,
  TRICK_BARREL_ROLL = 5,
  TRICK_INVERTED_AIR = 6,
  TRICK_AIR_FORWARD_SPIN = 7,
  TRICK_AIR_REVERSE_SPIN = 8,
  TRICK_AIR_ROLL_SPIN = 9,
  TRICK_BACK_FLIP = 10,
  TRICK_FRONT_FLIP = 11,
  TRICK_DOUBLE_EL_ROLLO = 12,
  TRICK_DOUBLE_BARREL_ROLL = 13,
  TRICK_DOUBLE_REVERSE_AIR = 14,
  TRICK_DOUBLE_FORWARD_AIR = 15,
  TRICK_DOUBLE_AIR_ROLL = 16,
};
constexpr int kNoTrick = -1;

// The trick an event with its variant scores, or kNoTrick.
int trickForEvent(int event, int variant);
