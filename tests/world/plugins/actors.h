// The world tests' game controller and rider: what they answer and what they saw. The
// rider's record follows its object base; the game's is reached through worldGame().
#pragma once

#include <cstdint>

#include "plugin/objbase.h"

namespace worldtest {

struct GameData {
  int32_t direction = 0x27;             // GQ_DIRECTION's answer
  void* players[2] = {nullptr, nullptr};  // GQ_PLAYERS's answer
  int32_t directionQueries = 0;
  int32_t playerQueries = 0;
};

constexpr int kHitLog = 4096;

struct RiderData {
  // Answers to RMSG_QUERY.
  float yaw, scale, waveTime, texSpeed;
  int32_t direction;
  // RQ_POSITION answers `at` when `moved` is set (the rider rode away from where it was
  // spawned), else its base position.
  uint8_t moved;
  float at[3];
  // Asks the zone pool every logic pass, as a rider does, when set.
  uint8_t asksPool;
  // Lays a zone of size 5 at its own position in this logic pass (FrameCount), before
  // asking; -1 never.
  int32_t layZoneAt;
  // What it saw.
  int32_t crashes;        // RMSG_CRASH messages
  int32_t hits;           // pool answers with InfoResult 1
  int32_t firstHitFrame;  // FrameCount of the first hit, 0 before
  uint8_t hitLog[kHitLog];  // by FrameCount: 1 when the pool answered a hit
};

inline RiderData& riderData(void* rider) {
  return *reinterpret_cast<RiderData*>(static_cast<char*>(rider) + sizeof(OBJBASE));
}

}  // namespace worldtest

using WorldGameFn = worldtest::GameData* (*)();
