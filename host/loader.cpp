// The plug-in loader: objects.lst, the copies in temp, the five entry points, and the
// start-up data of the tables.
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "host/config/config.h"
#include "host/crashexit.h"
#include "host/debuglog.h"
#include "host/files/fileio.h"
#include "host/hoststate.h"
#include "host/mainloop.h"
#include "host/objects.h"
#include "host/services.h"
#include "host/tempfiles.h"
#include "host/trace.h"
#include "platform/plat/files.h"
#include "platform/plat/library.h"

namespace host {

namespace {

constexpr const char* kObjectList = "objects.lst";
constexpr const char* kRandomData = "RNDNUM.DAT";

// Prototypes replaced by a later line with the same number: kept for the whole run, as
// their libraries are (never destroyed, so they stay reachable at exit).
std::vector<Object*>& replacedProtos() {
  static auto* kept = new std::vector<Object*>;
  return *kept;
}

// The bytes of a plug-in: its native file ("froth.dll" -> froth.so) in the game folder, else
// beside the program. Code comes from a folder only: a library that is only in a bank is
// no plug-in (nothing, with `refusal` set); one that is nowhere ends the run as a missing file.
std::optional<std::vector<uint8_t>> readPlugin(const char* name, std::string& refusal) {
  const std::string native = plat::nativeLibraryName(name);
  if (const std::optional<std::string> path = plat::resolveCI(native); path && isDiskFile(*path))
    if (auto bytes = plat::readFile(*path)) return bytes;
  const std::string besideProgram = plat::findLibrary(name);
  if (!besideProgram.empty())
    if (auto bytes = plat::readFile(besideProgram)) return bytes;
  if (loadGameFile(native) || loadGameFile(name)) {
    refusal = "only in a bank, and plug-ins are loaded from the game's folder";
    return std::nullopt;
  }
  fileNotFound(name);
}

[[noreturn]] void cannotLoad(const char* name) {
  vDOUT("Can't find object [%s]", name);
  crashExit(CAUSE_NOT_FOUND, name);
}

// The loader's text with the copy's absolute path shortened to its path in temp, so that
// the reason itself fits the debug line.
std::string loaderReason(const std::string& absolute, const std::string& copy) {
  std::string why = plat::libError();
  if (!absolute.empty() && why.rfind(absolute, 0) == 0) why = copy + why.substr(absolute.size());
  return why;
}

}  // namespace

void Init() {
  HTRACE("VORLIX::Init");
  for (GONAD& e : Normal) e.Instance = nullptr;
  for (GONAD& e : Weapon) e.Instance = nullptr;
  for (GONAD& e : Glowie) e.Instance = nullptr;
  {
    HBLOCK("virgin");
    const auto bytes = loadGameFile(kRandomData);
    if (!bytes) fileNotFound(kRandomData);
    std::memset(RandomTable, 0, sizeof RandomTable);
    for (size_t i = 0; i < 256 && i * 4 + 3 < bytes->size(); ++i) {
      const uint8_t* b = bytes->data() + i * 4;
      RandomTable[i] = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 |
                       uint32_t(b[3]) << 24;
    }
  }
  QH.QuitRequest = 0;
  for (int32_t& row : RandomRow) row = 0;
  GetDetailsfromINI();
}

void* LoadDLL(const char* name, Object& proto, vInitDllFn& initDll, std::string& refusal) {
  HTRACE("VORLIX::LoadDLL");
  // Names come from a data file: only a plain file name may become a library.
  if (!plat::isPlainLibraryName(name)) cannotLoad(name);
  const std::string copy = tempPath(plat::nativeLibraryName(name));
  if (!isLoadedTempFile(copy)) {
    // A copy that is loaded is never written over (it is mapped); any other copy goes to
    // a fresh file that is renamed into place.
    HBLOCK("extract dll");
    const std::optional<std::vector<uint8_t>> bytes = readPlugin(name, refusal);
    if (!bytes) return nullptr;
    if (!plat::writeScratchFile(copy, bytes->data(), bytes->size())) {
      vDOUT("*Can't write file: [%s]", copy.c_str());
      crashExit(BadExit);
    }
    noteTempFile(copy);
  }
  std::error_code ec;
  const std::string absolute = std::filesystem::absolute(copy, ec).string();
  void* lib = ec ? nullptr : plat::libOpen(absolute);
  if (!lib) {
    refusal = "not a library: " + (ec ? ec.message() : loaderReason(absolute, copy));
    return nullptr;
  }
  struct Entry {
    const char* symbol;
    void** into;
  } entries[] = {
      {"vInitDll", reinterpret_cast<void**>(&initDll)},
      {"vStart", reinterpret_cast<void**>(&proto.vStart)},
      {"vMain", reinterpret_cast<void**>(&proto.vMain)},
      {"vSendInfo", reinterpret_cast<void**>(&proto.vSendInfo)},
      {"vDestroy", reinterpret_cast<void**>(&proto.vDestroy)},
  };
  for (const Entry& e : entries) {
    *e.into = plat::libSymbol(lib, e.symbol);
    if (!*e.into) {
      vDOUT("%s %s", e.symbol, "Can't find proc in DLL");
      vDOUT("%s %s", name, "<<<<<<<<<<<<");
      refusal = std::string("no plug-in: it lacks ") + e.symbol;
      // Another line may have loaded the same copy as a plug-in: only an unused one goes.
      plat::libClose(lib);
      return nullptr;
    }
  }
  noteTempFile(copy, true);
  return lib;
}

void LoadAllDLLs() {
  HTRACE("VORLIX::LoadAllDLLs");
  const auto bytes = loadGameFile(kObjectList);
  if (!bytes) fileNotFound(kObjectList);
  const ObjectList list =
      parseObjectList(plat::translateCRLF(std::string(bytes->begin(), bytes->end())));
  for (int line : list.unreadable) vDOUT("objects.lst line %d holds no entry", line);
  std::string gameController;  // the library a line named as prototype 0
  for (const ProtoLine& entry : list.entries) {
    // A line that cannot give a prototype is refused with a debug line naming it; the
    // list goes on.
    auto refuse = [&](const std::string& why) {
      vDOUT("objects.lst line %d refused: %s (%s)", entry.line, entry.name.c_str(), why.c_str());
    };
    if (entry.number == 0) gameController = entry.name;
    // A negative number is as much outside the table as one of 50 or more; its library is
    // not even loaded.
    if (entry.number < 0 || entry.number >= kMaxProtos) {
      vDOUT("Exceeded allowed PROTO type limit");
      refuse("prototype number " + std::to_string(entry.number) + " outside 0 to " +
             std::to_string(kMaxProtos - 1));
      continue;
    }
    auto proto = std::make_unique<Object>();
    std::snprintf(proto->Name, sizeof proto->Name, "%s", entry.name.c_str());
    proto->Kind = static_cast<uint8_t>(entry.kind);
    vInitDllFn initDll = nullptr;
    std::string refusal;
    proto->hInst = LoadDLL(proto->Name, *proto, initDll, refusal);
    if (!proto->hInst) {
      refuse(refusal);
      continue;
    }
    initDll(&Calls, &QH);
    // A number given twice replaces the earlier prototype; its library stays loaded.
    if (Protos[entry.number]) replacedProtos().push_back(Protos[entry.number]);
    Protos[entry.number] = proto.release();
    if (entry.number > MaxLoadedDLLs) MaxLoadedDLLs = entry.number;
  }
  // Nothing runs without the game controller.
  if (!Protos[0]) {
    vDOUT("No game controller: objects.lst gives prototype 0 no plug-in that can be loaded");
    crashExit(CAUSE_NOT_FOUND, gameController.empty() ? kObjectList : gameController.c_str());
  }
}

void RemoveAllDLLs() {
  HTRACE("VORLIX::RemoveAllDLLs");
  for (int i = 0; i <= MaxLoadedDLLs && i < kMaxProtos; ++i) {
    if (!Protos[i] || !Protos[i]->hInst) continue;
    plat::libClose(Protos[i]->hInst);
    Protos[i]->hInst = nullptr;
    releaseTempFile(tempPath(plat::nativeLibraryName(Protos[i]->Name)));
  }
  KillTempFiles();
}

}  // namespace host
