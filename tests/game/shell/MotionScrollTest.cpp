// The scroll helpers of the screens: the stepped list, the bounded list with its custom bar,
// and the bar's press look.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/GameFrame.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Slider.h"
#include "game/boot/GameSetup.h"
#include "game/shell/ScrollBarCustomByQel.h"
#include "game/shell/ScrollBarEffect.h"
#include "game/shell/ScrollCustomByQel.h"
#include "game/shell/ScrollViewCantro.h"
#include "game/shell/ScrollViewLimit.h"

namespace game {
namespace {

// Each test builds a small tree of UI objects, moves a container or queues pointer events, runs
// frames of 1/60 second and then compares positions, ratios and flags. Nearly every change is read
// back only after a frame, because clamping and bar updates take place while frames run. Dragging
// is tested in two ways: by calling the drag handlers directly and by real pointer input through
// the frame loop. Engine and process state are reset before and after each test, and the screen
// size is set after the first reset.
class MotionScrollTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rf::Engine::Reset();
    ResetProcessState();
    rf::Screen::SetSize(1280, 720);
  }
  void TearDown() override {
    rf::Engine::Reset();
    ResetProcessState();
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) rf::GameFrame::Run(1.0 / 60.0);
  }
  static rf::Object* Make(const std::string& name) {
    return rf::SceneManager::Persistent().CreateObject(name);
  }

  // A viewport with the stepped list: `items` item images in the container, and a bar.
  ScrollViewCantro* MakeSteppedList(int items) {
    rf::Object* view = Make("List");
    // The scope stays open until the function returns, so the container and the bar are assigned
    // to the list before it closes.
    rf::ConstructionScope scope;
    view->AddComponent<rf::Image>()->size = {400, 300};
    rf::Object* container = view->CreateChild("Container");
    for (int i = 0; i < items; ++i) {
      rf::Object* item = container->CreateChild("Item" + std::to_string(i));
      // The items lie 100 units apart, which is also the step of the list: item 3 sits at -300.
      // With a height of 90 they leave a gap of 10.
      item->SetLocalPosition({0, -100.0f * i});
      item->AddComponent<rf::Image>()->size = {380, 90};
    }
    bar_ = view->CreateChild("Bar")->AddComponent<rf::Slider>();
    bar_->Owner()->SetLocalPosition({0, -400});  // out of the way of the items
    auto* list = view->AddComponent<ScrollViewCantro>();
    list->container = container;
    list->scrollBar = bar_;
    return list;
  }

  // The bar of the list built last. It is a child of that list's object, so the pointer is good
  // only while the list exists.
  rf::Slider* bar_ = nullptr;
};

