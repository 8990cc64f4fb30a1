// Shared libraries by the game's names ("VX.DLL", "froth.dll"). Stateless.
#pragma once

#include <string>

namespace plat {

// True for a plain library name: letters, digits, '_', '-', '.', nothing else, not empty,
// not starting with '.'.
bool isPlainLibraryName(const std::string& name);

// The file name of a library on this system: a trailing ".dll" (any case) becomes ".so"
// and the name is lower-cased: "VX.DLL" -> "vx.so".
std::string nativeLibraryName(const std::string& gameName);

// The absolute path of the library `gameName`: its native name resolved without regard to
// case in the working directory, then in the program's folder. Empty when not found or not
// a plain name.
std::string findLibrary(const std::string& gameName);

using LibHandle = void*;
// Opens a library by absolute path (never a bare name); nullptr on failure.
LibHandle libOpen(const std::string& absolutePath);
void* libSymbol(LibHandle lib, const char* name);
void libClose(LibHandle lib);
// The loader's text for the last failure.
std::string libError();

}  // namespace plat
