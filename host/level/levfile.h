// The ".lev" level settings file read into the engine commands it asks for: far plane, fog
// colour and material commands, in file order. Pure: lines in, actions and debug lines out.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace host {

struct LevFarPlane {
  float nearer, farther;  // VX_SetFarPlaneEx(nearer, farther, 100.0)
};
struct LevFogColor {
  float r, g, b;  // VX_SetFogColor, each 0-255 value scaled to 0-1
};
struct LevMaterialCommand {
  std::string material;  // for VX_GetMatNum
  std::string command;   // for VX_SetMatProperty
};
using LevAction = std::variant<LevFarPlane, LevFogColor, LevMaterialCommand>;

struct LevPlan {
  std::vector<LevAction> actions;
  std::vector<std::string> debugLines;  // lines skipped, and why
};

// The longest material name handed to the engine.
inline constexpr size_t kLevMaterialNameMax = 63;

// `lines` as the whole-file reader gives them (line ends and carriage returns removed).
LevPlan parseLevFile(const std::vector<std::string>& lines);

}  // namespace host
