// The rider messages and queries of the ride steps, the modes and the recorder: the numbers
// the riders answer (the set-up messages they share with the other screens are in
// game_types.h).
#pragma once

#include "game/game_types.h"

enum RiderMsg : int {
  RMSG_QUERY = 1,           // a is one of RiderQuery
  RMSG_ENERGYPCT = 7,       // answers the energy percent in InfoResult
  RMSG_LOADBOARD = 11,      // a = 1, b = the board number
  RMSG_WAVEX = 13,          // InfoValue: how far behind the lead the rider is
  RMSG_SCALEENERGY = 17,    // energy times InfoValue
  RMSG_ONFACE = 19,         // answers 1 in InfoResult while on the face
  RMSG_ENERGYPCTSET = 20,   // energy := InfoResult percent of the maximum
  RMSG_REPLAYLAUNCH = 22,   // a replayed launch off the wave
  RMSG_SETYAW = 24,         // heading := InfoValue
};

enum RiderQuery : int {
  RQ_TEXSPEED = 5,   // InfoValue
  RQ_YAW = 8,        // InfoValue
  RQ_POSITION = 11,  // InfoResult 1 while surfing; InfoValue, InfoValue2, InfoValue3
  RQ_DAMAGE = 13,    // InfoResult
  RQ_LAUNCHED = 15,  // InfoResult, cleared by the asking
};

// Prototypes the controller spawns during a ride.
constexpr int TYPE_SPRAY = 3;
