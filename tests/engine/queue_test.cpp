// The queue: what each add captures, the order things are drawn in, the clip as viewport.
#include <functional>
#include <vector>

#include "tests/engine/engine_fixture.h"

namespace {

class Queue : public EngineTest {};

// One board model serves every rack slot, each with its own frame and light.
TEST_F(Queue, OneMeshAddedTwiceKeepsEachAddsFrameAndLight) {
  int board = loadBox("board.3dx", "board_01");
  int mat = api().VX_GetMatNum(s("board_01"));
  int gold = api().VX_GetMatNum(s("board_05"));
  api().VX_SetMatFrame(mat, unsigned(gold));
  api().VX_SetObjectLight(board, 1.0f);
  api().VX_AddObject(board, -5, 0, 20, 0, 0, 0, 1);
  api().VX_SetMatFrame(mat, unsigned(mat));  // its own number restores it
  api().VX_SetObjectLight(board, 0.3f);
  api().VX_SetLightColor(5, 5, 5);
  api().VX_AddObject(board, 5, 0, 20, 0, 0, 0, 1);
  api().VX_DrawObjects();
  ASSERT_EQ(frame().itemCount, 2);
  EXPECT_EQ(item(0).texture, gold);
  EXPECT_FLOAT_EQ(item(0).light, 1.0f);
  EXPECT_FLOAT_EQ(item(0).lightColor[0], 1.0f);
  EXPECT_FLOAT_EQ(item(0).matrix[12], -5.0f);
  EXPECT_EQ(item(1).texture, mat);
  EXPECT_FLOAT_EQ(item(1).light, 0.3f);
  EXPECT_FLOAT_EQ(item(1).lightColor[0], 5.0f);
  EXPECT_FLOAT_EQ(item(1).matrix[12], 5.0f);
}

// Menu rows in two colours, the wave meter at two alphas, the HUD at its own field of view.
TEST_F(Queue, MaterialColourAlphaAndViewAreTakenAtEachAdd) {
  putTestFont("menufont");
  api().VX_CreateFont(6, s("menufont"));
  int fontMat = api().VX_GetFontMat(6);
  api().VX_SetMatColor(fontMat, 1, 1, 0);
  api().VX_AddText(6, 10, 10, 1, s("AB"));
  api().VX_SetMatColor(fontMat, 1, 1, 1);
  api().VX_AddText(6, 10, 40, 1, s("AB"));

  int meter = api().VX_GetMatNum(s("wave_meter"));
  api().VX_Enable(2);
  api().VX_SetFOV(0.95f);
  api().VX_SetMatColorA(meter, 1, 1, 1, 0.3f);
  api().VX_AddSprite(meter, 0, 0, 0, 5, 0, 1, 1, 0, 1);
  api().VX_SetFOV(float(M_PI / 4));
  api().VX_SetMatColorA(meter, 1, 1, 1, 1);
  api().VX_AddSprite(meter, 0, 0, 0, 5, 0, 1, 1, 0, 1);
  api().VX_DrawObjects();

  ASSERT_EQ(frame().itemCount, 4);
  // Camera-space sprites come before texts.
  EXPECT_FLOAT_EQ(item(0).color[3], 0.3f);
  EXPECT_FLOAT_EQ(item(0).fov, 0.95f);
  EXPECT_FLOAT_EQ(item(1).color[3], 1.0f);
  EXPECT_FLOAT_EQ(item(1).fov, float(M_PI / 4));
  EXPECT_FLOAT_EQ(item(2).color[2], 0.0f);  // yellow
  EXPECT_FLOAT_EQ(item(3).color[2], 1.0f);  // white
  // The smaller field of view magnifies the second sprite.
  EXPECT_GT(item(1).corners[1][0] - item(1).corners[0][0],
            item(0).corners[1][0] - item(0).corners[0][0]);
}

TEST_F(Queue, DrawOrderIsOpaqueThenBlendedThenCameraSpritesThenTexts) {
  putTestFont("orderfont");
  api().VX_CreateFont(6, s("orderfont"));
  int opaque = loadBox("solid.3dx", "solidmat");
  int glass = loadBox("glass.3dx", "glassmat");
  api().VX_SetMatProperty(api().VX_GetMatNum(s("glassmat")), s("blend 1"));
  int spray = api().VX_GetMatNum(s("spray_01"));

  api().VX_AddText(6, 0, 0, 1, s("A"));                      // add 0
  api().VX_Enable(2);
  api().VX_AddSprite(spray, 0, 0, 0, 5, 0, 1, 1, 0, 1);      // add 1
  api().VX_Disable(2);
  api().VX_AddObject(opaque, 0, 0, 20, 0, 0, 0, 1);          // add 2
  api().VX_AddSprite(spray, 0, 0, 0, 15, 0, 1, 1, 0, 1);     // add 3
  api().VX_AddObject(glass, 0, 0, 20, 0, 0, 0, 1);           // add 4
  api().VX_AddObject(opaque, 3, 0, 20, 0, 0, 0, 1);          // add 5
  api().VX_Enable(32);  // read when the queue is drawn, not at the adds
  api().VX_DrawObjects();

  const int expected[] = {2, 5, 3, 4, 1, 0};
  ASSERT_EQ(frame().itemCount, 6);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(item(i).addIndex, expected[i]) << "position " << i;
  EXPECT_EQ(item(3).blend, 1);
  EXPECT_EQ(item(4).kind, VXR_CAMERA_SPRITE);
  EXPECT_EQ(item(5).kind, VXR_TEXT);
  EXPECT_EQ(frame().state32, 1);
}

// The null renderer records each item's draw calls and triangles without making a vertex:
// a box is one call of 12 triangles, faded or not; a sprite two triangles; a text two a glyph
// drawn (the space has no glyph to draw), and a text of spaces no call at all.
TEST_F(Queue, RecordCountsTheDrawCallsAndTrianglesOfEachItem) {
  putTestFont("countfont");
  api().VX_CreateFont(6, s("countfont"));
  int box = loadBox("countbox.3dx", "countboxmat");
  int spray = api().VX_GetMatNum(s("countspray"));
  api().VX_AddObject(box, 0, 0, 20, 0, 0, 0, 1);
  api().VX_SetObjectLightA(box, 1, 0.5f);
  api().VX_AddObject(box, 3, 0, 20, 0, 0, 0, 1);
  api().VX_SetObjectLightA(box, 1, 1);
  api().VX_AddSprite(spray, 0, 0, 0, 15, 0, 1, 1, 0, 1);
  api().VX_AddText(6, 0, 0, 1, s("AB A"));
  api().VX_AddText(6, 0, 40, 1, s("   "));
  api().VX_DrawObjects();
  const struct {
    int kind, addIndex, drawCalls, triangles;
  } expected[] = {{VXR_OBJECT, 0, 1, 12}, {VXR_OBJECT, 1, 1, 12}, {VXR_WORLD_SPRITE, 2, 1, 2},
                  {VXR_TEXT, 3, 1, 6}, {VXR_TEXT, 4, 0, 0}};
  ASSERT_EQ(frame().itemCount, 5);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(item(i).kind, expected[i].kind);
    EXPECT_EQ(item(i).addIndex, expected[i].addIndex);
    EXPECT_EQ(item(i).drawCalls, expected[i].drawCalls);
    EXPECT_EQ(item(i).triangles, expected[i].triangles);
  }
  EXPECT_EQ(item(1).blend, 1);  // the faded box is drawn in the blended pass
}

