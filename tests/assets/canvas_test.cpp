// Painting: shapes cover what they should and nothing else, text lands where it is measured.
#include <gtest/gtest.h>

#include "tools/assetgen/canvas.h"

using namespace assetgen;

// Paints on small canvases and reads single pixels back to check filling, clipping, blending and
// text placement. The canvas starts in one colour, so a changed pixel shows where a shape landed.
// The text test compares the drawn extent with the width that the typeface measures.
TEST(Canvas, PolygonFillsItsInsideOnly) {
  Canvas c(20, 20, {0, 0, 0, 255});
  c.polygon({5, 5, 15, 5, 15, 15, 5, 15}, {255, 0, 0, 255});
  EXPECT_EQ(c.at(10, 10).r, 255);
  EXPECT_EQ(c.at(5, 5).r, 255);
  EXPECT_EQ(c.at(14, 14).r, 255);
  // The far edge is left out: a square from 5 to 15 covers pixels 5 to 14.
  EXPECT_EQ(c.at(15, 15).r, 0);
  EXPECT_EQ(c.at(4, 10).r, 0);
  // Shapes that run off the canvas are clipped, not written past it.
  c.polygon({-50, -50, 70, -50, 70, 70}, {0, 255, 0, 255});
  c.disc(-5, 25, 12, {0, 0, 255, 255});
  c.rect(-10, -10, 5, 5, {0, 0, 255, 255});
  EXPECT_EQ(c.at(19, 0).g, 255);
}

TEST(Canvas, BlendingOverTransparencyKeepsTheColour) {
  Canvas c(2, 1, {255, 255, 255, 0});
  c.blend(0, 0, {200, 100, 50, 128});
  const Color p = c.at(0, 0);
  EXPECT_EQ(p.r, 200);
  EXPECT_EQ(p.g, 100);
  EXPECT_EQ(p.b, 50);
  EXPECT_EQ(p.a, 128);
  // Coverage 0 must leave the pixel transparent even though the colour is opaque.
  c.blend(1, 0, {10, 10, 10, 255}, 0.0);
  EXPECT_EQ(c.at(1, 0).a, 0);
}

TEST(Canvas, TextIsDrawnWithinItsMeasuredWidth) {
  Typeface face;
  std::string why;
  ASSERT_TRUE(Typeface::load("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", face, &why)) << why;
  Canvas c(200, 60, {0, 0, 0, 255});
  const double width = face.measure("SURF", 32);
  EXPECT_GT(width, 60);
  c.text(face, "SURF", 100, 40, 32, {255, 255, 255, 255}, 1);
  // Starting values outside the canvas: if nothing is drawn, maxX stays -1 and the check after the
  // loop stops the test.
  int minX = 200, maxX = -1;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 200; ++x)
      if (c.at(x, y).r > 128) minX = std::min(minX, x), maxX = std::max(maxX, x);
  ASSERT_GE(maxX, 0);
  EXPECT_GE(minX, 100 - width / 2 - 2);
  EXPECT_LE(maxX, 100 + width / 2 + 2);
  EXPECT_NEAR((minX + maxX) / 2.0, 100, 4);
  Typeface none;
  EXPECT_FALSE(Typeface::load("/nonexistent.ttf", none, &why));
}
