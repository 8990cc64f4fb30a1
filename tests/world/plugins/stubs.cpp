// Every engine name the binders ask for, answering zero; engine.cpp defines the calls the
// world tests look at, and its definitions take the place of these.
#include <type_traits>

#include "enginebind/vxnames.h"
#include "platform/plat/export.h"

namespace {
template <class T>
T zeroOf() {
  if constexpr (!std::is_void_v<T>) return T{};
}
}  // namespace

#pragma GCC diagnostic ignored "-Wunused-parameter"
#define VX_STUB(name, result, params, flags) \
  VORLIX_EXPORT __attribute__((weak)) result name params { return zeroOf<result>(); }
VX_ENGINE_FUNCTIONS(VX_STUB)
