// OBJBASE: the base part that starts every plug-in object. Other libraries call objects
// through its table of virtual operations and read its fields, so slots 0 to 4 and the
// field layout are fixed in every library.
#pragma once

#include <cstddef>
#include <cstdint>

// One of the twelve working words: a class keeps an int or a float in it.
union WorkWord {
  int32_t i;
  float f;
  uint32_t u;
};

class OBJBASE {
 public:
  // Slots 0 to 4 of the table of virtual operations; a class adds its own after these.
  // No virtual destructor: it would take a slot, and the host frees objects as plain
  // memory (vDestroy) without running any operation of them.
  virtual void Init(float x, float y, float z, void* param) = 0;  // 0: from vStart
  virtual void ReloadVals() {}                                     // 1: Setup, vMain pass 2
  virtual void Main() {}                                           // 2: vMain pass 0 (logic)
  virtual void Draw() {}                                           // 3: vMain pass 1 (draw)
  virtual void* SendInfo(int message, int a, int b, int c) {       // 4: vSendInfo, and others
    (void)message, (void)a, (void)b, (void)c;
    return nullptr;
  }

  // Every class's Init calls this first: position and param from vStart, every other
  // base field 0, then the class's own ReloadVals.
  void Setup(float x, float y, float z, void* param) {
    Pos[0] = x, Pos[1] = y, Pos[2] = z;
    State = 0;
    SubState = 0;
    for (WorkWord& w : Work) w.i = 0;
    Param = param;
    Spare = 0;
    TypeId = 0;
    ReloadVals();
  }

  uint8_t State;       // class state; 0 after Setup
  uint8_t SubState;    // class sub-state; 0 after Setup
  float Pos[3];        // position x, y, z
  WorkWord Work[12];   // working fields of the class; 0 after Setup
  void* Param;         // the param of vStart
  int32_t Spare;       // 0 after Setup
  int32_t TypeId;      // 0 after Setup; world objects and the zone pool store their prototype number
};

// The layout every library shares (64-bit build): the table pointer first, then the fields.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(offsetof(OBJBASE, State) == 8);
static_assert(offsetof(OBJBASE, SubState) == 9);
static_assert(offsetof(OBJBASE, Pos) == 12);
static_assert(offsetof(OBJBASE, Work) == 24);
static_assert(offsetof(OBJBASE, Param) == 72);
static_assert(offsetof(OBJBASE, Spare) == 80);
static_assert(offsetof(OBJBASE, TypeId) == 84);
static_assert(sizeof(OBJBASE) == 88);
#pragma GCC diagnostic pop

// Calling another object through its table, as the host's vGetObj/vSpawnObject pointers
// allow: `asObject(p)->SendInfo(...)`.
inline OBJBASE* asObject(void* p) { return static_cast<OBJBASE*>(p); }
