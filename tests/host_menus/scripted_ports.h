// A scripted twin of the host for the settings screens: input held frame by frame, every
// text drawn recorded per flip, engine sound calls and value-file loads logged. When the
// script runs out the window reports itself closed, so no screen can wait forever.
#pragma once

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/menus/screens.h"

struct Held {
  std::set<int> keys = {};
  std::set<int> p1Fire = {};    // player 1's fire inputs (vJoyFire(1, n))
  std::set<char> p1Stick = {};  // 'u', 'd', 'l', 'r': player 1's joystick directions
  std::set<char> stick = {};    // the joystick layer's device: 'l', 'r', 'u', 'd'
  std::set<int> buttons = {};   // ... and its buttons
  bool closeWindow = false;
};

struct TextDraw {
  int font, x, y;
  float scale;
  std::string text;
};

class ScriptedPorts : public host::MenuPorts {
 public:
  // --- the script ---
  std::vector<Held> frames;
  ScriptedPorts& hold(const Held& held, int count = 1) {
    for (int i = 0; i < count; ++i) frames.push_back(held);
    return *this;
  }
  ScriptedPorts& idle(int count = 1) { return hold({}, count); }
  ScriptedPorts& tap(int key) { return hold({{key}}).idle(); }
  ScriptedPorts& tapAll(std::initializer_list<int> keys) {
    for (int k : keys) tap(k);
    return *this;
  }

  // --- the world ---
  std::map<std::string, std::string> texts;  // language.val
  std::set<int> joystickDevices;              // valid devices of the joystick layer
  int song = 7;
  int stickDevice = 0;                        // the device `stick` and `buttons` belong to

  // --- what was seen ---
  int frame = 0;  // index into frames; advanced by waitFrame
  std::vector<std::vector<TextDraw>> flips;
  std::vector<TextDraw> pending;
  std::vector<std::string> log;  // sound calls, value files, background, fonts
  std::vector<std::string> traceSeen;
  int traceDepth = 0, pumps = 0, polls = 0, waits = 0;
  bool quitRequested = false;
  int configSaves = 0;

  const Held& now() const {
    static const Held none;
    return frame < int(frames.size()) ? frames[frame] : none;
  }
  // The texts of the last drawn menu frame (a flip with a title).
  const std::vector<TextDraw>& lastMenuFrame() const {
    for (auto it = flips.rbegin(); it != flips.rend(); ++it)
      if (!it->empty()) return *it;
    static const std::vector<TextDraw> none;
    return none;
  }
  // Every frame whose title is `title`.
  std::vector<std::vector<TextDraw>> framesTitled(const std::string& title) const {
    std::vector<std::vector<TextDraw>> out;
    for (const auto& f : flips)
      if (!f.empty() && f[0].text == title) out.push_back(f);
    return out;
  }

  void loadValueFile(const char* name) override {
    log.push_back(std::string("val ") + name);
    current_ = name;
  }
  std::string stringValue(const char* key) override {
    if (current_ != "language.val") return "";
    auto it = texts.find(key);
    return it == texts.end() ? "" : it->second;
  }
  int intValue(const char* key) override { return std::atoi(stringValue(key).c_str()); }

  bool keyDown(int vk) override { return now().keys.count(vk) > 0; }
  bool joyUp(int player) override { return player == 1 && now().p1Stick.count('u'); }
  bool joyDown(int player) override { return player == 1 && now().p1Stick.count('d'); }
  bool joyLeft(int player) override { return player == 1 && now().p1Stick.count('l'); }
  bool joyRight(int player) override { return player == 1 && now().p1Stick.count('r'); }
  bool joyFire(int player, int b) override { return player == 1 && now().p1Fire.count(b); }

