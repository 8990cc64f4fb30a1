// Every engine name of the binders as an export that answers zero, so that a plug-in that
// binds all of its names can run against the bench engine. The names the bench gives a
// real answer (bench_engine.cpp) override these weak ones at link time.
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
#define VX_WEAK_STUB(name, result, params, flags) \
  VORLIX_EXPORT __attribute__((weak)) result name params { return zeroOf<result>(); }
VX_ENGINE_FUNCTIONS(VX_WEAK_STUB)
#undef VX_WEAK_STUB
