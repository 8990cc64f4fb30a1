// What the controller queues in a draw pass: the ride's status total, the detail level's
// background or box world, the versus markers, and the verdict of the trophy screen.
#include <cstring>

#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

// The detail level the fake host reports. The fakes are plain function pointers and can't carry
// state of their own, so it lives at file level and SetUp puts it back to 1.
int detail = 1;
void* fakeGetInfoDetail(int target, int a, int b, int c) {
  // The fixture answers first and only the detail query is then overridden. The answer travels in
  // InfoResult, not in the returned pointer.
  fakeGetInfo(target, a, b, c);
  if (target == INFO_SYSTEM && a == SYS_DETAIL) HostGlobals->InfoResult = detail;
  return nullptr;
}
// These calls have no bearing on what the tests check, so their fakes do nothing and leave no
// record.
void fakeEnable(int) {}
void fakeClipOff() {}
void fakeProfile(int, int) {}
void fakeSetCamera(float, float, float, float, float) {}
void fakeWaveScale(float, float, float) {}
void fakeClearRGB(float r, float g, float b) { record("VX_ClearRGB", {str(r), str(g), str(b)}); }
int fakeAddObject(int object, float, float, float, float, float, float, float scale) {
  // Only the object and its scale are recorded, so the tests do not depend on where an object is
  // placed.
  record("VX_AddObject", {str(object), str(scale)});
  return 1;
}
int fakeAddSprite(int mat, int, float x, float y, float z, float, float, float, float, float) {
  record("VX_AddSprite", {str(mat), str(x), str(y), str(z)});
  return 0;
}
void fakeAddText(int font, int x, int y, float, const char* text) {
  record("VX_AddText", {str(font), str(x), str(y), text});
}
void fakeTimerMessage(int, int) {}
void fakeStatusDraw(int total) { record("SQ_STATUS_Draw", {str(total)}); }
void fakeSetMatColor(int, float, float, float) {}

// A rider that answers the position query: surfing or not, and where.
class PositionedRider : public OBJBASE {
 public:
  explicit PositionedRider(int surfing, float x) : surfing_(surfing), x_(x) {}
  void Init(float, float, float, void*) override {}
  void* SendInfo(int msg, int a, int, int) override {
    // The answer goes into the host record: the surfing flag in InfoResult, the position in the
    // three values. Any other query leaves the record untouched.
    if (msg == 1 && a == 11) {
      HostGlobals->InfoResult = surfing_;
      HostGlobals->InfoValue = x_;
      HostGlobals->InfoValue2 = 20.0f;
      HostGlobals->InfoValue3 = 5.0f;
    }
    return nullptr;
  }

 private:
  int surfing_;
  float x_;
};

class Drawing : public GameTest {
 protected:
  void SetUp() override {
    // The base set-up has to come first, so that what it installs does not replace the fakes
    // assigned below.
    GameTest::SetUp();
    calls.vGetInfo = fakeGetInfoDetail;
    detail = 1;
    GAME& g = *game;
    g.Vx.VX_Enable = g.Vx.VX_Disable = fakeEnable;
    g.Vx.VX_ClipOff = fakeClipOff;
    g.Vx.VX_Profile = fakeProfile;
    g.Vx.VX_SetCamera = fakeSetCamera;
    g.Vx.VX_WaveScale = fakeWaveScale;
    g.Vx.VX_ClearRGB = fakeClearRGB;
    g.Vx.VX_AddObject = fakeAddObject;
    g.Vx.VX_AddSprite = fakeAddSprite;
    g.Vx.VX_AddText = fakeAddText;
    g.Vx.VX_SetMatColor = fakeSetMatColor;
    g.Menu.SQ_STATUS_TimerMessage = fakeTimerMessage;
    g.Menu.SQ_STATUS_Draw = fakeStatusDraw;
    // The model and the two marker materials get different ids, so a recorded call shows which of
    // them was drawn.
    g.BoxWorldModel = 44;
    g.Icon1PMat = 61;
    g.Icon2PMat = 62;
    g.BackFill[0] = 0.25f;
  }
};

TEST_F(Drawing, RideStatusNeverShowsANegativeTotal) {
  // The live score is cut to a whole number and counts as 0 when negative: 100 with -50 stays 100.
  // The sum is then held at 0 from below, so -30 with 10 shows 0, and at the largest int from
  // above instead of overflowing.
  struct Case {
    int banked;
    float score;
    int total;
  } cases[] = {{0, 12.7f, 12}, {100, 12.7f, 112}, {100, -50.0f, 100}, {-30, 10.0f, 0},
               {-30, -5.0f, 0}, {0, 0.0f, 0}, {2147483000, 1.0e9f, 2147483647}};
  game->State = ST_ARCADE;
  for (const Case& c : cases) {
    world.calls.clear();
    game->RunScore[0] = c.banked;
    world.score = c.score;
    game->Draw();
    EXPECT_EQ(callsTo("SQ_STATUS_Draw"), std::vector<std::string>{"SQ_STATUS_Draw " + str(c.total)})
        << c.banked << " " << c.score;
  }
}

