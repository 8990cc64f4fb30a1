// Files by the game's names on a case-sensitive file system.
#include "platform/plat/files.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace plat {
namespace {

// The components of a safe relative name, or nothing.
std::optional<std::vector<std::string>> splitSafe(const std::string& name) {
  // An empty name stops here, so n[0] below has a character to read.
  if (name.empty()) return std::nullopt;
  std::string n = name;
  // Backslashes turn into slashes before any check, so "\maps" is refused as absolute just as
  // "/maps" is.
  std::replace(n.begin(), n.end(), '\\', '/');
  if (n[0] == '/') return std::nullopt;
  if (n.size() >= 2 && n[1] == ':') return std::nullopt;  // a drive letter
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t slash = n.find('/', start);
    std::string part = n.substr(start, slash == std::string::npos ? std::string::npos
                                                                   : slash - start);
    // A doubled or trailing slash gives an empty component, so "a//b" and "a/" are refused. Any
    // ".." is refused too, even in "a/../b", which keeps the components from climbing above the
    // base.
    if (part.empty() || part == "..") return std::nullopt;
    if (part != ".") parts.push_back(part);
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  // A name of dots alone, such as "./.", leaves no component. Refusing it means a returned list
  // has a last element, which createPathCI takes with back().
  if (parts.empty()) return std::nullopt;
  return parts;
}

// Only ASCII letters fold, whatever the locale; other bytes, such as those of UTF-8 accented
// letters, must match exactly.
bool sameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x += 32;
    if (y >= 'A' && y <= 'Z') y += 32;
    if (x != y) return false;
  }
  return true;
}

// lstat does not follow links, so a symbolic link counts as present even when its target is gone.
bool exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

std::string join(const std::string& base, const std::string& part) {
  if (base.empty() || base == ".") return part;
  return base.back() == '/' ? base + part : base + "/" + part;
}

// The entry of `dir` named `part`: exact first, else the first case-insensitive match in
// sorted order.
std::optional<std::string> findEntry(const std::string& dir, const std::string& part) {
  std::string exact = join(dir, part);
  // The exact spelling wins over other casings and spares reading the directory.
  if (exists(exact)) return exact;
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return std::nullopt;
  std::vector<std::string> matches;
  while (dirent* e = ::readdir(d))
    if (sameIgnoringCase(e->d_name, part)) matches.emplace_back(e->d_name);
  ::closedir(d);
  if (matches.empty()) return std::nullopt;
  // readdir promises no order, so sorting fixes the choice: with "Map.dat" and "MAP.dat" on disk,
  // "map.dat" finds "MAP.dat", because capitals sort first.
  std::sort(matches.begin(), matches.end());
  return join(dir, matches.front());
}

}  // namespace

bool isSafeRelativePath(const std::string& name) { return splitSafe(name).has_value(); }

// Each component is looked up inside the real path found for the one before: "Data/A.TXT" may
// become "data", then "data/a.txt". One missing component ends the search with nothing.
std::optional<std::string> resolveCI(const std::string& name, const std::string& base) {
  auto parts = splitSafe(name);
  if (!parts) return std::nullopt;
  std::string path = base;
  for (const std::string& part : *parts) {
    auto next = findEntry(path, part);
    if (!next) return std::nullopt;
    path = *next;
  }
  return path;
}

// Directories must already exist, in any casing; only the last component may be new, and it then
// keeps the caller's spelling. A file present under another casing is returned instead, so writing
// does not create a second one beside it.
std::optional<std::string> createPathCI(const std::string& name, const std::string& base) {
  auto parts = splitSafe(name);
  if (!parts) return std::nullopt;
  std::string path = base;
  for (size_t i = 0; i + 1 < parts->size(); ++i) {
    auto next = findEntry(path, (*parts)[i]);
    if (!next) return std::nullopt;
    path = *next;
  }
  if (auto existing = findEntry(path, parts->back())) return existing;
  return join(path, parts->back());
}

std::string translateCRLF(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    // Only a CR directly before an LF is dropped: "a\r\nb" becomes "a\nb", while a lone CR, or one
    // that ends the data, stays.
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    out.push_back(bytes[i]);
  }
  return out;
}

