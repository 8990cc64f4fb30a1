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
  const char* bindStep;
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
    {"zabo", "ZABO::Init", "zabo_skin.3dx", "zabo.vat", "load gfx", "load vx"},
    {"krell", "KRELL::Init", "KRELL_skin.3dx", "KRELL.vat", "load gfx", "load vx"},
    {"nimu", "NIMU::Init", "nimu.3dx", "nimu.vat", "load gfx", "load vx"},
    {"tobek", "TOBEK::Init", "tobek.3dx", "tobek.vat", "load gfx", "load vx"},
    {"holm", "TAVRINHOLM::Init", "tavrin_skin.3df", "tavrin.vat", "load gfx", "Load VX"},
    {"oskel", "OSKEL::Init", "ULBO_skin.3df", "ULBO.vat", "load gfx", "init vx"},
    {"pirro", "PIRRO::Init", "quorn.3dx", "quorn.vat", "load gfx", "load vx"},
    {"dunmo", "DUNMO::Init", "DUNMO_skin.3dx", "DUNMO.vat", "load vx", "load vx"},
    {"wexlo", "WEXLO::Init", "WEX_LO_skin.3dx", "WEX_LO.vat", "load gfx", "load vx"},
    {"jorra", "JORRA::Init", "lumora.3dx", "lumora.vat", "load gfx", "load vx"},
};
// The character's label and its first step are on the trace stack in every Init, not
// only in the one that binds; the rider's own Init runs under the step in hand.
TEST_P(Character, LabelsEveryInit) {
  const CharacterCase& c = GetParam();
  Bench bench(c.stem);
  bench.spawnBare();
  ASSERT_FALSE(bench.soundLabels.empty());
  EXPECT_EQ(bench.soundLabels[0].rfind(std::string(c.label) + "/" + c.meshStep +
                                           "/RIDERCORE::Init", 0), 0u)
      << bench.soundLabels[0];
  bench.soundLabels.clear();
  bench.spawnBare();
  EXPECT_EQ(bench.loadDllCalls, 1);
  ASSERT_FALSE(bench.soundLabels.empty());
  EXPECT_EQ(bench.soundLabels[0].rfind(std::string(c.label) + "/" + c.bindStep +
                                           "/RIDERCORE::Init", 0), 0u)
      << bench.soundLabels[0];
  EXPECT_EQ(bench.fails, 0);
}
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

// Every slot of the rider follows the call-trace convention, the empty ones too.
TEST(TraceLabels, EverySlotPushesItsOwn) {
  Bench bench("ridercore");
  RIDERCORE* r = bench.spawn();
  struct Slot {
    const char* label;
    void (*call)(RIDERCORE*);
  };
  const Slot slots[] = {
      {"RIDERCORE::ReloadVals", [](RIDERCORE* x) { x->ReloadVals(); }},
      {"RIDERCORE::SetWaveTexSpeed", [](RIDERCORE* x) { x->SetWaveTexSpeed(); }},
      {"RIDERCORE::Check4WaveCollapse", [](RIDERCORE* x) { x->Check4WaveCollapse(); }},
      {"RIDERCORE::EvalLandingPos", [](RIDERCORE* x) { x->EvalLandingPos(); }},
      {"RIDERCORE::AccDecPlayer", [](RIDERCORE* x) { x->AccDecPlayer(); }},
  };
  for (const Slot& s : slots) {
    SCOPED_TRACE(s.label);
    bench.record.TraceLabels[0] = "none";
    s.call(r);
    EXPECT_STREQ(bench.record.TraceLabels[0], s.label);
    EXPECT_EQ(*bench.record.TraceDepth, 0);
  }
  EXPECT_EQ(bench.fails, 0);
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
