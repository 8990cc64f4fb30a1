// What the status display keeps: the trick-message queues, the game message, the clocks and
// the values drawn for each player.
#pragma once

#include <cstdint>

namespace menuhost {

constexpr int kMessageSlots = 10;  // trick messages waiting or shown per player

// One message on screen: a trick name or the game message.
struct TrickMessage {
  char Text[256];
  int32_t Active;          // the slot holds a message
  int32_t Growing, Fading;  // in the grow or the fade phase
  int32_t Hold;            // frames left in the hold phase
  int32_t X;               // left edge of the text
  float Y, TargetY;        // current y and the y it moves toward
  float TargetScale, Scale;
  float Scale2;            // the game message's second scale
  float Pop;               // brightness, the alpha of its colour: 0.1 up to 5.0
  int32_t Order;           // 1 the newest message of the queue, older ones higher
  int32_t Shown;           // the message has had its turn on screen
};

struct ClockText {
  char Text[256];
  int32_t X, Y;
  float Scale, Scale2;
};

struct StatusState {
  TrickMessage Queues[2][kMessageSlots] = {};
  TrickMessage GameMessageSlot = {};
  ClockText WaveClock = {}, HeatClock = {};
  int32_t ShownDamage[2] = {}, ShownEnergy[2] = {};  // 0 to 100
  float ShownScore[2] = {};
  int32_t P2LabelX = 480;
  int32_t MeterFrame = 0, MeterFill = 0, EnergyBar = 0, WaveMeter = 0;  // materials
  float RankingPulse = 5.0f;   // the blink of the player's row in the heat ranking
  uint8_t RankingPulseDown = 1;
  uint8_t RankingShown = 0;    // the ranking was drawn in this draw pass
};

}  // namespace menuhost
