// The file services of the service table and the engine's file callback.
#pragma once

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

// The engine's file callback: copies `name` into temp and writes its path into `path`.
void myhandler(char* name, char* path);

}  // namespace host
