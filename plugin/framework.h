// The framework every object plug-in is built with: the library's host pointers, object
// allocation through the host, the five entry points and the call-trace macros. A plug-in
// source names its class once:  VORLIX_PLUGIN(GAME)
// Each library gets its own copy of everything here (hidden visibility), so the globals
// below are per library.
#pragma once

#include <cstring>
#include <new>
#include <type_traits>

#include "host/api/calls.h"
#include "host/api/calltrace.h"
#include "host/api/globals.h"
#include "host/api/objects.h"
#include "platform/plat/export.h"
#include "plugin/objbase.h"

inline _calls* HostCalls = nullptr;      // the host's service table, stored by vInitDll
inline _globals* HostGlobals = nullptr;  // the host record, stored by vInitDll
inline void* CurrentObject = nullptr;    // the object of the latest entry-point call

namespace vorlix::plugin {

// How a library allocates its objects. The current layout uses slots 15 and 16; the
// earlier builds name a policy of their own with the positions of their layout.
struct CurrentLayout {
  static void* alloc(int size) { return HostCalls->vGetMem(size); }
  static void release(void* p) { HostCalls->vFreeMem(p); }
};

inline void initDll(_calls* calls, _globals* record) {
  HostCalls = calls;
  HostGlobals = record;
}

// Creates an object of `Class`. The memory from the host is undefined, and classes read
// fields before they set them, so it is zero-filled first; the class keeps its state in
// plain fields set by Init (no constructor of its own). Returns the new object even when
// its Init re-entered this library and moved CurrentObject.
template <class Class, class Layout = CurrentLayout>
void* start(float x, float y, float z, void* param) {
  static_assert(std::is_base_of_v<OBJBASE, Class>);
  void* memory = Layout::alloc(static_cast<int>(sizeof(Class)));
  if (!memory) return nullptr;
  std::memset(memory, 0, sizeof(Class));
  OBJBASE* object = new (memory) Class();
  CurrentObject = object;
  object->Init(x, y, z, param);
  CurrentObject = object;
  return object;
}

inline void main(void* object, int pass) {
  CurrentObject = object;
  OBJBASE* o = asObject(object);
  switch (pass) {
    case PASS_LOGIC: o->Main(); break;
    case PASS_DRAW: o->Draw(); break;
    case PASS_RELOAD: o->ReloadVals(); break;
    default: break;  // any other pass does nothing
  }
}

inline void* sendInfo(void* object, int message, int a, int b, int c) {
  CurrentObject = object;
  return asObject(object)->SendInfo(message, a, b, c);
}

// Frees the object without running any of its operations: what it owns is released in
// its own code before it is killed.
template <class Layout = CurrentLayout>
void destroy(void* object) {
  CurrentObject = object;
  Layout::release(object);
}

}  // namespace vorlix::plugin

#define VORLIX_TRACE_CAT2(a, b) a##b
#define VORLIX_TRACE_CAT(a, b) VORLIX_TRACE_CAT2(a, b)

// A method's call-trace label, "CLASS::Method", pushed here and popped at scope exit.
#define VTRACE(label) \
  TraceGuard VORLIX_TRACE_CAT(vtrace_, __LINE__)(HostGlobals, label, HostCalls->vFAIL)
// A block's label; a mismatch at its end first writes "R=<label>".
#define VBLOCK(label)                                                                   \
  TraceGuard VORLIX_TRACE_CAT(vblock_, __LINE__)(HostGlobals, label, HostCalls->vFAIL, \
                                                 HostCalls->vDOUT, "R")

// Only vInitDll, for a library that offers no class.
#define VORLIX_PLUGIN_INITDLL()                                          \
  VORLIX_EXPORT void vInitDll(_calls* calls, _globals* record) {         \
    vorlix::plugin::initDll(calls, record);                              \
  }

// The five entry points for `CLASS`, allocating through `LAYOUT`.
#define VORLIX_PLUGIN_WITH_LAYOUT(CLASS, LAYOUT)                                       \
  VORLIX_PLUGIN_INITDLL()                                                              \
  VORLIX_EXPORT void* vStart(float x, float y, float z, void* param) {                 \
    return vorlix::plugin::start<CLASS, LAYOUT>(x, y, z, param);                       \
  }                                                                                    \
  VORLIX_EXPORT void vMain(void* object, int pass) { vorlix::plugin::main(object, pass); } \
  VORLIX_EXPORT void* vSendInfo(void* object, int message, int a, int b, int c) {      \
    return vorlix::plugin::sendInfo(object, message, a, b, c);                         \
  }                                                                                    \
  VORLIX_EXPORT void vDestroy(void* object) { vorlix::plugin::destroy<LAYOUT>(object); }

#define VORLIX_PLUGIN(CLASS) VORLIX_PLUGIN_WITH_LAYOUT(CLASS, vorlix::plugin::CurrentLayout)
