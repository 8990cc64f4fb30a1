// The front end's file access: data files found through the engine's file callback, and
// files it writes itself in the working directory.
#pragma once

#include <optional>
#include <string>

namespace menuhost {

// The whole content of the data file `name`, located through the engine (`VX_GetFile`);
// nothing when the engine finds no such file or it cannot be read.
std::optional<std::string> ReadGameFile(const char* name);
// Writes `bytes` to the file `name` in the working directory: to a temporary name first,
// renamed into place, so a failed write never leaves half a file. False on failure.
bool WriteGameFile(const char* name, const std::string& bytes);

}  // namespace menuhost
