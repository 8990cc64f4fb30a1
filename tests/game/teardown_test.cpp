// Building the main menu and the shack: what each set-up resets, and the tear-down of the
// last run's objects that the shack starts with.
#include <map>

#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

// The host's object tables as the tear-down sees them: (kind, index) -> object.
std::map<std::pair<int, int>, void*> tables;
// Slots that are not in the map read as null, so a test lists only the filled ones and the
// tear-down can still scan whole tables.
void* fakeGetObjFromTables(int kind, int index) {
  auto it = tables.find({kind, index});
  return it == tables.end() ? nullptr : it->second;
}

// An object that notes the kill message under its own name.
class NamedObject : public OBJBASE {
 public:
  explicit NamedObject(const char* name) : name_(name) {}
  void Init(float, float, float, void*) override {}
  void* SendInfo(int msg, int, int, int) override {
    // Other messages are dropped, so the noted list shows the kills alone, in the order they came.
    if (msg == MSG_KILL) record("kill", {name_});
    return nullptr;
  }

 private:
  const char* name_;
};

class TearDownRun : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    calls.vGetObj = fakeGetObjFromTables;
    // The slots leave gaps on purpose of the checks below: a scan that stopped at the first empty
    // slot would miss rider2 in slot 7 and bubble in slot 499.
    tables = {{{KIND_NORMAL, 0}, game},       {{KIND_NORMAL, 1}, &player},
              {{KIND_NORMAL, 2}, &rider1},    {{KIND_NORMAL, 7}, &rider2},
              {{KIND_WEAPON, 0}, &zones},     {{KIND_GLOWIE, 0}, &froth},
              {{KIND_GLOWIE, 499}, &bubble}};
    game->Riders[0] = &rider1;
    game->Riders[1] = &rider2;
  }
  void TearDown() override {
    // The map outlives the fixture but points at its members, so it must be emptied before they
    // are destroyed.
    tables.clear();
    GameTest::TearDown();
  }
  NamedObject player{"player"}, rider1{"rider1"}, rider2{"rider2"}, zones{"zones"},
      froth{"froth"}, bubble{"bubble"};
};

TEST_F(TearDownRun, EveryObjectButTheControllerIsKilledAndTheRidersForgotten) {
  game->DestroyOldData(0);
  // The order is pinned too: glowies first, then weapons, then the normal table by rising index,
  // 1, 2 and 7.
  EXPECT_EQ(callsTo("kill"), (std::vector<std::string>{"kill froth", "kill bubble", "kill zones",
                                                       "kill player", "kill rider1",
                                                       "kill rider2"}));
  EXPECT_EQ(game->Riders[0], nullptr);
  EXPECT_EQ(game->Riders[1], nullptr);
  EXPECT_EQ(record_.GameState, GS_BLANK);
}

TEST_F(TearDownRun, RetryKeepsTheRidersAndTheWorldObjects) {
  record_.GameState = GS_RUN;
  game->DestroyOldData(1);
  // With 1 as the argument the glowies and riders survive, and the world keeps running where the
  // full tear-down leaves GS_BLANK.
  EXPECT_EQ(callsTo("kill"), (std::vector<std::string>{"kill zones", "kill player"}));
  EXPECT_EQ(game->Riders[0], &rider1);
  EXPECT_EQ(record_.GameState, GS_RUN);
}

TEST_F(TearDownRun, ShackSetUpClearsTheLastRunAndFreezesTheWorld) {
  game->ShowReplayBar = 1;
  game->B4Shack();
  // Six is every NamedObject in the tables, so the shack takes the full tear-down and not the
  // retry form.
  EXPECT_EQ(callsTo("kill").size(), 6u);
  EXPECT_EQ(game->State, ST_SHACK);
  EXPECT_EQ(game->ShowReplayBar, 0);
  // The tear-down alone ends in GS_BLANK, so the set-up has to freeze the world after it.
  EXPECT_EQ(record_.GameState, GS_FROZEN);
  EXPECT_EQ(callsTo("Menuhost_SetVolume"), std::vector<std::string>{"Menuhost_SetVolume 70"});
}

class MenuSetUp : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    for (int& s : game->FxSounds) s = -1;  // as Init leaves them
  }
};

TEST_F(MenuSetUp, MainMenuStartsFreshWithAMenuSongAndTheTitleSound) {
  game->CurrentVoice = 31;
  world.playing = {31};
  world.random2 = 0;
  game->RunScore[0] = 50;
  game->HeatSeconds = 3;
  game->OwnReplay = 1;
  game->CameraMode = 2;
  game->B4MainMenu();
  EXPECT_EQ(callsTo("vStopSFX"), std::vector<std::string>{"vStopSFX 31"});
  EXPECT_EQ(game->State, ST_MAINMENU);
  EXPECT_EQ(record_.GameState, GS_FROZEN);
  EXPECT_EQ(game->RunScore[0], 0);
  EXPECT_EQ(game->HeatSeconds, 600);
  EXPECT_EQ(game->OwnReplay, 0);
  EXPECT_EQ(game->CameraMode, 0);
  EXPECT_EQ(game->LogoFrame, 1);
  // The planted roll of 0 gives menu_01; the comparison also fixes the order, song before title
  // sound.
  EXPECT_EQ(world.soundsLoaded, (std::vector<std::string>{"menu_01.wav", "title_01.wav"}));
  EXPECT_EQ(callsTo("vLoad3D"),
            (std::vector<std::string>{"vLoad3D deep_env.3dx", "vLoad3D logo.3dx"}));
}

TEST_F(MenuSetUp, LogoTurnsOnEvenTicksAndWrapsAfterFortyFive) {
  game->LogoFrame = 44;
  world.random2 = 2;  // no bubble
  // From 44, tick 10 is even and gives 45, tick 11 holds it, tick 12 steps past 45 and wraps to 1,
  // tick 13 holds and tick 14 gives 2.
  const int expected[] = {45, 45, 1, 1, 2};
  for (int i = 0; i < 5; ++i) {
    record_.FrameCount = 10 + i;
    game->MainMenu();
    EXPECT_EQ(game->LogoFrame, expected[i]) << "tick " << record_.FrameCount;
  }
}

}  // namespace
}  // namespace gametest
