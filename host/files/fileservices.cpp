// The file services of the service table: the shared line file, the shared binary file,
// vFileExists, the failure path of every lookup, and the engine's file callback.
#include "host/files/fileservices.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "host/crashexit.h"
#include "host/debuglog.h"
#include "host/files/fileio.h"
#include "host/files/names.h"
#include "host/tempfiles.h"
#include "host/trace.h"
#include "platform/plat/files.h"

namespace host {

namespace {

// A formatted file name holds at most 255 characters; a longer one is cut.
constexpr size_t kNameChars = 256;

// The one line file and the one binary file of the whole process.
fileio vorlixfp("");
FILE* bfile = nullptr;

std::string formatName(const char* format, va_list args) {
  char name[kNameChars];
  std::vsnprintf(name, sizeof name, format, args);
  return name;
}

// Modes the binary services accept: read, write or append, binary or not, with update.
bool isFileMode(const char* mode) {
  if (mode == nullptr) return false;
  const std::string m = mode;
  static const char* const kModes[] = {"r", "rb", "w", "wb", "a", "ab", "r+", "rb+",
                                       "r+b", "w+", "wb+", "w+b", "a+", "ab+", "a+b"};
  for (const char* k : kModes) {
    if (m == k) return true;
  }
  return false;
}

}  // namespace

void fileNotFound(const char* name) {
  vDOUT("File [%s] can not be loaded.", name);
  crashExit(CAUSE_NOT_FOUND, name);
}

void vOpenFile(const char* format, ...) {
  HTRACE("VORLIX::vOpenFile");
  va_list args;
  va_start(args, format);
  const std::string name = formatName(format, args);
  va_end(args);
  vorlixfp.open(name.c_str());
}

char* vReadFile() { return vorlixfp.readline(); }

void vCloseFile() { vorlixfp.close(); }

int vBFileOpen(const char* name, const char* mode) {
  HTRACE("VORLIX::vBFileOpen");
  vBFileClose();
  if (name == nullptr || !isFileMode(mode)) return 0;
  const bool reading = mode[0] == 'r';
  const std::optional<std::string> path =
      reading ? plat::resolveCI(name) : plat::createPathCI(name);
  if (!path || (reading && !isDiskFile(*path))) return 0;
  bfile = std::fopen(path->c_str(), mode);
  return bfile != nullptr ? 1 : 0;
}

int vBFileRead(void* to, int bytes) {
  HTRACE("VORLIX::vBFileRead");
  if (bfile == nullptr || bytes < 0) return 0;
  return std::fread(to, 1, static_cast<size_t>(bytes), bfile) == static_cast<size_t>(bytes)
             ? 1
             : 0;
}

void vBFileWrite(const void* from, int bytes) {
  HTRACE("VORLIX::vBFileWrite");
  if (bfile == nullptr || bytes <= 0) return;
  std::fwrite(from, 1, static_cast<size_t>(bytes), bfile);
}

void vBFileClose() {
  HTRACE("VORLIX::vBFileClose");
  if (bfile != nullptr) std::fclose(bfile);
  bfile = nullptr;
}

int vFileExists(const char* format, ...) {
  HTRACE("VORLIX::vFileExists");
  va_list args;
  va_start(args, format);
  const std::string name = formatName(format, args);
  va_end(args);
  const std::optional<std::string> path = plat::resolveCI(name);
  if (!path || !isDiskFile(*path)) return 0;
  FILE* f = std::fopen(path->c_str(), "rb");
  if (f == nullptr) return 0;
  std::fclose(f);
  return 1;
}

std::string copyToTemp(const char* name) {
  // Names come from data (models ask for their textures, scripts are named in lists); only
  // a plain relative name may become a file below temp.
  const std::optional<std::string> relative = tempRelativeName(name != nullptr ? name : "");
  if (!relative) fileNotFound(name != nullptr ? name : "");
  fileio file(name);
  const std::string target = tempPath(*relative);
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(target).parent_path(), ec);
  // A plug-in copy in use is never written over: it counts as a file that cannot be written.
  // The copy is scratch (removed at exit, swept at the next start): it is not synced.
  const size_t size = static_cast<size_t>(std::max(file.size(), 0L));
  if (isLoadedTempFile(target) || !plat::writeScratchFile(target, file.data(), size)) {
    vDOUT("*Can't write file: [%s]", target.c_str());
    VorlixExit();
    return "";
  }
  noteTempFile(target);
  return target;
}

void myhandler(char* name, char* path) {
  HTRACE("VORLIX::myhandler");
  // The engine asks with a leading '?' when a missing file is an answer, not a failure
  // (its VX_GetFile: the front end keeps its defaults without save.val or text.val).
  if (name != nullptr && name[0] == kProbePrefix) {
    ++name;
    const std::optional<std::string> relative = tempRelativeName(name);
    if (!relative || !loadGameFile(name)) {
      path[0] = '\0';
      return;
    }
  }
  const std::optional<std::string> relative = tempRelativeName(name != nullptr ? name : "");
  if (relative && tempPath(*relative).size() + 1 > kEnginePathChars) {
    vDOUT("*Path too long: [%s]", tempPath(*relative).c_str());
    crashExit(CAUSE_NOT_FOUND, name);
  }
  const std::string target = copyToTemp(name);
  if (target.empty()) return;
  std::memcpy(path, target.c_str(), target.size() + 1);
}

}  // namespace host
