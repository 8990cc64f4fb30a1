// The controller's table of operations: other objects call it by slot, so every operation
// must stay at its place.
#include <cstring>

#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

// The table slot of a virtual member function (the Itanium ABI keeps 1 + its byte offset in
// the pointer's first word).
template <class F>
long slotOf(F method) {
  static_assert(sizeof(F) == 2 * sizeof(long));
  long words[2];
  std::memcpy(words, &method, sizeof words);
  return (words[0] - 1) / static_cast<long>(sizeof(void*));
}

TEST(GameLayout, EveryOperationKeepsItsSlot) {
  struct Case {
    const char* name;
    long slot, expected;
  } cases[] = {
      {"Init", slotOf(&GAME::Init), 0},
      {"ReloadVals", slotOf(&GAME::ReloadVals), 1},
      {"Main", slotOf(&GAME::Main), 2},
      {"Draw", slotOf(&GAME::Draw), 3},
      {"SendInfo", slotOf(&GAME::SendInfo), 4},
      {"UpdateControls", slotOf(&GAME::UpdateControls), 5},
      {"Game", slotOf(&GAME::Game), 8},
      {"SetupWave", slotOf(&GAME::SetupWave), 9},
      {"HandleTimer", slotOf(&GAME::HandleTimer), 15},
      {"RndTeet", slotOf(&GAME::RndTeet), 16},
      {"B4Shack", slotOf(&GAME::B4Shack), 17},
      {"MainMenu", slotOf(&GAME::MainMenu), 20},
      {"Check4DemoExit", slotOf(&GAME::Check4DemoExit), 23},
      {"PauseScreen", slotOf(&GAME::PauseScreen), 24},
      {"P2Vs", slotOf(&GAME::P2Vs), 32},
      {"ShowTrickList", slotOf(&GAME::ShowTrickList), 34},
      {"DestroyOldData", slotOf(&GAME::DestroyOldData), 35},
      {"VCRPlay", slotOf(&GAME::VCRPlay), 37},
      {"StartReplay", slotOf(&GAME::StartReplay), 46},
      {"DumpSelectVO", slotOf(&GAME::DumpSelectVO), 47},
      {"PlayASong", slotOf(&GAME::PlayASong), 50},
      {"PlayASound", slotOf(&GAME::PlayASound), 51},
      {"HandleVoiceOver", slotOf(&GAME::HandleVoiceOver), 52},
      {"ResetWaveVars", slotOf(&GAME::ResetWaveVars), 58},
      {"SponserScreen", slotOf(&GAME::SponserScreen), 67},
      {"ArcadeWellDone", slotOf(&GAME::ArcadeWellDone), 69},
  };
  for (const Case& c : cases) EXPECT_EQ(c.slot, c.expected) << c.name;
}

TEST(GameLayout, EnginePointersFollowTheObjectBase) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
  EXPECT_EQ(offsetof(GAME, Vx), sizeof(OBJBASE));
#pragma GCC diagnostic pop
}

}  // namespace
}  // namespace gametest
