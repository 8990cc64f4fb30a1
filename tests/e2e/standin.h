// The stand-in game controller: the host's test controller installed as game.dll with an
// object list naming only it, so the real program, engine and data run their loop.
#pragma once

#include "tests/e2e/harness.h"

namespace e2e {

inline void installStandInController(const GameFolder& game) {
  game.install(E2E_STAND_IN_CONTROLLER, "game.so");
  // A loose file comes before the bank's member of the same name.
  game.write("objects.lst", "0 , game.dll , 1\n*END\n");
}

}  // namespace e2e
