// Calling the engine through the static binder's pointers: a name the engine library
// lacks stays empty and is then skipped, answering 0.
#pragma once

#include "enginebind/vxunit.h"

namespace vxcall {

template <class R, class... Params, class... Args>
R vx(R (*fn)(Params...), Args... args) {
  if (fn == nullptr) return R();
  return fn(Params(args)...);
}

inline void addText(int font, int x, int y, float scale, const char* text) {
  vx(VX_AddText, font, x, y, scale, text);
}
inline void addText2(int font, int x, int y, float sx, float sy, const char* text) {
  vx(VX_AddText2, font, x, y, sx, sy, text);
}
inline int textWidth(const char* text, int font) { return vx(VX_TextLenFont, text, font); }
inline void setMatProperty(int material, const char* property) {
  vx(VX_SetMatProperty, material, property);
}

}  // namespace vxcall

// Both libraries call the engine through these helpers.
namespace menuhost { using namespace vxcall; }
namespace tallyreel { using namespace vxcall; }
