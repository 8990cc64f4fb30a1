// The eleven rider builds: each character binds the engine and loads its own mesh and
// vertex animation once per binding; riders of one build share the mesh; ridercore binds
// without a mesh and keeps StuckFrames after the roll check's wipe-out.
#include <gtest/gtest.h>

#include <ostream>
#include <algorithm>
#include <string>

#include "tests/rider/bench.h"

namespace {


struct CharacterCase {
  const char* stem;
  const char* label;
  const char* mesh;
  const char* vat;
  const char* meshStep;
};
void PrintTo(const CharacterCase& c, std::ostream* os) { *os << c.stem; }
class Character : public ::testing::TestWithParam<CharacterCase> {};

TEST_P(Character, LoadsItsOwnSkinAndVertexAnimation) {
  const CharacterCase& c = GetParam();
  Bench bench(c.stem);
  RIDERCORE* r = bench.spawnBare();
  EXPECT_EQ(bench.loadDllCalls, 1);
  ASSERT_EQ(bench.models.size(), 1u);
  EXPECT_EQ(bench.models[0], c.mesh);
  EXPECT_EQ(bench.modelLabels[0], std::string(c.label) + "/" + c.meshStep);
  ASSERT_EQ(bench.animations.size(), 1u);
  bench.send(r, RMSG_QUERY, RQ_MESHES);
  EXPECT_EQ(bench.animations[0].mesh, bench.record.InfoResult);
  EXPECT_EQ(bench.animations[0].file, "boader.ase");
  EXPECT_EQ(bench.animations[0].vat, c.vat);
  EXPECT_EQ(r->State, RS_SURFING);
  EXPECT_EQ(bench.fails, 0);
}
const CharacterCase kCharacters[] = {
    {"zabo", "ZABO::Init", "zabo_skin.3dx", "zabo.vat", "load gfx"},
    {"krell", "KRELL::Init", "KRELL_skin.3dx", "KRELL.vat", "load gfx"},
    {"nimu", "NIMU::Init", "nimu.3dx", "nimu.vat", "load gfx"},
    {"tobek", "TOBEK::Init", "tobek.3dx", "tobek.vat", "load gfx"},
    {"holm", "TAVRINHOLM::Init", "tavrin_skin.3df", "tavrin.vat", "load gfx"},
    {"oskel", "OSKEL::Init", "ULBO_skin.3df", "ULBO.vat", "load gfx"},
    {"pirro", "PIRRO::Init", "quorn.3dx", "quorn.vat", "load gfx"},
    {"dunmo", "DUNMO::Init", "DUNMO_skin.3dx", "DUNMO.vat", "load vx"},
    {"wexlo", "WEXLO::Init", "WEX_LO_skin.3dx", "WEX_LO.vat", "load gfx"},
    {"jorra", "JORRA::Init", "lumora.3dx", "lumora.vat", "load gfx"},
};
INSTANTIATE_TEST_SUITE_P(Builds, Character, ::testing::ValuesIn(kCharacters),
                         [](const auto& info) { return std::string(info.param.stem); });

TEST(SharedMesh, TwoRidersBindOnceAndBindAgainAfterAKill) {
  Bench bench("krell");
  RIDERCORE* first = bench.spawn();
  RIDERCORE* second = bench.spawn();
  EXPECT_EQ(bench.loadDllCalls, 1);
  EXPECT_EQ(bench.models, (std::vector<std::string>{"KRELL_skin.3dx", "board_01.3df",
                                                     "board_01.3df"}));
  bench.send(first, RMSG_QUERY, RQ_MESHES);
  int mesh = bench.record.InfoResult;
  bench.send(second, RMSG_QUERY, RQ_MESHES);
  EXPECT_EQ(bench.record.InfoResult, mesh);

  bench.send(first, MSG_KILL);
  EXPECT_EQ(bench.killed, std::vector<void*>{first});
  bench.models.clear();
  bench.spawnBare();
  EXPECT_EQ(bench.loadDllCalls, 2) << "the next spawn binds again";
  EXPECT_EQ(bench.models, std::vector<std::string>{"KRELL_skin.3dx"});
  bench.send(second, RMSG_QUERY, RQ_MESHES);
  EXPECT_EQ(bench.record.InfoResult, mesh) << "the survivor keeps the shared mesh";
}

TEST(Ridercore, BindsTheEngineAndNeverCallsItOnMeshZero) {
  Bench bench("ridercore");
  RIDERCORE* r = bench.spawn();
  EXPECT_EQ(bench.loadDllCalls, 1);
  EXPECT_EQ(bench.models, std::vector<std::string>{"board_01.3df"});
  bench.send(r, RMSG_PRIMEANIM);
  bench.send(r, RMSG_CRASH);  // a wipe-out that returns to the wave primes both meshes
  bench.frame(70);
  EXPECT_EQ(r->State, RS_SURFING);
  EXPECT_FALSE(bench.meshCalls.empty());
  EXPECT_EQ(std::count(bench.meshCalls.begin(), bench.meshCalls.end(), 0), 0);
  EXPECT_NE(r->WaveTime, 0.0f) << "the wave queries went to the bound engine";
}

// Both builds wipe out when the lenient roll check finds the rider facing against the
// wave above the limit; only the character builds clear StuckFrames then.
struct StuckCase {
  const char* stem;
  int stuckAfter;
};
void PrintTo(const StuckCase& c, std::ostream* os) { *os << c.stem; }
class StuckFrames : public ::testing::TestWithParam<StuckCase> {};
TEST_P(StuckFrames, AfterTheRollCheckWipeOut) {
  Bench bench(GetParam().stem);
  bench.difficulty = 0;
  bench.wave.time = 0.6f;
  RIDERCORE* r = bench.spawn(1);
  bench.record.InfoValue = 3.14159265f / 2.0f;  // against a 0x25 wave
  bench.send(r, RMSG_SETYAW);
  r->FaceZ = 1.0f;
  r->StuckFrames = 5;
  bench.frame();
  EXPECT_EQ(r->State, RS_WIPEDOUT);
  EXPECT_EQ(r->StuckFrames, GetParam().stuckAfter);
}
INSTANTIATE_TEST_SUITE_P(Builds, StuckFrames,
                         ::testing::Values(StuckCase{"zabo", 0}, StuckCase{"ridercore", 5}),
                         [](const auto& info) { return std::string(info.param.stem); });

}  // namespace
