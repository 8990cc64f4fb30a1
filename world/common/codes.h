// The numbers world objects share with the game controller and the riders: prototype
// numbers, messages and queries, spawn directions and the wave's id.
#pragma once

#include <cstdint>

// Prototype numbers (objects.lst); obstacles and the zone pool keep theirs in TypeId.
enum WorldType : int32_t {
  TYPE_FROTH = 2,
  TYPE_SPRAY = 3,
  TYPE_SPLASH = 4,
  TYPE_SCENE = 5,
  TYPE_DEATH = 8,
  TYPE_BUOY = 9,
  TYPE_BREAKWATER = 16,
  TYPE_PIER = 17,
  TYPE_SWIMMER = 18,
  TYPE_SHARK = 19,
  TYPE_BUBBLE = 20,
  TYPE_ROCK = 24,
  TYPE_FLAG = 25,
};

// Messages every object may receive.
constexpr int MSG_KILL = 0xFFFF;      // tear-down: the game controller to every object
constexpr int MSG_TYPEQUERY = 1000;   // an obstacle answers its type in InfoResult

// Rider messages and the queries of RMSG_QUERY; answers come back in the mailbox.
constexpr int RMSG_QUERY = 1;
constexpr int RMSG_CRASH = 18;        // wipe out now (the rider decides on immunity)
constexpr int RQ_TEXSPEED = 5;        // InfoValue
constexpr int RQ_SCALE = 6;           // InfoValue
constexpr int RQ_YAW = 8;             // InfoValue, radians
constexpr int RQ_DIRECTION = 9;       // InfoResult, 0x25 or 0x27
constexpr int RQ_WAVETIME = 10;       // InfoValue
constexpr int RQ_POSITION = 11;       // InfoValue x, InfoValue2 y, InfoValue3 z

// Game controller queries, vGetInfo(INFO_GAME, GMSG_QUERY, query, 0).
constexpr int GMSG_QUERY = 1;
constexpr int GQ_PLAYERS = 5;         // InfoPtr player 1's rider, InfoPtr2 player 2's
constexpr int GQ_DIRECTION = 6;       // InfoResult, the wave's direction

// Directions are the virtual-key codes of the arrow keys.
constexpr int DIR_LEFT = 0x25;
constexpr int DIR_RIGHT = 0x27;

// An obstacle's spawn direction, in InfoResult2 at spawn.
constexpr int SPAWN_TOWARD_PLUSX = 1;
constexpr int SPAWN_TOWARD_MINUSX = 2;

// The collision-zone pool's messages.
constexpr int DMSG_RESET = 1;
constexpr int DMSG_COLLIDE = 2;       // query point in InfoValue..3; InfoResult 1 on a hit

// Crest particle messages.
constexpr int CMSG_SHOW = 1;
constexpr int CMSG_HIDE = 2;

// The one wave surface in every engine call, and its answer off the surface.
constexpr int WAVE_ID = 10000;
constexpr float WAVE_OFF = -10000.0f;
