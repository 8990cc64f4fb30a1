// CONTAINER: the item pool class of the effects that exist in large numbers for a few
// passes each. Every pool plug-in instantiates it with its own item record and count, so
// each library keeps its own static pool and claim flag (hidden visibility keeps the
// template's statics private to the library). The first object of the class claims the
// pool and runs and draws every live item; every later one only carries one spawn.
#pragma once

#include <cstddef>
#include <cstdint>

#include "plugin/framework.h"

// The item record of a plain pool: the first byte of every item record is InUse.
struct PoolItem {
  uint8_t InUse;
};

template <class Item, int Count, bool RunsWhileFrozen = false>
class CONTAINER : public OBJBASE {
 public:
  static constexpr int kItems = Count;
  static inline Item Pool[Count] = {};  // zero at load
  static inline int PoolUnclaimed = 1;  // 1 until the first Init of the library's life

  void Init(float x, float y, float z, void* param) override {
    VTRACE("CONTAINER::Init");
    Setup(x, y, z, param);
    Owner = 0;
    if (PoolUnclaimed != 0) {
      VBLOCK("clear list");
      PoolUnclaimed = 0;
      for (Item& item : Pool) item.InUse = 0;
      Owner = 1;
    }
  }

  void Main() override {
    VTRACE("CONTAINER::Main");
    if (frozen()) return;
    if (Owner == 0) {
      HostCalls->vKillObject(this);
      return;
    }
    VBLOCK("main items");
    for (int i = 0; i < Count; ++i)
      if (Pool[i].InUse != 0) MainItem(i);
  }

  void Draw() override {
    VTRACE("CONTAINER::Draw");
    if (frozen() || Owner == 0) return;
    VBLOCK("draw items");
    for (int i = 0; i < Count; ++i)
      if (Pool[i].InUse != 0) DrawItem(i);
  }

  // The default handler: answers 0 and does nothing.
  void* SendInfo(int, int, int, int) override { return nullptr; }

  virtual void MainItem(int) {}  // slot 5
  virtual void DrawItem(int) {}  // slot 6

  // Slot 7: the first free item, marked in use. A full pool answers item 0 unmarked (it is
  // in use already) and the caller overwrites it.
  virtual int FindASlot() {
    VTRACE("CONTAINER::FindASlot");
    for (int i = 0; i < Count; ++i) {
      if (Pool[i].InUse == 0) {
        Pool[i].InUse = 1;
        return i;
      }
    }
    return 0;
  }

  // The derived classes' Init ends here: a carrier object leaves once its item is written.
  void leaveUnlessOwner() {
    if (Owner == 0) HostCalls->vKillObject(this);
  }

  uint8_t Owner;  // 1 in the object that claimed the pool

 protected:
  bool frozen() const { return !RunsWhileFrozen && HostGlobals->GameState == GS_FROZEN; }
};

// Riders read the zone pool's Owner byte right after the object base.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
using PlainContainer = CONTAINER<PoolItem, 1>;
static_assert(offsetof(PlainContainer, Owner) == sizeof(OBJBASE));
#pragma GCC diagnostic pop
