// Move history and trick detection: the jump's history of controls, the air and face
// trick checks, the drop-knee stance and the dizziness rule.
//
// STUB (rider part 2): every operation below is still to be written. The slots, the call
// sites in the surfing and landing sequences and the fields they use (HistCtl, HistHeld,
// HistCount, LastCtl, HeldFrames, ControlWord, LastTrick, the spin and cutback counters,
// DropKneeHold, TrickCount, TrickWindowStart) are in place; the landing evaluation calls
// closeMoveHistory and then the air checks in their order, each while LastTrick is 0.
// The history must never be written at an index of 10 or more.
#include "rider/ridercore.h"

void RIDERCORE::TallyMoves() {}         // STUB: record a change of controls in the air
void RIDERCORE::closeMoveHistory() {}   // STUB: the controls held at landing as an entry
void RIDERCORE::Check4FSorRS() {}       // STUB: forward and reverse spins on the face
void RIDERCORE::Check4FAS() {}          // STUB: forward air
void RIDERCORE::Check4RAS() {}          // STUB: reverse air
void RIDERCORE::Check4BFlip() {}        // STUB: back flip
void RIDERCORE::Check4FFlip() {}        // STUB: front flip
void RIDERCORE::Check4ElRollo() {}      // STUB: el rollo, barrel roll, air roll
void RIDERCORE::Check4ARS() {}          // STUB: air roll spin
void RIDERCORE::Check4InvAir() {}       // STUB: inverted air
void RIDERCORE::Check4Cutback() {}      // STUB: cutbacks on the face
void RIDERCORE::Check4DropKnee() {}     // STUB: the drop-knee stance
void RIDERCORE::Check4Dizzyness() {}    // STUB: too many tricks too quickly wipe out