TEST_F(Queue, DrawingKeepsTheQueueAndOnlyClearingEmptiesIt) {
  putTestFont("keepfont");
  api().VX_CreateFont(6, s("keepfont"));
  int box = loadBox("keep.3dx", "keepmat");
  api().VX_AddObject(box, 0, 0, 20, 0, 0, 0, 1);
  api().VX_AddText(6, 0, 0, 1, s("A"));
  api().VX_DrawObjects();
  api().VX_DrawObjects();
  EXPECT_EQ(frame().itemCount, 2);
  EXPECT_EQ(frame().drawCount >= 2, true);
  float x, y, z;
  EXPECT_EQ(api().VX_GetNodePos(box, 1, &x, &y, &z), 1);  // readable in the next logic pass
  api().VX_ClearObjects();
  api().VX_DrawObjects();
  EXPECT_EQ(frame().itemCount, 0);  // texts included
  EXPECT_EQ(api().VX_GetNodePos(box, 1, &x, &y, &z), 0);
}

// The record is made only when it is read, yet it shows the frame as it was drawn: a clear,
// new adds, other blends or a font that is gone, all between the draw and the reading,
// change nothing in it.
TEST_F(Queue, RecordShowsTheDrawWhateverChangesBeforeItIsRead) {
  putTestFont("laterfont");
  int box = loadBox("later.3dx", "latermat");
  int boxMat = api().VX_GetMatNum(s("latermat"));
  int spray = api().VX_GetMatNum(s("laterspray"));
  auto drawScene = [&] {
    api().VX_ClearObjects();
    api().VX_CreateFont(6, s("laterfont"));
    api().VX_SetMatProperty(boxMat, s("blend 0"));
    api().VX_SetMatProperty(spray, s("blend 0"));
    api().VX_AddObject(box, 0, 0, 20, 0, 0, 0, 1);
    api().VX_AddSprite(spray, 0, 0, 0, 15, 0.3f, 2, 1, 0, 0.5f);
    api().VX_Enable(2);
    api().VX_AddSprite(spray, 0, 0, 0, 5, 0, 1, 1, 0, 1);
    api().VX_Disable(2);
    api().VX_AddText2(6, 20, 30, 2, 1, s("AB A"));
    api().VX_DrawObjects();
  };
  auto recordNow = [] {
    return std::vector<VxRecordItem>(frame().items, frame().items + frame().itemCount);
  };
  drawScene();
  const std::vector<VxRecordItem> drawn = recordNow();
  ASSERT_EQ(drawn.size(), 4u);
  ASSERT_EQ(drawn[0].blend, 0);
  ASSERT_EQ(drawn[3].kind, VXR_TEXT);
  ASSERT_GT(drawn[3].layout[2], 0.0f);

  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"a clear", [] { api().VX_ClearObjects(); }},
      {"two clears", [] { api().VX_ClearObjects(), api().VX_ClearObjects(); }},
      {"a clear and new adds",
       [&] {
         api().VX_ClearObjects();
         api().VX_AddSprite(spray, 0, 0, 0, 30, 0, 5, 5, 0, 1);
         api().VX_AddObject(box, 4, 0, 25, 0, 1, 0, 2);
       }},
      {"adds without a clear", [&] { api().VX_AddObject(box, 4, 0, 25, 0, 1, 0, 2); }},
      {"other blends",
       [&] {
         api().VX_SetMatProperty(boxMat, s("blend 5"));
         api().VX_SetMatProperty(spray, s("blend 2"));
       }},
      {"the font gone", [] { api().VX_CreateFont(6, s("nosuchfont")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    drawScene();
    c.change();
    const std::vector<VxRecordItem> read = recordNow();
    ASSERT_EQ(read.size(), drawn.size());
    for (size_t i = 0; i < read.size(); ++i)
      EXPECT_EQ(std::memcmp(&read[i], &drawn[i], sizeof read[i]), 0) << "item " << i;
  }
  // The next draw's record is that draw's.
  api().VX_ClearObjects();
  api().VX_DrawObjects();
  EXPECT_EQ(frame().itemCount, 0);
}

// Obstacles fade in under state 8 with value 5; state 8 goes off after each add.
TEST_F(Queue, BlendStateAndObjectAlphaAreTakenPerAdd) {
  int rock = loadBox("rock.3dx", "rockmat");
  struct Case {
    bool state8;
    unsigned value;
    float alpha;
    int blend;
  } cases[] = {{true, 5, 0.5f, 5}, {false, 0, 0.5f, 1}, {false, 0, 1.0f, 0}, {true, 1, 1.0f, 1}};
  for (const auto& c : cases) {
    if (c.state8) api().VX_EnableVal(8, c.value);
    api().VX_SetObjectLightA(rock, 1.0f, c.alpha);
    api().VX_AddObject(rock, 0, 0, 20, 0, 0, 0, 1);
    api().VX_Disable(8);
  }
  api().VX_DrawObjects();
  ASSERT_EQ(frame().itemCount, 4);
  for (int i = 0; i < 4; ++i) {
    const VxRecordItem* found = nullptr;
    for (int k = 0; k < 4; ++k)
      if (item(k).addIndex == i) found = &item(k);
    ASSERT_NE(found, nullptr);
    SCOPED_TRACE(i);
    EXPECT_EQ(found->blend, cases[i].blend);
    EXPECT_FLOAT_EQ(found->alpha, cases[i].alpha);
    EXPECT_EQ((found->states >> 8) & 1, cases[i].state8 ? 1 : 0);
  }
}

// The split shack: each half of the screen is a viewport with the whole 4:3 projection.
TEST_F(Queue, ClipRectangleBecomesTheViewport) {
  int mat = api().VX_GetMatNum(s("portrait"));
  api().VX_Enable(2);
  api().VX_ClipOn(0, 0, 639, 239);
  api().VX_AddSprite(mat, 0, 0, 0, 5, 0, 2, 2, 0, 1);
  api().VX_ClipOn(0, 240, 639, 479);
  api().VX_AddSprite(mat, 0, 0, 0, 5, 0, 2, 2, 0, 1);
  api().VX_ClipOff();
  api().VX_AddSprite(mat, 0, 0, 0, 5, 0, 2, 2, 0, 1);
  api().VX_DrawObjects();
  ASSERT_EQ(frame().itemCount, 3);
  struct Expect {
    int viewport[4];
    float left, top, right, bottom;
  } expected[] = {{{0, 0, 640, 240}, 256, 88, 384, 152},
                  {{0, 240, 640, 240}, 256, 328, 384, 392},
                  {{0, 0, 640, 480}, 256, 176, 384, 304}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(item(i).viewport[k], expected[i].viewport[k]);
    EXPECT_NEAR(item(i).corners[0][0], expected[i].left, 0.01);
    EXPECT_NEAR(item(i).corners[0][1], expected[i].top, 0.01);
    EXPECT_NEAR(item(i).corners[2][0], expected[i].right, 0.01);
    EXPECT_NEAR(item(i).corners[2][1], expected[i].bottom, 0.01);
  }
}

TEST_F(Queue, ImmediateOperationsAreRecordedUntilTheFlip) {
  putFile("Loading.bmp", solidPng(4, 3, 10, 20, 30));  // a PNG under a ".bmp" name
  api().VX_DrawBkg(0, 0, 0);                           // empty slot: draws nothing
  api().VX_LoadBkg(0, s("Loading.bmp"));
  api().VX_ClearRGB(0.25f, 0.5f, 0.75f);
  api().VX_DrawBkg(0, 0, 0);
  api().VX_DrawObjects();
  api().VX_PopBkg();
  const int expected[] = {1, 10, 30, 20};
  ASSERT_EQ(frame().immediateCount, 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(frame().immediates[i], expected[i]);
  EXPECT_FLOAT_EQ(frame().clearColor[1], 0.5f);
  api().VX_EraseBkg(0);
  api().VX_PageFlip(nullptr);
  api().VX_DrawBkg(0, 0, 0);
  EXPECT_EQ(frame().immediateCount, 0);
}

}  // namespace
