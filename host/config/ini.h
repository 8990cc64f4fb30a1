// The INI file of the program: display, sound and device choices, read line by line and
// tested against each keyword by prefix.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace host {

// What the INI file sets. Fields start as the host's current values.
struct IniSettings {
  uint8_t DSoundOn = 1, MusicOn = 0, SFXOn = 0, Sound3DOn = 0;
  uint8_t TrippleBuffer = 0, SoftwareRender = 0, InWindow = 0;
  int32_t impdev0 = 0, DSMusDev = 0, DDHWDev = 0;
  int32_t RenderWidth = 640, RenderHeight = 480;
  // Engine states to switch, in order: (true: VX_Enable, false: VX_Disable, state).
  std::vector<std::pair<bool, int>> engineStates;
};

// The lines as the INI reader sees them: each keeps its line feed, and a line longer than
// 253 characters comes in pieces of 253.
std::vector<std::string> iniLines(const std::string& text);

// Applies the INI text to `settings` (which holds the values before the scan); the sound
// defaults (sound on, music and effects off, engine state 6 on) are set first.
void parseIni(const std::string& text, IniSettings& settings);

}  // namespace host
