// The temp folder: the files this run writes there and their periodic sweep.
#pragma once

#include <string>

namespace host {

constexpr const char* kTempDir = "temp";

// Creates the temp folder in the working directory (an existing one stays).
void makeTempDir();
// The path of `name` inside temp ("temp/<name>").
std::string tempPath(const std::string& name);
// Remembers a file this run wrote into temp, so the sweep may delete it. `loaded` marks
// a plug-in copy in use: the sweep skips it until releaseTempFile.
void noteTempFile(const std::string& path, bool loaded = false);
bool isLoadedTempFile(const std::string& path);
void releaseTempFile(const std::string& path);
// Deletes this run's regular files inside temp: never a folder, never through a link,
// never a loaded plug-in copy, never another run's file. The working directory stays.
void KillTempFiles();
// The crash exit's sweep: every regular file directly in temp, loaded copies too (they
// stay mapped). Safe in a signal handler.
void removeAllTempFiles();

}  // namespace host
