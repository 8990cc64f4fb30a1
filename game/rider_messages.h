// The rider messages and queries the game controller sends: the numbers the riders answer.
#pragma once

enum RiderMsg : int {
  RMSG_QUERY = 1,           // a is one of RiderQuery
  RMSG_RESET = 2,           // a = 1: back onto the wave
  RMSG_DIRECTION = 4,       // a = 1 wave toward the left key, 2 toward the right key
  RMSG_ENERGYPCT = 7,       // answers the energy percent in InfoResult
  RMSG_LOADTUNING = 10,     // reads the current value file
  RMSG_LOADBOARD = 11,      // a = 1, b = the board number
  RMSG_CONTROLSET = 12,     // a = the input set
  RMSG_WAVEX = 13,          // InfoValue: how far behind the lead the rider is
  RMSG_SCALEENERGY = 17,    // energy times InfoValue
  RMSG_ONFACE = 19,         // answers 1 in InfoResult while on the face
  RMSG_ENERGYPCTSET = 20,   // energy := InfoResult percent of the maximum
  RMSG_REPLAYLAUNCH = 22,   // a replayed launch off the wave
  RMSG_SETYAW = 24,         // heading := InfoValue
  RMSG_UNFREEZE = 27,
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
