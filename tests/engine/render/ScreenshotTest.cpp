// Screenshots, and the headless front end that takes them: it draws only the frames that are
// saved (or every frame when asked).
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "app/HeadlessFrontEnd.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPass.h"
#include "engine/render/Screenshot.h"
#include "tests/engine/render/SoftwareTarget.h"
#include "tests/support/TempDir.h"

namespace rf {
namespace {

// Fills the left half of the canvas and counts how often it was drawn.
class LeftHalf : public Drawable {
 public:
  LeftHalf() { space = DrawSpace::Screen; }
  void Draw(RenderDevice& device) const override {
    ++*draws;
    device.FillRect({{-320, 0}, {640, 720}}, color);
  }
  int* draws = nullptr;
};

class ScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    auto* half = SceneManager::Persistent().CreateObject("half")->AddComponent<LeftHalf>();
    half->color = Color{200, 30, 30, 255};
    half->draws = &draws;
  }
  void TearDown() override {
    Engine::Reset();
    std::remove(path.c_str());
  }
  Color PngPixel(SDL_Surface* surface, int x, int y) {
    Uint32 value = 0;
    const Uint8* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    std::memcpy(&value, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    Color c;
    SDL_GetRGBA(value, surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }

  int draws = 0;
  // A folder of its own: test runs may go on side by side.
  testsupport::TempDir dir;
  std::string path = dir.File("shot.png");
};

TEST_F(ScreenshotTest, HeadlessScreenshotSavesTheCurrentFrameAsPng) {
  app::HeadlessFrontEnd frontEnd(320, 180);
  ASSERT_TRUE(frontEnd.Open());
  ASSERT_TRUE(frontEnd.SaveScreenshot(path));

  SDL_Surface* png = IMG_Load(path.c_str());
  ASSERT_NE(png, nullptr) << IMG_GetError();
  EXPECT_EQ(png->w, 320);
  EXPECT_EQ(png->h, 180);
  EXPECT_TRUE(testing::Near(PngPixel(png, 40, 90), Color{200, 30, 30, 255}));
  EXPECT_TRUE(testing::Near(PngPixel(png, 280, 90), RenderPass::kLetterboxColor));
  EXPECT_EQ(PngPixel(png, 280, 90).a, 255);
  SDL_FreeSurface(png);
}

TEST_F(ScreenshotTest, HeadlessDrawsOnlyWhatIsSavedUnlessToldOtherwise) {
  app::HeadlessFrontEnd frontEnd(64, 36);
  ASSERT_TRUE(frontEnd.Open());
  EXPECT_DOUBLE_EQ(frontEnd.FrameSeconds(), 1.0 / 60.0);
  for (int frame = 0; frame < 5; ++frame) {
    ASSERT_TRUE(frontEnd.PumpEvents());
    Engine::Tick(frontEnd.FrameSeconds());
    frontEnd.RenderFrame();
  }
  EXPECT_EQ(draws, 0);
  ASSERT_TRUE(frontEnd.SaveScreenshot(path));
  EXPECT_EQ(draws, 1);

  frontEnd.SetRenderEveryFrame(true);
  for (int frame = 0; frame < 3; ++frame) frontEnd.RenderFrame();
  EXPECT_EQ(draws, 4);
}

// A scene built at the end of a frame has not started (a panel that hides itself in Start is
// still showing), so that frame keeps the last picture; the next one shows the started scene.
TEST_F(ScreenshotTest, AFrameAtWhoseEndASceneComesInKeepsTheLastPicture) {
  SceneDefinition definition;
  definition.name = "ScreenshotTestIncoming";
  SceneManager::Register(definition);
  app::HeadlessFrontEnd frontEnd(64, 36);
  ASSERT_TRUE(frontEnd.Open());
  frontEnd.SetRenderEveryFrame(true);
  auto frame = [&] {
    Engine::Tick(frontEnd.FrameSeconds());
    frontEnd.RenderFrame();
  };
  frame();
  EXPECT_EQ(draws, 1);
  SceneManager::LoadScene(definition.name);
  frame();
  EXPECT_EQ(draws, 1) << "the frame the scene came in";
  ASSERT_TRUE(frontEnd.SaveScreenshot(path)) << "a screenshot still shows what there is";
  EXPECT_EQ(draws, 2);
  frame();
  EXPECT_EQ(draws, 3);
  SceneManager::LoadScene(definition.name, LoadMode::Additive);
  frame();
  EXPECT_EQ(draws, 3) << "a panel scene on top too";
  frame();
  EXPECT_EQ(draws, 4);
}

TEST_F(ScreenshotTest, UnwritablePathLogsAndFails) {
  testing::SoftwareTarget target(32, 32);
  target.RenderScenes();
  LogCapture capture;
  const std::string bad = "/nonexistent-ragfight-dir/shot.png";
  EXPECT_FALSE(Screenshot::Capture(target.Device(), bad));
  EXPECT_EQ(capture.Count("screenshot " + bad), 1);
  EXPECT_FALSE(Screenshot::SavePng(PixelBuffer{}, path));
  EXPECT_EQ(capture.Count("no pixels"), 1);
}

}  // namespace
}  // namespace rf
