// The animation-script services vAS_Load, vAS_GetAnim, vAS_SetAnim and vAS_Animate: the
// script table bound to the item registry, the copy into temp and the debug log.
#include "host/anim/animservices.h"

#include "host/anim/animscripts.h"
#include "host/debuglog.h"
#include "host/files/fileservices.h"
#include "host/resources/registry.h"
#include "host/trace.h"

namespace host {
namespace {

// The registry item of the name, and whether it was there before.
std::pair<int*, bool> registerScript(const char* name) {
  const bool existed = RegisterItem(name) != 0;
  return {ritem ? &ritem->Slot : nullptr, existed};
}

AnimScriptTable& scripts() {
  // copyToTemp: disk first, then the banks, into "temp/<name>"; a name found nowhere, or
  // one that would reach outside temp, ends the run.
  static AnimScriptTable table({registerScript, copyToTemp,
                                [](const std::string& line) { vDOUT("%s", line.c_str()); }});
  return table;
}

}  // namespace

int vAS_Load(const char* name) {
  HTRACE("VORLIX::vAS_Load");
  { HBLOCK("virgin?"); }  // the table starts empty; nothing to clear on the first call
  return scripts().load(name);
}

int vAS_GetAnim(int script, const char* name) { return scripts().getAnim(script, name); }

void vAS_SetAnim(int script, int animation) {
  HTRACE("VORLIX::vAS_SetAnim");
  scripts().setAnim(script, animation);
}

int vAS_Animate(int script, int frames) { return scripts().animate(script, frames); }

}  // namespace host
