// BUBBLE: air bubbles rising through the menu's underwater scene. Small bubbles rise
// faster and jitter; all share one slowly wandering current. The pool keeps running while
// the world is frozen, so bubbles move in frozen menu scenes.
#include <algorithm>
#include <cstdint>

#include "enginebind/vxunit.h"
#include "world/common/container.h"

struct BubbleItem {
  uint8_t InUse;
  float Pos[3];
  float Scale;
  int32_t Frame;      // 1 to 59; a reused item starts where its last bubble left it
  int32_t FrameStep;  // 1 animates, 0 stays still
};

namespace {
int BubbleModel = 0;
int BubbleMaterial = 0;
float CurrentX = 0.0f;  // the shared current, kept within -0.5 to 0.5
float CurrentZ = 0.0f;

// One random step of a current component: k 0 down, 1 up, 2 toward 0 by a tenth of that.
// A step never carries the current past its bound.
void stepCurrent(float& current, int k) {
  if (k == 0 && current > -0.5f) current = std::max(current - 0.01f, -0.5f);
  else if (k == 1 && current < 0.5f) current = std::min(current + 0.01f, 0.5f);
  else if (k == 2 && current < 0.0f) current += 0.001f;
  else if (k == 2 && current > 0.0f) current -= 0.001f;
}
}  // namespace

class BUBBLE : public CONTAINER<BubbleItem, 200, true> {
 public:
  void Init(float x, float y, float z, void* param) override {
    VTRACE("BUBBLE::Init");
    CONTAINER::Init(x, y, z, param);
    if (VXHandle == 0) {
      vxBindInline(HostCalls, HostGlobals, VXList::PluginNoA, "init vx");
      VBLOCK("load gfx");
      BubbleModel = HostCalls->vLoad3D("BUBBLE_01.3dx");
      BubbleMaterial = VX_GetMatNum("bubble_01");
      VX_LoadAnimation(BubbleModel, "bubble_01.ase", "bubble.vat", 0, 0);
    }
    BubbleItem* item = nullptr;
    {
      VBLOCK("find slot");
      item = &Pool[FindASlot()];
      item->FrameStep = HostCalls->vRandom(20) == 1 ? 1 : 0;
    }
    {
      VBLOCK("init bubble");
      item->Pos[0] = x, item->Pos[1] = y, item->Pos[2] = z;
      item->Scale = static_cast<float>(HostCalls->vRandom(200) + 100) * 0.00025f;
      if (HostGlobals->InfoResult == 1) {  // a smaller bubble; the parameter is consumed
        item->Scale *= 2.0f / 3.0f;
        HostGlobals->InfoResult = 0;
      }
    }
    leaveUnlessOwner();
  }

  void* SendInfo(int message, int a, int b, int c) override {
    VTRACE("BUBBLE::SendInfo");
    return CONTAINER::SendInfo(message, a, b, c);
  }

  void MainItem(int i) override {
    VTRACE("BUBBLE::MainItem");
    BubbleItem& item = Pool[i];
    const float rise = 0.05f / item.Scale;
    item.Pos[1] -= rise;
    item.Frame += item.FrameStep;
    if (item.Frame > 59) item.Frame = 1;
    const int k = HostCalls->vRandom(100);
    if (k == 0 || k == 1) stepCurrent(CurrentX, k);
    else if (k == 2 || k == 3) stepCurrent(CurrentZ, k - 2);
    else if (k == 4 || k == 5) stepCurrent(CurrentX, 2);
    else if (k == 6 || k == 7) stepCurrent(CurrentZ, 2);
    if (rise > 1.6f) {  // small bubbles jitter
      switch (HostCalls->vRandom(20)) {
        case 0: item.Pos[0] -= 1.0f; break;
        case 1: item.Pos[2] -= 1.0f; break;
        case 2: item.Pos[0] += 1.0f; break;
        case 3: item.Pos[2] += 1.0f; break;
        default: break;
      }
    }
    item.Pos[0] += CurrentX;
    item.Pos[2] += CurrentZ;
    if (item.Pos[1] < -100.0f) item.InUse = 0;
  }

  void DrawItem(int i) override {
    VTRACE("BUBBLE::DrawItem");
    const BubbleItem& item = Pool[i];
    VX_Animate(BubbleModel, item.Frame);
    VX_AddObject(BubbleModel, item.Pos[0], item.Pos[1], item.Pos[2], 0.0f, 0.0f, 0.0f,
                 item.Scale);
  }
};

VORLIX_PLUGIN(BUBBLE)
