// The view probe's reads of the game controller, kept apart from its reads of the rider,
// whose header names some of the same constants.
#include "tests/game/plugins/rideview.h"

#include "game/game.h"
#include "game/game_types.h"

bool rideviewRideState(int state) {
  return state == ST_PRACTICE || state == ST_ARCADE || state == ST_CONTEST || state == ST_P2VS;
}

RideviewGame rideviewGame(void* game) {
  const GAME& c = *static_cast<const GAME*>(game);
  RideviewGame out;
  out.state = c.State;
  out.camera = c.CameraMode;
  out.riders[0] = c.Riders[0];
  out.riders[1] = c.Riders[1];
  out.lead = c.Riders[0];
  if (c.Riders[1] && !(c.RiderEnergy[0] > c.RiderEnergy[1])) out.lead = c.Riders[1];
  return out;
}
