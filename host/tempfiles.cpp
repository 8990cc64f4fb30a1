// The files in temp and their sweep.
#include "host/tempfiles.h"

#include <filesystem>
#include <map>

#include "platform/plat/crash.h"

namespace host {

namespace fs = std::filesystem;

namespace {
std::map<std::string, bool>& written() {  // path -> loaded plug-in copy
  static std::map<std::string, bool> files;
  return files;
}

// Only a file directly or deeper inside temp, named without "..", is ours to delete.
bool insideTemp(const std::string& path) {
  const fs::path p = fs::path(path).lexically_normal();
  auto it = p.begin();
  if (it == p.end() || *it != kTempDir) return false;
  for (; it != p.end(); ++it)
    if (*it == "..") return false;
  return true;
}
// Files are remembered by absolute path, so a remembered name always means one file.
std::string key(const std::string& path) {
  std::error_code ec;
  const fs::path absolute = fs::absolute(path, ec);
  return (ec ? fs::path(path) : absolute).lexically_normal().string();
}
}  // namespace

void makeTempDir() {
  std::error_code ec;
  fs::create_directory(kTempDir, ec);
}

std::string tempPath(const std::string& name) { return std::string(kTempDir) + "/" + name; }

void noteTempFile(const std::string& path, bool loaded) {
  if (!insideTemp(path)) return;
  written()[key(path)] = loaded;
}

bool isLoadedTempFile(const std::string& path) {
  auto it = written().find(key(path));
  return it != written().end() && it->second;
}

void releaseTempFile(const std::string& path) {
  auto it = written().find(key(path));
  if (it != written().end()) it->second = false;
}

namespace {
bool loadedCopy(const char* name) { return isLoadedTempFile(tempPath(name)); }
}  // namespace

void KillTempFiles() {
  // Every regular file directly in temp, whoever left it there (a run that crashed, too).
  if (!plat::removePlainFilesIn(kTempDir, loadedCopy)) return;  // no temp, or a link
  // And this run's own files in folders below temp.
  auto& files = written();
  for (auto it = files.begin(); it != files.end();) {
    if (it->second) {  // a loaded plug-in copy stays
      ++it;
      continue;
    }
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(it->first, ec);
    if (st.type() == fs::file_type::not_found) {  // gone already (swept above): forgotten
      it = files.erase(it);
      continue;
    }
    if (!ec && fs::is_regular_file(st)) fs::remove(it->first, ec);
    it = ec || fs::exists(fs::symlink_status(it->first, ec)) ? std::next(it) : files.erase(it);
  }
}

}  // namespace host

namespace host {

void removeAllTempFiles() {
  if (!plat::removePlainFilesIn(kTempDir)) return;
  for (const auto& file : written()) plat::rawUnlink(file.first.c_str());  // no allocation
}

}  // namespace host
