// The file services of the service table and the engine's file callback.
#pragma once

#include <cstddef>
#include <string>

#include "host/api/calls.h"

namespace host {

// Service slots 63 to 65 (the shared line file), 72 to 75 (the shared binary file), 90.
void vOpenFile(const char* format, ...) VORLIX_PRINTF(1, 2);
char* vReadFile();
void vCloseFile();
int vBFileOpen(const char* name, const char* mode);
int vBFileRead(void* to, int bytes);
void vBFileWrite(const void* from, int bytes);
void vBFileClose();
int vFileExists(const char* format, ...) VORLIX_PRINTF(1, 2);

// The engine's path buffer holds this many characters, the terminator included.
constexpr size_t kEnginePathChars = 260;
// A name passed to the engine callback with this first character is a probe: a file that is
// nowhere (or a name that may not reach temp) answers an empty path instead of ending the run.
constexpr char kProbePrefix = '?';

// Loads `name` (disk, then banks) and writes it to "temp/<name>", creating folders only
// below temp; answers that path. A name found nowhere, or that is absolute, has a drive
// letter, ".." or an empty component, ends the run (cause 2); a file that cannot be
// written ends it with "*Can't write file: [%s]".
std::string copyToTemp(const char* name);

// The engine's file callback: copies `name` into temp and writes its path into `path`
// ("temp/<name>"). A name that is absolute, has a drive letter, ".." or an empty component
// is refused like a missing file (cause 2), as is a path that does not fit the buffer.
// A name that starts with kProbePrefix asks without ending the run (see above).
void myhandler(char* name, char* path);

}  // namespace host
