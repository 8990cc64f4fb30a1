// Sprites and sprite sections with their corners, and the camera from angles and a vector.
#include "tests/engine/engine_fixture.h"

namespace {

class Sprites : public EngineTest {
 protected:
  const VxRecordItem& only() {
    api().VX_DrawObjects();
    EXPECT_EQ(frame().itemCount, 1);
    return item(0);
  }
  int mat = 0;
  void SetUp() override {
    EngineTest::SetUp();
    mat = api().VX_GetMatNum(s("spritemat"));
  }
};

// FOV pi/2 at 640 by 480: a 2 by 2 sprite 5 ahead covers 128 by 128 pixels around the centre.
TEST_F(Sprites, SpriteIsCentredWithItsFullSize) {
  api().VX_Enable(2);
  EXPECT_EQ(api().VX_AddSprite(mat, 0, 0, 0, 5, 0, 2, 2, 0, 1), 1);
  const VxRecordItem& it = only();
  EXPECT_EQ(it.kind, VXR_CAMERA_SPRITE);
  const float expected[4][2] = {{256, 176}, {384, 176}, {384, 304}, {256, 304}};
  const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(it.corners[i][0], expected[i][0], 0.01) << i;
    EXPECT_NEAR(it.corners[i][1], expected[i][1], 0.01) << i;
    EXPECT_FLOAT_EQ(it.uv[i][0], uv[i][0]);
    EXPECT_FLOAT_EQ(it.uv[i][1], uv[i][1]);
  }
}

TEST_F(Sprites, AngleTurnsTheSpriteInTheScreenPlane) {
  api().VX_Enable(2);
  api().VX_AddSprite(mat, 0, 0, 0, 5, float(M_PI / 2), 4, 2, 0, 1);
  const VxRecordItem& it = only();
  // A quarter turn stands the 4 by 2 sprite upright: 2 by 4 eye units, 128 by 256 pixels.
  float w = std::fabs(it.corners[2][0] - it.corners[0][0]);
  float h = std::fabs(it.corners[2][1] - it.corners[0][1]);
  EXPECT_NEAR(w, 128, 0.01);
  EXPECT_NEAR(h, 256, 0.01);
}

// The meters fill with centre y + 0.375 f, height 0.75 (1 - f) and corners (0,f)..(0,1): the
// bottom edge stays where it is.
TEST_F(Sprites, SectionCornersGiveTheTextureAndKeepTheMeterBottomFixed) {
  api().VX_Enable(2);
  float bottoms[3];
  const float fills[3] = {0, 0.25f, 0.5f};
  for (int i = 0; i < 3; ++i) {
    float f = fills[i];
    float corners[4][2] = {{0, f}, {1, f}, {1, 1}, {0, 1}};
    api().VX_ClearObjects();
    api().VX_AddSpriteSection(mat, 0, -2.1f, 1.3f + 0.375f * f, 5, 0, 0.3f, 0.75f * (1 - f), 0, 1,
                              &corners);
    const VxRecordItem& it = only();
    for (int k = 0; k < 4; ++k) {
      EXPECT_FLOAT_EQ(it.uv[k][0], corners[k][0]);
      EXPECT_FLOAT_EQ(it.uv[k][1], corners[k][1]);
    }
    bottoms[i] = it.corners[2][1];
  }
  EXPECT_NEAR(bottoms[1], bottoms[0], 0.01);
  EXPECT_NEAR(bottoms[2], bottoms[0], 0.01);
}

TEST_F(Sprites, AnswerSaysWhetherTheSpriteIsOnScreen) {
  struct Case {
    const char* name;
    bool cameraSpace;
    float x, y, z;
    int expected;
  } cases[] = {{"camera space, ahead", true, 0, 0, 5, 1},
               {"camera space, far right", true, 100, 0, 5, 0},
               {"camera space, behind", true, 0, 0, -5, 0},
               {"world, ahead", false, 0, 0, 50, 1},
               {"world, behind", false, 0, 0, -50, 0},
               {"world, just inside the left edge", false, -49, 0, 50, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.cameraSpace) api().VX_Enable(2);
    else api().VX_Disable(2);
    EXPECT_EQ(api().VX_AddSprite(mat, 0, c.x, c.y, c.z, 0, 2, 2, 0, 1), c.expected);
  }
}

// Alpha is the material's times the call's, clamped (the HUD passes 5.0).
TEST_F(Sprites, AlphaIsMaterialTimesCallClamped) {
  api().VX_SetMatColorA(mat, 1, 1, 1, 0.5f);
  struct {
    float alpha, expected;
  } cases[] = {{0.4f, 0.2f}, {5.0f, 1.0f}, {-1.0f, 0.0f}};
  for (const auto& c : cases) {
    api().VX_ClearObjects();
    api().VX_AddSprite(mat, 0, 0, 0, 50, 0, 2, 2, 0, c.alpha);
    EXPECT_FLOAT_EQ(only().alpha, c.expected);
  }
}

