// A stand-in for the bubble (prototype 20) in the end-to-end runs. The main menu spawns
// bubbles every few ticks, and a spawn runs Init even while the host is frozen, so each
// new probe's Init is a look into the running game:
//   GAMEPROBE_SOUNDS_AT=n  at the first spawn from tick n on, writes the lengths of the two
//                          menu songs ("probe menu songs <ms> <ms>"), each sound the engine
//                          plays ("probe sound <id> <ms> <volume>"), then "probe sounds done"
//   GAMEPROBE_QUIT_AT=n    at the first spawn from tick n on, sets QuitRequest
//   GAMEPROBE_QUIT_AFTER_FLIPS=n  sets QuitRequest once the engine has flipped n times
//   GAMEPROBE_TEXTS_AT=n   in the first logic pass from tick n on, the last probe writes each
//                          text of the frame drawn last ("probe text <x> <y> <text>", at its
//                          place in the 640 by 480 layout), then "probe texts done"; it lives
//                          on after the main menu into the screens that follow
// Each probe removes the one before it, so the object table never fills.
#include <cstdlib>

#include "engine/frame_record.h"
#include "plugin/framework.h"

namespace {

int envTick(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::atoi(v) : -1;
}

void* previousProbe = nullptr;
bool soundsWritten = false;

void writeSounds() {
  const unsigned int vx = HostCalls->vLoadDLL("VX.DLL");
  auto playing = reinterpret_cast<int (*)(int)>(HostCalls->vGetProcAddr(vx, "VQ_IsSoundPlaying"));
  auto info =
      reinterpret_cast<int (*)(int, int*)>(HostCalls->vGetProcAddr(vx, "VXTEST_SoundInfo"));
  int songMs[2];
  for (int i = 0; i < 2; ++i) {
    const int song = HostCalls->vLoadSFX(i == 0 ? "menu_01.wav" : "menu_02.wav");
    int volume = 0;
    songMs[i] = info(song, &volume);
    HostCalls->vKillSFX(song);
  }
  HostCalls->vDOUT("probe menu songs %d %d", songMs[0], songMs[1]);
  for (int id = 1; id < 1024; ++id) {
    if (!playing(id)) continue;
    int volume = 0;
    const int ms = info(id, &volume);
    HostCalls->vDOUT("probe sound %d %d %d", id, ms, volume);
  }
  HostCalls->vDOUT("probe sounds done");
}

const VxFrameRecord& frameRecord() {
  const unsigned int vx = HostCalls->vLoadDLL("VX.DLL");
  auto record = reinterpret_cast<const VxFrameRecord* (*)()>(
      HostCalls->vGetProcAddr(vx, "VXTEST_FrameRecord"));
  return *record();
}

int flipCount() { return frameRecord().flipCount; }

bool textsWritten = false;

void writeTexts() {
  const VxFrameRecord& r = frameRecord();
  for (int i = 0; i < r.itemCount; ++i) {
    const VxRecordItem& item = r.items[i];
    if (item.kind == VXR_TEXT)
      HostCalls->vDOUT("probe text %.0f %.0f %s", static_cast<double>(item.layout[0]),
                       static_cast<double>(item.layout[1]), item.text);
  }
  HostCalls->vDOUT("probe texts done");
}

}  // namespace

class MENUPROBE : public OBJBASE {
 public:
  void Init(float x, float y, float z, void* param) override {
    VTRACE("MENUPROBE::Init");
    Setup(x, y, z, param);
    if (previousProbe) HostCalls->vKillObject(previousProbe);
    previousProbe = this;
    const int tick = HostGlobals->FrameCount;
    const int soundsAt = envTick("GAMEPROBE_SOUNDS_AT");
    if (!soundsWritten && soundsAt >= 0 && tick >= soundsAt) {
      soundsWritten = true;
      writeSounds();
    }
    const int quitAt = envTick("GAMEPROBE_QUIT_AT");
    if (quitAt >= 0 && tick >= quitAt) HostGlobals->QuitRequest = 1;
    const int flips = envTick("GAMEPROBE_QUIT_AFTER_FLIPS");
    if (flips >= 0 && flipCount() >= flips) HostGlobals->QuitRequest = 1;
  }
  void Main() override {
    VTRACE("MENUPROBE::Main");
    const int textsAt = envTick("GAMEPROBE_TEXTS_AT");
    if (previousProbe != this || textsWritten || textsAt < 0 || HostGlobals->FrameCount < textsAt)
      return;
    textsWritten = true;
    writeTexts();
  }
  void* SendInfo(int message, int, int, int) override {
    if (message == 0xFFFF && previousProbe == this) previousProbe = nullptr;
    return nullptr;
  }
};

VORLIX_PLUGIN(MENUPROBE)
