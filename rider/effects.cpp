// Water effects of a rider: spray and froth off the board, droplets in the air and the
// row of splashes at the end of a flight.
//
// STUB (rider part 2): nothing is spawned yet. Node and sound indexes are drawn with
// randomIndex (rider/ridercore.h) so that they stay inside their arrays; engine calls on
// mesh 0 are skipped; the amounts follow the detail level.
#include "rider/ridercore.h"

void RIDERCORE::DoSprayOffBoard(int) {}       // STUB
void RIDERCORE::Droplets() {}                 // STUB
void RIDERCORE::CheckDoLandingSplash() {}     // STUB