TEST_F(MotionScrollTest, SteppedListCountsItsStepsAndKeepsTheContainerInRange) {
  ScrollViewCantro* list = MakeSteppedList(4);
  Frames(1);
  // There is one step more than there are items, since position 0 counts too: 4 items give 5
  // steps, a bar size of 1/5 and a range of 4 x 100 = 400.
  EXPECT_EQ(list->numberSteps, 5);
  EXPECT_FLOAT_EQ(list->barSize, 0.2f);
  EXPECT_FLOAT_EQ(list->max, 400.0f);

  struct Case {
    float y, clamped, bar;
  };
  // The bar shows the clamped position divided by the range, so 250 gives 250 / 400 = 0.625.
  // Positions of -50 and 900 are pulled back to 0 and 400 before the bar is set.
  const Case cases[] = {{-50, 0, 0}, {0, 0, 0}, {250, 250, 0.625f}, {400, 400, 1}, {900, 400, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    // The x of 7 must come through unchanged, which shows that only y is clamped.
    list->container->SetLocalPosition({7, c.y});
    Frames(1);
    EXPECT_EQ(list->container->LocalPosition(), (rf::Vec2{7, c.clamped}));
    EXPECT_FLOAT_EQ(bar_->Value(), c.bar);
  }
}

TEST_F(MotionScrollTest, EndOfDragPastHalfAStepGlidesToTheNearestStep) {
  struct Case {
    float released;
    bool glides;
    float rest;
  };
  // A release at 50 or less stays where it is and does not return to 0. Beyond that the target is
  // the nearest multiple of 100, with halves going up: 149 goes to 100 and 150 to 200. At 400 a
  // glide still starts, although the list is already on its target.
  const Case cases[] = {
      {30, false, 30},  {50, false, 50},  {51, true, 100},  {149, true, 100},
      {150, true, 200}, {380, true, 400}, {400, true, 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.released);
    ScrollViewCantro* list = MakeSteppedList(4);
    Frames(1);
    list->OnBeginDrag();
    list->container->SetLocalPosition({0, c.released});
    // One frame passes with the drag still on, and it must leave the released position as it is.
    Frames(1);
    list->OnEndDrag();
    EXPECT_FALSE(list->bDragging);
    EXPECT_EQ(list->bFocus, c.glides);
    if (c.glides) {
      EXPECT_FLOAT_EQ(list->FocusTarget(), c.rest);
    }
    // At that speed 45 frames cover 75 units, so each case has come to rest.
    Frames(45);  // the longest glide here is 49 units at 100 units per second
    EXPECT_FLOAT_EQ(list->container->LocalPosition().y, c.rest);
    EXPECT_FALSE(list->bFocus);
    // The list goes before the next case builds its own under the same name and in the same place.
    rf::Object::DestroyImmediate(list->Owner());
  }
}

TEST_F(MotionScrollTest, TheGlideRunsOnGameTime) {
  ScrollViewCantro* list = MakeSteppedList(3);
  Frames(1);
  list->container->SetLocalPosition({0, 160});
  // Ending a drag is enough to start the glide, even with no drag begun. From 160 the nearest step
  // is 200, which is 40 units away.
  list->OnEndDrag();
  rf::Time::SetTimeScale(0);
  // Half a second of frames at time scale 0 moves nothing, yet the glide stays pending and goes on
  // once the scale is 1 again.
  Frames(30);
  EXPECT_FLOAT_EQ(list->container->LocalPosition().y, 160);
  EXPECT_TRUE(list->bFocus);
  rf::Time::SetTimeScale(1);
  // In 23 frames the list covers 23 x 100 / 60, about 38.3 units, so it is still short of 200. Two
  // more frames pass the 40 units, and the list must stop on the step and not beyond it.
  Frames(23);
  EXPECT_TRUE(list->bFocus);  // 40 units at 100 per second: 24 frames
  Frames(2);
  EXPECT_FLOAT_EQ(list->container->LocalPosition().y, 200);
  EXPECT_FALSE(list->bFocus);
}

TEST_F(MotionScrollTest, DraggingAnItemMovesTheListAndReleasingSnapsIt) {
  ScrollViewCantro* list = MakeSteppedList(4);
  Frames(1);
  // The press lands at the first item, not on the list's own object, so the drag has to reach the
  // list from a child.
  rf::Vec2 press = list->container->Child(0)->Position();
  // Queued input takes effect in the next frame. The same pointer number on down, move and up
  // makes them one gesture.
  rf::Input::QueuePointerDown(5, press);
  Frames(1);
  EXPECT_TRUE(list->bDragging);
  rf::Input::QueuePointerMove(5, press + rf::Vec2{0, 70});
  Frames(1);
  EXPECT_FLOAT_EQ(list->container->LocalPosition().y, 70);
  // The list follows the pointer one to one, so the release happens at 120. The nearest step is
  // 100, and the 20 units back take 12 of the 30 frames below.
  rf::Input::QueuePointerMove(5, press + rf::Vec2{0, 120});
  Frames(1);
  rf::Input::QueuePointerUp(5, press + rf::Vec2{0, 120});
  Frames(1);
  EXPECT_FALSE(list->bDragging);
  EXPECT_TRUE(list->bFocus);
  Frames(30);
  EXPECT_FLOAT_EQ(list->container->LocalPosition().y, 100);
  EXPECT_FLOAT_EQ(bar_->Value(), 0.25f);
}

TEST_F(MotionScrollTest, AnEmptySteppedListStaysAtTheTop) {
  ScrollViewCantro* list = MakeSteppedList(0);
  Frames(1);
  EXPECT_EQ(list->numberSteps, 1);
  list->container->SetLocalPosition({0, 80});
  Frames(1);
  EXPECT_FLOAT_EQ(list->container->LocalPosition().y, 0);
  EXPECT_FLOAT_EQ(bar_->Value(), 0);
  // A container held at 0 has no range to divide by, and a plain division would give 0 / 0. The
  // bar must get a real number.
  EXPECT_FALSE(std::isnan(bar_->Value()));
}

TEST_F(MotionScrollTest, LimitClampsAlongItsAxisAndPublishesTheRatio) {
  struct Case {
    bool bY;
    float min, max;
    rf::Vec2 start;
    rf::Vec2 clamped;
    float ratio;
  };
  // The ratio is the clamped position divided by the bound of greater size: -300 / -600 = 0.5, 200
  // / 800 = 0.25 and -100 / 400 = -0.25. The 9 on the other axis must never change.
  const Case cases[] = {
      {false, -600, 0, {-300, 9}, {-300, 9}, 0.5f},  // a list dragged left
      {false, -600, 0, {-900, 9}, {-600, 9}, 1},     // past the far end
      {false, -600, 0, {100, 9}, {0, 9}, 0},         // past the near end
      {true, 0, 800, {9, 200}, {9, 200}, 0.25f},     // a list dragged up
      {true, 0, 800, {9, 1200}, {9, 800}, 1},
      {true, -100, 400, {9, -100}, {9, -100}, -0.25f},  // the bound farther from 0 is the scale
      {true, 0, 0, {9, 50}, {9, 0}, 0},                 // nowhere to go: no division by zero
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.start.x) + "," + std::to_string(c.start.y));
    rf::Object* container = Make("Content");
    container->SetLocalPosition(c.start);
    auto* limit = Make("Limit")->AddComponent<ScrollViewLimit>();
    limit->rectContainer = container;
    limit->bY = c.bY;
    limit->min = c.min;
    limit->max = c.max;
    Frames(1);
    EXPECT_EQ(container->LocalPosition(), c.clamped);
    EXPECT_FLOAT_EQ(limit->ratio, c.ratio);
    // The field x holds the position along the chosen axis, so with bY set it is the y of the
    // container.
    EXPECT_FLOAT_EQ(limit->x, c.bY ? c.clamped.y : c.clamped.x);
  }
}

