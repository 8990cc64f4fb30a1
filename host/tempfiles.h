// The temp folder: the files this run writes there and their periodic sweep.
#pragma once

#include <string>

namespace host {

constexpr const char* kTempDir = "temp";

// Creates the temp folder in the working directory (an existing one stays).
void makeTempDir();
// The path of `name` inside temp ("temp/<name>").
std::string tempPath(const std::string& name);
// Remembers a file this run wrote into temp (also in a folder below it), so the sweep
// deletes it. `loaded` marks a plug-in copy in use: the sweep skips it until
// releaseTempFile.
void noteTempFile(const std::string& path, bool loaded = false);
bool isLoadedTempFile(const std::string& path);
void releaseTempFile(const std::string& path);
// Deletes every regular file directly in temp whose name does not start with '.', left
// by this run or another, and this run's own files in folders below it: never a folder,
// never through a link, never a loaded plug-in copy. The working directory stays.
void KillTempFiles();
// The crash exit's sweep: the same, loaded copies too (they stay mapped). Safe in a
// signal handler.
void removeAllTempFiles();

}  // namespace host
