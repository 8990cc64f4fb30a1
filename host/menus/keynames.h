// Names of the keys and joystick inputs that the control definition screens show.
#pragma once

namespace host {

// The shared buffer both functions write into; valid until the next call.
extern char newkeystr[50];

// The name of virtual-key code `code` into newkeystr and 1, or "[<code>]" and 0 when the
// code has no name (also for codes outside 0-255).
int GetKeyStr(int code);

// The name of joystick input code `code` into newkeystr: "LEFT", "RIGHT", "UP", "DOWN" for
// 0-3, "FIRE <code - 3>" from 4 on, "<?>" for a control being defined (255); always 1.
int GetJoyStr(int code);

}  // namespace host
