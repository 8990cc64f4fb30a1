// The main window, its events, the cursor and message boxes.
#pragma once

#include <cstdint>

namespace plat {

// The engine receives this handle for the window (VX_InitGL, VX_PageFlip); with the sdl
// backend it is the SDL_Window pointer itself, with the headless one a non-null sentinel.
using WindowHandle = void*;

struct WindowSpec {
  const char* title;
  int width;
  int height;
  bool windowed;  // false: full screen on the desktop's mode
};

// Creates the window hidden; nullptr on failure.
WindowHandle createWindow(const WindowSpec& spec);
void showWindow(WindowHandle w);
void raiseWindow(WindowHandle w);
void destroyWindow(WindowHandle w);
void setWindowSize(WindowHandle w, int width, int height);

void showCursor(bool visible);
void releaseCursor();

// An error box with an OK button; headless, it is only logged and returns at once.
void messageBox(const char* caption, const char* text, WindowHandle owner);
// The same box for a library the program loaded, which has no backend of its own: owned
// by the program's current window, if any; headless (VORLIX_PLATFORM=headless) only logged.
// In vorlix_platform_box.
void libraryMessageBox(const char* caption, const char* text);

enum class WindowEvent : uint8_t {
  None,
  Close,        // the window was closed, or the process was asked to quit
  FocusLost,    // the application is no longer the active one
  FocusGained,
  Minimized,
  Restored,     // restored or maximised
};

// True when an event is waiting (pumps first).
bool eventWaiting();
// Takes one event; false when none is waiting.
bool pollEvent(WindowEvent& out);
// Waits up to `ms` for one event; false on time-out.
bool waitEvent(WindowEvent& out, int ms);

}  // namespace plat