// A world sprite moves `extra` units toward the camera.
TEST_F(Sprites, ExtraBiasesAWorldSpriteTowardTheCamera) {
  api().VX_AddSprite(mat, 0, 0, 0, 50, 0, 2, 2, 15, 1);
  EXPECT_NEAR(only().depth, 35, 1e-3);
}

class Camera : public EngineTest {
 protected:
  // Where a world point lands on the screen, through a tiny world sprite.
  bool pixelOf(float x, float y, float z, float& px, float& py) {
    api().VX_ClearObjects();
    int on = api().VX_AddSprite(api().VX_GetMatNum(s("probe")), 0, x, y, z, 0, 0.001f, 0.001f, 0, 1);
    api().VX_DrawObjects();
    px = (item(0).corners[0][0] + item(0).corners[2][0]) / 2;
    py = (item(0).corners[0][1] + item(0).corners[2][1]) / 2;
    return on;
  }
};

TEST_F(Camera, AnglesGiveTheViewDirection) {
  struct Case {
    const char* name;
    float pitch, yaw;
    float x, y, z;  // a point 10 ahead
  } cases[] = {{"straight ahead is +z", 0, 0, 0, 0, 10},
               {"yaw a quarter turn looks along +x", 0, float(M_PI / 2), 10, 0, 0},
               {"yaw a half turn looks along -z", 0, float(M_PI), 0, 0, -10},
               {"positive pitch looks down (+y)", float(M_PI / 2) - 0.001f, 0, 0, 10, 0.01f},
               {"angles arrive in 0..2 pi", float(2 * M_PI - M_PI / 4), 0, 0, -7.0710678f, 7.0710678f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    api().VX_SetCamera(1, 2, 3, c.pitch, c.yaw);
    float px, py;
    ASSERT_TRUE(pixelOf(1 + c.x, 2 + c.y, 3 + c.z, px, py));
    EXPECT_NEAR(px, 320, 0.05);
    EXPECT_NEAR(py, 240, 0.05);
  }
}

TEST_F(Camera, ScreenAxesAreRightAndDown) {
  api().VX_SetCamera(0, 0, 0, 0, 0);
  float px, py;
  pixelOf(1, 0, 10, px, py);
  EXPECT_GT(px, 320);
  pixelOf(0, 1, 10, px, py);
  EXPECT_GT(py, 240);
}

TEST_F(Camera, VectorLooksAtTheTargetWithUpAlongMinusY) {
  struct Case {
    float from[3], to[3];
  } cases[] = {{{0, 0, -1077}, {0, 0, 0}},     {{70, -10, -10}, {0, 0, 0}},
               {{0, -38, -38}, {0, 0, 0}},     {{46, -150, -195}, {35, -122, 67}},
               {{-7, 34, -809}, {0, -10, 81}}, {{0, -100, 0}, {0, 0, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from[0] << "," << c.from[1] << "," << c.from[2]);
    api().VX_SetCameraVector(c.from[0], c.from[1], c.from[2], c.to[0], c.to[1], c.to[2]);
    float px, py;
    ASSERT_TRUE(pixelOf(c.to[0], c.to[1], c.to[2], px, py));
    EXPECT_NEAR(px, 320, 0.05);
    EXPECT_NEAR(py, 240, 0.05);
  }
  // Something higher (more negative y) than the target shows above it.
  api().VX_SetCameraVector(0, 0, -100, 0, 0, 0);
  float px, py;
  pixelOf(0, -10, 0, px, py);
  EXPECT_LT(py, 240);
}

// The pause curtains at z 12 are 10 wide and just cover the width at FOV pi/4.
TEST_F(Camera, FieldOfViewIsHorizontalAndZoomMagnifies) {
  api().VX_Enable(2);
  api().VX_SetFOV(float(M_PI / 4));
  int curtain = api().VX_GetMatNum(s("curtain"));
  api().VX_AddSprite(curtain, 0, 0, 0, 12, 0, 10, 2, 0, 1);
  api().VX_SetCameraZoom(2, 1);
  api().VX_AddSprite(curtain, 0, 0, 0, 12, 0, 1, 1, 0, 1);
  api().VX_DrawObjects();
  EXPECT_LT(item(0).corners[0][0], 0.5f);
  EXPECT_GT(item(0).corners[1][0], 639.5f);
  float w = item(1).corners[1][0] - item(1).corners[0][0];
  float h = item(1).corners[2][1] - item(1).corners[1][1];
  EXPECT_NEAR(w, 2 * h, 0.01);
}

// The ranking backdrop "stats_01" at (0, 0.65, 5), 4.5 by 1.7 at FOV pi/4, covers pixel rows
// 209..472 around the ranking texts.
TEST_F(Camera, HudBackdropLandsWhereTheRankingTextsAre) {
  api().VX_Enable(2);
  api().VX_SetFOV(float(M_PI / 4));
  api().VX_AddSprite(api().VX_GetMatNum(s("stats_01")), 0, 0, 0.65f, 5, 0, 4.5f, 1.7f, 0, 1);
  api().VX_DrawObjects();
  EXPECT_NEAR(item(0).corners[0][1], 209, 1);
  EXPECT_NEAR(item(0).corners[2][1], 472, 1);
}

}  // namespace