  const char* joystickName(int j) override {
    return joystickDevices.count(j) ? "00 Pad" : nullptr;
  }
  void pollJoysticks() override { ++polls; }
  bool stick(int j, char d) { return j == stickDevice && now().stick.count(d); }
  bool stickLeft(int j) override { return stick(j, 'l'); }
  bool stickRight(int j) override { return stick(j, 'r'); }
  bool stickUp(int j) override { return stick(j, 'u'); }
  bool stickDown(int j) override { return stick(j, 'd'); }
  bool stickButton(int j, int b) override { return j == stickDevice && now().buttons.count(b); }

  void loadBackground(const char* bitmap) override { log.push_back(std::string("bkg ") + bitmap); }
  void setFontWhite(int font) override { log.push_back("white " + std::to_string(font)); }
  void clearBlack() override {}
  void drawBackground() override {}
  void clearObjects() override { pending.clear(); }
  void addText(int font, int x, int y, float scale, const char* text) override {
    pending.push_back({font, x, y, scale, text});
  }
  int textWidth(const char* text, int font) override {
    return font == 6 ? 10 * int(std::string(text).size()) : 0;
  }
  void drawObjects() override {}
  void flip() override {
    flips.push_back(pending);
    pending.clear();
  }
  void playSound(int sound, int mode) override {
    log.push_back("play " + std::to_string(sound) + " " + std::to_string(mode));
  }
  void setSoundVolume(int sound, int volume) override {
    log.push_back("volume " + std::to_string(sound) + " " + std::to_string(volume));
  }
  int currentSong() override { return song; }

  bool pumpMessages() override {
    ++pumps;
    return frame < int(frames.size()) && !now().closeWindow;
  }
  void waitFrame() override {
    ++waits;
    ++frame;
  }
  void tracePush(const char* label) override {
    traceSeen.push_back(label);
    ++traceDepth;
  }
  void tracePop() override { --traceDepth; }
  void requestQuit() override { quitRequested = true; }
  void saveConfig() override { ++configSaves; }

  // Log lines that start with `prefix`.
  std::vector<std::string> logged(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& l : log)
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
  }

 private:
  std::string current_;
};

// Standard language texts: short, distinct, so each text is easy to find in a frame.
inline void setEnglishTexts(ScriptedPorts& p) {
  p.texts = {
      {"SETTINGS =", "Settings"}, {"DETAIL =", "Detail"},       {"SOUND FX =", "Sound FX"},
      {"MUSIC =", "Music"},       {"CONTROLS =", "Controls"},   {"RESUME GAME =", "Resume"},
      {"QUIT GAME =", "Quit"},    {"LOW =", "Low"},             {"MEDIUM =", "Medium"},
      {"HIGH =", "High"},         {"PLAYER 1 =", "Player 1"},   {"PLAYER 2 =", "Player 2"},
      {"KEYBOARD =", "Keyboard"}, {"JOYSTICK =", "Joystick"},
      {"DEFINE PLAYER 1 =", "Define player 1"}, {"DEFINE PLAYER 2 =", "Define player 2"},
      {"PADS =", "6"},            {"PAD_01 =", "Left"},         {"PAD_02 =", "Right"},
      {"PAD_03 =", "Up"},         {"PAD_04 =", "Down"},         {"PAD_05 =", "Fire 1"},
      {"PAD_06 =", "Fire 2"},     {"PAD_07 =", "Fire 3"},       {"PAD_08 =", "Fire 4"},
      {"PAD_09 =", "Fire 5"},     {"PAD_10 =", "Fire 6"},
  };
}

// Texts drawn in one frame by font, as "text@x,y".
inline std::vector<std::string> textsInFont(const std::vector<TextDraw>& frame, int font) {
  std::vector<std::string> out;
  for (const auto& t : frame)
    if (t.font == font) out.push_back(t.text + "@" + std::to_string(t.x) + "," + std::to_string(t.y));
  return out;
}

// Virtual keys the scripts use.
enum : int { kEnter = 13, kEsc = 27, kLeft = 37, kUp = 38, kRight = 39, kDown = 40 };
