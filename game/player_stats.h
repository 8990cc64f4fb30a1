// A player's rider statistics: asked from the front end's getters by the mode set-ups,
// handed to the rider with rider message 29 and stored in replay files.
#pragma once

#include <cstdint>

#include "host/api/globals.h"

struct PlayerStats {
  int8_t Flexibility;  // SQ_PLAYER_GetFlexibility
  int8_t Durability;   // SQ_BOARD_GetDurability
  int8_t Handling;     // SQ_BOARD_GetHandling + SQ_PLAYER_GetBalance
  int8_t Fear;         // SQ_PLAYER_GetFear
  int8_t Strength;     // SQ_PLAYER_GetStrength
  float SpeedFactor;   // (board speed + rider speed) x 0.05
  float Endurance;     // SQ_PLAYER_GetEndurance as a float
};

// The mailbox as rider message 29 reads it; integers go out sign-extended.
inline void putStatsInMailbox(const PlayerStats& s, _globals& g) {
  g.InfoResult = s.Flexibility;
  g.InfoResult2 = s.Durability;
  g.InfoResult3 = s.Handling;
  g.InfoResult4 = s.Fear;
  g.InfoResult5 = s.Strength;
  g.InfoValue = s.SpeedFactor;
  g.InfoValue2 = s.Endurance;
}
