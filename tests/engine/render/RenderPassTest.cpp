/*
 * Checks the order in which drawables are rendered and how the camera decides what the world looks
 * like. Recorder components append their object's name to the fixture's log, so a rendered frame
 * becomes a list of names to compare. Square is used where real pixels matter. Scenes, sorting
 * layers and screen size are global, so the fixture sets them before each test and resets the
 * scenes and layers afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPass.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "tests/engine/render/SoftwareTarget.h"

namespace rf {
namespace {

// Writes its object's name when drawn.
class Recorder : public Drawable {
 public:
  // The pointer must be set before the first render; Add does so right after creating the
  // component.
  void Draw(RenderDevice&) const override { log->push_back(Owner()->Name()); }
  std::vector<std::string>* log = nullptr;
};

// Fills the unit square around its object.
class Square : public Drawable {
 public:
  void Draw(RenderDevice& device) const override { device.FillRect({{0, 0}, {1, 1}}, color); }
};

class RenderPassTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    SortingLayers::Reset();
    Screen::SetSize(1280, 720);
  }
  void TearDown() override {
    Engine::Reset();
    SortingLayers::Reset();
  }

  Recorder* Add(Object* object, DrawSpace space, std::string layer = "Default", int order = 0) {
    auto* r = object->AddComponent<Recorder>();
    // The recorder points into the fixture, so it must not be drawn once the fixture is gone.
    r->log = &log;
    r->space = space;
    r->sortingLayer = std::move(layer);
    r->orderInLayer = order;
    return r;
  }
  Object* Root(std::string name) { return SceneManager::Persistent().CreateObject(std::move(name)); }
  // Renders one frame and returns the names in draw order. The log is emptied first, so repeated
  // calls do not add up.
  std::vector<std::string> Drawn() {
    log.clear();
    testing::SoftwareTarget target(64, 36);
    target.RenderScenes();
    return log;
  }

  std::vector<std::string> log;
};

TEST_F(RenderPassTest, WorldDrawablesSortByLayerThenOrderThenHierarchy) {
  // World drawables need a camera to be drawn at all; without it the list would hold just "ui".
  Root("camera")->AddComponent<Camera>();
  Add(Root("a"), DrawSpace::World, "p1", 0);
  Add(Root("b"), DrawSpace::World, "Background", 5);
  Add(Root("c"), DrawSpace::World, "Default", 2);
  Object* d = Root("d");
  Add(d, DrawSpace::World, "Default", -1);
  Add(d->CreateChild("e"), DrawSpace::World, "p1", 0);
  // The order of -100 does not move it forward: screen-space drawables come after the whole world.
  Add(Root("ui"), DrawSpace::Screen, "UI", -100);
  Object* hidden = Root("hidden");
  Add(hidden, DrawSpace::World);
  hidden->SetActive(false);
  Add(Root("disabled"), DrawSpace::World)->SetEnabled(false);
  // Starts capturing before the unknown layer name is first used, so its single report is not
  // missed.
  LogCapture capture;
  Add(Root("h"), DrawSpace::World, "Nope", 0);

  // "h" sorts as if its layer were Default: its order 0 puts it between "d" at -1 and "c" at 2.
  // "a" and "e" tie on layer and order, so hierarchy decides.
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"b", "d", "h", "c", "a", "e", "ui"}));
  EXPECT_EQ(capture.Count("unknown sorting layer \"Nope\""), 1);
  Drawn();
  EXPECT_EQ(capture.Count("unknown sorting layer \"Nope\""), 1) << "reported once per name";
}

TEST_F(RenderPassTest, ScreenDrawablesFollowHierarchyUnlessASubtreeOverrides) {
  Object* panel = Root("panel");
  Recorder* panelDrawable = Add(panel, DrawSpace::Screen, "UI");
  Add(panel->CreateChild("A"), DrawSpace::Screen, "UI");
  Object* b = panel->CreateChild("B");
  Add(b, DrawSpace::Screen, "UI");
  Add(b->CreateChild("C"), DrawSpace::Screen, "UI", -50);  // order alone changes nothing
  Add(Root("D"), DrawSpace::Screen, "UI");
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"panel", "A", "B", "C", "D"}));

  // With the override, the panel's order counts against its siblings and its children move with
  // it: order 1 puts the whole subtree after "D" at 0.
  panelDrawable->overrideSorting = true;
  panelDrawable->orderInLayer = 1;
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"D", "panel", "A", "B", "C"}));
}

TEST_F(RenderPassTest, WorldNeedsACameraAndTheScreenShowsItsBackground) {
  Square* square = Root("square")->AddComponent<Square>();
  square->color = Color{255, 0, 0, 255};
  testing::SoftwareTarget target(160, 90);
  target.RenderScenes();
  PixelBuffer noCamera = target.Pixels();
  // The square sits in the middle of the view, yet without a camera its pixel keeps the letterbox
  // colour.
  EXPECT_TRUE(testing::Near(noCamera.At(80, 45), RenderPass::kLetterboxColor));

  Object* cameraObject = Root("camera");
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->orthographicSize = 1;  // the unit square is half the screen's height
  camera->backgroundColor = Color{0, 40, 0, 255};
  target.RenderScenes();
  PixelBuffer withCamera = target.Pixels();
  EXPECT_TRUE(testing::Near(withCamera.At(80, 45), Color{255, 0, 0, 255}));
  EXPECT_TRUE(testing::Near(withCamera.At(5, 5), Color{0, 40, 0, 255}));
  testing::PixelBox box = testing::Changed(withCamera, Color{0, 40, 0, 255});
  // A size of 1 shows 2 units over 90 pixels, so one unit is 45 pixels, both ways.
  EXPECT_NEAR(box.Height(), 45, 1);
  EXPECT_NEAR(box.Width(), 45, 1);
}

TEST_F(RenderPassTest, CameraMapsWorldToPixelsForEachScreenShape) {
  Object* cameraObject = Root("camera");
  cameraObject->SetPosition({2, 1});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->orthographicSize = 5;
  struct Case {
    int w, h;
  };
  for (Case c : {Case{1280, 720}, Case{800, 800}}) {
    SCOPED_TRACE(c.w);
    float aspect = static_cast<float>(c.w) / c.h;
    Vec2 centre = camera->WorldToScreen({2, 1}, c.w, c.h);
    EXPECT_FLOAT_EQ(centre.x, c.w / 2.0f);
    EXPECT_FLOAT_EQ(centre.y, c.h / 2.0f);
    // The size is half the visible height: from the camera's y = 1, 5 units up is y = 6, the top
    // pixel row.
    Vec2 top = camera->WorldToScreen({2, 6}, c.w, c.h);
    EXPECT_NEAR(top.y, 0, 1e-3);
    // Half the width is 5 * aspect. At 800 x 800 that is 5 units, so x = 7 meets the right edge;
    // at 1280 x 720 it is about 8.89.
    Vec2 right = camera->WorldToScreen({2 + 5 * aspect, 1}, c.w, c.h);
    EXPECT_NEAR(right.x, c.w, 1e-2);
    Vec2 back = camera->ScreenToWorld({10, 20}, c.w, c.h);
    Vec2 again = camera->WorldToScreen(back, c.w, c.h);
    EXPECT_NEAR(again.x, 10, 1e-3);
    EXPECT_NEAR(again.y, 20, 1e-3);
  }
}

TEST_F(RenderPassTest, MainCameraIsTheFirstActiveEnabledOne) {
  EXPECT_EQ(Camera::Main(), nullptr);
  Object* off = Root("off");
  off->AddComponent<Camera>();
  // An inactive object and a disabled component are two separate reasons to be passed over, and
  // both come before the live camera in creation order.
  off->SetActive(false);
  auto* disabled = Root("disabled")->AddComponent<Camera>();
  disabled->SetEnabled(false);
  auto* live = Root("live")->AddComponent<Camera>();
  auto* later = Root("later")->AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), live);
  // Main must follow the change at once, so an earlier answer may not be kept after its camera is
  // disabled.
  live->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), later);
}

}  // namespace
}  // namespace rf
