// The SDL backend. Events are pumped only where the game pumps (and, for keys, where it
// reads them), so window events reach the game one at a time, as it asks for them.
#include "platform/sdl/sdl_backend.h"

#include <sched.h>

#include <chrono>
#include <ctime>
#include <thread>

#include "platform/plat/keymap.h"
#include "platform/plat/platform.h"

namespace plat::detail {
namespace {

// Event types the game never reads: switched off so a long stay in a screen that does not
// pump cannot fill the queue and lose keys.
constexpr SDL_EventType kIgnored[] = {
    SDL_MOUSEMOTION,   SDL_MOUSEWHEEL,      SDL_TEXTINPUT,     SDL_TEXTEDITING,
    SDL_FINGERDOWN,    SDL_FINGERUP,        SDL_FINGERMOTION,  SDL_JOYAXISMOTION,
    SDL_JOYBALLMOTION, SDL_JOYHATMOTION,    SDL_JOYBUTTONDOWN, SDL_JOYBUTTONUP,
    SDL_CONTROLLERAXISMOTION, SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONUP,
    SDL_KEYMAPCHANGED, SDL_DROPFILE,        SDL_DROPTEXT,      SDL_DROPBEGIN,
    SDL_DROPCOMPLETE,  SDL_SENSORUPDATE,    SDL_CONTROLLERSENSORUPDATE,
};

uint32_t clampAxis(int v) { return static_cast<uint32_t>(v + 32768); }

}  // namespace

bool SdlBackend::start(std::string* error) {
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    if (error) *error = std::string("cannot open the display: ") + SDL_GetError();
    return false;
  }
  SDL_DisableScreenSaver();
  SDL_StopTextInput();
  for (SDL_EventType t : kIgnored) SDL_EventState(t, SDL_IGNORE);
  return true;
}

void SdlBackend::stop() {
  for (Device& d : devices_) {
    if (d.pad) SDL_GameControllerClose(d.pad);
    if (d.stick) SDL_JoystickClose(d.stick);
    d = Device{};
  }
  SDL_Quit();
}

namespace {

// The moment the millisecond clock reads 0.
std::chrono::steady_clock::time_point clockBase() {
  static const std::chrono::steady_clock::time_point base = std::chrono::steady_clock::now();
  return base;
}

}  // namespace

uint32_t SdlBackend::millis() {
  using namespace std::chrono;
  return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now() - clockBase()).count());
}

void SdlBackend::sleepMs(uint32_t ms) { SDL_Delay(ms); }

// One sleep to a tenth of a millisecond into the target millisecond, so the clock reads the
// target when it ends, early or late as the system's timer is.
void SdlBackend::sleepUntil(uint32_t target) {
  using namespace std::chrono;
  const auto since = duration_cast<milliseconds>(steady_clock::now() - clockBase());
  const int32_t ahead = static_cast<int32_t>(target - static_cast<uint32_t>(since.count()));
  if (ahead <= 0) return;
  std::this_thread::sleep_until(clockBase() + since + milliseconds(ahead) + microseconds(100));
}

void SdlBackend::yieldCpu() { sched_yield(); }

uint32_t SdlBackend::unixSeconds() { return static_cast<uint32_t>(std::time(nullptr)); }

WindowHandle SdlBackend::createWindow(const WindowSpec& spec) {
  // The engine draws with OpenGL 3.3 core; the window's pixel format is chosen now.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // The engine draws into targets of its own and copies the frame to the window: the
  // window needs no depth or stencil buffer.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN |
                 (spec.windowed ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_FULLSCREEN_DESKTOP);
  window_ = SDL_CreateWindow(spec.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             spec.width, spec.height, flags);
  return window_;
}

void SdlBackend::showWindow(WindowHandle w) {
  if (w) SDL_ShowWindow(static_cast<SDL_Window*>(w));
}

void SdlBackend::raiseWindow(WindowHandle w) {
  if (w) SDL_RaiseWindow(static_cast<SDL_Window*>(w));
}

