// The contest's arithmetic.
#include "menuhost/judging.h"

#include <cmath>

namespace menuhost {

float quarterDown(float value) {
  if (!std::isfinite(value)) return 0.0f;
  // 7.9 becomes 31.6, then 31, then 7.75; a negative value moves up toward zero, so -0.3 gives
  // -0.25.
  return std::trunc(value * 4.0f) * 0.25f;
}

float difficultyMultiplier(int difficulty) {
  switch (difficulty) {
    case 0: return 2.0f;
    case 1: return 1.5f;
    default: return 1.0f;
  }
}

float judgeWave(const TrickHistory& history, const ScoreTable& table, const JudgePanel& judges,
                bool dropKnee, float multiplier) {
  // Slots start at 0 and take only a greater value, so an entry worth 0 or less leaves no mark.
  float slots[kTrickCount][kJudgeSlots] = {};
  for (int e = 0; e < history.Count; ++e) {
    const TrickRecord& entry = history.Entries[e];
    if (entry.Trick < 0 || entry.Trick >= kTrickCount) continue;
    int used = judges.JudgeCounts[entry.Trick];
    for (int r = 0; r < table.Count; ++r) {
      const TrickScoreRow& row = table.Rows[r];
      // The scan goes on after a match, so each row naming this trick offers its own value to the
      // slots.
      if (row.Trick != entry.Trick) continue;
      float value = entry.Quality * (dropKnee ? row.DropKneeWeight : row.ProneWeight) * multiplier;
      // The value takes the first slot that holds less, not the smallest one: with two
      // slots, 4, 6 and 3 leave (6, 3).
      for (int s = 0; s < used; ++s) {
        if (slots[entry.Trick][s] < value) {
          slots[entry.Trick][s] = value;
          break;
        }
      }
    }
  }
  float score = 0.0f;
  for (int t = 0; t < kTrickCount; ++t) {
    int used = judges.JudgeCounts[t];
    if (used <= 0) continue;
    float sum = 0.0f;
    for (int s = 0; s < used; ++s) sum += slots[t][s];
    // Unfilled slots count in the average: a single 6 over three used slots adds 2.
    score += sum / float(used);
  }
  // An infinite sum is cut to 10 here, while a NaN fails the comparison and reaches the check
  // below.
  if (score > 10.0f) score = 10.0f;
  // A value that is not a number (a quality that was none) never scores.
  return std::isnan(score) ? 0.0f : score;
}

void bestThree(const float* values, int n, float best[3]) {
  // Working on a copy lets a chosen wave be zeroed, so the next rank finds the next highest,
  // without changing the caller's values.
  float copy[kWaveSlots] = {};
  if (n > kWaveSlots) n = kWaveSlots;
  for (int i = 0; i < n; ++i) copy[i] = values[i];
  for (int rank = 0; rank < 3; ++rank) {
    int at = -1;
    for (int i = 0; i < n; ++i)
      if (copy[i] > 0.0f && (at < 0 || copy[i] > copy[at])) at = i;
    best[rank] = at < 0 ? 0.0f : copy[at];
    if (at >= 0) copy[at] = 0.0f;
  }
}

int countedWaves(int dropIns) {
  if (dropIns == 1) return 2;
  if (dropIns == 2 || dropIns == 3) return 1;
  return 3;
}

float heatTotal(const float best[3], int dropIns) {
  // Relies on the highest-first order bestThree leaves: 8, 6 and 5 total 19, or 11 after one
  // drop-in and 5 after two.
  switch (countedWaves(dropIns)) {
    case 2: return best[1] + best[2];
    case 1: return best[2];
    default: return best[0] + best[1] + best[2];
  }
}

}  // namespace menuhost
