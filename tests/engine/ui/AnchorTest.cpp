// Layout that follows the screen: anchored HUD pieces keep to their sides and corners, and
// full-screen pieces stay edge to edge, in the frame after the window changes shape.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Canvas.h"
#include "engine/render/Screen.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Image.h"

namespace rf {
namespace {

class AnchorTest : public testing::Test {
 protected:
  // Both engine and screen are reached through static calls, so each test starts from a reset
  // engine and the 1280 x 720 reference size.
  void SetUp() override {
    Engine::Reset();
    Screen::SetSize(1280, 720);
  }
  void TearDown() override {
    Engine::Reset();
    Screen::SetSize(1280, 720);
  }
  static void Frame() { Engine::Tick(1.0 / 60); }
};

struct ShapeCase {
  const char* name;
  int width, height;
};

class AnchorShapeTest : public AnchorTest, public testing::WithParamInterface<ShapeCase> {};

// Positions count from the screen's centre. On the reference screen the edges lie at 640 and 360,
// so the bar at (-420, 300) is 220 from the left and 60 from the top, and the button at (470,
// -200) is 170 from the right and 160 from the bottom.
TEST_P(AnchorShapeTest, CornersAndBackgroundsFollowALiveResize) {
  Object* hud = SceneManager::Persistent().CreateObject("HUD");
  hud->AddComponent<PinChildren>();
  Object* topLeft = hud->CreateChild("Bar");
  topLeft->SetLocalPosition({-420, 300});
  Object* bottomRight = hud->CreateChild("Button");
  bottomRight->SetLocalPosition({470, -200});
  Object* middle = hud->CreateChild("Clock");
  middle->SetLocalPosition({0, 318});
  Object* back = SceneManager::Persistent().CreateObject("Background");
  auto* image = back->AddComponent<Image>();
  back->AddComponent<FillScreen>()->scale = 1;
  // A frame at the reference size must move nothing; the comparison is exact.
  Frame();
  EXPECT_EQ(topLeft->LocalPosition(), (Vec2{-420, 300})) << "the reference screen keeps its layout";

  // No object is touched after the resize, so one frame alone has to bring the new layout.
  Screen::SetSize(GetParam().width, GetParam().height);
  Frame();
  // The edges of the visible canvas lie at plus and minus this half size.
  Vec2 half = Canvas::VisibleSize() * 0.5f;
  // The same distance from their edges as on the reference screen.
  EXPECT_NEAR(topLeft->LocalPosition().x, -half.x + 220, 1e-3);
  EXPECT_NEAR(topLeft->LocalPosition().y, half.y - 60, 1e-3);
  EXPECT_NEAR(bottomRight->LocalPosition().x, half.x - 170, 1e-3);
  EXPECT_NEAR(bottomRight->LocalPosition().y, -half.y + 160, 1e-3);
  EXPECT_NEAR(middle->LocalPosition().x, 0, 1e-3) << "centred pieces stay centred";
  // 360 - 318 = 42 from the top edge.
  EXPECT_NEAR(middle->LocalPosition().y, half.y - 42, 1e-3);
  EXPECT_EQ(image->size, Canvas::VisibleSize());
}

INSTANTIATE_TEST_SUITE_P(Screens, AnchorShapeTest,
                         testing::Values(ShapeCase{"FourThirds", 1024, 768}, ShapeCase{"Phone", 2400, 1080},
                                         ShapeCase{"UltraWide", 2520, 1080}, ShapeCase{"Small", 800, 480}),
                         [](const testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

// GoogleTest prints the parameter through this, so a failing case shows as 1024x768 and not as raw
// bytes.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

TEST_F(AnchorTest, AMovedPinTakesItsNewCorner) {
  Object* button = SceneManager::Persistent().CreateObject("Swing");
  auto* pin = button->AddComponent<Anchor>();
  pin->PinAt({470, -200});
  Screen::SetSize(2400, 1080);
  Frame();
  Vec2 half = Canvas::VisibleSize() * 0.5f;
  EXPECT_NEAR(button->LocalPosition().x, half.x - 170, 1e-3);
  // Crossing the centre changes the side the pin keeps to: 640 - 470 = 170 is now measured from
  // the left edge.
  pin->PinAt({-470, -200});
  Frame();
  EXPECT_NEAR(button->LocalPosition().x, -half.x + 170, 1e-3);
}

}  // namespace
}  // namespace rf
