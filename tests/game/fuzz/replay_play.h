// The replay fuzz entry's player: a read replay's frames ridden by riders of the rider's own
// code on a known wave.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/player_stats.h"

struct ReplayPlay {
  int PlayMode;        // 23: two riders, 10-byte records; else one rider, 5-byte records
  int WaveDirection;   // 0x25 or 0x27
  int Difficulty;
  uint8_t Board[2];
  PlayerStats Stats[2];
  const uint8_t* Frames;
  size_t Size;
};

// Plays every whole record; false when a value the game reads back from a rider (its
// heading, speed, place on the wave, energy percent) stops being a finite number, or the
// riders' call trace does not come back to where it started.
bool playReplayFrames(const ReplayPlay& play);