void SdlBackend::destroyWindow(WindowHandle w) {
  if (!w) return;
  SDL_DestroyWindow(static_cast<SDL_Window*>(w));
  if (w == window_) window_ = nullptr;
}

void SdlBackend::setWindowSize(WindowHandle w, int width, int height) {
  if (w) SDL_SetWindowSize(static_cast<SDL_Window*>(w), width, height);
}

void SdlBackend::showCursor(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

void SdlBackend::releaseCursor() {
  if (window_) SDL_SetWindowGrab(window_, SDL_FALSE);
}

void SdlBackend::messageBox(const char* caption, const char* text, WindowHandle owner) {
  logEvent((std::string("MSGBOX ") + caption + ": " + text).c_str());
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, static_cast<SDL_Window*>(owner));
}

void SdlBackend::keyEvent(const SDL_KeyboardEvent& e) {
  SDL_Scancode sc = e.keysym.scancode;
  if (sc < 0 || sc >= SDL_NUM_SCANCODES) return;
  if (e.type == SDL_KEYDOWN) {
    int code = vkForKey(sc, e.keysym.sym, (SDL_GetModState() & KMOD_NUM) != 0);
    if (code == 0) return;
    vkOfScancode_[sc] = static_cast<uint8_t>(code);
    setKey(code, true);
  } else {
    // The key that goes up is the one that went down, whatever NumLock or the layout did since.
    if (vkOfScancode_[sc]) setKey(vkOfScancode_[sc], false);
    vkOfScancode_[sc] = 0;
  }
}

void SdlBackend::drainInput() {
  SDL_Event e;
  while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_KEYDOWN, SDL_KEYUP) > 0) keyEvent(e.key);
  while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP) > 0)
    setKey(vkForMouseButton(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
  for (SDL_EventType t : kIgnored) SDL_FlushEvent(t);
}

WindowEvent SdlBackend::translate(const SDL_Event& e) {
  if (e.type == SDL_QUIT) return WindowEvent::Close;
  if (e.type != SDL_WINDOWEVENT) return WindowEvent::None;
  switch (e.window.event) {
    case SDL_WINDOWEVENT_CLOSE: return WindowEvent::Close;
    case SDL_WINDOWEVENT_FOCUS_LOST: return WindowEvent::FocusLost;
    case SDL_WINDOWEVENT_FOCUS_GAINED: return WindowEvent::FocusGained;
    case SDL_WINDOWEVENT_MINIMIZED: return WindowEvent::Minimized;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return WindowEvent::Restored;
    default: return WindowEvent::None;
  }
}

void SdlBackend::loadScript(std::vector<ScriptEvent> events) {
  script_.load(std::move(events));
  script_.startUp([this](const ScriptEvent& e) { applyScript(e); });
}

void SdlBackend::applyScript(const ScriptEvent& e) {
  if (e.kind == ScriptEvent::Kind::Key) setKey(e.code, e.down);
  if (e.kind == ScriptEvent::Kind::Window) scripted_.push_back(static_cast<WindowEvent>(e.window));
}

void SdlBackend::applyDueMillis() {
  script_.millis(millis(), [this](const ScriptEvent& e) { applyScript(e); });
}

void SdlBackend::onTick(uint32_t frameCount) {
  script_.tick(frameCount, [this](const ScriptEvent& e) { applyScript(e); });
}

bool SdlBackend::eventWaiting() {
  SDL_PumpEvents();
  drainInput();
  applyDueMillis();
  return !scripted_.empty() ||
         SDL_PeepEvents(nullptr, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
}

bool SdlBackend::pollEvent(WindowEvent& out) {
  if (!scripted_.empty()) {
    out = scripted_.front();
    scripted_.pop_front();
    return true;
  }
  drainInput();
  SDL_Event e;
  if (!SDL_PollEvent(&e)) return false;
  if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) keyEvent(e.key);
  out = translate(e);
  return true;
}

bool SdlBackend::waitEvent(WindowEvent& out, int ms) {
  // A scripted event that fell due while the game waited is the next event.
  applyDueMillis();
  if (!scripted_.empty()) return pollEvent(out);
  SDL_Event e;
  if (!SDL_WaitEventTimeout(&e, ms)) {
    applyDueMillis();
    return !scripted_.empty() && pollEvent(out);
  }
  if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) keyEvent(e.key);
  if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP)
    setKey(vkForMouseButton(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
  out = translate(e);
  return true;
}

void SdlBackend::refreshKeys() {
  uint32_t now = millis();
  if (now == lastKeyPump_) return;  // at most one pump a millisecond
  lastKeyPump_ = now;
  SDL_PumpEvents();
  drainInput();
  applyDueMillis();
}

int SdlBackend::joyProbe() {
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER) != 0) return 0;
  int n = SDL_NumJoysticks();
  probed_ = n < 0 ? 0 : (n > kMaxJoysticks ? kMaxJoysticks : n);
  for (int i = 0; i < probed_; ++i) {
    Device& d = devices_[i];
    if (SDL_IsGameController(i)) {
      d.pad = SDL_GameControllerOpen(i);
      if (d.pad) d.name = SDL_GameControllerName(d.pad) ? SDL_GameControllerName(d.pad) : "";
    }
    if (!d.pad) {
      d.stick = SDL_JoystickOpen(i);
      if (d.stick) d.name = SDL_JoystickName(d.stick) ? SDL_JoystickName(d.stick) : "";
    }
  }
  return probed_;
}

