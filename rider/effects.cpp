// Water effects of a rider: spray and froth off the board, droplets in the air and the
// row of splashes at the end of a flight.
//
// STUB (rider part 2): nothing is spawned yet. Node indexes drawn by vRandom must stay
// inside Nodes; engine calls on mesh 0 are skipped; the amounts follow the detail level.
#include "rider/ridercore.h"

void RIDERCORE::DoSprayOffBoard(int) {}       // STUB
void RIDERCORE::Droplets() {}                 // STUB
void RIDERCORE::CheckDoLandingSplash() {}     // STUB