TEST_F(Drawing, DetailZeroClearsTheBackgroundAndDrawsNoBoxWorld) {
  for (int level : {0, 1, 2}) {
    world.calls.clear();
    detail = level;
    game->State = ST_PRACTICE;
    game->Draw();
    // The wave is queued through the same call as object 10000, so the box world is looked for by
    // its own id, 44.
    const bool boxWorld = !callsTo("VX_AddObject 44").empty();
    EXPECT_EQ(boxWorld, level > 0) << level;
    EXPECT_EQ(callsTo("VX_ClearRGB").size(), level == 0 ? 1u : 0u) << level;
    EXPECT_EQ(callsTo("VX_AddObject 10000").size(), 1u) << "the wave, at every level";
  }
}

TEST_F(Drawing, VersusMarksOnlyTheRidersOnTheWave) {
  PositionedRider surfing(1, 7.0f), wipedOut(0, 9.0f);
  game->State = ST_P2VS;
  // A rider who answers that he is not surfing gets no marker, nor does an empty slot. With both
  // on the wave, player 1's marker is queued first. The answered 20 is expected to come out as 10
  // in the sprite.
  struct Case {
    void* p1;
    void* p2;
    std::vector<std::string> sprites;
  } cases[] = {
      {&surfing, &wipedOut, {"VX_AddSprite 61 7 10 5"}},
      {&wipedOut, &surfing, {"VX_AddSprite 62 7 10 5"}},
      {&surfing, &surfing, {"VX_AddSprite 61 7 10 5", "VX_AddSprite 62 7 10 5"}},
      {nullptr, &wipedOut, {}},
  };
  for (const Case& c : cases) {
    world.calls.clear();
    game->Riders[0] = c.p1;
    game->Riders[1] = c.p2;
    game->Draw();
    EXPECT_EQ(callsTo("VX_AddSprite"), c.sprites);
  }
  game->State = ST_ARCADE;  // one rider: no markers at all
  world.calls.clear();
  game->Draw();
  EXPECT_TRUE(callsTo("VX_AddSprite").empty());
}

TEST_F(Drawing, TrophyVerdictOfTheVersusRun) {
  std::strcpy(game->GameText[TXT_YOUWON], "WON");
  std::strcpy(game->GameText[TXT_P1WINS], "P1");
  std::strcpy(game->GameText[TXT_P2WINS], "P2");
  std::strcpy(game->GameText[TXT_TIE], "TIE");
  // An odd width shows the rounding: 101 / 2 is 50, so the text starts at 320 - 50 = 270.
  game->ResultTextWidth = 101;
  // Outside the versus mode the verdict is WON whatever the numbers. In versus, damage of 100
  // decides before the score, and player 1's is looked at first: 100 against 100 gives P2 even at
  // 9 to 0. Damage of 99 does not count as beaten. With neither at 100 the higher score wins, and
  // equal scores tie.
  struct Case {
    uint8_t mode;
    int damage1, damage2, score1, score2;
    const char* text;
  } cases[] = {
      {PLAY_ARCADE, 0, 0, 0, 0, "WON"},      {PLAY_CONTEST, 100, 0, 0, 5, "WON"},
      {PLAY_2PVS, 100, 100, 9, 0, "P2"},     {PLAY_2PVS, 99, 100, 0, 9, "P1"},
      {PLAY_2PVS, 0, 0, 10, 9, "P1"},        {PLAY_2PVS, 0, 0, 9, 10, "P2"},
      {PLAY_2PVS, 0, 0, 9, 9, "TIE"},
  };
  game->State = ST_TROPHY;
  for (const Case& c : cases) {
    world.calls.clear();
    game->PlayMode = c.mode;
    VersusDamage[0] = c.damage1;
    VersusDamage[1] = c.damage2;
    game->RunScore[0] = c.score1;
    game->RunScore[1] = c.score2;
    game->Draw();
    // Centred on 320 by half the measured width, integer division.
    EXPECT_EQ(callsTo("VX_AddText"), std::vector<std::string>{"VX_AddText 5 270 420 " +
                                                              std::string(c.text)});
  }
}

}  // namespace
}  // namespace gametest
