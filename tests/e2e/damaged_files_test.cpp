// Damaged engine files in the game folder: each is refused with a line in the engine's
// error file, and the game goes on without it into the ride.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "tests/e2e/arcade.h"
#include "tests/e2e/harness.h"

namespace {

using namespace e2e;

// A glTF binary of one mesh whose 12 bytes of positions are said to be 2^62 + 1 vertices.
std::string hugeCountModel() {
  std::string json = R"({"asset":{"version":"2.0"},"buffers":[{"byteLength":12}],)"
                     R"("bufferViews":[{"buffer":0,"byteLength":12}],"accessors":[{"bufferView":0,)"
                     R"("componentType":5126,"count":4611686018427387905,"type":"VEC3"}],)"
                     R"("meshes":[{"primitives":[{"attributes":{"POSITION":0}}]}],"nodes":[{"mesh":0}]})";
  while (json.size() % 4) json += ' ';
  auto u32 = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
  return "glTF" + u32(2) + u32(uint32_t(12 + 8 + json.size() + 8 + 12)) + u32(uint32_t(json.size())) +
         "JSON" + json + u32(12) + std::string("BIN\0", 4) + std::string(12, '\0');
}

// A vertex animation of one frame whose one track has no vertices.
std::string emptyTrackAnimation() {
  auto u32 = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
  return "VXVA" + u32(1) + u32(1) + u32(1) + u32(5) + "board" + u32(0);
}

TEST(PlayDamagedFiles, RefusedModelsAnimationsAndFontsLeaveTheRideRunning) {
  GameFolder game;
  game.write("shadow.3df", hugeCountModel());
  game.write("board_01.vat", emptyTrackAnimation());
  game.write("basefontd.fnt", "");
  const RunResult r = game.run(withStateLog(intoTheArcadeRide() + "@400 window close\n"));
  ASSERT_FALSE(r.timedOut);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_FALSE(game.exists("crash.log")) << game.read("crash.log");
  const std::vector<int> states = statesOnly(gameStates(game.readLines("rdebug.txt")));
  EXPECT_NE(std::find(states.begin(), states.end(), kArcadeRide), states.end())
      << game.read("rdebug.txt");
  const std::string errors = game.read("engine.err");
  for (const char* line : {"shadow.3df: mesh \"\": POSITION reaches past the file's bytes",
                           "board_01.vat: track \"board\" matches no mesh of its size",
                           "basefontd.fnt: not font metrics"})
    EXPECT_NE(errors.find(line), std::string::npos) << line << "\n" << errors;
}

}  // namespace
