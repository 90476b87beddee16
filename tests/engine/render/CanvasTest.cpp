/*
 * Checks how canvas units map to window pixels, first by arithmetic and then by drawing. The first
 * test calls the static Canvas functions directly for four window shapes. The second puts a
 * screen-space box in the persistent scene, renders it through a SoftwareTarget and measures the
 * changed pixels. That scene is global state, so the second test resets the engine before and
 * after.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Canvas.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPass.h"
#include "tests/engine/render/SoftwareTarget.h"

namespace rf {
namespace {

struct CanvasCase {
  int w, h;
  float scale;
  Vec2 visible;
};

TEST(CanvasTest, FitsTheReferenceAreaIntoEveryScreenShape) {
  const CanvasCase cases[] = {
      {1280, 720, 1.0f, {1280, 720}},
      {1920, 1080, 1.5f, {1280, 720}},
      {1000, 1000, 0.78125f, {1280, 1280}},    // square: width decides, more canvas shows above and below
      {2560, 1080, 1.5f, {2560 / 1.5f, 720}},  // 21:9: height decides
  };
  for (const CanvasCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    // The scale is the smaller of width / 1280 and height / 720: 2560 x 1080 gives min(2, 1.5) =
    // 1.5.
    EXPECT_FLOAT_EQ(Canvas::ScaleFor(c.w, c.h), c.scale);
    Vec2 visible = Canvas::VisibleSize(c.w, c.h);
    EXPECT_NEAR(visible.x, c.visible.x, 0.01);
    EXPECT_NEAR(visible.y, c.visible.y, 0.01);
    Vec2 centre = Canvas::CanvasToPixels({0, 0}, c.w, c.h);
    EXPECT_FLOAT_EQ(centre.x, c.w / 2.0f);
    EXPECT_FLOAT_EQ(centre.y, c.h / 2.0f);
    // The reference area's top-left corner: y up on the canvas, down in pixels.
    Vec2 corner = Canvas::CanvasToPixels({-640, 360}, c.w, c.h);
    // For 1000 x 1000 the corner lands at x = 500 - 640 * 0.78125 = 0 and y = 500 - 360 * 0.78125
    // = 218.75.
    EXPECT_NEAR(corner.x, c.w / 2.0f - 640 * c.scale, 1e-3);
    EXPECT_NEAR(corner.y, c.h / 2.0f - 360 * c.scale, 1e-3);
    Vec2 back = Canvas::PixelsToCanvas(corner, c.w, c.h);
    EXPECT_NEAR(back.x, -640, 1e-3);
    EXPECT_NEAR(back.y, 360, 1e-3);
  }
}

// A canvas-space square of 100 units.
class CornerBox : public Drawable {
 public:
  CornerBox() { space = DrawSpace::Screen; }
  void Draw(RenderDevice& device) const override { device.FillRect({{0, 0}, {100, 100}}, color); }
};

TEST(CanvasTest, UiLandsOnTheSamePlaceOfTheReferenceAreaAtTwoWindowSizes) {
  Engine::Reset();
  Object* box = SceneManager::Persistent().CreateObject("box");
  // The position is the box's centre, so half its 100 units is taken off each coordinate to make
  // its edges touch the corner.
  box->SetPosition({640 - 50, 360 - 50});  // top-right corner of the reference area
  box->AddComponent<CornerBox>()->color = Color{255, 0, 0, 255};
  for (auto [w, h] : {std::pair{320, 180}, std::pair{480, 270}}) {
    SCOPED_TRACE(w);
    testing::SoftwareTarget target(w, h);
    target.RenderScenes();
    // With no camera in the scene the background keeps the letterbox colour, so the pixels that
    // differ from it are the box.
    testing::PixelBox drawn = testing::Changed(target.Pixels(), RenderPass::kLetterboxColor);
    float scale = Canvas::ScaleFor(w, h);
    EXPECT_NEAR(drawn.maxX, w - 1, 1);
    EXPECT_NEAR(drawn.minY, 0, 1);
    // 320 / 1280 = 0.25 gives 25 pixels, and 480 / 1280 = 0.375 gives 37.5, which is why a pixel
    // of slack is needed.
    EXPECT_NEAR(drawn.Width(), 100 * scale, 1);
    EXPECT_NEAR(drawn.Height(), 100 * scale, 1);
  }
  Engine::Reset();
}

}  // namespace
}  // namespace rf
