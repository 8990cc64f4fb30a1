// The control reader with the developer's recorder: player 1's pad (or the autopilot),
// Shift+F1 records into "playback.1", Shift+F2 stops, message 6 plays the file in a loop.
#include "earlier/rider/basic_player.h"
#include "earlier/rider/build.h"

namespace earlier {

namespace {

constexpr int VK_SHIFT = 0x10;
constexpr int VK_F1 = 0x70;
constexpr int VK_F2 = 0x71;

// The control byte in the order of ControlBits: left, right, up, down, button 1, button 0.
uint8_t packControls(const BASIC_PLAYER& p) {
  return static_cast<uint8_t>((p.CtlLeft & 1) | (p.CtlRight & 1) << 1 | (p.CtlUp & 1) << 2 |
                              (p.CtlDown & 1) << 3 | (p.CtlFire1 & 1) << 4 |
                              (p.CtlFire0 & 1) << 5);
}

void unpackControls(BASIC_PLAYER& p, uint8_t bits) {
  p.CtlLeft = bits & 1;
  p.CtlRight = bits >> 1 & 1;
  p.CtlUp = bits >> 2 & 1;
  p.CtlDown = bits >> 3 & 1;
  p.CtlFire1 = bits >> 4 & 1;
  p.CtlFire0 = bits >> 5 & 1;
}

}  // namespace

void rebuildWaveTable(float* t) {
  for (int i = 1; i <= 14; ++i) t[i] = t[0] + static_cast<float>(i) * (t[15] - t[0]) / 16;
  for (int i = 16; i <= 30; ++i) t[i] = t[15] + static_cast<float>(i - 15) * (t[31] - t[15]) / 16;
}

void BASIC_PLAYER::readControls() {
  CtlLeft = Host::vJoyLeft()(1);
  CtlRight = Host::vJoyRight()(1);
  CtlUp = Host::vJoyUp()(1);
  CtlDown = Host::vJoyDown()(1);
  CtlFire0 = Host::vJoyFire()(1, 0);
  CtlFire1 = Host::vJoyFire()(1, 1);
  if (kBuild.tunables && Autopilot == 1) {
    // The autopilot carves to one side for a while, then the other, and always pushes up.
    const int r = Host::vRandom()(100);
    if (r == 1) SteerLeft = 1, SteerRight = 0;
    else if (r == 2) SteerRight = 1, SteerLeft = 0;
    CtlLeft = SteerLeft;
    CtlRight = SteerRight;
    CtlUp = 1;
  }
}

// One whole frame: the control byte, then Yaw, FaceZ, (WavePos,) DrawY and the wave
// table entries 0, 15 and 31, little-endian floats.
void BASIC_PLAYER::record() {
  const uint8_t bits = packControls(*this);
  const float wave[3] = {WaveTable ? WaveTable[0] : 0.0f, WaveTable ? WaveTable[15] : 0.0f,
                         WaveTable ? WaveTable[31] : 0.0f};
  const auto write = Host::vBFileWrite();
  write(&bits, 1);
  write(&Yaw, 4);
  write(&FaceZ, 4);
  if (kBuild.recordsWavePos) write(&WavePos, 4);
  write(&DrawY, 4);
  write(&wave[0], 4);
  write(&wave[1], 4);
  write(&wave[2], 4);
}

// One frame of playback; false at the end of the file (the controls are 0 then).
bool BASIC_PLAYER::play() {
  const auto read = Host::vBFileRead();
  uint8_t bits = 0;
  if (read(&bits, 1) == 0) {
    Host::vBFileClose()();
    Playback = 0;
    PlaybackRequest = 1;
    Host::vGetInfo()(-255, 2, 2, 0);  // GMSG_RESET 2
    CtlLeft = CtlRight = CtlUp = CtlDown = CtlFire0 = CtlFire1 = 0;
    return false;
  }
  unpackControls(*this, bits);
  // The values after the control byte are read without a check, as the recorder wrote them.
  float wave[3] = {0, 0, 0};
  read(&Yaw, 4);
  read(&FaceZ, 4);
  if (kBuild.recordsWavePos) read(&WavePos, 4);
  read(&DrawY, 4);
  read(&wave[0], 4);
  read(&wave[1], 4);
  read(&wave[2], 4);
  YawTarget = Yaw;
  if (WaveTable) {
    WaveTable[0] = wave[0];
    WaveTable[15] = wave[1];
    WaveTable[31] = wave[2];
    rebuildWaveTable(WaveTable);
  }
  return true;
}

void BASIC_PLAYER::UpdateControls() {
  Trace trace(702);
  readControls();
  if (Recording == 1) {
    record();
  } else if (Playback == 1 && !play()) {
    return;  // the end of the file ends this control read; the request starts it over next frame
  }
  const auto key = Host::vKey();
  if (key(VK_F1) && key(VK_SHIFT)) {
    Recording = 1;
    Host::vBFileOpen()("playback.1", "wb");
    Host::vGetInfo()(-255, 2, 1, 0);  // GMSG_RESET 1
    SendInfo(2, 1, 0, 0);
  }
  if (key(VK_F2) && key(VK_SHIFT)) {
    Recording = 0;
    Host::vBFileClose()();
  }
  if (PlaybackRequest == 1) {
    PlaybackRequest = 0;
    Playback = 1;
    YawTarget = 0;
    Host::vBFileOpen()("playback.1", "rb");
    Host::vGetInfo()(-255, 2, 1, 0);
    SendInfo(2, 1, 0, 0);
    InAir = 0;
    AirPhase = 0;
  }
}

}  // namespace earlier
