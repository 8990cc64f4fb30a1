// The static binder: loads the engine library by name and fills the 156 static pointers.
#include "enginebind/vxunit.h"
#include "platform/plat/library.h"
#include "platform/plat/process.h"
#include "platform/plat/window.h"

namespace {
void* staticHandle = nullptr;
}  // namespace

// A library that is loaded after the host seldom finds the engine missing (the host found
// it first); if it does, the player sees the host's box, and the process ends.
void vxLibraryMissingEngine() {
  plat::libraryMessageBox("Fatal Error", "Unable to load VX.DLL");
  plat::exitProcess(1);
}

void* vxStaticHandle() { return staticHandle; }

bool vxBindStatic(void (*onMissing)()) {
  if (staticHandle) return true;
  const std::string path = plat::findLibrary("vx.dll");
  if (!path.empty()) staticHandle = plat::libOpen(path);
  if (!staticHandle) {
    onMissing();
    return false;
  }
  for (const VXBinding& b : kVXBindings)
    if (vxInList(b.flags, VXList::Static)) *b.global = plat::libSymbol(staticHandle, b.name);
  return true;
}

VX::VX() { vxBindStatic(vxLibraryMissingEngine); }
