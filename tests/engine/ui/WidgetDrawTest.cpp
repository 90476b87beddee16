// Widgets drawn into a 1280 x 720 software surface (one canvas unit per pixel; canvas (0, 0)
// is pixel (640, 360), y up).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/RenderPass.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tests/engine/render/SoftwareTarget.h"
#include "tests/engine/ui/UiTestScene.h"

namespace rf {
namespace {

// Each test builds a widget or a small tree in the persistent scene, renders it through the
// software target and judges the pixels read back. Some checks sample chosen canvas points, others
// measure the box of pixels that differ from the background. The same widget is altered between
// renders, so a later state can be compared with an earlier one. Rendering runs no frame, so the
// press test has to call Frame after queueing input and before it draws.
constexpr Color kRed{255, 0, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};
// A pixel still showing this colour counts as not drawn on.
const Color kBack = RenderPass::kLetterboxColor;

class WidgetDrawTest : public testing::UiTest {
 protected:
  PixelBuffer Render() {
    target.RenderScenes();
    return target.Pixels();
  }
  // Canvas y grows upward and pixel rows grow downward, so y is subtracted: canvas {-195, 95} is
  // pixel (445, 265). This hides the fixture's own At, which moves an object.
  static Color At(const PixelBuffer& pixels, Vec2 canvas) {
    return pixels.At(static_cast<int>(640 + canvas.x), static_cast<int>(360 - canvas.y));
  }
  testing::SoftwareTarget target{1280, 720};
};

struct FillCase {
  std::string name;
  FillMethod method;
  float amount;
  std::vector<Vec2> filled;
  std::vector<Vec2> empty;
};

// The bar spans x -200 to 200 and y -100 to 100. A vertical fill of 0.25 covers 50 units from the
// bottom, so its edge is at y = -50: the point at -55 is red and the one at -45 is background. The
// radial fill starts at the top and runs clockwise, so 0.75 leaves the upper left quarter empty.
TEST_F(WidgetDrawTest, FillAmountShowsOnlyTheFilledPart) {
  // A 400 x 200 bar around the centre.
  const std::vector<FillCase> cases = {
      {"left half", FillMethod::Horizontal, 0.5f, {{-195, 0}, {-5, 95}, {-5, -95}}, {{5, 0}, {195, 0}}},
      {"empty", FillMethod::Horizontal, 0.0f, {}, {{-195, 0}, {0, 0}}},
      {"full", FillMethod::Horizontal, 1.0f, {{-195, 0}, {195, 95}}, {{205, 0}}},
      {"bottom quarter", FillMethod::Vertical, 0.25f, {{0, -95}, {190, -55}}, {{0, -45}, {0, 50}}},
      {"radial quarter: top right",
       FillMethod::Radial360,
       0.25f,
       {{100, 50}, {5, 95}, {195, 5}},
       {{-100, 50}, {100, -50}, {-100, -50}}},
      {"radial three quarters",
       FillMethod::Radial360,
       0.75f,
       {{100, 50}, {100, -50}, {-100, -50}},
       {{-100, 50}, {-5, 95}}},
  };
  Image* image = AddImage(Root("bar"), {400, 200});
  image->color = kRed;
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.name);
    image->fillMethod = c.method;
    image->fillAmount = c.amount;
    PixelBuffer pixels = Render();
    for (Vec2 p : c.filled) EXPECT_TRUE(testing::Near(At(pixels, p), kRed)) << p.x << "," << p.y;
    for (Vec2 p : c.empty) EXPECT_TRUE(testing::Near(At(pixels, p), kBack)) << p.x << "," << p.y;
  }
}

TEST_F(WidgetDrawTest, ImageBorderCornersAndGradient) {
  Image* image = AddImage(Root("panel"), {200, 100});
  image->color = kRed;
  image->cornerRadius = 20;
  image->borderWidth = 6;
  image->borderColor = kBlue;
  PixelBuffer pixels = Render();
  EXPECT_TRUE(testing::Near(At(pixels, {0, 0}), kRed));
  // The 6-unit border covers x 94 to 100 on the right edge, so 97 is its middle.
  EXPECT_TRUE(testing::Near(At(pixels, {97, 0}), kBlue));
  EXPECT_TRUE(testing::Near(At(pixels, {0, -48}), kBlue));
  // The corner arc is centred on (80, 30) with radius 20; (98, 48) is about 25.5 away from it and
  // so outside the shape.
  EXPECT_TRUE(testing::Near(At(pixels, {98, 48}), kBack)) << "rounded corner";

  image->borderWidth = 0;
  image->gradient = true;
  image->gradientBottom = kBlue;
  pixels = Render();
  // Five units from an edge a straight blend is 95% of that end's colour, about 242 of 255.
  EXPECT_GT(At(pixels, {0, 45}).r, 220);
  EXPECT_GT(At(pixels, {0, -45}).b, 220);

  // Fading the colour's alpha fades border and gradient with it.
  image->borderWidth = 6;
  image->color = kRed.WithAlpha(0);
  EXPECT_TRUE(testing::Changed(Render(), kBack).Empty());
}

