// Chooses the backend and forwards the public calls to it.
#include "platform/plat/platform.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/headless/headless_backend.h"
#include "platform/plat/files.h"
#include "platform/plat/script.h"
#include "platform/sdl/sdl_backend.h"

namespace plat {
namespace detail {
namespace {
// Holds both backends as statics and sends the public calls to the one g_current points to. That
// is the headless one at first, so calls made before start() have a target. start() checks the
// environment and reads the input script before it changes any of this state, so a bad setting or
// script leaves the previous backend in use. FramePacer adds its own schedule on top of the
// forwarded clock and sleep.
HeadlessBackend g_headless;
SdlBackend g_sdl;
Backend* g_current = &g_headless;
// Changes together with g_current in start(); headless(), and through it logEvent(), goes by this
// value and not by the pointer.
BackendKind g_kind = BackendKind::Headless;
bool g_sdlStarted = false;
}  // namespace

Backend& current() { return *g_current; }
}  // namespace detail

namespace {
// The script named by VORLIX_SCRIPT, parsed; false with a message when it cannot be read or a
// line is malformed. No script is an empty one.
bool readScript(std::vector<ScriptEvent>& events, std::string* error) {
  const char* script = std::getenv("VORLIX_SCRIPT");
  // Unset and empty both count as success, with events left as the caller passed it.
  if (!script || !*script) return true;
  auto bytes = readFile(script);
  if (!bytes) {
    if (error) *error = std::string("cannot read the input script ") + script;
    return false;
  }
  ScriptParse parsed = parseScript(std::string(bytes->begin(), bytes->end()));
  if (!parsed.ok()) {
    if (error) *error = std::string(script) + ": " + parsed.error;
    return false;
  }
  events = std::move(parsed.events);
  return true;
}
}  // namespace

bool start(std::string* error) {
  using namespace detail;
  const char* choice = std::getenv("VORLIX_PLATFORM");
  const bool isHeadless = choice && std::strcmp(choice, "headless") == 0;
  // Unset, empty and "sdl" all go on to SDL; a misspelt name is refused here instead of silently
  // opening a window.
  if (!isHeadless && choice && *choice && std::strcmp(choice, "sdl") != 0) {
    if (error) *error = std::string("VORLIX_PLATFORM must be \"sdl\" or \"headless\", not \"") +
                        choice + "\"";
    return false;
  }
  std::vector<ScriptEvent> events;
  if (!readScript(events, error)) return false;
  // The key flags are shared by both backends, so a key still down from an earlier run would
  // otherwise carry over.
  clearKeys();
  if (isHeadless) {
    g_kind = BackendKind::Headless;
    g_current = &g_headless;
    // A fresh object drops what an earlier start left behind; the script must be loaded after
    // this, or it would be dropped too.
    g_headless = HeadlessBackend{};
    g_headless.load(std::move(events));
    return true;
  }
  g_kind = BackendKind::Sdl;
  g_current = &g_sdl;
  g_sdlStarted = g_sdl.start(error);
  if (g_sdlStarted) g_sdl.loadScript(std::move(events));
  return g_sdlStarted;
}

void stop() {
  if (detail::g_sdlStarted) detail::g_sdl.stop();
  // Makes a second stop() do nothing.
  detail::g_sdlStarted = false;
}

BackendKind backend() { return detail::g_kind; }
bool headless() { return detail::g_kind == BackendKind::Headless; }

void logEvent(const char* line) {
  if (headless()) std::fprintf(stderr, "plat: %s\n", line);
}

uint32_t millis() { return detail::current().millis(); }
void sleepMs(uint32_t ms) { detail::current().sleepMs(ms); }
void sleepUntil(uint32_t target) { detail::current().sleepUntil(target); }
void yieldCpu() { detail::current().yieldCpu(); }
uint32_t unixSeconds() { return detail::current().unixSeconds(); }

// Each due time is counted from the last due time, not from the wake-up, so small delays do not
// add up. With a period of 33, a first call at 1000 sleeps until 1033; a second at 1050 sleeps
// until 1066, not 1083.
void FramePacer::wait() {
  const uint32_t now = millis();
  const uint32_t next = (started_ ? due_ : now) + periodMs_;
  started_ = true;
  // The signed difference keeps working when the counter wraps: next 5 and now 0xFFFFFFF0 give 21,
  // still ahead. When the time has passed, the schedule restarts from now, so missed frames are
  // not made up in a burst.
  if (static_cast<int32_t>(next - now) <= 0) {
    due_ = now;
    return;
  }
  due_ = next;
  sleepUntil(next);
}

WindowHandle createWindow(const WindowSpec& spec) { return detail::current().createWindow(spec); }
void showWindow(WindowHandle w) { detail::current().showWindow(w); }
void raiseWindow(WindowHandle w) { detail::current().raiseWindow(w); }
void destroyWindow(WindowHandle w) { detail::current().destroyWindow(w); }
void setWindowSize(WindowHandle w, int width, int height) {
  detail::current().setWindowSize(w, width, height);
}
void showCursor(bool visible) { detail::current().showCursor(visible); }
void releaseCursor() { detail::current().releaseCursor(); }
void messageBox(const char* caption, const char* text, WindowHandle owner) {
  detail::current().messageBox(caption, text, owner);
}

bool eventWaiting() { return detail::current().eventWaiting(); }
bool pollEvent(WindowEvent& out) { return detail::current().pollEvent(out); }
bool waitEvent(WindowEvent& out, int ms) { return detail::current().waitEvent(out, ms); }

int joyProbe() { return detail::current().joyProbe(); }
bool joyValid(int i) { return detail::current().joyValid(i); }
std::string joyName(int i) { return detail::current().joyName(i); }
void joyUpdate() { detail::current().joyUpdate(); }
bool joyState(int i, JoyState& out) { return detail::current().joyState(i, out); }

}  // namespace plat
