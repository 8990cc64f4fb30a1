// Shared libraries by the game's names, opened by absolute path only.
#include "platform/plat/library.h"

#include <dlfcn.h>

#include <filesystem>

#include "platform/plat/files.h"
#include "platform/plat/process.h"

namespace plat {

// With no slash, backslash or colon allowed and no leading dot, an accepted name is a single
// component and cannot lead out of the directory searched.
bool isPlainLibraryName(const std::string& name) {
  if (name.empty() || name[0] == '.') return false;
  for (unsigned char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

std::string nativeLibraryName(const std::string& gameName) {
  std::string n = gameName;
  for (char& c : n)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  // The name is already lower case here, so "Sound.DLL" ends as "sound.so"; a name without that
  // ending is only lowered.
  if (n.size() >= 4 && n.compare(n.size() - 4, 4, ".dll") == 0) n.replace(n.size() - 4, 4, ".so");
  return n;
}

std::string findLibrary(const std::string& gameName) {
  if (!isPlainLibraryName(gameName)) return "";
  std::string native = nativeLibraryName(gameName);
  for (const std::string& dir : {std::string("."), programDir()}) {
    if (dir.empty()) continue;
    if (auto found = resolveCI(native, dir)) {
      std::error_code ec;
      // A match in "." comes back as a bare relative name, which libOpen would refuse for lacking
      // a leading slash.
      auto abs = std::filesystem::absolute(*found, ec);
      if (!ec) return abs.lexically_normal().string();
    }
  }
  return "";
}

LibHandle libOpen(const std::string& absolutePath) {
  if (absolutePath.empty() || absolutePath[0] != '/') return nullptr;
  // RTLD_NOW makes unresolved functions fail here, not at their first call.
  return ::dlopen(absolutePath.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* libSymbol(LibHandle lib, const char* name) { return lib ? ::dlsym(lib, name) : nullptr; }

void libClose(LibHandle lib) {
  if (lib) ::dlclose(lib);
}

std::string libError() {
  // dlerror clears the message as it returns it, so a second call gives an empty string.
  const char* e = ::dlerror();
  return e ? e : "";
}

}  // namespace plat
