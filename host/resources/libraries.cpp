// Libraries loaded by name through vLoadDLL, shared by name, at most 9; their functions
// through vGetProcAddr. A library is answered by a small token (slot + 1).
#include <string>

#include "enginebind/vxunit.h"
#include "host/crashexit.h"
#include "host/debuglog.h"
#include "host/resources/registry.h"
#include "host/resources/resources.h"
#include "platform/plat/clock.h"
#include "platform/plat/library.h"

namespace host {

namespace {

constexpr int kLibraries = 9;
plat::LibHandle libraries[kLibraries] = {};
int libraryCount = 0;

unsigned int tokenOf(int slot) { return static_cast<unsigned int>(slot + 1); }

[[noreturn]] void libraryNotLoaded(const char* name, const std::string& why) {
  vDOUT("DLL Load Failed: %s %d", name, 0);
  vDOUT("%s", why.c_str());
  crashExit(CAUSE_NOT_FOUND, name);
}

// A library that seeds from the time takes it from the host's clock of seconds (a fixed
// date in a headless run), so that a scripted run repeats; the hook is not one of the
// game's names, and a library without it is not told.
void handOverSecondsClock(plat::LibHandle lib) {
  using SetSeconds = void (*)(uint32_t (*)());
  if (auto set = reinterpret_cast<SetSeconds>(plat::libSymbol(lib, "VORLIXHOST_SetSecondsClock")))
    set(&plat::unixSeconds);
}

plat::LibHandle openLibrary(const char* name) {
  // Code comes only from a plain name in the working directory or the program's folder.
  if (!plat::isPlainLibraryName(name)) libraryNotLoaded(name, "not a plain library name");
  const std::string path = plat::findLibrary(name);
  if (path.empty()) libraryNotLoaded(name, "no such library");
  // The engine is loaded once, whoever asks for it.
  if (plat::nativeLibraryName(name) == plat::nativeLibraryName("VX.DLL") &&
      vxStaticHandle() != nullptr) {
    return vxStaticHandle();
  }
  plat::LibHandle lib = plat::libOpen(path);
  if (lib == nullptr) libraryNotLoaded(name, plat::libError());
  vDOUT("DLL %s: %s", name, path.c_str());
  handOverSecondsClock(lib);
  return lib;
}

}  // namespace

unsigned int vLoadDLL(const char* name) {
  if (name == nullptr) name = "";
  if (RegisterItem(name)) {
    const int slot = ritem->Slot;
    return slot >= 0 && slot < libraryCount ? tokenOf(slot) : 0;
  }
  if (ritem == nullptr) return 0;
  if (libraryCount == kLibraries) {
    RegDelete(name);
    vDOUT("Too many custom DLL's!");
    VorlixExit();
    return 0;
  }
  _RegItem* item = ritem;
  plat::LibHandle lib = openLibrary(name);
  const int slot = libraryCount++;
  libraries[slot] = lib;
  item->Slot = slot;
  return tokenOf(slot);
}

void* vGetProcAddr(unsigned int library, const char* name) {
  const int slot = static_cast<int>(library) - 1;
  void* fn = nullptr;
  if (slot >= 0 && slot < libraryCount && name != nullptr) {
    fn = plat::libSymbol(libraries[slot], name);
  }
  if (fn == nullptr) {
    vDOUT("GPA Load Failed: %u %s %d", library, name != nullptr ? name : "", 0);
    crashExit(CAUSE_GPAF, name != nullptr ? name : "");
  }
  return fn;
}

}  // namespace host
