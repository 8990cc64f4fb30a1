// The material property files: "global.mad" gives every material the game looks up by name
// its texture and the way it is drawn; "shack.mad" the select shack's own settings.
#include <algorithm>

#include "engine/formats/mad.h"
#include "tools/assetgen/assets.h"

namespace assetgen {

namespace {

using vx::formats::MaterialCommand;

// How sprites and overlays are drawn: soft-edged white things blend, lights add, markers cut
// out. Froth adds too: its patches fade by the light they are given, down to 0, and must fade
// into the water, not darken it. So does the splash, which the game greys to half its
// colour: added, it lightens what lies behind it like thrown water, where blended it would
// lay grey smoke over the sky. Materials the game sets itself ("stats_01" blend 2, the
// portraits' colour key, the fonts' ambient) are left to the game.
const std::vector<MaterialCommand> kGlobalProperties = {
    {"logo1", "blend 1"},        {"darken", "blend 1"},      {"1P", "masked 1"},
    {"2P", "masked 1"},          {"froth", "blend 5"},       {"breakers", "blend 1"},
    {"breakers2", "blend 1"},    {"splash_01", "blend 5"},   {"wave_arrow", "masked 1"},
    {"spray_01", "blend 1"},     {"spray_02", "blend 1"},    {"spray_03", "blend 1"},
    {"spray_04", "blend 1"},     {"bubble_01", "blend 1"},   {"light_01", "blend 5"},
    {"light_01", "ambient 100"}, {"num_d00", "blend 1"},     {"num_d25", "blend 1"},
    {"num_d50", "blend 1"},      {"num_d75", "blend 1"},     {"logo1", "ambient 100"},
    {"darken", "ambient 100"},   {"meter_2", "ambient 100"}, {"meter_3", "ambient 100"},
    {"meter_4", "ambient 100"},  {"wave_meter", "ambient 100"},
    // Metal shines: the trophy's cup, lit from above, would stand dark against the sky.
    {"trophy_02", "ambient 60"}, {"trophy_02_bronze", "ambient 60"}, {"trophy_02_silver", "ambient 60"},
    {"trophy_02_gold", "ambient 60"},
    // The result screens' signs light themselves, whatever way they turn to the light.
    {"game_over", "ambient 100"}, {"welldone", "ambient 100"},
    // The flag's cloth is seen from both sides as it flaps.
    {"flag_red", "twosided 1"},
    // The boards' one model shows each deck's picture (its frame): the picture's transparent
    // margin cuts each board to its own outline.
    {"board_01", "masked 1"},
};

const std::vector<MaterialCommand> kShackProperties = {
    {"diff_01", "ambient 70"}, {"diff_02", "ambient 70"}, {"diff_03", "ambient 70"},
    {"shack_wall", "ambient 40"}, {"shack_floor", "ambient 40"}, {"shack_map", "ambient 60"},
};

Bytes text(const std::vector<MaterialCommand>& commands) {
  const std::string t = vx::formats::writeMaterialProperties(commands);
  return {t.begin(), t.end()};
}

bool isFontAtlas(const std::string& name) { return name.rfind("basefont", 0) == 0; }

}  // namespace

void addMaterialFiles(std::vector<Asset>& out) {
  // Every generated texture is the texture of the material of its name.
  std::vector<MaterialCommand> global;
  for (const Asset& a : out) {
    const size_t dot = a.name.rfind(".png");
    if (dot == std::string::npos || dot + 4 != a.name.size() || isFontAtlas(a.name)) continue;
    global.push_back({a.name.substr(0, dot), "texture " + a.name});
  }
  for (const MaterialCommand& c : kGlobalProperties) global.push_back(c);
  // The sky walls of the box worlds light themselves: their gradient shows as painted,
  // whatever the sun and the ambient light do to the walls.
  for (int b = 1; b <= 8; ++b) {
    global.push_back({"sky_0" + std::to_string(b), "ambient 100"});
    global.push_back({"sky_lid_0" + std::to_string(b), "ambient 100"});
  }
  for (int n = 2; n <= 11; ++n)  // the board skins differ only in their picture
    global.push_back({std::string("board_") + (n < 10 ? "0" : "") + std::to_string(n), "ambient 30"});
  out.push_back({"global.mad", [global](const Sources&) { return text(global); }});
  out.push_back({"shack.mad", [](const Sources&) { return text(kShackProperties); }});
}

}  // namespace assetgen
