// The static binder: loads the engine library by name and fills the 156 static pointers.
#include <cstdio>

#include "enginebind/vxunit.h"
#include "platform/plat/library.h"
#include "platform/plat/process.h"

namespace {
void* staticHandle = nullptr;

// A library that is loaded after the host never finds the engine missing (the host found
// it first), but if it does it cannot show the host's box: it says so and ends.
void libraryMissingEngine() {
  std::fprintf(stderr, "Unable to load VX.DLL\n");
  plat::exitProcess(1);
}
}  // namespace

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

VX::VX() { vxBindStatic(libraryMissingEngine); }
