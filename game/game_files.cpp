// Reading and replacing the game's own files through the platform's file helpers.
#include "game/game_files.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "host/api/calls.h"
#include "platform/plat/files.h"
#include "plugin/framework.h"

namespace {

bool atomicWriter(const char* path, const void* bytes, size_t size) {
  return plat::writeFileAtomic(path, bytes, size);
}
// writeGameFile calls through this pointer, so setGameFileWriter changes how later writes are done
// without touching their callers.
GameFileWriter Writer = atomicWriter;

}  // namespace

// A directory of that name gives nothing, while an empty file gives an empty vector, so a caller
// can tell unreadable from short.
std::optional<std::vector<uint8_t>> readGameFile(const char* name, size_t layoutBytes) {
  const std::optional<std::string> path = plat::resolveCI(name);
  if (!path) return std::nullopt;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(*path, ec)) return std::nullopt;
  FILE* f = std::fopen(path->c_str(), "rb");
  if (!f) return std::nullopt;
  std::vector<uint8_t> bytes(layoutBytes);
  const size_t got = layoutBytes > 0 ? std::fread(bytes.data(), 1, layoutBytes, f) : 0;
  // A short count alone is no failure, since the file may simply end early; only the stream's
  // error flag tells, and it must be read before fclose.
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return std::nullopt;
  bytes.resize(got);
  return bytes;
}

bool gameFileExists(const char* name) { return plat::resolveCI(name).has_value(); }

// A name that does not resolve also gives false, because there is nothing to keep.
bool keepDamagedGameFile(const char* name) {
  const std::optional<std::string> path = plat::resolveCI(name);
  if (path && plat::keepDamagedCopy(*path)) {
    HostCalls->vDOUT("*%s could not be read whole; the old file is kept as %s.bad", name, name);
    return true;
  }
  HostCalls->vDOUT("*%s could not be read and cannot be kept; it is left as it is", name);
  return false;
}

bool writeGameFile(const char* name, const std::vector<uint8_t>& bytes) {
  const std::optional<std::string> path = plat::createPathCI(name);
  // Without a path the writer is not called, and both failures share the debug line below.
  if (path && Writer(path->c_str(), bytes.data(), bytes.size())) return true;
  HostCalls->vDOUT("*Couldn't write %s; the old file is kept", name);
  return false;
}

// Returns the writer it replaces, so the caller can put it back.
GameFileWriter setGameFileWriter(GameFileWriter writer) {
  GameFileWriter old = Writer;
  Writer = writer;
  return old;
}
