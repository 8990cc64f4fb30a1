// A ride in-process: the controller's fixture plus riders that answer the game's queries from
// fields each test sets, and a spawn service that hands them out and notes every other spawn
// with the mailbox it saw.
#pragma once

#include "game/game_types.h"
#include "tests/game/game_fixture.h"

namespace gametest {

// Stands in for a rider by answering through the mailbox in HostGlobals, as SendInfo itself
// returns null throughout. Queries and the energy and on-face requests are answered from the
// public fields; yaw settings are collected as numbers, and the remaining messages go to the call
// list under the rider's name, so two riders can be told apart.
class FakeRider : public OBJBASE {
 public:
  explicit FakeRider(const char* name) : name_(name) {}
  void Init(float, float, float, void*) override {}
  void* SendInfo(int msg, int a, int b, int) override {
    _globals& g = *HostGlobals;
    if (msg == RMSG_QUERY) {
      switch (a) {
        case RQ_TEXSPEED: g.InfoValue = texSpeed; break;
        case RQ_YAW: g.InfoValue = yaw; break;
        case RQ_POSITION:
          g.InfoResult = surfing, g.InfoValue = pos[0], g.InfoValue2 = pos[1],
          g.InfoValue3 = pos[2];
          break;
        case RQ_DAMAGE: g.InfoResult = damage; break;
        // Reading the launch clears it, so a launch set once by a test is seen by one query and
        // not again on the next tick.
        case RQ_LAUNCHED: g.InfoResult = launched, launched = 0; break;
        default: break;
      }
      return nullptr;
    }
    switch (msg) {
      case RMSG_ENERGYPCT: g.InfoResult = energy; break;
      case RMSG_ONFACE: g.InfoResult = onFace; break;
      // Kept as floats outside the call list, so tests can compare angles without parsing text.
      case RMSG_SETYAW: yawsSet.push_back(g.InfoValue); break;
      case RMSG_WAVEX: record(name_, {str(msg), str(g.InfoValue)}); break;
      case RMSG_ENERGYPCTSET: record(name_, {str(msg), str(g.InfoResult)}); break;
      case RMSG_SCALEENERGY: record(name_, {str(msg), str(g.InfoValue)}); break;
      case RMSG_STATS:
        record(name_, {str(msg), str(g.InfoResult), str(g.InfoResult2), str(g.InfoResult3),
                       str(g.InfoResult4), str(g.InfoResult5), str(g.InfoValue),
                       str(g.InfoValue2)});
        break;
      default: record(name_, {str(msg), str(a), str(b)}); break;
    }
    return nullptr;
  }

  int energy = 50, damage = 0, onFace = 0, surfing = 1, launched = 0;
  float yaw = 0, texSpeed = 0, pos[3] = {0, 0, 0};
  std::vector<float> yawsSet;

 private:
  const char* name_;
};

// Global because the spawn service is a plain function pointer and cannot carry the fixture with
// it.
inline FakeRider* SpawnRiders[2] = {nullptr, nullptr};
inline int RidersSpawned = 0;
inline void* fakeRideSpawn(int type, float x, float y, float z, void*) {
  const _globals& g = *HostGlobals;
  // Rider prototypes are those of the character table; the others are world objects.
  for (uint8_t t : CharType) {
    // The first two spawns of a character type receive the prepared riders in order. A third one
    // falls out of the loop and is recorded like a world object, with a null result.
    if (t == type && RidersSpawned < 2) {
      record("spawn rider", {str(type)});
      return SpawnRiders[RidersSpawned++];
    }
  }
  // The mailbox is copied at the moment of the spawn, since later messages reuse the same fields.
  // The pointer is noted by role, because an address would change from run to run.
  record("vSpawnObject", {str(type), str(x), str(y), str(z), str(g.InfoResult),
                          str(g.InfoResult2), str(g.InfoValue),
                          str(g.InfoPtr == SpawnRiders[0] ? "rider1" : "other")});
  return nullptr;
}

class RideTest : public GameTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because the lines below write into the call table and the game
    // object it prepares.
    GameTest::SetUp();
    SpawnRiders[0] = &rider1;
    SpawnRiders[1] = &rider2;
    RidersSpawned = 0;
    calls.vSpawnObject = fakeRideSpawn;
    // Zero-filled, so bytes not yet recorded read as 0 rather than as leftovers.
    game->ReplayBuffer = static_cast<uint8_t*>(std::calloc(1, kReplayBufferSize));
    game->ScrollSpeed = 1.0f;
    game->CamMaxZ = -20.0f;
  }
  void TearDown() override {
    // The riders are members of this fixture and die with it, so the global pointers must not
    // outlive the test.
    SpawnRiders[0] = SpawnRiders[1] = nullptr;
    GameTest::TearDown();
  }
  // Seats the riders directly, without going through the spawn service: nothing is recorded and
  // RidersSpawned stays as it was. With one player the second slot is null.
  void riders(int players) {
    game->Riders[0] = &rider1;
    game->Riders[1] = players == 2 ? &rider2 : nullptr;
  }
  FakeRider rider1{"rider1"}, rider2{"rider2"};
};

}  // namespace gametest
