// Rider events as the game controller receives them, the front end's trick ids, and the
// mapping from one to the other that scoring uses.
#pragma once

// The events of game message 3; 11, 15, 17, 18 and 21 are sent by the controller itself.
enum RiderEvent : int {
  EV_OFFTOP = 1,
  EV_FSPIN = 2,
  EV_RSPIN = 3,
  EV_ELROLLO = 4,     // variants: 0 el rollo, 1 barrel roll, 3 double barrel roll, 4 double el rollo
  EV_INVAIR = 5,
  EV_FAIR = 6,        // variant 2: double
  EV_RAIR = 7,        // variant 2: double
  EV_ARS = 8,
  EV_BFLIP = 9,
  EV_FFLIP = 10,
  EV_EXCITED = 11,    // a cheer, half the time
  EV_BADLAND = 12,
  EV_BACKWARDS = 13,
  EV_HIT = 14,        // an obstacle hit
  EV_VERSUSHIT = 15,  // the two riders collide
  EV_CUTBACK = 16,
  EV_BORING = 17,
  EV_BANTER = 18,
  EV_DROPKNEE = 19,
  EV_AIRROLL = 20,    // variant 2: double
  EV_JOSTLE = 21,
};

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
