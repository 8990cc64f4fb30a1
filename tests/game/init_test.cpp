// The controller's start: the three libraries bound by name in order, the language texts
// in their buffers, the value file left current, the initial values and the volume step.
#include <cstring>
#include <map>

#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

// These bytes serve only as distinct addresses to compare; calling one as a function would jump
// into data. One Init asks for 213 names, so 512 marks are enough for two runs but not for three
// without clearing procNames.
char ProcMarks[512];  // vGetProcAddr answers &ProcMarks[i] for the i-th name it was asked

std::map<std::string, void*>& realFakes() {
  static std::map<std::string, void*> m;
  return m;
}
// The handle is the count of libraries loaded so far, so the first gets 1, the second 2 and the
// third 3.
unsigned int fakeLoadDLL(const char* name) {
  W->dllNames.push_back(name);
  return static_cast<unsigned int>(W->dllNames.size());
}
// The name is noted before the lookup, so names with a real fake also take a place in the order,
// and the marks of the others stay in step with their index.
void* fakeGetProcAddr(unsigned int, const char* name) {
  W->procNames.push_back(name);
  auto it = realFakes().find(name);
  if (it != realFakes().end()) return it->second;
  return &ProcMarks[W->procNames.size() - 1];
}
void fakeMenuhostInit(int w, int h, int a, int b, int c, int d) {
  record("Menuhost_Init", {str(w), str(h), str(a), str(b), str(c), str(d)});
}

class Start : public GameTest {
 protected:
  // The base must run first, because it fills the table this adds to. The names given real fakes
  // here are answered with callable functions instead of marks, so Init can call through them.
  void SetUp() override {
    GameTest::SetUp();
    calls.vLoadDLL = fakeLoadDLL;
    calls.vGetProcAddr = fakeGetProcAddr;
    auto& m = realFakes();
    m["Menuhost_Init"] = reinterpret_cast<void*>(fakeMenuhostInit);
    m["Menuhost_SetVolume"] = reinterpret_cast<void*>(fakeSetVolume);
    for (const char* name : {"Menuhost_LoadGameData", "SQ_SELECT_LoadGraphics", "SQ_STATUS_Init",
                             "SQ_SCORE_Init", "SQ_TRICKLIST_Init"})
      m[name] = reinterpret_cast<void*>(fakeNoArgs);
    m["VX_GetMatNum"] = reinterpret_cast<void*>(fakeGetMatNum);
  }
};

TEST_F(Start, BindsTheThreeLibrariesByNameInTheirOrder) {
  game->Init(0, 0, 0, nullptr);
  EXPECT_EQ(world.dllNames, (std::vector<std::string>{"VX.DLL", "MENUHOST.DLL", "TALLYREEL.DLL"}));
  // The engine's 132 names come first, then the front end's 75 at 132 to 206, then the last
  // library's 6 at 207 to 212. The assertion stops the test before the indexing below could run
  // past the end.
  ASSERT_EQ(world.procNames.size(), 132u + 75u + 6u);
  EXPECT_EQ(world.procNames[132], "Menuhost_Init");
  EXPECT_EQ(world.procNames[132 + 20], "SQ_SetInputs");
  EXPECT_EQ(world.procNames[132 + 74], "SQ_PopScores");
  EXPECT_EQ(world.procNames[132 + 75], "RHS_InitHighScores");
  EXPECT_EQ(world.procNames.back(), "RHS_ReplayDraw");
  // Each member holds the address answered for its own name.
  auto mark = [&](const std::string& name) -> void* {
    for (size_t i = 0; i < world.procNames.size(); ++i)
      if (world.procNames[i] == name) return &ProcMarks[i];
    return nullptr;
  };
  EXPECT_EQ(reinterpret_cast<void*>(game->Menu.SQ_NextWave), mark("SQ_NextWave"));
  EXPECT_EQ(reinterpret_cast<void*>(game->Menu.CW_Done), mark("CW_Done"));
  EXPECT_EQ(reinterpret_cast<void*>(game->Tally.RHS_ReplayLogic), mark("RHS_ReplayLogic"));
  EXPECT_EQ(reinterpret_cast<void*>(game->Vx.VX_AddObject), mark("VX_AddObject"));
  EXPECT_EQ(game->Vx.VXHandle, 1u);
  EXPECT_EQ(game->Menu.MenuLib, 2u);
  EXPECT_EQ(game->Tally.TallyLib, 3u);
  EXPECT_EQ(callsTo("Menuhost_Init"), std::vector<std::string>{"Menuhost_Init 640 480 6 4 5 7"});
}

TEST_F(Start, LanguageTextsAreBoundedAndMissingKeysEmpty) {
  // One text far too long and one of exactly 49 characters show both sides of the limit: 100
  // characters are cut to 49, while 49 are kept whole.
  world.values["SLOMO ="] = std::string(100, 'x');
  world.values["SEC10 ="] = "TEN SECONDS";
  world.values["RTM ="] = std::string(49, 'r');
  game->Init(0, 0, 0, nullptr);
  EXPECT_EQ(std::string(game->GameText[TXT_SLOMO]), std::string(49, 'x'));
  EXPECT_STREQ(game->GameText[TXT_SEC10], "TEN SECONDS");  // the neighbour is intact
  EXPECT_STREQ(game->GameText[TXT_TIE], "");
  EXPECT_EQ(std::string(game->GameText[TXT_RTM]), std::string(49, 'r'));
  const auto files = callsTo("vInitVALFile");
  EXPECT_EQ(files, (std::vector<std::string>{"vInitVALFile language.val", "vInitVALFile game.val"}));
  EXPECT_EQ(world.calls.back().rfind("Menuhost_SetVolume", 0), 0u);
}

