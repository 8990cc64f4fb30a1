// What the options and control screens reach of the rest of the host: value files, the
// player input services, the joystick layer, the engine's text drawing and sound, the
// window, the call trace and the configuration file. The host binds these to its own
// services; the tests drive the screens through a scripted twin.
#pragma once

#include <cstdint>
#include <string>

namespace host {

// Controls per player: left, right, up, down, then up to eight fire controls.
inline constexpr int kControlsPerPlayer = 12;
// The definition screens hold at most this many rows.
inline constexpr int kDefineRowsMax = 9;

struct PlayerSetup {
  int device = 0;                        // 0 keyboard, n: joystick n - 1 as well
  uint8_t keys[kControlsPerPlayer] = {};  // virtual-key codes; 255 while being defined
  uint8_t joy[kControlsPerPlayer] = {};   // 0-3 stick, 4 + b button b; 255 while defined
};

// The settings the screens edit.
struct MenuSettings {
  int detail = 0;       // 0 low, 1 medium, 2 high
  int sfxVolume = 0;    // 0-10
  int musicVolume = 0;  // 0-10
  PlayerSetup players[2];
};

class MenuPorts {
 public:
  virtual ~MenuPorts() = default;

  // Value files: load one as the current file; a key's text, a key's number.
  virtual void loadValueFile(const char* name) = 0;
  virtual std::string stringValue(const char* key) = 0;
  virtual int intValue(const char* key) = 0;

  // Input: vKey, and player 1's vJoyUp/Down/Left/Right/Fire.
  virtual bool keyDown(int vk) = 0;
  virtual bool joyUp(int player) = 0;
  virtual bool joyDown(int player) = 0;
  virtual bool joyLeft(int player) = 0;
  virtual bool joyRight(int player) = 0;
  virtual bool joyFire(int player, int button) = 0;

  // The joystick layer (DXI_): device j 0-15.
  virtual const char* joystickName(int j) = 0;  // null when the device is not valid
  virtual void pollJoysticks() = 0;
  virtual bool stickLeft(int j) = 0;
  virtual bool stickRight(int j) = 0;
  virtual bool stickUp(int j) = 0;
  virtual bool stickDown(int j) = 0;
  virtual bool stickButton(int j, int b) = 0;

  // The engine.
  virtual void loadBackground(const char* bitmap) = 0;  // VX_LoadBkg(0, bitmap)
  virtual void setFontWhite(int font) = 0;  // VX_SetMatColor(VX_GetFontMat(font), 1, 1, 1)
  virtual void clearBlack() = 0;            // VX_ClearRGB(0, 0, 0)
  virtual void drawBackground() = 0;        // VX_DrawBkg(0, 0, 0)
  virtual void clearObjects() = 0;
  virtual void addText(int font, int x, int y, float scale, const char* text) = 0;
  virtual int textWidth(const char* text, int font) = 0;  // VX_TextLenFont
  virtual void drawObjects() = 0;
  virtual void flip() = 0;
  virtual void playSound(int sound, int mode) = 0;
  virtual void setSoundVolume(int sound, int volume) = 0;
  virtual int currentSong() = 0;  // the sound made the current song through vGetInfo

  // The window: handles waiting messages; false once the window has been closed, after
  // which the run ends. waitFrame sleeps until the next screen frame is due.
  virtual bool pumpMessages() = 0;
  virtual void waitFrame() = 0;

  // The call trace: a label on entry, taken off again on leaving.
  virtual void tracePush(const char* label) = 0;
  virtual void tracePop() = 0;

  virtual void requestQuit() = 0;   // QuitRequest := 1
  virtual void saveConfig() = 0;    // SaveOutVorlixCFGValues
};

// Pushes a trace label for the lifetime of a scope.
class MenuTrace {
 public:
  MenuTrace(MenuPorts& ports, const char* label) : ports_(ports) { ports_.tracePush(label); }
  ~MenuTrace() { ports_.tracePop(); }
  MenuTrace(const MenuTrace&) = delete;
  MenuTrace& operator=(const MenuTrace&) = delete;

 private:
  MenuPorts& ports_;
};

}  // namespace host
