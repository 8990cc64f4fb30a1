// The ride cameras: the camera key and the follow camera on the lead rider.

#include "game/game.h"

// --- set-up stubs: the ride cameras come next ---

void GAME::HandleCameraSwitching() { VTRACE("GAME::HandleCameraSwitching"); }
void GAME::CameraFollowRider() { VTRACE("GAME::CameraFollowRider"); }
