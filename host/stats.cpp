// The system report: INI and .ROB names, memory, 3D and sound devices, display mode and
// each player's controller, written to the debug log at start-up.
#include "host/stats.h"

#include <string>

#include "enginebind/vxunit.h"
#include "host/config/config.h"
#include "host/debuglog.h"
#include "host/hoststate.h"
#include "host/input/input.h"
#include "host/trace.h"
#include "platform/plat/process.h"

namespace host {

namespace {

const char* orEmpty(const char* s) { return s ? s : ""; }

void reportPlayer(int player) {
  const int device = impdev[player];
  if (device == 0) {
    vDOUT("player%d=keyboard", player + 1);
    return;
  }
  // An invalid device has no name: the line shows it empty.
  vDOUT("[%d] player%d=%s", device, player + 1, orEmpty(DXI_GetName(device - 1)));
}

}  // namespace

void PrintOutAllStats() {
  HTRACE("VORLIX::PrintOutAllStats");
  const std::string rule(54, '-');
  vDOUT("%s", rule.c_str());
  vDOUT("'%s' '%s'", sINIFile, sMMFile);
  const plat::MemoryFigures mem = plat::memory();
  vDOUT("mem =%4.2f (%4.2f) %4.2f (%4.2f)", mem.availMB, mem.totalMB,
        mem.availMB + mem.swapFreeMB, mem.totalMB + mem.swapTotalMB);
  vxCall(VX_EnumHardware);
  vDOUT("3DDev=%s", orEmpty(vxCall(VX_GetHardware, DDHWDev)));
  vDOUT("Mode = %dx%d", RenderWidth, RenderHeight);
  vDOUT("tripple=%d srend=%d inwindow=%d", TrippleBuffer, SoftwareRender, InWindow);
  vxCall(VQ_EnumDirectSound);
  vDOUT("*SDev=%s", orEmpty(vxCall(VQ_GetDirectSound, DSMusDev)));
  vDOUT("*dsound=%d music=%d sfx=%d 3dsound=%d", DSoundOn, MusicOn, SFXOn, Sound3DOn);
  reportPlayer(0);
  reportPlayer(1);
  vDOUT("%s", rule.c_str());
}

}  // namespace host
