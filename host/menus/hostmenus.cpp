// Menu_Screen and the service vRunMenu: the settings screens bound to the host's value
// files, input services, joystick layer, settings, message pump and call trace, and to the
// engine.
#include <memory>
#include <string_view>
#include <vector>

#include "enginebind/vxunit.h"
#include "host/config/config.h"
#include "host/config/controls.h"
#include "host/input/dxinput.h"
#include "host/input/input.h"
#include "host/mainloop.h"
#include "host/menus/menus.h"
#include "host/menus/screens.h"
#include "host/objects.h"
#include "host/resources/resources.h"
#include "host/trace.h"
#include "platform/plat/clock.h"

namespace host {

namespace {

// A screen frame every 33 ms, as the game's own ticks.
constexpr uint32_t kMenuFrameMs = 33;

// Each player's controls as the screens number them: left, right, up, down, fire 0-7.
struct ControlSlots {
  uint8_t* keys[kControlsPerPlayer];
  uint8_t* joy[kControlsPerPlayer];
};
struct PlayerControlGlobals {
  uint8_t *left, *right, *up, *down, *fire;
  uint8_t *jleft, *jright, *jup, *jdown, *jfire;
};
ControlSlots controlSlots(int player) {
  const PlayerControlGlobals players[2] = {
      {&p1_leftkey, &p1_rightkey, &p1_upkey, &p1_downkey, p1_firekey, &p1_jleft, &p1_jright,
       &p1_jup, &p1_jdown, p1_jfire},
      {&p2_leftkey, &p2_rightkey, &p2_upkey, &p2_downkey, p2_firekey, &p2_jleft, &p2_jright,
       &p2_jup, &p2_jdown, p2_jfire},
  };
  const PlayerControlGlobals& g = players[player == 0 ? 0 : 1];
  ControlSlots s{{g.left, g.right, g.up, g.down}, {g.jleft, g.jright, g.jup, g.jdown}};
  for (int i = 0; i < kMaxFire; ++i) {
    s.keys[4 + i] = &g.fire[i];
    s.joy[4 + i] = &g.jfire[i];
  }
  return s;
}
static_assert(4 + kMaxFire == kControlsPerPlayer);

MenuSettings settingsFromHost() {
  MenuSettings s;
  s.detail = DetailLevel;
  s.sfxVolume = SFXVolume;
  s.musicVolume = MusicVolume;
  for (int p = 0; p < 2; ++p) {
    s.players[p].device = impdev[p];
    const ControlSlots slots = controlSlots(p);
    for (int i = 0; i < kControlsPerPlayer; ++i) {
      s.players[p].keys[i] = *slots.keys[i];
      s.players[p].joy[i] = *slots.joy[i];
    }
  }
  return s;
}

void settingsToHost(const MenuSettings& s) {
  DetailLevel = uint8_t(s.detail);
  SFXVolume = uint8_t(s.sfxVolume);
  MusicVolume = s.musicVolume;
  for (int p = 0; p < 2; ++p) {
    impdev[p] = s.players[p].device;
    const ControlSlots slots = controlSlots(p);
    for (int i = 0; i < kControlsPerPlayer; ++i) {
      *slots.keys[i] = s.players[p].keys[i];
      *slots.joy[i] = s.players[p].joy[i];
    }
  }
}

class HostMenuPorts : public MenuPorts {
 public:
  explicit HostMenuPorts(MenuSettings& settings) : settings_(settings) {}

  void loadValueFile(const char* name) override { vInitVALFile(name); }
  std::string stringValue(const char* key) override { return vGetStrValue(key); }
  int intValue(const char* key) override { return vGetIntValue(key); }

  // The player inputs read the settings as the screens have left them so far: a device,
  // key or joystick input just chosen steers the screens that follow.
  bool keyDown(int vk) override { return vKey(vk) != 0; }
  bool joyUp(int player) override { return live(), vJoyUp(player) != 0; }
  bool joyDown(int player) override { return live(), vJoyDown(player) != 0; }
  bool joyLeft(int player) override { return live(), vJoyLeft(player) != 0; }
  bool joyRight(int player) override { return live(), vJoyRight(player) != 0; }
  bool joyFire(int player, int b) override { return live(), vJoyFire(player, b) != 0; }

  const char* joystickName(int j) override { return DXI_GetName(j); }
  void pollJoysticks() override { DXI_Update(); }
  bool stickLeft(int j) override { return DXI_Left(j) == 1; }
  bool stickRight(int j) override { return DXI_Right(j) == 1; }
  bool stickUp(int j) override { return DXI_Up(j) == 1; }
  bool stickDown(int j) override { return DXI_Down(j) == 1; }
  bool stickButton(int j, int b) override { return DXI_Fire(j, b) == 1; }

  void loadBackground(const char* bitmap) override { vxCall(VX_LoadBkg, 0, bitmap); }
  void setFontWhite(int font) override {
    vxCall(VX_SetMatColor, vxCall(VX_GetFontMat, font), 1.0f, 1.0f, 1.0f);
  }
  void clearBlack() override { vxCall(VX_ClearRGB, 0.0f, 0.0f, 0.0f); }
  void drawBackground() override { vxCall(VX_DrawBkg, 0, 0, 0); }
  void clearObjects() override { vxCall(VX_ClearObjects); }
  void addText(int font, int x, int y, float scale, const char* text) override {
    vxCall(VX_AddText, font, x, y, scale, text);
  }
  int textWidth(const char* text, int font) override { return vxCall(VX_TextLenFont, text, font); }
  void drawObjects() override { vxCall(VX_DrawObjects); }
  void flip() override { PF(); }
  void playSound(int sound, int mode) override { vxCall(VQ_PlaySound, sound, mode); }
  void setSoundVolume(int sound, int volume) override {
    vxCall(VQ_SetSoundVolume, sound, volume);
  }
  int currentSong() override { return CurrentSong; }

  // Closing the window ends the run inside the pump itself, by the exit screens and the
  // exit routine.
  bool pumpMessages() override {
    live();  // the pump polls the joysticks of the players' devices
    CheckMessages();
    return true;
  }
  void waitFrame() override { pacer_.wait(); }

  // "VORLIX::" labels are functions; the others are blocks inside them.
  void tracePush(const char* label) override {
    const bool block = std::string_view(label).rfind("VORLIX::", 0) != 0;
    guards_.push_back(block ? std::make_unique<TraceGuard>(&QH, label, vFAIL, vDOUT, "F")
                            : std::make_unique<TraceGuard>(&QH, label, vFAIL));
  }
  void tracePop() override { guards_.pop_back(); }

  void requestQuit() override { QH.QuitRequest = 1; }
  void saveConfig() override {
    live();
    SaveOutVorlixCFGValues();
  }

 private:
  // The screens edit `settings_`; the host's settings follow every change before they are
  // read, so the screens work on the live settings.
  void live() { settingsToHost(settings_); }

  MenuSettings& settings_;
  std::vector<std::unique_ptr<TraceGuard>> guards_;
  plat::FramePacer pacer_{kMenuFrameMs};
};

}  // namespace

void Menu_Screen() {
  MenuSettings settings = settingsFromHost();
  HostMenuPorts ports(settings);
  MenuSession session{ports, settings};
  Menu_Screen(session);
  settingsToHost(settings);
}

void vRunMenu() {
  HTRACE("VORLIX::vRunMenu");
  Menu_Screen();
}

}  // namespace host
