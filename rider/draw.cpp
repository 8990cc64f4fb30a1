// The draw pass of a rider: animation blending, rotations, the immunity flash and the
// placement of the character and board meshes.
//
// STUB (rider part 2): Draw places nothing yet. It must skip everything while the host is
// frozen, skip engine calls on mesh 0 (the world), and end with NodePos read from the
// middle back wake node, which the spray of the face sequence starts from.
#include "rider/ridercore.h"

void RIDERCORE::Draw() {}  // STUB
