// The game's own files in the working directory (high scores, replay slots): read whole,
// written whole to a temporary file and renamed into place.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// The file's bytes, or nothing when it is missing or cannot be read. A file larger than any
// the game writes by far (1 MiB) is not read either.
std::optional<std::vector<uint8_t>> readGameFile(const char* name);

// Replaces the file with `bytes` so that it is either the old file or the whole new one.
// False on any failure, after a debug line naming the file; the old file then stays.
bool writeGameFile(const char* name, const std::vector<uint8_t>& bytes);

// The writer writeGameFile uses; tests put a failing one in its place.
using GameFileWriter = bool (*)(const char* path, const void* bytes, size_t size);
GameFileWriter setGameFileWriter(GameFileWriter writer);
