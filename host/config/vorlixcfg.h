// vorlix.cfg: detail level, volumes and both players' controls, one decimal number a line
// after two header lines. 8-bit values are written signed, so key 186 is written -70.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace host {

constexpr const char* kCfgFile = "vorlix.cfg";
constexpr int kMaxDetail = 2;   // detail levels 0 to 2
constexpr int kMaxVolume = 10;  // volumes 0 to 10

struct PlayerCfg {
  int32_t device = 0;          // impdev
  uint8_t joy[4] = {};         // joystick codes: left, right, up, down
  uint8_t joyFire[8] = {};     // joystick fire codes
  uint8_t keys[4] = {};        // keys: left, right, up, down
  uint8_t fireKeys[8] = {};    // fire keys
};

struct CfgValues {
  uint8_t DetailLevel = 0;
  uint8_t SFXVolume = 0;
  int32_t MusicVolume = 0;
  PlayerCfg players[2];
};

// Reads the values in file order from `lines` (the whole file, headers included); a line
// past the end reads as 0. The detail level is held to 0..2 and the volumes to 0..10. Only `fire` (0..8) fire codes and keys per player are read;
// the others keep the values `values` holds.
void parseCfg(const std::vector<std::string>& lines, int fire, CfgValues& values);
// True when `lines` hold every value of the layout for `fire` fire buttons, each line
// starting with a decimal number; what follows the layout is not looked at.
bool isWholeCfg(const std::vector<std::string>& lines, int fire);
// The file's text: the two headers, then every value as "%d\n".
std::string formatCfg(const CfgValues& values, int fire);

// The host's settings as one record, and back.
CfgValues currentCfg();
void applyCfg(const CfgValues& values);

}  // namespace host
