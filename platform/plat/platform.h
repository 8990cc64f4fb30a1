// The narrow system interface the host stands on: one backend at a time, chosen at start.
//   sdl      - a real window, keyboard, mouse and joysticks through SDL2
//   headless - no window, a virtual clock and input from a script (VORLIX_PLATFORM=headless)
// Only the host program owns this state; libraries use the stateless helpers in files.h
// and library.h.
#pragma once

#include <string>

#include "platform/plat/clock.h"
#include "platform/plat/input.h"
#include "platform/plat/joystick.h"
#include "platform/plat/window.h"

namespace plat {

enum class BackendKind { Sdl, Headless };

// Takes the time base and chooses the backend from VORLIX_PLATFORM ("headless" or "sdl";
// unset means sdl). In headless mode the script named by VORLIX_SCRIPT is read; false and
// a message in `error` when it cannot be read or a line is malformed.
bool start(std::string* error = nullptr);
// Ends the backend: closes joysticks and the window system.
void stop();

BackendKind backend();
bool headless();

// The platform's event log: message boxes, spawns and cursor changes. In headless mode
// each line also goes to stderr prefixed with "plat: ".
void logEvent(const char* line);

}  // namespace plat
