// Text in the 640 by 480 layout at any render size, and materials by name and number.
#include "tests/engine/engine_fixture.h"

namespace {

// Checks text measuring, text placement and materials through the engine's exported calls. The
// text tests put a test font in slot 6, queue strings in 640 by 480 coordinates, draw, and compare
// the recorded corners in render pixels. The material tests get numbers by name, change a frame,
// colour or blend, and look for the effect on the drawn item. Where a test draws in a loop, it
// clears the object list first, so that item 0 belongs to the current case.
class Text : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    putTestFont("basefont");
    api().VX_CreateFont(6, s("basefont"));
  }
};

TEST_F(Text, WidthIsTheAdvanceAtScaleOne) {
  // The advances add up: A is 5 and B is 7, so "AB" is 12, and a space of 3 plus another A makes
  // 20. The control character adds nothing. Its literal is split because "\x01A" would be read as
  // one hex escape.
  struct {
    const char* text;
    int width;
  } cases[] = {{"", 0}, {"A", 5}, {"AB", 12}, {"AB A", 20}, {"A\x01" "A", 10}};
  for (const auto& c : cases) EXPECT_EQ(api().VX_TextLenFont(s(c.text), 6), c.width) << c.text;
  EXPECT_EQ(api().VX_TextLenFont(s("AB"), 9), 0);  // no such font
}

TEST_F(Text, FontMaterialIsNamedAfterTheFont) {
  EXPECT_EQ(api().VX_GetFontMat(6), api().VX_GetMatNum(s("basefont")));
  EXPECT_EQ(api().VX_GetFontMat(6), api().VX_GetMatNum(s("BASEFONT")));
}

TEST_F(Text, TopLeftAndScaleAreInTheLayoutAtAnyRenderSize) {
  struct Case {
    int w, h;
    int x, y;
    float sx, sy;
    bool two;  // VX_AddText2
    // The font is 24 units high at scale 1. At 1280 by 960 the layout doubles, so scale 2 gives a
    // width of 12 * 2 * 2 = 48 and a right edge of 248. At 800 by 600 the factor is 1.25, so 320
    // becomes 400.
    float left, top, right, bottom;  // render pixels
  } cases[] = {
      {640, 480, 100, 50, 2, 2, false, 100, 50, 124, 98},
      {1280, 960, 100, 50, 2, 2, false, 200, 100, 248, 196},
      {800, 600, 320, 240, 1, 1, false, 400, 300, 415, 330},
      {640, 480, 10, 20, 2, 1, true, 10, 20, 34, 44},
  };
  static int sentinel;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " at " << c.x << "," << c.y);
    ASSERT_EQ(api().VX_InitGL(&sentinel, c.w, c.h), 1);
    api().VX_ClearObjects();
    if (c.two) api().VX_AddText2(6, c.x, c.y, c.sx, c.sy, s("AB"));
    else api().VX_AddText(6, c.x, c.y, c.sx, s("AB"));
    api().VX_DrawObjects();
    ASSERT_EQ(frame().itemCount, 1);
    const VxRecordItem& t = item(0);
    EXPECT_EQ(t.kind, VXR_TEXT);
    EXPECT_STREQ(t.text, "AB");
    EXPECT_NEAR(t.corners[0][0], c.left, 0.01);
    EXPECT_NEAR(t.corners[0][1], c.top, 0.01);
    EXPECT_NEAR(t.corners[2][0], c.right, 0.01);
    EXPECT_NEAR(t.corners[2][1], c.bottom, 0.01);
    // This width stays in layout units: 24 for the 1280 by 960 case, although 48 pixels are drawn.
    EXPECT_FLOAT_EQ(t.layout[2], 12 * c.sx);
  }
}

TEST_F(Text, ClippingDoesNotMoveText) {
  // The clip starts at y 240, below the text at y 50, yet the recorded corner must stay at 50.
  api().VX_ClipOn(0, 240, 639, 479);
  api().VX_AddText(6, 100, 50, 1, s("A"));
  api().VX_DrawObjects();
  EXPECT_NEAR(item(0).corners[0][1], 50, 0.01);
}

class Materials : public EngineTest {};

TEST_F(Materials, NamesMatchWithoutRegardToCaseAndStayStable) {
  int a = api().VX_GetMatNum(s("1P"));
  EXPECT_GT(a, 0);
  EXPECT_EQ(api().VX_GetMatNum(s("1p")), a);
  EXPECT_NE(api().VX_GetMatNum(s("2P")), a);
  // A placeholder keeps its number when a model later defines the material.
  int b = api().VX_GetMatNum(s("late_board"));
  loadBox("late.3dx", "LATE_BOARD");
  EXPECT_EQ(api().VX_GetMatNum(s("late_board")), b);
}

TEST_F(Materials, FrameShowsAnotherMaterialsTexture) {
  int box = loadBox("trophy.3dx", "trophy_02");
  int trophy = api().VX_GetMatNum(s("trophy_02"));
  int gold = api().VX_GetMatNum(s("trophy_02_gold"));
  struct {
    // A frame is itself a material number. One that names no material leaves the trophy's own
    // texture showing.
    unsigned frame;
    int shows;
  } cases[] = {{unsigned(gold), gold}, {unsigned(trophy), trophy}, {999999u, trophy}};
  for (const auto& c : cases) {
    api().VX_ClearObjects();
    api().VX_SetMatFrame(trophy, c.frame);
    api().VX_AddObject(box, 0, 0, 20, 0, 0, 0, 1);
    api().VX_DrawObjects();
    EXPECT_EQ(item(0).texture, c.shows) << c.frame;
  }
}

// Colour keeps the alpha; values above 1 are clamped only when drawn.
TEST_F(Materials, ColourKeepsAlphaAndIsClampedWhenDrawn) {
  int m = api().VX_GetMatNum(s("meter_2"));
  // The alpha set here must survive the next call, which passes only red, green and blue.
  api().VX_SetMatColorA(m, 1, 1, 1, 0.4f);
  api().VX_SetMatColor(m, 1.2f, 0.5f, -1);
  api().VX_AddSprite(m, 0, 0, 0, 50, 0, 2, 2, 0, 1);
  api().VX_DrawObjects();
  const float expected[4] = {1, 0.5f, 0, 0.4f};
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(item(0).color[i], expected[i]) << i;
}

TEST_F(Materials, PropertyFileAppliesItsLinesUpToTheStar) {
  putFile("test.mad",
          "# shack materials\n"
          "glassy blend 2;\n"
          "no_semicolon blend 5\n"
          "bare;\n"
          "  masky masked 1;  \r\n"
          "*\n"
          "glassy blend 5;\n");
  api().VX_LoadMatProperties(s("test.mad"));
  api().VX_LoadMatProperties(s("test.mad"));  // loading again changes nothing
  struct {
    const char* name;
    // "glassy" keeps 2 because the line after the star is not read. The line without a semicolon
    // is dropped, so that sprite keeps the default of 1.
    int blend;
  } cases[] = {{"glassy", 2}, {"no_semicolon", 1}, {"masky", 1}};
  for (const auto& c : cases) {
    api().VX_ClearObjects();
    api().VX_AddSprite(api().VX_GetMatNum(s(c.name)), 0, 0, 0, 50, 0, 2, 2, 0, 1);
    api().VX_DrawObjects();
    EXPECT_EQ(item(0).blend, c.blend) << c.name;  // sprites blend by alpha unless told
  }
}

}  // namespace
