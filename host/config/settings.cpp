// The host settings that the INI file, language.val and vorlix.cfg fill, with their
// initial values.
#include <algorithm>

#include "host/config/config.h"
#include "host/config/controls.h"
#include "host/debuglog.h"

namespace host {

uint8_t DSoundOn = 0;
uint8_t MusicOn = 0;
uint8_t SFXOn = 0;
uint8_t Sound3DOn = 0;
uint8_t TrippleBuffer = 0;
uint8_t SoftwareRender = 0;
int32_t impdev[2] = {0, 0};
int32_t DSMusDev = 0;
int32_t DDHWDev = 0;
int32_t RenderWidth = 640;
int32_t RenderHeight = 480;
uint8_t NrOfButtons = 6;
uint8_t DetailLevel = 0;
uint8_t SFXVolume = 0;
int32_t MusicVolume = 0;

uint8_t p1_leftkey = 37, p1_rightkey = 39, p1_upkey = 38, p1_downkey = 40;
uint8_t p1_firekey[kMaxFire] = {17, 18};
uint8_t p2_leftkey = 37, p2_rightkey = 39, p2_upkey = 38, p2_downkey = 40;
uint8_t p2_firekey[kMaxFire] = {17, 18};
uint8_t p1_jleft = 0, p1_jright = 1, p1_jup = 2, p1_jdown = 3;
uint8_t p1_jfire[kMaxFire] = {4, 5, 6, 7, 8, 9, 10, 11};
uint8_t p2_jleft = 0, p2_jright = 1, p2_jup = 2, p2_jdown = 3;
uint8_t p2_jfire[kMaxFire] = {4, 5, 6, 7, 8, 9, 10, 11};

int32_t checkedDevice(int32_t device, const char* source) {
  if (device >= 0 && device <= kMaxDevice) return device;
  vDOUT("%s: controller %d is not 0 to %d, keyboard used", source, device, kMaxDevice);
  return 0;
}

uint8_t clampButtons(int pads) {
  // The fire arrays hold 8, so at most 12 controls; fewer than the 4 directions is none.
  return static_cast<uint8_t>(std::clamp<int>(static_cast<uint8_t>(pads), 4, 4 + kMaxFire));
}

int fireButtons() { return clampButtons(NrOfButtons) - 4; }

}  // namespace host
