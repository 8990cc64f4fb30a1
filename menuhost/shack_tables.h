// The select shack's built-in tables: the line-ups, the statistics of the eleven riders and
// ten boards, the per-character assets, the voice clips and the camera presets.
#pragma once

#include <cstdint>

namespace menuhost {

constexpr int kCharacters = 11;
constexpr int kBoardSlots = 10;
constexpr int kBeaches = 8;
constexpr int kDifficulties = 3;
constexpr int kRiderStatCount = 6;
constexpr int kBoardStatCount = 4;

// The character index at each rider slot and the board number at each board slot.
extern const int32_t RiderOrder[kCharacters];
extern const int32_t BoardOrder[kBoardSlots];

// Columns: strength, flexibility, balance, speed, endurance, fear (by character index).
enum RiderStat : int { kStrength, kFlexibility, kBalance, kSpeed, kEndurance, kFear };
extern const int32_t RiderStats[kCharacters][kRiderStatCount];
// Columns: speed, handling, flex, durability (by board slot, not board number).
enum BoardStat : int { kBoardSpeed, kHandling, kFlex, kDurability };
extern const int32_t BoardStats[kBoardSlots][kBoardStatCount];

// What the shack loads and plays for a character.
struct CharacterAssets {
  const char* Script;    // animation script
  const char* Voice;     // voice clip
  const char* Portrait;  // portrait material
};
extern const CharacterAssets Characters[kCharacters];

extern const char* const BoardVoices[kBoardSlots];     // by board slot
extern const char* const DifficultyVoices[kDifficulties];
extern const char* const BeachVoices[kBeaches];
extern const char* const DifficultyMaterials[kDifficulties];
extern const char* const BeachMaterials[kBeaches];     // map spots by beach index
extern const char* const BoardTextures[kBoardSlots];   // "board_01".."board_10" by board number - 1

struct Vec3 {
  float x, y, z;
};

// A rider slot's place in the line-up and the camera that looks at it.
struct RiderPlace {
  Vec3 Position;
  float Yaw;
  float Scale;
  Vec3 Target;
  float Zoom;
  uint8_t Roster;  // 1: "tournamentm.val", 0: "tournamentf.val"
};
extern const RiderPlace RiderPreset[kCharacters];

extern const Vec3 DifficultyTargets[kDifficulties];
constexpr float kDifficultyZoom = 8.8f;
extern const Vec3 BeachTargets[kBeaches];
constexpr float kBeachZoom = 15.97f;

// A board slot on the rack, spread over the offered boards.
struct BoardPlace {
  Vec3 Position;
  float Tilt;       // rotation about the model's x axis
  float RestSpin;   // spin angle at rest on the rack
  float Scale;
  Vec3 Target;      // camera target
  float Zoom;
  Vec3 Presentation;  // where the chosen board floats
};

// The rack for `unlockedBoards` offered boards (at least one is always offered).
void BuildBoardPresets(BoardPlace (&places)[kBoardSlots], int unlockedBoards);

}  // namespace menuhost