TEST_F(MotionScrollTest, TheCustomBarFollowsTheListOnlyWhileItIsDragged) {
  rf::Object* view = Make("View");
  rf::Object* content;
  rf::Object* handle;
  ScrollCustomByQel* scroll;
  ScrollViewLimit* limit;
  {
    rf::ConstructionScope scope;
    view->AddComponent<rf::Image>()->size = {600, 200};
    content = view->CreateChild("Content");
    content->AddComponent<rf::Image>()->size = {560, 180};
    limit = view->AddComponent<ScrollViewLimit>();
    limit->rectContainer = content;
    limit->bY = false;
    limit->min = -400;
    limit->max = 0;
    // The bar is an object of its own, not a child of the view, and lies 300 units below it, so
    // the press on the view does not land on it.
    rf::Object* barObject = Make("Bar");
    barObject->SetLocalPosition({0, -300});
    handle = barObject->CreateChild("Handle");
    auto* bar = barObject->AddComponent<ScrollBarCustomByQel>();
    bar->content = handle;
    bar->min = 0;
    bar->max = 250;
    scroll = view->AddComponent<ScrollCustomByQel>();
    scroll->limit = limit;
    scroll->scrollBar = bar;
  }
  Frames(1);

  // Not dragged: moving the list leaves the bar alone.
  content->SetLocalPosition({-200, 0});
  Frames(1);
  // The ratio is kept up to date without a drag; only the handle waits for one.
  EXPECT_FLOAT_EQ(limit->ratio, 0.5f);
  EXPECT_EQ(handle->LocalPosition(), (rf::Vec2{0, 0}));

  // Dragged by a pointer 100 units to the left: the list follows it and the bar the list.
  rf::Vec2 press = view->Position();
  rf::Input::QueuePointerDown(6, press);
  Frames(1);
  EXPECT_TRUE(scroll->bDragging);
  rf::Input::QueuePointerMove(6, press - rf::Vec2{100, 0});
  Frames(1);
  // The content starts from the -200 set above and moves 100 further left. That makes the ratio
  // -300 / -400 = 0.75, and the handle stands at that share of its 250 units.
  EXPECT_FLOAT_EQ(content->LocalPosition().x, -300);
  EXPECT_FLOAT_EQ(handle->LocalPosition().x, 250 * 0.75f);
  // Past the end the list stops at its bound and the bar at its own.
  rf::Input::QueuePointerMove(6, press - rf::Vec2{900, 0});
  Frames(1);
  EXPECT_FLOAT_EQ(content->LocalPosition().x, -400);
  EXPECT_FLOAT_EQ(handle->LocalPosition().x, 250);
  rf::Input::QueuePointerUp(6, press - rf::Vec2{900, 0});
  Frames(1);
  EXPECT_FALSE(scroll->bDragging);
  // After the release the content goes back to the start, but the handle keeps its last place.
  content->SetLocalPosition({0, 0});
  Frames(1);
  EXPECT_FLOAT_EQ(handle->LocalPosition().x, 250);
}

