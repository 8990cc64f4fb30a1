// The menus on the frame record at a few points: row places, colours, shadows and the
// cursor glyph, the trick list's columns, and the highlight box the game decorates.
#include "enginebind/vxunit.h"
#include "menuhost/inputs.h"
#include "tests/menuhost/front_end_fixture.h"

namespace {

using fetest::FrontEnd;
using fetest::kShadow;
using fetest::kSymbols;
using fetest::kText;
using fetest::languageFile;
using menuhost::kDown;
using menuhost::kFire0;

class MenuLayout : public FrontEnd {
 protected:
  void SetUp() override {
    FrontEnd::SetUp();
    // Widths 70, 60, 80, 20, 130 and 40 at scale 1.
    startWithText(languageFile({{{8, 0}, "Contest"},
                                {{8, 1}, "Arcade"},
                                {{8, 2}, "Practice"},
                                {{8, 3}, "Vs"},
                                {{8, 4}, "Setup options"},
                                {{8, 5}, "Quit"},
                                {{9, 1}, "Resume"},
                                {{9, 2}, "End the wave!"}}));
  }
};

TEST_F(MenuLayout, MainMenuRowsAreCentredWithTheHighlightedOneYellow) {
  SQ_MENU_Init();
  tap(kDown, SQ_MENU_Main);
  SQ_MENU_Draw();
  auto drawn = rows();
  ASSERT_EQ(drawn.size(), 6u);
  // Row i at y = 240 - 6 * 48 / 2 + 48 i, x = 320 - width (scale 2).
  EXPECT_EQ(drawn[0].y, 96);
  EXPECT_EQ(drawn[0].x, 250);
  EXPECT_EQ(drawn[5].y, 336);
  EXPECT_EQ(drawn[5].x, 280);
  EXPECT_FLOAT_EQ(drawn[0].scale, 2.0f);
  EXPECT_FLOAT_EQ(drawn[0].b, 1.0f);
  EXPECT_FLOAT_EQ(drawn[1].b, 0.0f);
  EXPECT_FLOAT_EQ(drawn[1].g, 1.0f);
  // The shadow lies int(2 x 2.0) = 4 down and right.
  const fake::TextItem* shadow = fake::engine().find(kShadow, "Arcade");
  ASSERT_NE(shadow, nullptr);
  EXPECT_EQ(shadow->x, drawn[1].x + 4);
  EXPECT_EQ(shadow->y, drawn[1].y + 4);
  // The cursor glyph beside the highlighted row only.
  auto glyphs = fake::engine().inFont(kSymbols);
  ASSERT_EQ(glyphs.size(), 1u);
  EXPECT_EQ(glyphs[0].text, ".");
  EXPECT_EQ(glyphs[0].x, drawn[1].x - 20);
  EXPECT_EQ(glyphs[0].y, drawn[1].y + 15);
}

TEST_F(MenuLayout, CursorGlyphOnlyWithDriverZero) {
  fake::engine().driverId = 1;
  startWithText(languageFile());
  SQ_MENU_Init();
  SQ_MENU_Draw();
  EXPECT_TRUE(fake::engine().inFont(kSymbols).empty());
}

TEST_F(MenuLayout, PauseRowsUseTheSmallLayoutAndEnableOverlay) {
  SQ_STATUS_SetGameMode(MODE_ARCADE);
  SQ_PAUSE_Init();
  SQ_PAUSE_Draw();
  auto drawn = rows();
  ASSERT_EQ(drawn.size(), 5u);
  // Row i at y = 260 - 5 * 40 / 2 + 40 i; x = 320 - trunc(w x 1.6) / 2.
  EXPECT_EQ(drawn[0].text, "Resume");
  EXPECT_EQ(drawn[0].y, 160);
  EXPECT_EQ(drawn[0].x, 320 - 96 / 2);
  EXPECT_EQ(drawn[1].x, 320 - 208 / 2);
  EXPECT_EQ(drawn[4].y, 320);
  EXPECT_FLOAT_EQ(drawn[0].scale, 1.6f);
  const fake::TextItem* shadow = fake::engine().find(kShadow, "Resume");
  ASSERT_NE(shadow, nullptr);
  EXPECT_EQ(shadow->x, drawn[0].x + 3);
  EXPECT_EQ(fake::engine().enabled, std::vector<int>{2});
}

TEST_F(MenuLayout, TrickListColumnsHeadersAndFooter) {
  startWithText(languageFile({{{15, 15}, "press to go back"}}));
  SQ_TRICKLIST_Draw();
  const auto& e = fake::engine();
  const fake::TextItem* header = e.find(kText, "15.6");
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->x, 380);
  EXPECT_EQ(header->y, 42);
  EXPECT_FLOAT_EQ(header->b, 0.0f);
  const fake::TextItem* last = e.find(kText, "13.15");
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->y, 64 + 15 * 22);
  EXPECT_FLOAT_EQ(last->b, 1.0f);
  auto glyphs = e.inFont(kSymbols);
  ASSERT_EQ(glyphs.size(), 33u);  // two a row, then the footer button
  EXPECT_EQ(glyphs[18].text, "GL  HK");
  EXPECT_EQ(glyphs[19].text, "GK  HL");
  EXPECT_EQ(glyphs[19].x, 530);
  EXPECT_EQ(glyphs[19].y, 64 + 9 * 22);
  // Footer: "G" at 320 - (24 + trunc(160 x 0.9)) / 2, its text 40 further, in green.
  EXPECT_EQ(glyphs[32].text, "G");
  EXPECT_EQ(glyphs[32].x, 320 - (24 + 144) / 2);
  EXPECT_EQ(glyphs[32].y, 446);
  const fake::TextItem* footer = e.find(kText, "press to go back");
  ASSERT_NE(footer, nullptr);
  EXPECT_EQ(footer->x, glyphs[32].x + 40);
  EXPECT_FLOAT_EQ(footer->r, 0.0f);
  EXPECT_FLOAT_EQ(footer->g, 1.0f);
}

