// The rider's numbering: its states, the events it reports, the messages and queries it
// answers, and the game controller's message codes it sends (vGetInfo(INFO_GAME, ...)).
#pragma once

#include <cstdint>

// The State byte of a rider.
enum RiderState : uint8_t {
  RS_SURFING = 1,
  RS_WIPEDOUT = 2,
};

// What a rider reports with GMSG_EVENT (code, variant; the trick value in InfoValue).
enum RiderEvent : int {
  EV_OFFTOP = 1,      // left the wave over the lip; variant vRandom(10)
  EV_FSPIN = 2,
  EV_RSPIN = 3,
  EV_ELROLLO = 4,
  EV_INVAIR = 5,
  EV_FAIR = 6,
  EV_RAIR = 7,
  EV_ARS = 8,
  EV_BFLIP = 9,
  EV_FFLIP = 10,
  EV_BADLAND = 12,    // a failed landing or the curtain
  EV_BACKWARDS = 13,  // faced against the wave too long
  EV_HIT = 14,        // an obstacle or a forced wipe-out (message 18)
  EV_CUTBACK = 16,
  EV_DROPKNEE = 19,
  EV_AIRROLL = 20,
};

// Messages of RIDERCORE::SendInfo.
enum RiderMsg : int {
  RMSG_QUERY = 1,
  RMSG_RESET = 2,
  RMSG_PLAYBACKQUERY = 3,
  RMSG_DIRECTION = 4,
  RMSG_PLAYBACKINDEX = 6,
  RMSG_ENERGYPCT = 7,
  RMSG_AUTOPILOT = 8,
  RMSG_LOADTUNING = 10,
  RMSG_LOADBOARD = 11,
  RMSG_CONTROLSET = 12,
  RMSG_WAVEX = 13,
  RMSG_STATUS = 14,
  RMSG_STOREVALUE = 15,
  RMSG_SETENERGY = 16,
  RMSG_SCALEENERGY = 17,
  RMSG_CRASH = 18,
  RMSG_ONFACE = 19,
  RMSG_ENERGYPCTSET = 20,
  RMSG_EASEZ = 21,
  RMSG_REPLAYLAUNCH = 22,
  RMSG_SPININDEX = 23,
  RMSG_SETYAW = 24,
  RMSG_FREEZE = 26,
  RMSG_UNFREEZE = 27,
  RMSG_PRIMEANIM = 28,
  RMSG_STATS = 29,
  RMSG_SCALESTEER = 30,
  RMSG_CLEARFATIGUE = 31,
  MSG_KILL = 0xFFFF,
};

// Sub-codes of RMSG_QUERY.
enum RiderQuery : int {
  RQ_WAVEPOS = 1,
  RQ_X = 2,
  RQ_Y = 3,
  RQ_Z = 4,
  RQ_TEXSPEED = 5,
  RQ_SCALE = 6,
  RQ_UNSET = 7,
  RQ_YAW = 8,
  RQ_DIRECTION = 9,
  RQ_WAVETIME = 10,
  RQ_POSITION = 11,
  RQ_PROGRESS = 12,
  RQ_DAMAGE = 13,
  RQ_ENERGY = 14,
  RQ_LAUNCHED = 15,
  RQ_MESHES = 16,
};

// The game controller's messages and queries a rider sends.
namespace rider_game {
enum GameMsg : int {
  GMSG_QUERY = 1,
  GMSG_RESET = 2,
  GMSG_EVENT = 3,
  GMSG_ANNOUNCE = 4,
  GMSG_P1CONTROLS = 6,
  GMSG_P2CONTROLS = 7,
  GMSG_WIPEOUT = 8,
  GMSG_PRONE = 9,
};
enum GameQuery : int {
  GQ_WAVETABLE = 1,
  GQ_WAVESECONDS = 3,
  GQ_DIRECTION = 6,
};
}  // namespace rider_game

// Play modes and difficulties as the game controller answers them (GMSG_ANNOUNCE).
constexpr int PLAY_PRACTICE = 17;
constexpr int PLAY_ARCADE = 19;
constexpr int PLAY_CONTEST = 21;
constexpr int PLAY_2PVS = 23;

// The two wave directions: the arrow-key codes left and right.
constexpr uint8_t kDirLeft = 0x25;
constexpr uint8_t kDirRight = 0x27;

// The engine's id of the one wave surface.
constexpr int WAVE_ID = 10000;

// Prototype numbers the rider spawns, and the collision-zone pool's TypeId.
constexpr int TYPE_FROTH = 2;
constexpr int TYPE_SPRAY = 3;
constexpr int TYPE_SPLASH = 4;
constexpr int TYPE_DEATHPOOL = 8;
