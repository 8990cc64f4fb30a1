// The rider's numbering: its states, the events it reports, the messages and queries it
// answers (rider/api/ridermessages.h), the game controller's messages it sends
// (game/api/gamemessages.h), and the numbers it shares with the world objects.
#pragma once

#include <cstdint>

#include "game/api/gamemessages.h"
#include "rider/api/ridermessages.h"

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
