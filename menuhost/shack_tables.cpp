// The select shack's built-in tables.
#include "menuhost/shack_tables.h"

#include <cmath>

#include "menuhost/shack_angles.h"

namespace menuhost {

// Holds the room's fixed data and works out where each rack board rests, is presented and is
// targeted. Some tables go by slot, others by character or board number; RiderOrder and BoardOrder
// turn a slot into the other index, as slot 1 into character 7, and mixing the two would pair a
// choice with the wrong data. The rack is computed because its spacing depends on the number of
// unlocked boards.
const int32_t RiderOrder[kCharacters] = {0, 7, 6, 1, 3, 4, 5, 2, 8, 9, 10};
const int32_t BoardOrder[kBoardSlots] = {1, 2, 3, 4, 10, 6, 7, 8, 5, 9};

// Rows go by character, so slot 1 reads row 7: 5, 9, 8, 5, 8, 8.
const int32_t RiderStats[kCharacters][kRiderStatCount] = {
    {9, 7, 8, 7, 9, 7},        {4, 8, 8, 4, 10, 8},      {6, 6, 6, 7, 4, 10},
    {10, 8, 4, 6, 8, 4},       {8, 6, 6, 8, 10, 6},      {6, 4, 7, 9, 5, 10},
    {3, 10, 9, 7, 6, 4},       {5, 9, 8, 5, 8, 8},       {10, 10, 9, 8, 10, 9},
    {9, 10, 10, 9, 10, 9},     {10, 10, 10, 10, 10, 10},
};

// Unlike the rider statistics, rows go by slot, so slot 4 uses the fifth row though it holds board
// 10.
const int32_t BoardStats[kBoardSlots][kBoardStatCount] = {
    {10, 4, 8, 4}, {8, 6, 5, 9}, {4, 10, 5, 10}, {9, 4, 10, 5}, {5, 8, 6, 7},
    {9, 3, 5, 8},  {10, 7, 9, 7}, {9, 8, 10, 9}, {9, 10, 9, 10}, {10, 10, 10, 10},
};

const CharacterAssets Characters[kCharacters] = {
    {"tavrin.bad", "tavrin.wav", "hcam_11"}, {"gasko.bad", "gasko.wav", "hcam_06"},
    {"renno.bad", "renno.wav", "hcam_07"},   {"ulbo.bad", "ulbo.wav", "hcam_05"},
    {"tamsk.bad", "tamsk.wav", "hcam_02"},   {"pelko.bad", "borro.wav", "hcam_04"},
    {"sefa.bad", "sefa.wav", "hcam_01"},     {"lumora.bad", "lumora.wav", "hcam_03"},
    {"tobek.bad", "tobek.wav", "hcam_08"},   {"nimu.bad", "nimu.wav", "hcam_10"},
    {"quorn.bad", "quorn.wav", "hcam_09"},
};

// Each slot announces the board it holds (BoardOrder).
const char* const BoardVoices[kBoardSlots] = {
    "board_01.wav", "board_02.wav", "board_03.wav", "board_04.wav", "board_10.wav",
    "board_06.wav", "board_07.wav", "board_08.wav", "board_05.wav", "board_09.wav",
};
const char* const DifficultyVoices[kDifficulties] = {"kook.wav", "amateur.wav", "pro.wav"};
const char* const BeachVoices[kBeaches] = {"sunset.wav", "kirra.wav",  "gland.wav",  "mexico.wav",
                                           "qtine.wav",  "tahiti.wav", "shark2.wav", "pipe.wav"};
const char* const DifficultyMaterials[kDifficulties] = {"diff_01", "diff_02", "diff_03"};
const char* const BeachMaterials[kBeaches] = {"bcam_05", "bcam_01", "bcam_08", "bcam_07",
                                              "bcam_02", "bcam_03", "bcam_06", "bcam_04"};
// In board number order, with board 1 at index 0, unlike BoardVoices, which follows the slots.
const char* const BoardTextures[kBoardSlots] = {"board_01", "board_02", "board_03", "board_04",
                                                "board_05", "board_06", "board_07", "board_08",
                                                "board_09", "board_10"};

// Rows go by slot, not character, so changing RiderOrder moves riders between places.
const RiderPlace RiderPreset[kCharacters] = {
    {{15, -1, -20}, 3.87f, 0.1f, {13, 6, -41}, 1.7f, 1},
    {{1, -1.5f, -27}, 3.45f, 0.1f, {-12, 6, -41}, 2.0f, 0},
    {{-10, -2, -21}, 2.33f, 0.1f, {-73, 18, -65}, 1.5f, 0},
    {{-22, -2, -14}, 2.16f, 0.1f, {-43, 6, -9}, 1.7f, 1},
    {{-27, -2, -1}, 2.06f, 0.1f, {-89, 12, 28}, 1.8f, 1},
    {{-26, -1, 12}, 1.57f, 0.1f, {-13, 3, 12}, 2.1f, 1},
    {{-12, -2, 26}, 0.65f, 0.1f, {-3, 3, 31}, 1.75f, 1},
    {{3, -1, 22}, 0.26f, 0.1f, {18, 7, 31}, 1.6f, 1},
    {{22, 0, 17}, -1.04f, 0.1f, {60, 13, 20}, 1.95f, 0},
    {{40, 5, 4}, -1.04f, 0.14f, {82, 10, -15}, 2.3f, 1},
    {{37, 5, -15}, -1.74f, 0.16f, {83, 4, -65}, 2.3f, 1},
};

const Vec3 DifficultyTargets[kDifficulties] = {{54, -10, 98}, {47, 0, 98}, {54, 10, 98}};
const Vec3 BeachTargets[kBeaches] = {{66, -5, 86},  {84, -5, 86},  {69, 1, 86},  {84, 1, 86},
                                     {69, 9.5f, 86}, {85, 10, 86}, {66, 17, 86}, {83, 17.5f, 86}};

void BuildBoardPresets(BoardPlace (&places)[kBoardSlots], int unlockedBoards) {
  // Less than one board counts as one, which keeps the divisions by u valid.
  float u = float(unlockedBoards < 1 ? 1 : unlockedBoards);
  // With one board the rack has one place: there is no spacing to divide by zero for.
  float targetStep = u > 1.0f ? 1.0f / (u - 1.0f) : 0.0f;
  BoardPlace place{{31, 3, 13}, -1.44f, 1.01f, 0.13f, {36, 16, 4}, 1.96f, {}};
  // One place is stepped along and copied for each slot, including locked ones. Position moves by
  // 1 / u of its span, the target by 1 / (u - 1): with 4 boards the target goes from z 4 to -26 at
  // slot 3, while the position stops at z -11, one step short of its full span.
  for (int k = 0; k < kBoardSlots; ++k) {
    if (k > 0) {
      place.Position.x += 2.0f / u;
      place.Position.z += -32.0f / u;
      place.RestSpin += -0.46f / u;
      place.Target.x += -2.0f * targetStep;
      place.Target.y += 4.0f * targetStep;
      place.Target.z += -30.0f * targetStep;
    }
    float pitch = 0.0f, yaw = 0.0f;
    AnglesFromVector(&pitch, &yaw, place.Position.x, place.Position.y, place.Position.z);
    // Pulls the board 11 units toward the origin along its yaw and takes 7 off y: the first goes
    // from (31, 3, 13) to about (20.9, -4, 8.7).
    place.Presentation = {place.Position.x - 11.0f * std::sin(yaw), place.Position.y - 7.0f,
                          place.Position.z - 11.0f * std::cos(yaw)};
    places[k] = place;
  }
}

}  // namespace menuhost
