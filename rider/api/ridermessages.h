// The rider's boundary: the messages and queries every rider build answers (sent by the game
// controller and the world objects through the rider's SendInfo), and the events it reports to
// the game controller with game message 3.
#pragma once

#include <cstdint>

// The State byte of a rider.
enum RiderState : uint8_t {
  RS_SURFING = 1,
  RS_WIPEDOUT = 2,
};

// The events of game message 3 (code, variant; the trick value in InfoValue). 11, 15, 17, 18
// and 21 are sent by the game controller itself.
enum RiderEvent : int {
  EV_OFFTOP = 1,      // left the wave over the lip; variant vRandom(10)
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
  EV_BADLAND = 12,    // a failed landing or the curtain
  EV_BACKWARDS = 13,  // faced against the wave too long
  EV_HIT = 14,        // an obstacle or a forced wipe-out (message 18)
  EV_VERSUSHIT = 15,  // the two riders collide
  EV_CUTBACK = 16,
  EV_BORING = 17,
  EV_BANTER = 18,
  EV_DROPKNEE = 19,
  EV_AIRROLL = 20,    // variant 2: double
  EV_JOSTLE = 21,
};

// Messages of RIDERCORE::SendInfo.
enum RiderMsg : int {
  RMSG_QUERY = 1,           // a is one of RiderQuery
  RMSG_RESET = 2,           // a = 1: the rider starts its ride afresh
  RMSG_PLAYBACKQUERY = 3,
  RMSG_DIRECTION = 4,       // a = 1 the wave breaks to 0x25, 2 to 0x27
  RMSG_PLAYBACKINDEX = 6,
  RMSG_ENERGYPCT = 7,       // answers the energy percent in InfoResult
  RMSG_AUTOPILOT = 8,
  RMSG_LOADTUNING = 10,     // the rider reads its tuning from the current value file
  RMSG_LOADBOARD = 11,      // a = 1, b = the board number
  RMSG_CONTROLSET = 12,     // a = 1: the rider reads player 1's controls
  RMSG_WAVEX = 13,          // InfoValue: how far behind the lead the rider is
  RMSG_STATUS = 14,
  RMSG_STOREVALUE = 15,
  RMSG_SETENERGY = 16,
  RMSG_SCALEENERGY = 17,    // energy times InfoValue
  RMSG_CRASH = 18,          // a forced hit
  RMSG_ONFACE = 19,         // answers 1 in InfoResult while on the face
  RMSG_ENERGYPCTSET = 20,   // energy := InfoResult percent of the maximum
  RMSG_EASEZ = 21,
  RMSG_REPLAYLAUNCH = 22,   // a replayed launch off the wave
  RMSG_SPININDEX = 23,
  RMSG_SETYAW = 24,         // heading := InfoValue
  RMSG_FREEZE = 26,         // the rider stops while the catch-wave phase runs
  RMSG_UNFREEZE = 27,
  RMSG_PRIMEANIM = 28,      // the rider starts its riding animation
  RMSG_STATS = 29,          // the rider takes its statistics from the mailbox
  RMSG_SCALESTEER = 30,
  RMSG_CLEARFATIGUE = 31,
  MSG_KILL = 0xFFFF,        // every object but the game controller removes itself
};

// Sub-codes of RMSG_QUERY.
enum RiderQuery : int {
  RQ_WAVEPOS = 1,
  RQ_X = 2,
  RQ_Y = 3,
  RQ_Z = 4,
  RQ_TEXSPEED = 5,   // InfoValue
  RQ_SCALE = 6,
  RQ_UNSET = 7,
  RQ_YAW = 8,        // InfoValue
  RQ_DIRECTION = 9,
  RQ_WAVETIME = 10,
  RQ_POSITION = 11,  // InfoResult 1 while surfing; InfoValue, InfoValue2, InfoValue3
  RQ_PROGRESS = 12,
  RQ_DAMAGE = 13,    // InfoResult
  RQ_ENERGY = 14,
  RQ_LAUNCHED = 15,  // InfoResult, cleared by the asking
  RQ_MESHES = 16,    // InfoResult its character model, InfoResult2 its board
};
