// The program vorlix98: platform first, then the engine binding, then the host's entry.
#include <cstdio>
#include <string>

#include "enginebind/vxunit.h"
#include "host/hoststate.h"
#include "host/mainloop.h"
#include "platform/plat/clock.h"
#include "platform/plat/platform.h"
#include "platform/plat/process.h"
#include "platform/plat/window.h"

namespace {
void engineMissing() {
  plat::messageBox("Fatal Error", "Unable to load VX.DLL", nullptr);
  plat::exitProcess(1);
}
}  // namespace

int main(int argc, char** argv) {
  plat::setArguments(argc, argv);
  std::string error;
  if (!plat::start(&error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  // The time base of the main loop is taken as the program starts, so the loop begins
  // behind and runs its first ticks back to back.
  host::starttime = host::oldtime = plat::millis();
  vxBindStatic(engineMissing);
  return host::WinMain(argc > 0 ? argv[0] : "");
}
