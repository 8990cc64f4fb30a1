// The world tests' game controller (prototype 0): answers the wave direction and the
// players from a record the test sets.
#include "plugin/framework.h"
#include "tests/world/plugins/actors.h"
#include "world/common/codes.h"

namespace {
worldtest::GameData data;
}

VORLIX_EXPORT worldtest::GameData* worldGame() { return &data; }

class TESTGAME : public OBJBASE {
 public:
  void Init(float x, float y, float z, void* param) override { Setup(x, y, z, param); }
  void* SendInfo(int message, int a, int, int) override {
    if (message != GMSG_QUERY) return nullptr;
    if (a == GQ_DIRECTION) {
      data.directionQueries += 1;
      HostGlobals->InfoResult = data.direction;
    } else if (a == GQ_PLAYERS) {
      data.playerQueries += 1;
      HostGlobals->InfoPtr = data.players[0];
      HostGlobals->InfoPtr2 = data.players[1];
    }
    return nullptr;
  }
};

VORLIX_PLUGIN(TESTGAME)
