// The select shack's state besides the players' own fields, and what its logic and its
// drawing share.
#pragma once

#include <cstdint>

#include "anim/animscript.h"
#include "menuhost/shack_tables.h"

namespace menuhost {

struct SelectPlayer;

struct ShackState {
  int32_t StartStage = 0;       // 0 in contest and arcade, 1 in practice and versus
  bool FirstVisit = true;       // until the first shack of the run
  int32_t RiderTaken[kCharacters] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  uint8_t DifficultyPending = 0, BeachPending = 0;  // announced, waiting for confirmation
  uint8_t RiderPending[2] = {}, BoardPending[2] = {};
  uint8_t Focused[2] = {}, IdleSet[2] = {};
  uint8_t ShowPortrait[2] = {};  // 0 none, 1 rider picked, 2 board picked
  float TurnEase = 25.0f;        // divisors of the camera easing
  float ZoomEase = 10.0f;
  uint8_t RosterFlag = 0;        // roster of the last rider picked
  BoardPlace Boards[2][kBoardSlots] = {};  // each player's rack
  // The drawing's board animation, by board slot.
  float BoardSpin[kBoardSlots] = {};
  Vec3 BoardPosition[kBoardSlots] = {};
  // The statistic bars as drawn; they grow toward the table values.
  float RiderBars[kCharacters][kRiderStatCount] = {};
  float BoardBars[kBoardSlots][kBoardStatCount] = {};
  // Engine objects and materials, -1 while not loaded.
  int32_t Scene = -1, Shadow = -1, BoardModel = -1;
  int32_t Meshes[kCharacters] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  int32_t DifficultyMats[kDifficulties] = {}, BeachMats[kBeaches] = {};
  int32_t BoardTextureMats[kBoardSlots] = {};  // by board number - 1
  int32_t BoardMat = 0;                        // "board_01", the board model's material
  int32_t StatsMat = 0;
  int32_t PortraitMats[kCharacters] = {};
};

// The offered riders and boards (the unlock counters, clamped into the tables).
int OfferedRiders();
int OfferedBoards();
// Each player's own animation script of a character.
ANIMSCRIPT& RiderScript(int player, int character);
// Sets a character's animation in the player's script by name.
void SetRiderAnim(int player, int character, const char* name);
// Algorithm of the clip ends: confirms what player p announced once the voice has ended.
void ConfirmByClipEnd(int p);

}  // namespace menuhost
