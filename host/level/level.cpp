// The host service vLoad_LEV_File: level loading bound to the host's file reader, debug
// log and exit and to the engine.
#include "host/level/level.h"

#include <cstdarg>
#include <cstdio>

#include "enginebind/vxunit.h"
#include "host/files/fileio.h"
#include "host/level/levelload.h"
#include "host/mainloop.h"
#include "host/trace.h"

namespace host {
namespace {

// Connects the level loader to the running host: the loader decides what to do and in which order,
// and this adapter turns each request into an engine call, a whole-file read, a debug line or the
// exit. The service below formats the level name, has the world and settings loaded, and then has
// the scene list checked.
class HostLevelPorts : public LevelPorts {
 public:
  std::vector<std::string> readLines(const std::string& name) override {
    fileio file(name.c_str());  // a missing file ends the run (cause 2)
    std::vector<std::string> lines;
    while (!file.eof()) lines.emplace_back(file.readline());
    return lines;
  }
  void loadWorld(const std::string& file) override { vxCall(VX_LoadObject, 0, file.c_str()); }
  void setFarPlane(float a, float b, float c) override { vxCall(VX_SetFarPlaneEx, a, b, c); }
  void setFogColor(float r, float g, float b) override { vxCall(VX_SetFogColor, r, g, b); }
  int materialNumber(const std::string& name) override {
    return vxCall(VX_GetMatNum, name.c_str());
  }
  void setMaterialProperty(int material, const std::string& command) override {
    vxCall(VX_SetMatProperty, material, command.c_str());
  }
  // The line goes through "%s" because it can quote text from a level file, where a percent sign
  // must not be read as a format.
  void debugLine(const std::string& line) override { vDOUT("%s", line.c_str()); }
  void endProcess(int code) override { ExitGame(code); }
};

}  // namespace

void vLoad_LEV_File(const char* format, ...) {
  HTRACE("VORLIX::vLoad_LEV_File");
  char name[kLevelNameMax + 1];
  va_list args;
  va_start(args, format);
  const int length = std::vsnprintf(name, sizeof name, format, args);
  va_end(args);
  HostLevelPorts ports;
  // vsnprintf returns the length the full name needed, so 255 fits the 256-byte buffer and 256
  // means it was cut.
  if (length < 0 || size_t(length) > kLevelNameMax) {
    vDOUT("Level name too long");
    return;
  }
  // A refused name has already been logged, and its scene list is left unread.
  if (!loadLevelSettings(name, ports)) return;
  HTRACE("VORLIX::LoadSOLFile");
  loadSceneList(std::string(name) + ".sol", ports);
}

}  // namespace host
