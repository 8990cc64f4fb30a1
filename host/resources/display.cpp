// The thin display services: page flip, screen clear, loading screen and the custom-matrix
// clear.
#include "enginebind/vxunit.h"
#include "host/hoststate.h"
#include "host/resources/resources.h"

namespace host {

void PF() { vxCall(VX_PageFlip, static_cast<VXWindow>(MyWindow)); }

void vClearScreen() {
  // Every buffer of a flip chain gets cleared, triple buffering included.
  for (int i = 0; i < 5; ++i) {
    vxCall(VX_ClearRGB, 0.0f, 0.0f, 0.0f);
    PF();
  }
}

void vLoadingScreen(const char* bitmap) {
  for (int i = 0; i < 3; ++i) {
    vxCall(VX_ClearRGB, 0.0f, 0.0f, 0.0f);
    PF();
  }
  vxCall(VX_ClearObjects);
  vxCall(VX_LoadBkg, 0, bitmap != nullptr ? bitmap : "Loading.bmp");
  for (int i = 0; i < 4; ++i) {
    vxCall(VX_DrawBkg, 0, 0, 0);
    PF();
  }
}

void vVX_MatriceClear() {
  // One flag for every caller: state 3 goes on at the first call and every second after.
  static bool enabled = false;
  enabled = !enabled;
  if (enabled) {
    vxCall(VX_Enable, 3);
  } else {
    vxCall(VX_Disable, 3);
  }
  vxCall(VX_MatriceClear);
}

}  // namespace host
