// The game's own files in the working directory (high scores, replay slots): read as far as
// their layout goes, written whole to a temporary file and renamed into place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The file's first `layoutBytes` bytes (fewer when it is shorter; what trails the layout is
// never read), or nothing when it is missing or cannot be read.
std::optional<std::vector<uint8_t>> readGameFile(const char* name, size_t layoutBytes);

// True when something of that name is in the working directory, readable or not.
bool gameFileExists(const char* name);

// Keeps the file as "<name>.bad" before it is replaced by one made without it (it could not
// be read, or not whole), with a debug line. False, after a debug line, when it cannot be
// kept: the caller then leaves the file alone.
bool keepDamagedGameFile(const char* name);

// Replaces the file with `bytes` so that it is either the old file or the whole new one.
// False on any failure, after a debug line naming the file; the old file then stays.
bool writeGameFile(const char* name, const std::vector<uint8_t>& bytes);

// The writer writeGameFile uses; tests put a failing one in its place.
using GameFileWriter = bool (*)(const char* path, const void* bytes, size_t size);
GameFileWriter setGameFileWriter(GameFileWriter writer);
