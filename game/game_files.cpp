// Reading and replacing the game's own files through the platform's file helpers.
#include "game/game_files.h"

#include <filesystem>
#include <string>

#include "host/api/calls.h"
#include "platform/plat/files.h"
#include "plugin/framework.h"

namespace {

constexpr uintmax_t kFileLimit = 1 << 20;

bool atomicWriter(const char* path, const void* bytes, size_t size) {
  return plat::writeFileAtomic(path, bytes, size);
}
GameFileWriter Writer = atomicWriter;

}  // namespace

std::optional<std::vector<uint8_t>> readGameFile(const char* name) {
  const std::optional<std::string> path = plat::resolveCI(name);
  if (!path) return std::nullopt;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(*path, ec)) return std::nullopt;
  const auto size = std::filesystem::file_size(*path, ec);
  if (ec || size > kFileLimit) return std::nullopt;
  return plat::readFile(*path);
}

bool writeGameFile(const char* name, const std::vector<uint8_t>& bytes) {
  const std::optional<std::string> path = plat::createPathCI(name);
  if (path && Writer(path->c_str(), bytes.data(), bytes.size())) return true;
  HostCalls->vDOUT("*Couldn't write %s; the old file is kept", name);
  return false;
}

GameFileWriter setGameFileWriter(GameFileWriter writer) {
  GameFileWriter old = Writer;
  Writer = writer;
  return old;
}
