// Press edges of both players' controls and the idle timeout.
#include "menuhost/inputs.h"

#include "menuhost/api/menuhost.h"
#include "menuhost/module_state.h"

namespace menuhost {

namespace {

// Pressed is cleared on every call and set only when a control goes from up to down, so it lasts
// for one call. Held carries the state between calls and keeps a held control from pressing again.
void takeInputs(SelectPlayer& player, const int (&values)[kControlCount]) {
  ModuleState& s = state();
  for (int i = 0; i < kControlCount; ++i) {
    // Only the low byte counts: 256 reads as up.
    bool down = (values[i] & 0xFF) != 0;
    player.Pressed[i] = 0;
    if (down && player.Held[i] == 0) {
      player.Pressed[i] = 1;
      player.Held[i] = 1;
      // Only a new press restarts the idle count; holding a control down does not.
      s.IdleCounter = kIdleFrames;
    } else if (!down) {
      player.Held[i] = 0;
    }
  }
}

}  // namespace

void IdleTick() {
  ModuleState& s = state();
  if (--s.IdleCounter <= 0) {
    s.ScreenResult = MR_IDLE;
    s.IdleCounter = kIdleFrames;
  }
}

bool AnyPressed(int control) {
  const ModuleState& s = state();
  return s.Players[0].Pressed[control] != 0 || s.Players[1].Pressed[control] != 0;
}

}  // namespace menuhost

VORLIX_EXPORT void SQ_SetInputs(int left0, int right0, int up0, int down0, int fire00,
                                int fire10, int left1, int right1, int up1, int down1,
                                int fire01, int fire11) {
  using namespace menuhost;
  // The order in the braces sets the control index that AnyPressed takes: left is 0, fire1 is 5.
  takeInputs(state().Players[0], {left0, right0, up0, down0, fire00, fire10});
  takeInputs(state().Players[1], {left1, right1, up1, down1, fire01, fire11});
}
