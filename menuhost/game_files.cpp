// Reading data files through the engine's file callback; writing files into place.
#include "menuhost/game_files.h"

#include "enginebind/vxunit.h"
#include "platform/plat/files.h"

namespace menuhost {

std::optional<std::string> ReadGameFile(const char* name) {
  const char* located = vxCall(VX_GetFile, name);
  if (located == nullptr || *located == '\0') return std::nullopt;
  // The callback answers the game's form of a path ("temp\\save.val").
  std::string path(located);
  for (char& c : path)
    if (c == '\\') c = '/';
  if (path.front() != '/') {
    auto resolved = plat::resolveCI(path);
    if (!resolved) return std::nullopt;
    path = *resolved;
  }
  auto bytes = plat::readFile(path);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

bool WriteGameFile(const char* name, const std::string& bytes) {
  auto path = plat::createPathCI(name);
  if (!path) return false;
  return plat::writeFileAtomic(*path, bytes.data(), bytes.size());
}

}  // namespace menuhost
