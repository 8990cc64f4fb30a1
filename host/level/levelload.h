// Loading a level: the world model "<name>.3dx", the settings "<name>.lev" and the scene
// list "<name>.sol", over the few host and engine calls it needs.
#pragma once

#include <string>
#include <vector>

namespace host {

class LevelPorts {
 public:
  virtual ~LevelPorts() = default;
  // The lines of a file as the whole-file reader gives them; a file found nowhere ends
  // the run there.
  virtual std::vector<std::string> readLines(const std::string& name) = 0;
  virtual void loadWorld(const std::string& file) = 0;  // VX_LoadObject(0, file)
  virtual void setFarPlane(float a, float b, float c) = 0;
  virtual void setFogColor(float r, float g, float b) = 0;
  virtual int materialNumber(const std::string& name) = 0;
  virtual void setMaterialProperty(int material, const std::string& command) = 0;
  virtual void debugLine(const std::string& line) = 0;
  // Ends the process at once with `code`, without a crash log.
  virtual void endProcess(int code) = 0;
};

// Level file names are formed in a buffer of this many characters.
inline constexpr size_t kLevelNameMax = 255;

// The world model and the settings file of level `name`; false (with a debug line, and
// nothing loaded) when the file names would not fit.
bool loadLevelSettings(const std::string& name, LevelPorts& ports);

// Reads, checks and logs a scene list; one that stops before its end marker ends the
// process with exit code 255.
void loadSceneList(const std::string& path, LevelPorts& ports);

}  // namespace host
