// A test object: logs each pass and message with its id (the spawn param) to rdebug.txt.
//   message 1: flags itself for the sweep      message 2: answers its own pointer
//   an id of 1000 to 1999 messages the object in InfoPtr from its Init (same library)
//   an id of 2000 or more flags itself for the sweep from its Init
#include <cstdint>

#include "plugin/framework.h"

VORLIX_EXPORT void* vSendInfo(void* object, int message, int a, int b, int c);

class PROBE : public OBJBASE {
 public:
  void Init(float x, float y, float z, void* param) override {
    VTRACE("PROBE::Init");
    Setup(x, y, z, param);
    id = static_cast<int>(reinterpret_cast<intptr_t>(param));
    TypeId = id;
    HostCalls->vDOUT("init %d", id);
    if (id >= 1000 && id < 2000 && HostGlobals->InfoPtr) vSendInfo(HostGlobals->InfoPtr, 5, 0, 0, 0);
    if (id >= 2000) HostCalls->vKillObject(this);
  }
  void Main() override {
    VTRACE("PROBE::Main");
    if (HostGlobals->GameState == GS_FROZEN) {
      HostCalls->vDOUT("frozen %d", id);  // called, and skips its logic
      return;
    }
    HostCalls->vDOUT("main %d", id);
  }
  void Draw() override {
    VTRACE("PROBE::Draw");
    if (HostGlobals->GameState == GS_FROZEN) return;
    HostCalls->vDOUT("draw %d", id);
  }
  void* SendInfo(int message, int a, int b, int c) override {
    VTRACE("PROBE::SendInfo");
    HostCalls->vDOUT("msg %d %d %d %d %d", id, message, a, b, c);
    if (message == 1) HostCalls->vKillObject(this);
    if (message == 2) return this;
    if (message == 3) return reinterpret_cast<void*>(static_cast<intptr_t>(reloads));
    return reinterpret_cast<void*>(static_cast<intptr_t>(id * 100 + message));
  }
  void ReloadVals() override { reloads += 1; }

  int id;
  int reloads;  // read before Init sets anything: zero only if vStart zero-filled
};

VORLIX_PLUGIN(PROBE)
