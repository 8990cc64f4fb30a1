// Both players' controls turned into press edges, and the idle timeout they reset.
#pragma once

namespace menuhost {

// One frame of the idle timeout: after 900 frames without a press the screen's result
// becomes `MR_IDLE`, and the count starts again.
void IdleTick();
// True when either player pressed the control this frame.
bool AnyPressed(int control);

}  // namespace menuhost
