// The joystick layer over the platform's joysticks (see dxinput.h).
#include "host/input/dxinput.h"

#include <algorithm>
#include <cstdio>

#include "host/debuglog.h"
#include "host/input/input.h"
#include "platform/plat/joystick.h"

namespace host {

namespace {

constexpr uint32_t kAxisMin = 0;
constexpr uint32_t kAxisMax = 65535;
constexpr int kButtonBits = 32;

struct Device {
  bool valid = false;
  char name[256] = {};
  plat::JoyState state;
  float halfX = 0, halfY = 0;  // (max - min) / 2, in whole units
  float deadX = 0, deadY = 0;  // three quarters of the half range
};

Device devices[kJoysticks];

const Device* validDevice(int j) {
  if (j < 0 || j >= kJoysticks || !devices[j].valid) return nullptr;
  return &devices[j];
}

}  // namespace

int DXI_Init() {
  for (Device& d : devices) d = Device{};
  // The platform reports every device it examined; the arrays hold 16.
  const int examined = std::min(plat::joyProbe(), kJoysticks);
  int count = 0;
  for (int id = 0; id < examined; ++id) {
    Device& d = devices[id];
    ++count;
    if (!plat::joyValid(id) || !plat::joyState(id, d.state)) continue;
    d.valid = true;
    std::snprintf(d.name, sizeof d.name, "%02d %s", id, plat::joyName(id).c_str());
    const uint32_t half = (kAxisMax - kAxisMin) / 2;
    d.halfX = d.halfY = static_cast<float>(half);
    d.deadX = d.deadY = 0.75f * static_cast<float>(half);
  }
  return count;
}

void DXI_Destroy() {}

int DXI_Total() { return 0; }

char* DXI_GetName(int i) {
  if (i < 0 || i >= kJoysticks || !devices[i].valid) return nullptr;
  return devices[i].name;
}

void DXI_Update() {
  plat::joyUpdate();
  for (int id = 0; id < kJoysticks; ++id) {
    Device& d = devices[id];
    if (!d.valid) continue;
    // A device that stops answering reads as centred with no buttons, never as a push.
    if (!plat::joyState(id, d.state)) d.state = plat::JoyState{};
  }
}

int DXI_Left(int j) {
  const Device* d = validDevice(j);
  return d && static_cast<float>(d->state.x) < d->halfX - d->deadX ? 1 : 0;
}

int DXI_Right(int j) {
  const Device* d = validDevice(j);
  return d && static_cast<float>(d->state.x) > d->halfX + d->deadX ? 1 : 0;
}

int DXI_Up(int j) {
  const Device* d = validDevice(j);
  return d && static_cast<float>(d->state.y) < d->halfY - d->deadY ? 1 : 0;
}

int DXI_Down(int j) {
  const Device* d = validDevice(j);
  return d && static_cast<float>(d->state.y) > d->halfY + d->deadY ? 1 : 0;
}

int DXI_Fire(int j, int b) {
  if (b < 0 || b >= kButtonBits) {
    vDOUT("DXI_Fire: no button %d", b);
    return 0;
  }
  const Device* d = validDevice(j);
  return d && (d->state.buttons >> b & 1u) ? 1 : 0;
}

}  // namespace host
