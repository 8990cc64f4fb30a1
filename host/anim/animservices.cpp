// The animation-script services vAS_Load, vAS_GetAnim, vAS_SetAnim and vAS_Animate: the
// script table bound to the item registry, the file reader, temp and the debug log.
#include "host/anim/animservices.h"

#include <filesystem>

#include "host/anim/animscripts.h"
#include "host/files/fileio.h"
#include "host/resources/registry.h"
#include "host/tempfiles.h"
#include "host/trace.h"
#include "platform/plat/files.h"

namespace host {
namespace {

// The registry item of the name, and whether it was there before.
std::pair<int*, bool> registerScript(const char* name) {
  const bool existed = RegisterItem(name) != 0;
  return {ritem ? &ritem->Slot : nullptr, existed};
}

// Copies the script into temp and answers the copy's path. A name that is not a plain
// relative name would write outside temp: it is refused, and the script stays empty.
std::string extractScript(const char* name) {
  if (!plat::isSafeRelativePath(name)) {
    vDOUT("Animation script name refused: %s", name);
    return "";
  }
  fileio file(name);  // disk first, then the banks; a file found nowhere ends the run
  const std::string path = tempPath(name);
  std::error_code ec;  // a name with folders gets them below temp
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  if (!file.writetofile(path.c_str())) {
    vDOUT("*Can't write file: [%s]", path.c_str());
    return "";
  }
  noteTempFile(path);
  return path;
}

AnimScriptTable& scripts() {
  static AnimScriptTable table({registerScript, extractScript,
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
