// The engine library's functions as typed pointers named like the functions, and the two
// binders that fill them by name: the static binder (host program, Menuhost, tallyreel;
// runs when the module is loaded) and the inline binder (object classes, through the host
// services vLoadDLL and vGetProcAddr). Each module has its own copy of the pointers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "enginebind/vxnames.h"
#include "host/api/calls.h"
#include "host/api/calltrace.h"
#include "host/api/globals.h"

// One library-wide pointer per engine function, e.g. VX_AddObject, VQ_PlaySound.
#define VX_DECLARE_POINTER(name, result, params, flags) inline result(*name) params = nullptr;
VX_ENGINE_FUNCTIONS(VX_DECLARE_POINTER)
#undef VX_DECLARE_POINTER

// The same pointers as members, for a class that keeps its binding in each object (the
// game controller puts this right after its object base, so its methods call the members).
struct VXTable {
  unsigned int VXHandle;  // the engine library's token from vLoadDLL
#define VX_DECLARE_MEMBER(name, result, params, flags) result(*name) params;
  VX_ENGINE_FUNCTIONS(VX_DECLARE_MEMBER)
#undef VX_DECLARE_MEMBER
};

// The lists the binders take: each module binds exactly one.
enum class VXList : uint8_t {
  Static,       // host program, Menuhost, tallyreel: 156 names
  Plugin,       // game, riders, flag, rock: 132 names
  PluginNoA,    // the other world and effect objects: 131 (no VX_SetMatColorA)
  Earlier,      // builds against the earlier service layouts: 129
  Earliest,     // builds against the earliest layout: 127
};

constexpr bool vxInList(uint8_t flags, VXList list) {
  switch (list) {
    case VXList::Static: return flags != VXF_PLUG;
    case VXList::Plugin: return flags != VXF_HOST;
    case VXList::PluginNoA: return flags != VXF_HOST && flags != VXF_N131;
    case VXList::Earlier: return flags == VXF_ALL || flags == VXF_PLUG || flags == VXF_N127;
    case VXList::Earliest: return flags == VXF_ALL || flags == VXF_PLUG;
  }
  return false;
}

// One engine name: its list flags, the library-wide pointer and the member's offset.
struct VXBinding {
  const char* name;
  uint8_t flags;
  void** global;       // the library-wide pointer of that name
  size_t tableOffset;  // the member of that name in VXTable
};

#define VX_BINDING(name, result, params, flags) \
  VXBinding{#name, flags, reinterpret_cast<void**>(&name), offsetof(VXTable, name)},
inline const VXBinding kVXBindings[] = {VX_ENGINE_FUNCTIONS(VX_BINDING)};
#undef VX_BINDING
constexpr int kVXNames = 157;
static_assert(sizeof(kVXBindings) / sizeof(kVXBindings[0]) == kVXNames);

// How many names a list holds (156, 132, 131, 129, 127).
inline int vxListSize(VXList list) {
  int n = 0;
  for (const VXBinding& b : kVXBindings) n += vxInList(b.flags, list);
  return n;
}

// Calls an engine pointer when it is bound; a name the library lacks answers a zero value.
template <class Fn, class... Args>
auto vxCall(Fn fn, Args... args) -> decltype(fn(args...)) {
  using Result = decltype(fn(args...));
  if (!fn) {
    if constexpr (std::is_void_v<Result>) return;
    else return Result{};
  }
  return fn(args...);
}

// --- the inline binder ----------------------------------------------------------------------

// The engine library-wide handle of a plug-in library; 0 until the first Init binds, and
// cleared again by the classes that unbind on their kill message.
inline unsigned int VXHandle = 0;

// Binds `list` into the library-wide pointers, only while VXHandle is 0. The block label
// ("Load VX", "load vx" or "init vx") is pushed for the duration; vLoadDLL and
// vGetProcAddr end the run themselves on a missing library or name.
// The binding itself, under whatever label the caller has pushed.
inline void vxBindInlineUnder(_calls* calls, VXList list) {
  if (VXHandle != 0) return;
  VXHandle = calls->vLoadDLL("VX.DLL");
  for (const VXBinding& b : kVXBindings)
    if (vxInList(b.flags, list)) *b.global = calls->vGetProcAddr(VXHandle, b.name);
}
inline void vxBindInline(_calls* calls, _globals* record, VXList list, const char* label) {
  if (VXHandle != 0) return;
  TraceGuard block(record, label, calls->vFAIL, calls->vDOUT, "R");
  vxBindInlineUnder(calls, list);
}

// Binds `list` into one object's table, every time (the game controller's Init).
inline void vxBindInto(VXTable& table, _calls* calls, _globals* record, VXList list,
                       const char* label) {
  TraceGuard block(record, label, calls->vFAIL, calls->vDOUT, "R");
  table.VXHandle = calls->vLoadDLL("VX.DLL");
  char* base = reinterpret_cast<char*>(&table);
  for (const VXBinding& b : kVXBindings)
    if (vxInList(b.flags, list))
      *reinterpret_cast<void**>(base + b.tableOffset) =
          calls->vGetProcAddr(table.VXHandle, b.name);
}

// --- the static binder ----------------------------------------------------------------------

// The engine library as the static binder opened it; null before it ran.
void* vxStaticHandle();

// Loads "vx.dll" (found in the working directory, then the program's folder) once and
// fills the 156 static names; a name the library lacks leaves its pointer null. When the
// library cannot be loaded, `onMissing` runs (the host shows "Unable to load VX.DLL" and
// ends the process) and false is returned if it comes back.
bool vxBindStatic(void (*onMissing)());

// What a plain library does when the engine cannot be loaded: the "Fatal Error" box
// "Unable to load VX.DLL" through the platform, then the process ends with code 1.
void vxLibraryMissingEngine();

// The static binder as an object, for the two plain libraries: `static VX TheVX;` binds
// when the library is loaded, before any of its own code runs.
class VX {
 public:
  VX();
};