FILE* openCI(const std::string& name, const char* mode, const std::string& base) {
  bool writing = std::strchr(mode, 'w') || std::strchr(mode, 'a');
  if (writing) {
    auto path = createPathCI(name, base);
    return path ? std::fopen(path->c_str(), mode) : nullptr;
  }
  auto path = resolveCI(name, base);
  if (!path) return nullptr;
  if (std::strchr(mode, 'b')) return std::fopen(path->c_str(), mode);
  // Text reads see LF where the file has CR LF, as on the system the data was made for.
  auto bytes = readFile(*path);
  if (!bytes) return nullptr;
  std::string text = translateCRLF(std::string(bytes->begin(), bytes->end()));
  // The caller gets an unnamed temporary file holding the translated text, which vanishes when
  // closed. Positions in it count translated bytes, not those of the file on disk.
  FILE* f = std::tmpfile();
  if (!f) return nullptr;
  if (std::fwrite(text.data(), 1, text.size(), f) != text.size()) {
    std::fclose(f);
    return nullptr;
  }
  // Writing left the position at the end, so without this the first read would find no data.
  std::rewind(f);
  return f;
}

std::optional<std::vector<uint8_t>> readFile(const std::string& path) {
  struct stat st;
  // stat follows links, so a link to a regular file is read, while directories, pipes and devices
  // are turned away before the open.
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

namespace {

// A fresh file beside `path`, renamed into place once complete; `sync` puts its bytes on
// the disk before the rename.
bool writeThroughFreshFile(const std::string& path, const void* bytes, size_t size, bool sync) {
  // Staying in the target's directory keeps the rename on one file system. The process id
  // separates programs writing the same target, and removeAtomicLeftovers recognises leftovers by
  // this spelling, so the two must change together.
  std::string temp = path + ".new" + std::to_string(::getpid());
  FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return false;
  // An empty file writes nothing: fwrite must not see the null pointer an empty buffer has.
  bool ok = size == 0 || std::fwrite(bytes, 1, size, f) == size;
  // The call stands left of "&& ok" so that it runs even after a failure; in the same way fclose
  // below releases the stream whatever happened before.
  ok = (std::fflush(f) == 0) && ok;
  // fsync covers only what the kernel already holds, so the flush of the stream's own buffer has
  // to come first.
  if (sync) ok = (::fsync(::fileno(f)) == 0) && ok;
  ok = (std::fclose(f) == 0) && ok;
  if (ok && std::rename(temp.c_str(), path.c_str()) == 0) return true;
  std::remove(temp.c_str());
  return false;
}

}  // namespace

bool writeFileAtomic(const std::string& path, const void* bytes, size_t size) {
  return writeThroughFreshFile(path, bytes, size, true);
}

bool writeScratchFile(const std::string& path, const void* bytes, size_t size) {
  return writeThroughFreshFile(path, bytes, size, false);
}

std::vector<std::string> removeAtomicLeftovers(const std::string& dir) {
  std::vector<std::string> removed;
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return removed;
  // Names are gathered before anything is deleted, so the directory does not change while it is
  // being read.
  std::vector<std::string> names;
  while (dirent* e = ::readdir(d)) names.emplace_back(e->d_name);
  ::closedir(d);
  for (const std::string& name : names) {
    const size_t mark = name.rfind(".new");
    // "save.dat.new1234" has its mark at 8 and digits "1234". A name with nothing before the mark
    // or nothing after it is not a leftover.
    if (mark == std::string::npos || mark == 0 || mark + 4 == name.size()) continue;
    const std::string digits = name.substr(mark + 4);
    // Nine digits reach at most 999999999, so stol cannot overflow and the value fits a 32-bit
    // pid_t.
    if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
      continue;
    const pid_t pid = static_cast<pid_t>(std::stol(digits));
    // A writer that still runs (this process or another game in the same folder) is left
    // to finish its rename.
    if (pid == ::getpid() || (pid > 0 && (::kill(pid, 0) == 0 || errno != ESRCH))) continue;
    const std::string path = join(dir, name);
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (::unlink(path.c_str()) == 0) removed.push_back(name);
  }
  return removed;
}

std::optional<FileStamp> fileStamp(const std::string& path) {
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  FileStamp stamp;
  stamp.device = static_cast<uint64_t>(st.st_dev);
  stamp.inode = static_cast<uint64_t>(st.st_ino);
  stamp.size = static_cast<uint64_t>(st.st_size);
  // The cast comes before the multiplication so that it is done in 64 bits; 2 s and 5 ns give
  // 2000000005.
  stamp.writtenNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  stamp.regular = S_ISREG(st.st_mode);
  return stamp;
}

bool keepDamagedCopy(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  const std::string kept = path + ".bad";
  // A successful copy leaves the original in place. If reading or writing fails, the rename below
  // moves the original itself, so its old name is then gone. Either way an earlier ".bad" file is
  // replaced.
  if (auto bytes = readFile(path)) {
    if (writeFileAtomic(kept, bytes->data(), bytes->size())) return true;
  }
  return std::rename(path.c_str(), kept.c_str()) == 0;
}

}  // namespace plat
