// The shipped arcade placement lists played through the world objects for a whole wave:
// every obstacle, splash and zone carrier must fit the host's tables, since a full table
// silently reuses its last entry and loses the object there.
#include <cstdlib>
#include <fstream>
#include <map>

#include "tests/world/bench.h"

namespace worldtest {
namespace {

struct Placement {
  int type;
  int delay;
  float y, z;
};

// The list read as the game controller reads it: a keyword line, then the delay, y and z
// lines; any other line is skipped by itself; "-END" ends the list.
std::vector<Placement> readList(const std::string& path) {
  static const std::map<std::string, int> keywords = {
      {"BUOY", TYPE_BUOY},   {"SWIMMER", TYPE_SWIMMER},       {"SHARK", TYPE_SHARK},
      {"PIER", TYPE_PIER},   {"BREAKWATER", TYPE_BREAKWATER}, {"FLAG", TYPE_FLAG},
      {"ROCK", TYPE_ROCK},   {"PHOTOGRAPHER", TYPE_BUOY}};
  std::ifstream in(path);
  std::vector<Placement> out;
  std::string line;
  while (std::getline(in, line) && line != "-END") {
    auto it = keywords.find(line);
    if (it == keywords.end()) continue;
    std::string d, y, z;
    std::getline(in, d), std::getline(in, y), std::getline(in, z);
    out.push_back({it->second, std::atoi(d.c_str()), static_cast<float>(std::atof(y.c_str())),
                   static_cast<float>(std::atof(z.c_str()))});
  }
  return out;
}

using PlacementTest = WorldBench;

TEST_F(PlacementTest, ShippedListsFitTheObjectTablesForAWholeWave) {
  constexpr int kWavePasses = 120 * 30 + 100;  // a two-minute wave and a little more
  int lists = 0;
  for (const char* difficulty : {"k", "a", "p"}) {
    for (int beach = 1; beach <= 8; ++beach) {
      const std::string name = difficulty + std::to_string(beach) + ".arcade";
      const std::vector<Placement> list = readList(std::string(WORLD_DATA_DIR) + "/" + name);
      ASSERT_FALSE(list.empty()) << name;
      ++lists;
      for (int direction : {DIR_LEFT, DIR_RIGHT}) {
        SCOPED_TRACE(name + (direction == DIR_LEFT ? " left" : " right"));
        SetUp();
        // The wave's 32 columns of 30 units around x 0; the obstacles start at 800.
        engine().waveMinX = -480.0f;
        engine().waveMaxX = 480.0f;
        game().direction = direction;
        game().players[0] = spawnRider(0, 0, -30);
        const bool left = direction == DIR_LEFT;
        for (const Placement& p : list)
          spawnObstacle(p.type, left ? -800.0f : 800.0f, p.y, p.z, p.delay,
                        left ? SPAWN_TOWARD_PLUSX : SPAWN_TOWARD_MINUSX);
        for (int pass = 0; pass < kWavePasses; ++pass) this->pass();
        EXPECT_LT(services.peakWeapon, kWeaponEntries);
        EXPECT_LT(services.peakGlowie, kGlowieEntries);
        std::printf("%s %s: peak kind 2 %d of %d, kind 3 %d of %d\n", name.c_str(),
                    left ? "left" : "right", services.peakWeapon, kWeaponEntries,
                    services.peakGlowie, kGlowieEntries);
        TearDown();
      }
    }
  }
  EXPECT_EQ(lists, 24);
}

}  // namespace
}  // namespace worldtest
