// What the contest tour keeps: the roster of riders, the tour stops, the heat table and the
// results screens.
#pragma once

#include <cstdint>

namespace menuhost {

constexpr int kRosterSize = 18;
constexpr int kTourStops = 8;
constexpr int kRosterText = 128;  // 127 characters and a terminator
constexpr int kHeatRows = 4;

struct RosterRider {
  char Name[kRosterText];
  char Alias[kRosterText];
  char Country[kRosterText];
  float TourPoints;  // points collected on the tour
  int32_t Out;       // 1: never drawn as an opponent again
};

struct TourStop {
  int32_t Opponents[3];      // roster indices of the stop's opponents
  float BasePoints[3][3];    // kook, amateur, pro: base points of opponents 0, 1, 2
  float AwardPoints[3];      // what each opponent scores at this stop
  float PlayerPoints;        // what the player scored at this stop
};

// One row of the heat table shown during a heat.
struct HeatRow {
  char Name[256];
  int32_t Waves;    // waves ridden
  float Total;      // heat total
  uint8_t IsPlayer;
};

// What a roster file gives: the riders (points 0, none out) and the base points by stop.
struct RosterFile {
  RosterRider Riders[kRosterSize];
  int32_t Count;  // NAME lines taken, at most 18
  float BasePoints[kTourStops][3][3];
};

struct TourState {
  RosterRider Riders[kRosterSize] = {};
  TourStop Stops[kTourStops] = {};
  HeatRow Heat[kHeatRows] = {};
  int32_t PlayerRosterIndex = 0;  // the player's own record, never drawn as an opponent
  int32_t PlayerCharacter = 0;    // the chosen character, for the player's name
  int32_t CurrentStop = 0;        // the clamped stop of the heat in hand
  int32_t HeatStop = 0;           // the stop as the game gave it
  int32_t ResultsState = 0;       // 0 heat results shown, 1 tour table shown, 2 left
  float HeatPulse = 5.0f, TourPulse = 5.0f;  // the blink of the player's results row
  uint8_t HeatPulseDown = 1, TourPulseDown = 1;
  char TourLabel[256] = {};       // "stop n of m", shown in arcade
  int32_t TourLabelX = 0;
};

}  // namespace menuhost
