// The two earlier layouts of the host service table, addressed by slot index: the slot of
// every service an earlier build calls, typed access to it, the allocation policy, the
// ring-style call trace and the engine binder of these builds.
#pragma once

#include <cstddef>
#include <cstdint>

#include "enginebind/vxunit.h"
#include "host/api/calls.h"
#include "host/api/globals.h"
#include "plugin/framework.h"

namespace earlier {

enum class Layout : uint8_t { Early, Mid };

// X(service, early slot, mid slot). The signature of each service is the current table's;
// only the position differs. -1: no build of that layout calls the service.
#define EARLIER_SERVICE_SLOTS(X) \
  X(vRandom, 0, 0)               \
  X(vGetObj, 2, 2)               \
  X(vabsf, 8, 8)                 \
  X(vSpawnObject, 9, 9)          \
  X(vKey, 13, 13)                \
  X(vGetMem, 14, 14)             \
  X(vFreeMem, 15, 15)            \
  X(vLoad3D, 17, 17)             \
  X(vCos, 19, 20)                \
  X(vDOUT, 23, 24)               \
  X(vLoadSFX, 28, 29)            \
  X(vJoyUp, 32, 33)              \
  X(vJoyDown, 33, 34)            \
  X(vJoyLeft, 34, 35)            \
  X(vJoyRight, 35, 36)           \
  X(vJoyFire, 36, 37)            \
  X(vGetInfo, 37, 38)            \
  X(vVX_MatriceClear, 38, 39)    \
  X(vKillObject, -1, 70)         \
  X(vBFileOpen, 71, 71)          \
  X(vBFileRead, 72, 72)          \
  X(vBFileWrite, 73, 73)         \
  X(vBFileClose, 74, 74)         \
  X(vAngleDif, 75, 75)           \
  X(vLoadDLL, 76, 76)            \
  X(vGetProcAddr, 77, 77)        \
  X(vAS_Load, 78, 78)            \
  X(vAS_GetAnim, 79, 79)         \
  X(vAS_SetAnim, 80, 80)         \
  X(vAS_Animate, 81, 81)

// Slots 0 to 81: no earlier build reaches above vAS_Animate.
constexpr int kEarlierSlots = 82;

constexpr int slotIn(Layout layout, int early, int mid) {
  return layout == Layout::Early ? early : mid;
}

// How the maps stand to the current table: vRandom stays at 0; every other mid slot is one
// lower; the early layout is two lower from vCos up to vVX_MatriceClear, else one lower.
constexpr bool slotsAgree(int current, int early, int mid) {
  if (current == 0) return early == 0 && mid == 0;
  const int earlyShift = current >= 21 && current <= 40 ? 2 : 1;
  return mid == current - 1 && (early == -1 || early == current - earlyShift);
}
#define EARLIER_CHECK_SLOTS(name, early, mid)                                       \
  static_assert(slotsAgree(static_cast<int>(offsetof(_calls, name) / sizeof(void*)), \
                           early, mid),                                             \
                #name " is out of place in an earlier layout");
EARLIER_SERVICE_SLOTS(EARLIER_CHECK_SLOTS)
#undef EARLIER_CHECK_SLOTS

// The services of one layout, read from the table vInitDll stored:
// Services<Layout::Mid>::vKillObject()(this).
template <Layout L>
struct Services {
  static void* const* table() { return reinterpret_cast<void* const*>(HostCalls); }
#define EARLIER_ACCESSOR(name, early, mid)                                    \
  static decltype(_calls::name) name() {                                      \
    constexpr int slot = slotIn(L, early, mid);                               \
    static_assert(slot >= 0 && slot < kEarlierSlots, #name " has no slot here"); \
    return reinterpret_cast<decltype(_calls::name)>(table()[slot]);           \
  }
  EARLIER_SERVICE_SLOTS(EARLIER_ACCESSOR)
#undef EARLIER_ACCESSOR
};

// HostAlloc and HostFree of these builds: vGetMem and vFreeMem at slots 14 and 15.
template <Layout L>
struct Allocation {
  static void* alloc(int size) { return Services<L>::vGetMem()(size); }
  static void release(void* p) { Services<L>::vFreeMem()(p); }
};

// The earlier call trace: a traced method marks the depth and appends to a ring of 100
// entries on entry, and does nothing on return (no pop, no depth check, no vFAIL).
enum class TraceForm : uint8_t {
  None,   // the two-skin build traces nothing
  Early,  // appends the method number when TraceStep held another number
  Mid,    // appends number * 100 + 1 on every entry
};

constexpr int kTraceRing = 100;

// One entry into the ring: the index is the integer TraceSaved points at. An index the
// ring does not hold (the host's saved depth may be anything) starts the ring over at 0
// rather than writing outside it.
inline void ringAppend(_globals* g, int32_t value) {
  int32_t& index = *g->TraceSaved;
  if (index < 0 || index >= kTraceRing) index = 0;
  g->TraceLabels[index] =
      reinterpret_cast<const char*>(static_cast<uintptr_t>(static_cast<uint32_t>(value)));
  if (++index >= kTraceRing) index = 0;
}

template <TraceForm F>
struct RingTrace {
  explicit RingTrace(int number) {
    if constexpr (F == TraceForm::None) {
      (void)number;
    } else {
      _globals* g = HostGlobals;
      *g->TraceDepth = 1;
      if constexpr (F == TraceForm::Early) {
        if (g->TraceStep == number) return;
        g->TraceStep = number;
        ringAppend(g, number);
      } else {
        g->TraceStep = number;
        ringAppend(g, number * 100 + 1);
      }
    }
  }
};

// Binds the engine list into the library-wide pointers while the handle is 0, through the
// layout's vLoadDLL and vGetProcAddr. No block label is pushed: these builds keep the
// ring in the label entries, and a push would overwrite one of them.
template <Layout L>
void bindEngine(VXList list) {
  if (VXHandle != 0) return;
  VXHandle = Services<L>::vLoadDLL()("VX.DLL");
  for (const VXBinding& b : kVXBindings)
    if (vxInList(b.flags, list)) *b.global = Services<L>::vGetProcAddr()(VXHandle, b.name);
}

}  // namespace earlier
