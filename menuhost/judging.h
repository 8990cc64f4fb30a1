// The contest's arithmetic: a judged wave, the best waves of a heat, heat totals and the
// quarter points that scores are shown and credited in.
#pragma once

#include "menuhost/scoring_state.h"

namespace menuhost {

// Multiply by 4, cut toward zero, divide by 4; a value that is not finite becomes 0.
float quarterDown(float value);

// The judging multiplier of a difficulty: kook 2.0, amateur 1.5, pro and any other 1.0.
float difficultyMultiplier(int difficulty);

// The wave score of a trick history: each entry's value (quality x weight of the stance x
// multiplier) takes the first of its trick's used slots that holds less, or is dropped;
// each trick adds the average of its used slots; at most 10.
float judgeWave(const TrickHistory& history, const ScoreTable& table, const JudgePanel& judges,
                bool dropKnee, float multiplier);

// The best three values above 0 of the first n, taken one after another (the first one on a
// tie); a rank with no value above 0 stays 0.
void bestThree(const float* values, int n, float best[3]);

// How many of the best waves count: 3, 2 after one drop-in, 1 after two or three.
int countedWaves(int dropIns);

// The player's heat total from its best three waves: each drop-in takes away the best
// remaining wave.
float heatTotal(const float best[3], int dropIns);

}  // namespace menuhost
