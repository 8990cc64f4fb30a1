// Files by the game's names: relative, matched without regard to case, text read as on
// Windows. Stateless; every module may use these.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace plat {

// True for a name the game may use below a folder: relative, no drive letter, no "..",
// no empty components. '\\' and '/' both separate.
bool isSafeRelativePath(const std::string& name);

// Finds an existing file or folder named `name` below `base` (default: the working
// directory): each component matches exactly first, else the first case-insensitive match
// in sorted order. Returns the real path (base + "/" + components), or nothing when it does
// not exist or the name is not a safe relative path.
std::optional<std::string> resolveCI(const std::string& name, const std::string& base = ".");

// The path to create a file named `name` below `base`: an existing case variant of it is
// reused, so a second file never appears; otherwise the name as given. Nothing when the
// name is not a safe relative path or a folder on the way does not exist.
std::optional<std::string> createPathCI(const std::string& name, const std::string& base = ".");

// Opens a file that resolveCI finds; nullptr when it does not exist. Mode "r" translates
// CRLF to LF as it reads (the file is read whole and served from memory); "rb" is binary.
FILE* openCI(const std::string& name, const char* mode, const std::string& base = ".");

// Text as the game reads text: every CR LF becomes LF.
std::string translateCRLF(const std::string& bytes);

// What one stat of a file or folder tells: which file it is (device and inode), its size
// and the time it was last written, in nanoseconds since 1970.
struct FileStamp {
  uint64_t device = 0;
  uint64_t inode = 0;
  uint64_t size = 0;
  int64_t writtenNs = 0;
  bool regular = false;
  bool operator==(const FileStamp&) const = default;
};
// The stamp of `path` (links followed); nothing when it does not exist or cannot be read.
std::optional<FileStamp> fileStamp(const std::string& path);

// Reads a whole file by path; nothing when it cannot be read.
std::optional<std::vector<uint8_t>> readFile(const std::string& path);
// Writes `bytes` to a fresh file beside `path` and renames it into place, so the old file
// stays whole until the new one is complete. False on any failure.
bool writeFileAtomic(const std::string& path, const void* bytes, size_t size);
// The same for a scratch file that nothing needs after the run (the copies in temp/): the
// bytes are not synced to the disk before the rename.
bool writeScratchFile(const std::string& path, const void* bytes, size_t size);

// Removes the fresh files that writeFileAtomic leaves in `dir` when the process that wrote
// them was killed before its rename ("<name>.new<pid>" of a process that no longer runs);
// regular files only, never through a link. Answers the names removed.
std::vector<std::string> removeAtomicLeftovers(const std::string& dir);

// Keeps the regular file at `path` as "<path>.bad" (an older one is replaced): a copy when
// it can be read, else the file itself renamed. False when neither works.
bool keepDamagedCopy(const std::string& path);

}  // namespace plat