struct BoxCase {
  const char* name;
  void (*open)();
  int downs;
  int left, top, right, bottom;
};
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

void openMain() { SQ_MENU_Init(); }
void openOptions() {
  SQ_MENU_Init();
  SQ_OPTIONS_Init();
}
void openPause() {
  SQ_STATUS_SetGameMode(MODE_ARCADE);
  SQ_PAUSE_Init();
}
void openFinish() {
  SQ_STATUS_SetGameMode(MODE_ARCADE);
  SQ_FINISH_Init();
}

class MenuPoints : public MenuLayout, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(MenuPoints, BoxOfTheHighlightedRow) {
  const BoxCase& c = GetParam();
  c.open();
  void (*main)() = c.open == openPause    ? SQ_PAUSE_Main
                   : c.open == openFinish ? SQ_FINISH_Main
                                          : SQ_MENU_Main;
  hold({});
  main();
  for (int i = 0; i < c.downs; ++i) tap(kDown, main);
  int l = -1, t = -1, r = -1, b = -1;
  Menuhost_GetMenuPoints(&l, &t, &r, &b);
  EXPECT_EQ(l, c.left);
  EXPECT_EQ(t, c.top);
  EXPECT_EQ(r, c.right);
  EXPECT_EQ(b, c.bottom);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, MenuPoints,
    ::testing::Values(
        // main: w 70 -> 250..390; top = 0 x 48 - 6 x 48 / 2 + 240.
        BoxCase{"MainFirstRow", openMain, 0, 250, 96, 390, 144},
        BoxCase{"MainQuitRow", openMain, 5, 280, 336, 360, 384},
        // options: "10.1" is 40 wide: h = trunc(-64) / 2 = -32; top = 40 - 80 + 260.
        BoxCase{"OptionsSecondRow", openOptions, 1, 288, 220, 352, 260},
        // pause row 1 "End the wave!" is 130 wide: h = trunc(-208) / 2.
        BoxCase{"PauseSecondRow", openPause, 1, 216, 200, 424, 240},
        // end of round in arcade, "11.2" 40 wide; top = 80 - 100 + 260.
        BoxCase{"FinishThirdRow", openFinish, 2, 288, 240, 352, 280}),
    [](const auto& info) { return info.param.name; });

TEST_F(MenuLayout, PointsOddWidthTruncateTowardZero) {
  // "Vs" at 2 characters would be even; an odd text width shows the truncation: 13 wide.
  menuhost::state().Text = menuhost::parseLanguageText(languageFile());
  std::snprintf(menuhost::state().Text.OptionsMenuText[0], 64, "%s", "x");
  VX_TextLenFont = [](const char*, int) { return 13; };
  openOptions();
  hold({});
  SQ_MENU_Main();
  int l, t, r, b;
  Menuhost_GetMenuPoints(&l, &t, &r, &b);
  // trunc(13 x -1.6) = -20, / 2 = -10.
  EXPECT_EQ(l, 310);
  EXPECT_EQ(r, 330);
}

TEST_F(MenuLayout, PointsOutsideTheMenusAreZero) {
  SQ_MENU_Init();
  SQ_MENU_Main();
  SQ_SELECT_Main();
  int l = 1, t = 1, r = 1, b = 1;
  Menuhost_GetMenuPoints(&l, &t, &r, &b);
  EXPECT_EQ(l | t | r | b, 0);
  SQ_TRICKLIST_Main();
  l = t = r = b = 1;
  Menuhost_GetMenuPoints(&l, &t, &r, &b);
  EXPECT_EQ(l | t | r | b, 0);
}

}  // namespace
