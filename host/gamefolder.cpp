// The game folder at start (see gamefolder.h).
#include "host/gamefolder.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "host/debuglog.h"
#include "host/tempfiles.h"
#include "platform/plat/files.h"
#include "platform/plat/process.h"
#include "platform/plat/window.h"

namespace host {

namespace fs = std::filesystem;

namespace {

constexpr const char* kBoxTitle = "Vorlix Bodyboarding";

// True when a new file can be made in `dir` (the probe is removed again).
bool canWriteIn(const std::string& dir) {
  const std::string probe = dir + "/.vorlix-write-check";
  FILE* f = std::fopen(probe.c_str(), "wb");
  if (!f) return false;
  const bool closed = std::fclose(f) == 0;
  std::remove(probe.c_str());
  return closed;
}

std::string absolute(const std::string& name) {
  std::error_code ec;
  const fs::path p = fs::absolute(name, ec).lexically_normal();
  if (ec) return name;
  // The folder itself is named without a trailing separator.
  return p.has_filename() ? p.string() : p.parent_path().string();
}

// Tells the player in a message box and on stderr (the debug log may be unwritable too).
void tell(const std::string& text) {
  std::fprintf(stderr, "%s\n", text.c_str());
  plat::messageBox(kBoxTitle, text.c_str(), nullptr);
}

}  // namespace

void prepareGameFolder() {
  static bool done = false;
  if (done) return;
  done = true;
  std::error_code ec;
  // A link that points nowhere holds nothing: a fresh folder takes its place.
  const fs::file_status link = fs::symlink_status(kTempDir, ec);
  if (!ec && fs::is_symlink(link) && !fs::exists(fs::status(kTempDir, ec))) fs::remove(kTempDir, ec);
  makeTempDir();
  const std::string temp = absolute(kTempDir);
  if (fs::exists(fs::symlink_status(kTempDir, ec)) && !fs::is_directory(kTempDir, ec)) {
    tell("The game keeps its temporary files in the folder " + temp +
         ", but something else of that name is there. Move it away and start the game again.");
    plat::exitProcess(1);
  }
  if (!fs::is_directory(kTempDir, ec) || !canWriteIn(kTempDir)) {
    tell("The folder " + temp +
         " cannot be written, and the game cannot start without it. Make the game's folder "
         "writable and start the game again.");
    plat::exitProcess(1);
  }
  if (!canWriteIn(".")) {
    tell("The game folder " + absolute(".") +
         " cannot be written: progress, high scores, replays and settings will not be kept.");
  }
}

void removeWriteLeftovers() {
  for (const char* dir : {".", kTempDir}) {
    for (const std::string& name : plat::removeAtomicLeftovers(dir))
      vDOUT("*Removed %s/%s, left by a write that did not finish", dir, name.c_str());
  }
}

}  // namespace host
