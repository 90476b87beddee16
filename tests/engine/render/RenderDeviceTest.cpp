/*
 * Draws shapes, gradients and text into a 200 x 200 software target and compares the pixels read
 * back with expected colours or bounds. The fixture sets up a view of one unit per pixel and a
 * black background, so expected positions can be worked out by hand. Opacity, transform and clip
 * are device state that stays in force until changed, so the order of those calls matters within a
 * test. The last tests look at text measuring and the text cache through numbers instead of
 * pixels.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/ProceduralArt.h"
#include "engine/render/RenderDevice.h"
#include "tests/engine/render/SoftwareTarget.h"

namespace rf {
namespace {

using testing::Changed;
using testing::Near;
using testing::SoftwareTarget;

constexpr Color kBlack{0, 0, 0, 255};
constexpr Color kRed{255, 0, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};

// 200 x 200 pixels, one unit per pixel, origin at the centre, y up.
class RenderDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here makes the framework skip the test body, so no test draws on a target
    // that failed to open.
    ASSERT_TRUE(target.Ok());
    View view;
    view.pixelsPerUnit = 1;
    view.pixelCenter = {100, 100};
    target.Device().SetView(view);
    target.Device().Clear(kBlack);
  }
  // Pixel colour at a point given in view units.
  Color At(const PixelBuffer& pixels, Vec2 units) {
    // The view flips y: {40, -5} becomes pixel (140, 105). The cast drops fractions, and points
    // are expected to lie inside the target.
    Vec2 p = target.Device().CurrentView().ToPixels(units);
    return pixels.At(static_cast<int>(p.x), static_cast<int>(p.y));
  }

  // The framework builds a new fixture for each test, so a transform, opacity or clip left set by
  // one test does not reach the next.
  SoftwareTarget target{200, 200};
};

struct ShapeCase {
  std::string name;
  std::function<void(RenderDevice&)> draw;
  std::vector<Vec2> inside;
  std::vector<Vec2> outside;
};

TEST_F(RenderDeviceTest, FilledShapesCoverTheirAreaOnly) {
  const std::vector<ShapeCase> cases = {
      {"rect",
       [](RenderDevice& d) {
         // Centre and size, not corners: this covers x from -20 to 40 and y from -10 to 10, and
         // the sample points sit close to those edges.
         d.FillRect({{10, 0}, {60, 20}}, kRed);
       },
       {{-18, 0}, {38, 8}, {10, -8}},
       {{-22, 0}, {42, 0}, {10, 12}}},
      {"rounded rect",
       [](RenderDevice& d) {
         // {38, 28} is inside the plain 80 x 60 rectangle but about 25.5 from the corner arc's
         // centre at {20, 10}, beyond the radius of 20, so it must stay black.
         d.FillRoundedRect({{0, 0}, {80, 60}}, 20, kRed);
       },
       {{0, 0}, {38, 0}, {0, 28}},
       {{38, 28}, {-38, -28}, {0, 33}}},
      {"circle",
       [](RenderDevice& d) {
         // {18, 18} is about 25.5 from the centre and inside; {24, 24} is about 33.9 away and
         // outside, though a square of the same width would cover it.
         d.FillCircle({0, 0}, 30, kRed);
       },
       {{0, 0}, {27, 0}, {0, -27}, {18, 18}},
       {{24, 24}, {33, 0}}},
      {"capsule",
       [](RenderDevice& d) {
         // The radius of 12 extends past both end points, to x = -52 and 52. {48, 10} is about
         // 12.8 from the right end point, so it catches square ends.
         d.FillCapsule({-40, 0}, {40, 0}, 12, kRed);
       },
       {{0, 0}, {-49, 0}, {49, 0}, {0, 10}},
       {{0, 15}, {-54, 0}, {48, 10}}},
      {"line",
       [](RenderDevice& d) {
         d.DrawLine({-50, -50}, {50, 50}, 6, kRed);
       },
       {{0, 0}, {30, 30}, {-45, -45}},
       {{10, -10}, {60, 60}}},
      {"polygon",
       [](RenderDevice& d) {
         // At y = 20 the slanted sides are at about x = -11.4 and 11.4, so the points at x = -30
         // and 30 are outside although the bounding box holds them.
         const Vec2 triangle[3] = {{-40, -30}, {40, -30}, {0, 40}};
         d.FillPolygon(triangle, kRed);
       },
       {{0, 0}, {-35, -27}, {0, 35}},
       {{-30, 20}, {30, 20}, {0, -34}}},
      {"star",
       [](RenderDevice& d) {
         // One tip points up, so {0, 45} is filled while its mirror {0, -45} falls in the gap
         // between the two lower tips.
         ProceduralArt::Star(d, {0, 0}, 50, kRed);
       },
       {{0, 0}, {0, 45}},
       {{0, -45}, {45, 45}}},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one target, so the previous shape has to be wiped or its red would show at
    // the next one's outside points.
    target.Device().Clear(kBlack);
    c.draw(target.Device());
    PixelBuffer pixels = target.Pixels();
    for (Vec2 p : c.inside) EXPECT_TRUE(Near(At(pixels, p), kRed)) << p.x << "," << p.y;
    for (Vec2 p : c.outside) EXPECT_TRUE(Near(At(pixels, p), kBlack)) << p.x << "," << p.y;
  }
}

TEST_F(RenderDeviceTest, TranslucentShapesBlendOnceEverywhere) {
  // A fan of triangles: where neighbours meet, a pixel drawn twice would come out brighter.
  target.Device().Clear(kBlue);
  // Alpha 128 over blue gives red 128 and blue 255 - 128 = 127. A second layer would raise red to
  // about 192, far outside the tolerance.
  target.Device().FillCircle({0, 0}, 60, Color{255, 0, 0, 128});
  target.Device().FillRoundedRect({{0, 0}, {30, 30}}, 8, Color{0, 255, 0, 64});
  PixelBuffer pixels = target.Pixels();
  const Color blended = At(pixels, {40, -5});
  EXPECT_NEAR(blended.r, 128, 3);
  EXPECT_NEAR(blended.b, 127, 3);
  for (int y = -55; y <= 55; y += 1) {
    for (int x = -55; x <= 55; x += 1) {
      // Skips the edge of the circle, where pixels may be partly covered, and the middle, where
      // the 30 x 30 green shape reaches 15 units from the centre.
      if (x * x + y * y > 54 * 54 || (std::abs(x) < 17 && std::abs(y) < 17)) continue;
      Color c = pixels.At(100 + x, 100 - y);
      ASSERT_TRUE(Near(c, blended, 2))
          << "at " << x << "," << y << ": " << int(c.r) << " " << int(c.g) << " " << int(c.b);
    }
  }
}

TEST_F(RenderDeviceTest, OpacityAndGradientShadeAsAsked) {
  target.Device().SetOpacity(0.5f);
  target.Device().FillRect({{-50, 0}, {60, 60}}, kRed);
  // Opacity applies to later draws too, so it goes back to 1 before the gradient; otherwise the
  // gradient would be dimmed as well.
  target.Device().SetOpacity(1);
  target.Device().FillVerticalGradient({{50, 0}, {60, 160}}, kRed, kBlue);
  PixelBuffer pixels = target.Pixels();
  EXPECT_NEAR(At(pixels, {-50, 0}).r, 128, 3);
  // The gradient runs from y = 80 to y = -80. At y = 75 it is 5 / 160 of the way down, so red is
  // about 247 and blue about 8.
  Color top = At(pixels, {50, 75});
  Color middle = At(pixels, {50, 0});
  Color bottom = At(pixels, {50, -75});
  EXPECT_GT(top.r, 230);
  EXPECT_LT(top.b, 25);
  EXPECT_NEAR(middle.r, 128, 12);
  EXPECT_NEAR(middle.b, 128, 12);
  EXPECT_GT(bottom.b, 230);
  EXPECT_LT(bottom.r, 25);
}

TEST_F(RenderDeviceTest, TransformMovesTurnsAndScalesShapes) {
  // 20 x 10 at the origin, scaled (2, 1) to 40 x 10, turned a quarter: 10 wide, 40 tall,
  // centred at (50, 20).
  target.Device().SetTransform(Transform2D::FromTrs({50, 20}, 90, {2, 1}));
  target.Device().FillRect({{0, 0}, {20, 10}}, kRed);
  testing::PixelBox box = Changed(target.Pixels(), kBlack);
  EXPECT_NEAR(box.Width(), 10, 1);
  EXPECT_NEAR(box.Height(), 40, 1);
  // Box bounds are in pixels: x is 100 + 50 = 150, and y is 100 - 20 = 80 because pixel rows count
  // downwards.
  EXPECT_NEAR((box.minX + box.maxX) / 2.0, 150, 1);
  EXPECT_NEAR((box.minY + box.maxY) / 2.0, 80, 1);
}

TEST_F(RenderDeviceTest, ClipKeepsDrawingInsideUntilCleared) {
  target.Device().SetClip({{-50, 0}, {40, 200}});
  target.Device().FillRect({{0, 0}, {200, 20}}, kRed);
  testing::PixelBox clipped = Changed(target.Pixels(), kBlack);
  // The clip spans x from -70 to -30, which is pixels 30 up to 70, so the last column drawn is 69.
  EXPECT_NEAR(clipped.minX, 30, 1);
  EXPECT_NEAR(clipped.maxX, 69, 1);
  target.Device().ClearClip();
  // No clear is needed in between: this fill covers everything the clipped one drew, in the same
  // colour.
  target.Device().FillRect({{0, 0}, {200, 20}}, kRed);
  testing::PixelBox full = Changed(target.Pixels(), kBlack);
  EXPECT_EQ(full.minX, 0);
  EXPECT_EQ(full.maxX, 199);
}

TEST_F(RenderDeviceTest, TextDrawsInItsColourAtItsAnchor) {
  struct Case {
    TextAlign align;
    float anchorPx;  // where the text box must start, be centred, or end
  };
  for (Case c : {Case{TextAlign::Left, 40}, Case{TextAlign::Center, 100}, Case{TextAlign::Right, 160}}) {
    SCOPED_TRACE(static_cast<int>(c.align));
    target.Device().Clear(kBlack);
    // Subtracting 100 turns the pixel column into view units, since unit 0 is at pixel 100.
    target.Device().DrawText("Fight", {c.anchorPx - 100, 0}, 24, kRed, c.align, false);
    PixelBuffer pixels = target.Pixels();
    testing::PixelBox box = Changed(pixels, kBlack, 40);
    // Stops here when nothing was drawn, because the bounds used below would mean nothing.
    ASSERT_FALSE(box.Empty());
    float width = target.Device().MeasureText("Fight", 24, false).x;
    EXPECT_NEAR(box.Width(), width, 6);
    float start = c.align == TextAlign::Left     ? c.anchorPx
                  : c.align == TextAlign::Center ? c.anchorPx - width / 2
                                                 : c.anchorPx - width;
    EXPECT_NEAR(box.minX, start, 4);
    // Centred on the line: the glyphs sit around y = 100 within the font's height.
    EXPECT_LT(box.minY, 100);
    EXPECT_GT(box.maxY, 100);
    EXPECT_GT(box.minY, 100 - 24);
    EXPECT_LT(box.maxY, 100 + 24);
    // The strongest pixel is red, not white: the tint reached the glyphs.
    int best = 0;
    Color strongest;
    for (int y = box.minY; y <= box.maxY; ++y) {
      for (int x = box.minX; x <= box.maxX; ++x) {
        Color p = pixels.At(x, y);
        // The comma keeps both assignments under the one condition, so the colour always belongs
        // to the highest red found.
        if (p.r > best) best = p.r, strongest = p;
      }
    }
    EXPECT_GT(strongest.r, 200);
    EXPECT_LT(strongest.g, 40);
  }
}

TEST_F(RenderDeviceTest, MeasuredTextGrowsWithSizeLengthAndWeight) {
  RenderDevice& d = target.Device();
  Vec2 small = d.MeasureText("Round 1", 20, false);
  Vec2 large = d.MeasureText("Round 1", 40, false);
  EXPECT_GT(small.x, 20);
  EXPECT_NEAR(large.x / small.x, 2.0, 0.15);
  EXPECT_NEAR(large.y / small.y, 2.0, 0.15);
  EXPECT_GT(d.MeasureText("Round 10", 20, false).x, small.x);
  EXPECT_GT(d.MeasureText("Round 1", 20, true).x, small.x);
  // Under a scaling transform the answer stays in local units.
  d.SetTransform(Transform2D::Scaling({3, 3}));
  // If the transform leaked into the result, the width would be about three times as large, far
  // beyond the 6 percent allowed.
  EXPECT_NEAR(d.MeasureText("Round 1", 20, false).x, small.x, small.x * 0.06);
}

TEST_F(RenderDeviceTest, TextCacheKeysIgnoreColourAndStayBounded) {
  SdlRenderDevice& d = target.Device();
  d.DrawText("Gold", {0, 0}, 16, kRed, TextAlign::Center, false);
  d.DrawText("Gold", {0, 0}, 16, kBlue, TextAlign::Center, false);
  d.DrawText("Gold", {0, 0}, 16, kRed.WithAlpha(9), TextAlign::Center, false);
  // The three draws differ in colour and alpha alone, so they must share one entry. The changed
  // last flag below adds a second.
  EXPECT_EQ(d.CachedTextCount(), 1);
  d.DrawText("Gold", {0, 0}, 16, kRed, TextAlign::Center, true);
  EXPECT_EQ(d.CachedTextCount(), 2);
  // Each string is new, so the loop asks for more entries than fit, and the exact count afterwards
  // shows that old ones make room.
  for (int i = 0; i < SdlRenderDevice::kTextCacheCapacity + 40; ++i) {
    d.DrawText("Gold " + std::to_string(i), {0, 0}, 16, kRed, TextAlign::Center, false);
  }
  EXPECT_EQ(d.CachedTextCount(), SdlRenderDevice::kTextCacheCapacity);
}

}  // namespace
}  // namespace rf
