// What the trick scoring and the wave judges keep: the trick score table, the trick
// histories, the judges of the beach and the state of a contest heat.
#pragma once

#include <cstdint>

namespace menuhost {

constexpr int kTrickCount = 17;     // scored tricks, `TrickId` 0 to 16
constexpr int kScoreRows = 50;      // room of the trick score table
constexpr int kMultiplierRows = 5;  // the table's last rows weigh the doubles
constexpr int kHistoryRoom = 1000;  // trick history entries per player
constexpr int kHistoryUsed = 999;   // a trick is kept while count + 1 is below the room
constexpr int kWaveSlots = 10;      // waves per rider in a heat
constexpr int kJudgeSlots = 16;     // judging slots per trick in the working table
constexpr int kMaxJudgeCount = 15;  // a judges file's count above this is cut to it
constexpr int kOpponents = 3;       // computer opponents in a heat of four

struct TrickScoreRow {
  int32_t Trick;          // the `TrickId` of the row's keyword
  float ProneWeight;      // normalised prone judging weight
  float ProneJudging;     // column 1 as read
  float PronePoints;      // column 2 as read
  float DropKneeWeight;   // normalised drop-knee judging weight
  float DropKneeJudging;  // column 3 as read
  float DropKneePoints;   // column 4 as read
};

struct ScoreTable {
  TrickScoreRow Rows[kScoreRows];
  int32_t Count;
};

struct TrickRecord {
  int32_t Trick;  // a `TrickId`
  float Quality;  // 0 to 1; kept in the contest only
};

struct TrickHistory {
  TrickRecord Entries[kHistoryRoom];
  int32_t Count;
};

// The judges of one beach.
struct JudgePanel {
  char Comment[256];                // free text; judging does not use it
  int32_t JudgeCounts[kTrickCount];  // judging slots of each trick, 0 to 15
};

struct ScoringState {
  ScoreTable Table = {};
  TrickHistory History[2] = {};
  JudgePanel Judges = {};
  int32_t WaveIndex = 0;          // waves finished in the current heat
  int32_t DropIns[4] = {};        // 0 to 2 the opponents, 3 the player; each stops at 3
  int32_t CountedWaves = 3;       // waves that count toward the player's heat total
  float BestWaves[3] = {};        // the player's best three wave scores of the heat
  int32_t AiWaveCount[kOpponents] = {};  // prepared waves each opponent has ridden
  float AiWaveScores[kOpponents][kWaveSlots] = {};  // in riding order
  float AiHeatTotal[kOpponents] = {};
  float SavedScore[2] = {};       // the one copy `SQ_PushScores` keeps
  int32_t SavedStatus[2] = {};
};

}  // namespace menuhost