TEST_F(MotionScrollTest, BarPressLookGrowsSinksAndRestoresExactly) {
  rf::Object* handle = Make("Handle");
  handle->SetLocalPosition({10, 40});
  // The uneven start values show that the look is added to what is there: y grows from 0.7 to
  // 0.75, x stays, and the handle sinks from 40 to 38.
  handle->SetLocalScale({1.3f, 0.7f});
  rf::Button* button;
  ScrollBarEffect* effect;
  {
    rf::ConstructionScope scope;
    handle->AddComponent<rf::Image>()->size = {60, 60};
    button = handle->AddComponent<rf::Button>();
    effect = handle->AddComponent<ScrollBarEffect>();
  }
  Frames(1);
  rf::Vec2 centre = handle->Position();
  rf::Input::QueuePointerDown(7, centre);
  Frames(1);
  EXPECT_TRUE(effect->Pressed());
  EXPECT_FLOAT_EQ(handle->LocalScale().x, 1.3f);
  EXPECT_FLOAT_EQ(handle->LocalScale().y, 0.75f);
  EXPECT_EQ(handle->LocalPosition(), (rf::Vec2{10, 38}));
  effect->OnPress();  // a second press does not stack
  EXPECT_FLOAT_EQ(handle->LocalScale().y, 0.75f);
  rf::Input::QueuePointerUp(7, centre);
  Frames(1);
  EXPECT_FALSE(effect->Pressed());
  // The result is compared with the start values themselves. Taking 0.05 off again could leave a
  // rounding error.
  EXPECT_EQ(handle->LocalScale(), (rf::Vec2{1.3f, 0.7f}));
  EXPECT_EQ(handle->LocalPosition(), (rf::Vec2{10, 40}));

  // A button that cannot be pressed shows nothing.
  button->interactable = false;
  rf::Input::QueuePointerDown(7, centre);
  Frames(1);
  EXPECT_FALSE(effect->Pressed());
  EXPECT_EQ(handle->LocalScale(), (rf::Vec2{1.3f, 0.7f}));
  rf::Input::QueuePointerUp(7, centre);
  Frames(1);
}

}  // namespace
}  // namespace game
