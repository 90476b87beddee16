/*
 * Checks signals, buttons, sliders and toggles through their public calls and through simulated
 * pointers. The control tests build a small scene with the UiTest helpers, queue input and run a
 * frame, or use Tap, then compare the control's state with what its listeners recorded. Listeners
 * write into locals captured by reference, so those locals must outlive the calls that notify
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"
#include "tests/engine/ui/UiTestScene.h"

namespace rf {
namespace {

using ControlsTest = testing::UiTest;

// The first listener removes the second and adds a third while Invoke is running. The removed one
// must no longer run, and the added one must not run within the same Invoke.
TEST(SignalTest, ListenersRemovedOrAddedWhileRunningWaitForTheirTurn) {
  Signal<int> signal;
  std::vector<std::string> calls;
  int second = 0;
  signal.AddListener([&](int v) {
    calls.push_back("first " + std::to_string(v));
    signal.RemoveListener(second);
    signal.AddListener([&](int w) { calls.push_back("late " + std::to_string(w)); });
  });
  // The first listener captured this variable by reference, so it sees the id assigned here by the
  // time Invoke runs.
  second = signal.AddListener([&](int) { calls.push_back("second"); });
  signal.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));
  calls.clear();
  // Drops the first listener and also the late one that the first Invoke added.
  signal.RemoveAllListeners();
  signal.Invoke(2);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(signal.ListenerCount(), 0);
}

TEST_F(ControlsTest, ClickButtonFindsTheButtonAPlayerCouldPress) {
  int clicks = 0;
  EXPECT_FALSE(Ui::ClickButton("btnFight")) << "absent";

  Button* hidden = MakeButton(Root("btnFight"), {0, 0}, &clicks);
  hidden->Owner()->SetActive(false);
  // Finding a button by name also returns an inactive one; only clicking refuses it.
  EXPECT_EQ(Ui::FindButton("btnFight"), hidden);
  EXPECT_FALSE(Ui::ClickButton("btnFight")) << "inactive";

  hidden->Owner()->SetActive(true);
  hidden->interactable = false;
  EXPECT_FALSE(Ui::ClickButton("btnFight")) << "not interactable";
  hidden->SetEnabled(false);
  hidden->interactable = true;
  EXPECT_FALSE(Ui::ClickButton("btnFight")) << "component disabled";
  // None of the refused clicks above reached the handler.
  EXPECT_EQ(clicks, 0);

  hidden->SetEnabled(true);
  EXPECT_TRUE(Ui::ClickButton("btnFight"));
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, FindButtonPrefersTheActiveOneOfTwoWithTheSameName) {
  int first = 0, second = 0;
  Button* a = MakeButton(Root("btnClose"), {0, 0}, &first);
  Button* b = MakeButton(Root("btnClose"), {0, 200}, &second);
  EXPECT_EQ(Ui::FindButton("btnClose"), b) << "the later (topmost) one";
  b->Owner()->SetActive(false);
  EXPECT_EQ(Ui::FindButton("btnClose"), a);
  EXPECT_TRUE(Ui::ClickButton("btnClose"));
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
}

// The cover is centred on the middle button and made after it, so it lies on top and spans -150 to
// 150 in both directions. The open button's centre at x = -400 is clear of it.
TEST_F(ControlsTest, ReachableButtonsLeaveOutCoveredAndDisabledOnes) {
  Button* open = MakeButton(Root("open"), {-400, 0}, nullptr);
  Button* covered = MakeButton(Root("covered"), {0, 0}, nullptr);
  Button* off = MakeButton(Root("off"), {400, 0}, nullptr);
  off->interactable = false;
  Object* cover = At(Root("cover"), {0, 0});
  AddImage(cover, {300, 300});
  EXPECT_EQ(Ui::ReachableButtons(), (std::vector<Button*>{open}));
  cover->SetActive(false);
  EXPECT_EQ(Ui::ReachableButtons(), (std::vector<Button*>{open, covered}));
}

// The list is kept between walks, so each kind of change must reach it: a new button, one being
// destroyed (gone at once, freed at the frame's end), one renamed or moved under another parent.
TEST_F(ControlsTest, TheLoadedButtonsFollowEveryChangeAtOnce) {
  Button* first = MakeButton(Root("first"), {-400, 0}, nullptr);
  EXPECT_EQ(Ui::LoadedButtons(), (std::vector<Button*>{first}));
  Button* second = MakeButton(Root("second"), {0, 0}, nullptr);
  EXPECT_EQ(Ui::LoadedButtons(), (std::vector<Button*>{first, second}));
  Object* holder = Root("holder");
  second->Owner()->SetParent(holder);
  Button* third = MakeButton(Root("third"), {400, 0}, nullptr);
  first->Owner()->SetParent(holder);
  // The holder was made before the third button's object, so its children come first, in the order
  // they were moved in: second, then first.
  EXPECT_EQ(Ui::LoadedButtons(), (std::vector<Button*>{second, first, third})) << "hierarchy order";
  second->Owner()->SetName("renamed");
  EXPECT_EQ(Ui::FindButton("renamed"), second);
  EXPECT_EQ(Ui::FindButton("second"), nullptr);
  // Only the button component is destroyed here, and no frame runs before the list is read.
  Object::Destroy(third);
  EXPECT_EQ(Ui::LoadedButtons(), (std::vector<Button*>{second, first})) << "a destroyed component";
  Object::DestroyImmediate(first->Owner());
  EXPECT_EQ(Ui::LoadedButtons(), (std::vector<Button*>{second})) << "a freed object";
}

// The track is 340 wide around x = 100, so it spans -70 to 270. Taking the handle's radius of 20
// off both ends leaves 300 units of travel.
TEST_F(ControlsTest, SliderFollowsThePointerAlongItsTrack) {
  Object* object = At(Root("sliderMusic"), {100, 0});
  Slider* slider = object->AddComponent<Slider>();
  slider->size = {340, 40};
  slider->handleRadius = 20;  // the handle's centre travels from x = -50 to 250
  std::vector<float> values;
  slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });

  Input::QueuePointerDown(1, {100, 0});
  Frame();
  // (100 - -50) / 300 = 0.5.
  EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
  Input::QueuePointerMove(1, {1000, 300});  // dragging off the slider keeps control
  Frame();
  EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
  Frame();  // held still: no new value
  // 75 of the 300 units gives 0.25. The move and the release share one place and one frame and
  // yield a single notification.
  Input::QueuePointerMove(1, {-50 + 75, 0});
  Input::QueuePointerUp(1, {-50 + 75, 0});
  Frame();
  EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
  EXPECT_EQ(values, (std::vector<float>{0.5f, 1.0f, 0.25f}));

  slider->minValue = 0;
  slider->maxValue = 100;
  slider->wholeNumbers = true;
  // Rounded to a whole number, 33; the 250 below is cut to maxValue.
  slider->SetValue(33.4f);
  EXPECT_FLOAT_EQ(slider->Value(), 33);
  slider->SetValue(250);
  EXPECT_FLOAT_EQ(slider->Value(), 100);
  values.clear();
  // The value is already 100, so setting it again notifies nobody.
  slider->SetValue(100);
  slider->SetValueWithoutNotify(10);
  EXPECT_TRUE(values.empty());

  slider->interactable = false;
  // x = 250 is the far end of the travel and would give 100 if the slider still took input.
  Tap({250, 0});
  EXPECT_FLOAT_EQ(slider->Value(), 10);
}

TEST_F(ControlsTest, ToggleFlipsOnClickAndShowsItsGraphicWhileOn) {
  Object* object = At(Root("toggleSound"), {0, 0});
  AddImage(object, {60, 60});
  Object* check = object->CreateChild("check");
  Toggle* toggle = object->AddComponent<Toggle>();
  toggle->graphic = check;
  std::vector<bool> values;
  toggle->onValueChanged.AddListener([&](bool on) { values.push_back(on); });

  // The toggle starts on, so the first tap turns it off and hides the graphic.
  Tap({0, 0});
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_FALSE(check->ActiveSelf());
  Tap({0, 0});
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_TRUE(check->ActiveSelf());
  // The graphic still follows, but the listener hears nothing: the list below holds just the two
  // taps.
  toggle->SetIsOnWithoutNotify(false);
  EXPECT_FALSE(check->ActiveSelf());
  EXPECT_EQ(values, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace rf