bool SdlBackend::joyValid(int i) {
  return i >= 0 && i < probed_ && (devices_[i].pad || devices_[i].stick);
}

std::string SdlBackend::joyName(int i) { return joyValid(i) ? devices_[i].name : ""; }

void SdlBackend::readDevice(Device& d) {
  JoyState s;
  if (d.pad) {
    // Every known pad reads alike: left stick or D-pad as x and y, then A, B, X, Y, the
    // shoulders, back and start as buttons 0 to 7.
    static constexpr SDL_GameControllerButton kButtons[8] = {
        SDL_CONTROLLER_BUTTON_A,            SDL_CONTROLLER_BUTTON_B,
        SDL_CONTROLLER_BUTTON_X,            SDL_CONTROLLER_BUTTON_Y,
        SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
        SDL_CONTROLLER_BUTTON_BACK,         SDL_CONTROLLER_BUTTON_START};
    s.x = clampAxis(SDL_GameControllerGetAxis(d.pad, SDL_CONTROLLER_AXIS_LEFTX));
    s.y = clampAxis(SDL_GameControllerGetAxis(d.pad, SDL_CONTROLLER_AXIS_LEFTY));
    if (SDL_GameControllerGetButton(d.pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT)) s.x = 0;
    if (SDL_GameControllerGetButton(d.pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) s.x = 65535;
    if (SDL_GameControllerGetButton(d.pad, SDL_CONTROLLER_BUTTON_DPAD_UP)) s.y = 0;
    if (SDL_GameControllerGetButton(d.pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN)) s.y = 65535;
    for (int b = 0; b < 8; ++b)
      if (SDL_GameControllerGetButton(d.pad, kButtons[b])) s.buttons |= 1u << b;
  } else if (d.stick) {
    if (SDL_JoystickNumAxes(d.stick) > 0) s.x = clampAxis(SDL_JoystickGetAxis(d.stick, 0));
    if (SDL_JoystickNumAxes(d.stick) > 1) s.y = clampAxis(SDL_JoystickGetAxis(d.stick, 1));
    int buttons = SDL_JoystickNumButtons(d.stick);
    for (int b = 0; b < buttons && b < 32; ++b)
      if (SDL_JoystickGetButton(d.stick, b)) s.buttons |= 1u << b;
  }
  d.state = s;
}

void SdlBackend::joyUpdate() {
  if (probed_ == 0) return;
  SDL_JoystickUpdate();
  SDL_GameControllerUpdate();
  for (int i = 0; i < probed_; ++i) readDevice(devices_[i]);
}

bool SdlBackend::joyState(int i, JoyState& out) {
  if (!joyValid(i)) return false;
  out = devices_[i].state;
  return true;
}

}  // namespace plat::detail