// A 600-wide label centred on pixel column 640 reaches from column 340 to 940, which gives the two
// edges below.
TEST_F(WidgetDrawTest, LabelAlignsInsideItsRectangle) {
  Object* object = Root("txtScore");
  Label* label = object->AddComponent<Label>();
  label->size = {600, 80};
  label->text = "Score";
  label->fontSize = 40;
  label->color = Color{255, 255, 255, 255};
  struct Case {
    TextAlign align;
    int edge;  // the pixel column where the text must start (left) or end (right)
  };
  // Filled by the Center case, which has to stay last: the outlined render after the loop uses
  // whatever alignment was set last and is compared with this box.
  testing::PixelBox centred;
  for (Case c : {Case{TextAlign::Left, 340}, Case{TextAlign::Right, 940}, Case{TextAlign::Center, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.align));
    label->alignment = c.align;
    testing::PixelBox box = testing::Changed(Render(), kBack, 40);
    ASSERT_FALSE(box.Empty());
    EXPECT_GT(box.Width(), 80);
    EXPECT_LT(box.Height(), 60);
    if (c.align == TextAlign::Left) {
      EXPECT_NEAR(box.minX, c.edge, 6);
    } else if (c.align == TextAlign::Right) {
      EXPECT_NEAR(box.maxX, c.edge, 6);
    } else {
      EXPECT_NEAR((box.minX + box.maxX) / 2.0, 640, 4);
      centred = box;
    }
  }
  label->outlineWidth = 3;
  testing::PixelBox outlined = testing::Changed(Render(), kBack, 10);
  // An outline of 3 adds 3 pixels on both sides, hence 6.
  EXPECT_NEAR(outlined.Width(), centred.Width() + 6, 3);
}

TEST_F(WidgetDrawTest, LabelWrapsAndShrinksToFit) {
  Label* label = Root("txtTip")->AddComponent<Label>();
  label->size = {220, 300};
  label->fontSize = 30;
  label->text = "Upgrade to become powerful";
  testing::PixelBox oneLine = testing::Changed(Render(), kBack, 40);
  EXPECT_GT(oneLine.Width(), 220) << "overflows without wrap or shrink";

  label->wrap = true;
  testing::PixelBox wrapped = testing::Changed(Render(), kBack, 40);
  EXPECT_LE(wrapped.Width(), 222);
  EXPECT_GT(wrapped.Height(), 2 * 30);

  // Wrapping is switched off again so that the narrower box can come from shrinking alone.
  label->wrap = false;
  label->shrinkToFit = true;
  testing::PixelBox shrunk = testing::Changed(Render(), kBack, 40);
  EXPECT_LE(shrunk.Width(), 222);
  EXPECT_LT(shrunk.Height(), oneLine.Height());
}

TEST_F(WidgetDrawTest, GroupAlphaFadesASubtreeAndDisabledButtonsLookDimmed) {
  Object* panel = Root("panel");
  CanvasGroup* group = panel->AddComponent<CanvasGroup>();
  // The image sits on a child while the group sits on the parent, so its vanishing shows that
  // alpha reaches down the tree.
  Image* image = AddImage(panel->CreateChild("bg"), {100, 100});
  image->color = Color{255, 255, 255, 255};
  group->alpha = 0;
  EXPECT_TRUE(testing::Changed(Render(), kBack).Empty());
  group->alpha = 1;
  Color full = At(Render(), {0, 0});
  EXPECT_GT(full.r, 250);

  Button* button = image->Owner()->AddComponent<Button>();
  button->interactable = false;
  Color dimmed = At(Render(), {0, 0});
  EXPECT_LT(dimmed.r, 150);
  button->interactable = true;
  EXPECT_GT(At(Render(), {0, 0}).r, 250);
}

// The blue child is centred 60 units right of the button's centre. At a press scale of 0.5 it is
// drawn around x = 30, and the 200-wide button becomes about 100 wide.
TEST_F(WidgetDrawTest, PressScaleShrinksTheButtonWhileHeldOnly) {
  Button* button = MakeButton(Root("btnAttack"), {0, 0}, nullptr);
  button->pressScale = 0.5f;
  Object* label = button->Owner()->CreateChild("label");
  label->SetLocalPosition({60, 0});
  AddImage(label, {20, 20})->color = kBlue;
  testing::PixelBox normal = testing::Changed(Render(), kBack);
  Input::QueuePointerDown(1, {0, 0});
  Frame();
  testing::PixelBox pressed = testing::Changed(Render(), kBack);
  EXPECT_NEAR(pressed.Width(), normal.Width() / 2.0, 2);
  // Reads the surface left by the last render without drawing again.
  EXPECT_TRUE(testing::Near(At(target.Pixels(), {30, 0}), kBlue)) << "children shrink with it";
  EXPECT_TRUE(button->Owner()->LocalScale() == (Vec2{1, 1})) << "drawing changed no state";
  Input::QueuePointerUp(1, {0, 0});
  Frame();
  EXPECT_EQ(testing::Changed(Render(), kBack).Width(), normal.Width());
}

}  // namespace
}  // namespace rf
