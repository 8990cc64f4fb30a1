// The select shack through the loaded library and the real headless engine: voice clips of
// a known length end on the sound clock the test advances, and confirm the announced choices.
#include <cstdint>
#include <cstring>
#include <string>

#include "enginebind/vxunit.h"
#include "tests/menuhost/bench.h"
#include "tests/menuhost/front_end_fixture.h"

namespace {

#define EXPORT(name) b.fn<decltype(name)>(b.menuhost, #name)

uint32_t clockMs = 0;
uint32_t soundClock() { return clockMs; }

// A mono 8-bit clip of 8000 samples a second, `ms` long.
std::string wavOf(int ms) {
  uint32_t samples = uint32_t(8 * ms);
  std::string w = "RIFF";
  auto u32 = [&w](uint32_t v) { w.append(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&w](uint16_t v) { w.append(reinterpret_cast<const char*>(&v), 2); };
  u32(36 + samples);
  w += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(8000);
  u32(8000);
  u16(1);
  u16(8);
  w += "data";
  u32(samples);
  w.append(samples, char(128));
  return w;
}

class LoadedShack : public ::testing::Test {
 protected:
  void SetUp() override {
    setClock(&soundClock);
    b.provide("text.val", fetest::languageFile());
    b.provide("save.val", "3\r\n8\r\n6\r\n8\r\n");
    const char* scripts[] = {"tavrin", "gasko", "renno", "ulbo", "tamsk", "pelko",
                             "sefa",   "lumora", "tobek", "nimu", "quorn"};
    for (const char* s : scripts)
      b.provide(std::string(s) + ".bad", "anim idle\n1-2\nanim focus\n1-2\nanim picked\n1-2\n"
                                          "anim unfocus\n1-2\n");
    // Every clip the shack plays lasts 200 ms.
    for (const char* clip : {"kook", "amateur", "tavrin", "lumora", "board_01", "board_10",
                             "selectdifficulty", "selectplayer_1", "selectboard_1",
                             "selectbeach_1", "sunset", "kirra"})
      b.provide(std::string(clip) + ".wav", wavOf(200));
    EXPORT(Menuhost_Init)(640, 480, bench::kText, bench::kShadow, bench::kTitle, bench::kSymbols);
    EXPORT(Menuhost_LoadGameData)();
  }
  void TearDown() override {
    EXPORT(SQ_SELECT_Destroy)();
    setClock(nullptr);  // the other bench tests keep the engine's own clock
  }
  void setClock(uint32_t (*clock)()) {
    auto set = reinterpret_cast<void (*)(uint32_t (*)())>(
        b.symbol(vxStaticHandle(), "VXHOST_SetSoundClock"));
    ASSERT_NE(set, nullptr);
    set(clock);
  }
  // One frame of 33 ms: the controls, the logic and the draw; answers the stage whose title
  // ("7.<stage>") was drawn.
  int frame(int right = 0, int fire0 = 0) {
    clockMs += 33;
    EXPORT(SQ_SetInputs)(0, right, 0, 0, fire0, 0, 0, 0, 0, 0, 0, 0);
    EXPORT(SQ_SELECT_Main)();
    b.beginFrame();
    EXPORT(SQ_SELECT_Draw)();
    const VxFrameRecord& record = b.endFrame();
    for (const VxRecordItem* t : bench::textsInFont(record, bench::kText))
      if (std::strncmp(t->text, "7.", 2) == 0) return t->text[2] - '0';
    return -1;
  }
  int push(int right, int fire0) {
    frame(right, fire0);
    return frame();
  }
  bench::Bench& b = bench::start();
};

TEST_F(LoadedShack, ContestChoicesAdvanceWhenTheirClipsEnd) {
  EXPORT(SQ_MENU_Init)();
  EXPORT(SQ_STATUS_SetGameMode)(MODE_CONTEST);
  EXPORT(SQ_SELECT_InitShack)();
  EXPORT(SQ_SELECT_LoadGraphics)();
  EXPECT_EQ(frame(), 0);
  EXPECT_EQ(push(1, 0), 0);
  EXPECT_EQ(push(0, 1), 0);  // "amateur.wav" announces the difficulty
  int frames = 0;
  while (frame() == 0 && frames < 30) ++frames;
  EXPECT_GE(frames, 4);  // 200 ms of clip at 33 ms a frame
  EXPECT_LE(frames, 8);
  EXPECT_EQ(push(1, 0), 1);
  EXPECT_EQ(push(0, 1), 1);  // the rider at slot 1 waits for its clip
  frames = 0;
  while (frame() == 1 && frames < 30) ++frames;
  EXPECT_LE(frames, 8);
  EXPECT_EQ(frame(), 2);
  for (int i = 0; i < 4; ++i) push(1, 0);
  push(0, 1);
  EXPECT_EQ(EXPORT(SQ_SELECT_Finished)(), MR_RUNNING);
  push(0, 1);  // a second fire0 confirms the board at once
  EXPECT_EQ(EXPORT(SQ_SELECT_Finished)(), MR_ACCEPT);
  EXPECT_EQ(EXPORT(SQ_SELECT_GetDifficulty)(), 1);
  EXPECT_EQ(EXPORT(SQ_SELECT_GetCharacter)(0), 7);
  EXPECT_EQ(EXPORT(SQ_SELECT_GetBoard)(0), 10);
  EXPECT_EQ(EXPORT(SQ_PLAYER_GetBalance)(0), 8);
  EXPECT_EQ(EXPORT(SQ_BOARD_GetSpeed)(0), 5);
}

TEST_F(LoadedShack, PracticeRunEndsAtTheBeach) {
  EXPORT(SQ_MENU_Init)();
  EXPORT(SQ_STATUS_SetGameMode)(MODE_PRACTICE);
  EXPORT(SQ_SELECT_InitShack)();
  EXPORT(SQ_SELECT_LoadGraphics)();
  EXPECT_EQ(frame(), 1);
  push(0, 1);
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_EQ(frame(), 2);
  push(0, 1);
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_EQ(frame(), 3);
  push(1, 0);
  push(0, 1);
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_EQ(EXPORT(SQ_SELECT_Finished)(), MR_ACCEPT);
  EXPECT_EQ(EXPORT(SQ_SELECT_GetBeach)(), 1);
  EXPECT_EQ(EXPORT(SQ_SELECT_GetCharacter)(0), 0);
}

}  // namespace
