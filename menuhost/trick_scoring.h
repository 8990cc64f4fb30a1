// The trick scoring's operations that the tour, the status display and the catch-wave
// phase call inside the library.
#pragma once

namespace menuhost {

// Reads "j%d.val" of the current beach (its index plus one) into the judges.
void ReadJudges();
// The player's heat total from its judged waves and drop-ins, into player 0's `Score`.
void TotalHeat();
// Each computer opponent's heat total from the prepared waves it has ridden so far.
void ScoreAiHeats();
// Computer opponent k (0 to 2) caught a wave: one more ridden wave, at most ten.
void ContestAiCaughtWave(int k);
// How many prepared waves opponent k (0 to 2) has ridden; 0 for any other k.
int ContestAiWaves(int k);

}  // namespace menuhost
