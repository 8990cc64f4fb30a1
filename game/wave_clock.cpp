// The wave clock that ends each wave, and the tear-down of a finished run's objects.
#include "game/game.h"

void GAME::DestroyOldData(int mode) {
  VTRACE("GAME::DestroyOldData");
  _calls& h = *HostCalls;
  auto kill = [&](int kind, int first, int count, bool keepRiders) {
    for (int i = first; i < count; ++i) {
      void* o = h.vGetObj(kind, i);
      if (!o || (keepRiders && (o == Riders[0] || o == Riders[1]))) continue;
      asObject(o)->SendInfo(MSG_KILL, 0, 0, 0);
    }
  };
  if (mode == 1) {  // a retry or a replay rides again with the same riders
    kill(KIND_WEAPON, 0, kWeaponEntries, false);
    kill(KIND_NORMAL, 1, kNormalEntries, true);
    return;
  }
  kill(KIND_GLOWIE, 0, kGlowieEntries, false);
  kill(KIND_WEAPON, 0, kWeaponEntries, false);
  kill(KIND_NORMAL, 1, kNormalEntries, false);  // entry 0 is the controller itself
  Riders[0] = Riders[1] = nullptr;
  HostGlobals->GameState = GS_BLANK;
}

// --- set-up stub: the wave clock comes next ---

void GAME::HandleTimer() { VTRACE("GAME::HandleTimer"); }
