// The view probe's two halves: what it reads of the game controller.
#pragma once

struct RideviewGame {
  int state = 0, camera = 0;
  void* riders[2] = {nullptr, nullptr};
  void* lead = nullptr;  // the rider the follow camera follows
};

bool rideviewRideState(int state);
RideviewGame rideviewGame(void* game);