TEST_F(Start, InitialValuesAndTheMainMenuFirst) {
  // Starts from a value other than 0, so the check below proves that Init wrote the field.
  record_.Reserved64 = 5;
  game->Init(0, 0, 0, nullptr);
  EXPECT_EQ(record_.Reserved64, 0);
  EXPECT_EQ(game->State, ST_B4MAINMENU);
  EXPECT_EQ(game->WelcomeClip, -1);
  EXPECT_EQ(game->Stage, 1);
  EXPECT_EQ(game->HeatSeconds, 600);
  EXPECT_EQ(game->TickCount, 60);
  EXPECT_EQ(game->WaveDirection, kWaveLeft);
  EXPECT_EQ(game->SpeechOn, 1);
  EXPECT_STREQ(game->ReplayGlyphs, "H             G");
  for (int s : game->FxSounds) EXPECT_EQ(s, -1);
  EXPECT_NE(game->ReplayBuffer, nullptr);
  EXPECT_STREQ(game->BeachValues.BoxWorldName, "beach_env_03.3df");
  EXPECT_EQ(game->BeachValues.Surface.Size, 24);
  EXPECT_EQ(game->CamMaxZ, -20.0f);
  // The shared sounds come after the clip groups, in their order.
  const auto& s = world.soundsLoaded;
  const auto at = std::find(s.begin(), s.end(), "backwards_01.wav");
  ASSERT_NE(at, s.end());
  // Compares from the first shared sound to the end of the list, so an extra sound loaded after
  // them fails too.
  EXPECT_EQ(std::vector<std::string>(at, s.end()),
            (std::vector<std::string>{"backwards_01.wav", "backwards_02.wav", "backwards_03.wav",
                                      "backwards_04.wav", "horn1.wav", "misc2_17.wav",
                                      "droppedin.wav", "01.wav", "02.wav", "03.wav",
                                      "misc1_01.wav"}));
  EXPECT_EQ(s.front().rfind("offtop_", 0), 0u);
}

// The sounds as Init loads them: with 3, 2 and 1 heat seconds left the clock speaks "03",
// "02" and "01".
TEST_F(Start, HeatCountdownSpeaksTheSecondsLeft) {
  game->Init(0, 0, 0, nullptr);
  bindFakes(*game);  // Init bound the front end to marks; the clock's calls need fakes
  // bindFakes does not cover this entry, so after Init it still holds a mark. A lambda without
  // captures converts to the plain function pointer needed.
  game->Menu.SQ_STATUS_TimerMessage = [](int, int) {};
  game->PlayMode = PLAY_CONTEST;
  game->SpeechOn = 1;
  game->OnWave = 1;
  game->CurrentVoice = -1;
  // Works back from a name to the id fakeLoadSFX gave it: 100 plus its place in the load list. For
  // a name never loaded it gives an id that no sound has.
  const auto soundId = [&](const std::string& name) {
    const auto& s = world.soundsLoaded;
    return 100 + static_cast<int>(std::find(s.begin(), s.end(), name) - s.begin());
  };
  for (const auto& [seconds, clip] :
       std::vector<std::pair<int, std::string>>{{3, "03.wav"}, {2, "02.wav"}, {1, "01.wav"}}) {
    // Only the calls are cleared; soundsLoaded must stay, since soundId searches it.
    world.calls.clear();
    game->HeatSeconds = seconds;
    HeatTick = 30;
    game->HandleHeatTimer();
    const auto played = callsTo("vPlaySFX");
    ASSERT_FALSE(played.empty()) << seconds;
    EXPECT_EQ(played.front(), "vPlaySFX " + std::to_string(soundId(clip)) + " 0") << clip;
  }
}

TEST_F(Start, VolumeIsSetOnlyOnAFrameCountThatIsAMultipleOfSixty) {
  struct Case {
    int frame;
    size_t calls;
  } cases[] = {{0, 1}, {7, 0}, {120, 1}};
  for (const Case& c : cases) {
    world.calls.clear();
    // The mark index is the length of this list, so three runs of Init without clearing would
    // reach 639 names and pass the end of ProcMarks.
    world.procNames.clear();
    record_.FrameCount = c.frame;
    game->Init(0, 0, 0, nullptr);
    EXPECT_EQ(callsTo("Menuhost_SetVolume").size(), c.calls) << c.frame;
    // Each round's Init sets a new buffer, so the old one is released here. The null keeps
    // TearDown from freeing the last one again.
    std::free(game->ReplayBuffer);
    game->ReplayBuffer = nullptr;
  }
}

}  // namespace
}  // namespace gametest
