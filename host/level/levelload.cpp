// Loading a level over LevelPorts (see levelload.h).
#include "host/level/levelload.h"

#include <variant>

#include "host/level/levfile.h"
#include "host/level/solfile.h"

namespace host {
namespace {

// Loads a level by turning the parsed settings into port calls. The settings file is parsed
// completely into a plan, whose skipped lines are logged before its actions are applied one by one
// through this visitor.
struct ApplyAction {
  LevelPorts& ports;
  void operator()(const LevFarPlane& f) const { ports.setFarPlane(f.nearer, f.farther, 100.0f); }
  void operator()(const LevFogColor& c) const { ports.setFogColor(c.r, c.g, c.b); }
  void operator()(const LevMaterialCommand& m) const {
    ports.setMaterialProperty(ports.materialNumber(m.material), m.command);
  }
};

}  // namespace

bool loadLevelSettings(const std::string& name, LevelPorts& ports) {
  // The 4 is the length of ".3dx" and ".lev": a name of 251 characters passes, one of 252 is
  // refused.
  if (name.size() + 4 > kLevelNameMax) {
    ports.debugLine("Level name too long: " + name.substr(0, 60));
    return false;
  }
  ports.loadWorld(name + ".3dx");
  LevPlan plan = parseLevFile(ports.readLines(name + ".lev"));
  for (const std::string& line : plan.debugLines) ports.debugLine(line);
  for (const LevAction& action : plan.actions) std::visit(ApplyAction{ports}, action);
  return true;
}

void loadSceneList(const std::string& path, LevelPorts& ports) {
  SolReport report = checkSolFile(ports.readLines(path), path);
  for (const std::string& line : report.debugLines) ports.debugLine(line);
  // This comes after the logging because endProcess does not return to write the error line.
  if (!report.complete) ports.endProcess(255);
}

}  // namespace host
