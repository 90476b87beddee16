// The motion helpers of the screens: the pop-up animator, the scale pulse and the press effect.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GameFrame.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "game/boot/GameSetup.h"
#include "game/shell/AnimatorPopUpScript.h"
#include "game/shell/PopUpKit.h"
#include "game/shell/Scaler.h"
#include "game/shell/UIButton.h"
#include "game/shell/UiSound.h"

namespace game {
namespace {

// The tests drive three motion helpers frame by frame: a pop-up that fades and scales in and out,
// a scale pulse and the look of a pressed button. The pop-up and button tests share MakePopUp,
// which builds a whole pop-up in the persistent scene, while the pulse runs on a bare object.
// Interface sounds go to a sink that writes their names into the fixture, where the button test
// counts them. The sink is installed after the resets in SetUp.
class PopUpHelpersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rf::Engine::Reset();
    ResetProcessState();
    rf::Screen::SetSize(1280, 720);
    // The name arrives as a view, so it is stored as a string of its own. The sink holds a pointer
    // to the fixture and must not be called after the fixture is gone.
    UiSound::SetSink([this](std::string_view name) { sounds.emplace_back(name); });
  }
  void TearDown() override {
    rf::Engine::Reset();
    ResetProcessState();
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) rf::GameFrame::Run(1.0 / 60.0);
  }
  // A pop-up of the shared layout with one button in its content.
  AnimatorPopUpScript* MakePopUp(rf::Button** button = nullptr) {
    rf::Object* root = rf::SceneManager::Persistent().CreateObject("PopUp");
    PopUpParts parts = ui::AddPopUp(*root, {400, 300});
    rf::Button* made =
        ui::AddPressButton(parts.content, "btnOk", "OK", {0, -80}, {200, 60}, {90, 120, 200, 255}, nullptr);
    // The button is handed out only when the caller asks for it.
    if (button) *button = made;
    return parts.anim;
  }

  std::vector<std::string> sounds;
};

TEST_F(PopUpHelpersTest, AnimatesOnRealTimeWhilePausedAndEndsWithItsEvents) {
  AnimatorPopUpScript* popup = MakePopUp();
  // The pop-up starts inactive, so show itself has to activate it.
  popup->Owner()->SetActive(false);
  rf::Time::SetTimeScale(0);  // the game is paused
  std::vector<std::string> order;
  popup->show([&] { order.push_back("shown"); });
  EXPECT_TRUE(popup->Owner()->ActiveSelf());
  // The starting scale is set inside show, before a frame runs, so the pop-up does not appear at
  // full size first.
  EXPECT_LT(popup->frame->LocalScale().x, 1.0f);
  // Five frames are about 0.08 s, part of the way in: the group is already visible, but the
  // callback must not have run.
  Frames(5);
  EXPECT_TRUE(order.empty());
  EXPECT_GT(popup->group->alpha, 0.0f);
  Frames(20);  // 0.25 s of real time have passed
  EXPECT_EQ(order, std::vector<std::string>{"shown"});
  EXPECT_FALSE(popup->anim.enabled);
  EXPECT_TRUE(popup->Panels->ActiveSelf());
  EXPECT_FLOAT_EQ(popup->frame->LocalScale().x, 1.0f);
  EXPECT_FLOAT_EQ(popup->group->alpha, 1.0f);

  // The text records whether the object was still active when the callback ran. Only "hidden"
  // passes, so the pop-up must be deactivated first and the callback called after that.
  popup->hide([&] { order.push_back(popup->Owner()->ActiveSelf() ? "hidden, still active" : "hidden"); });
  EXPECT_FALSE(popup->group->interactable);  // no second tap while it goes
  Frames(20);
  EXPECT_EQ(order, (std::vector<std::string>{"shown", "hidden"}));
  EXPECT_FALSE(popup->Owner()->ActiveSelf());

  // Shown again, it takes taps again.
  popup->show();
  EXPECT_TRUE(popup->group->interactable);
}

TEST_F(PopUpHelpersTest, HideTwoRemovesThePopUpAndAManualSwitchStopsTheAnimator) {
  AnimatorPopUpScript* popup = MakePopUp();
  // The reference turns false once the object is destroyed. After hideII the plain popup pointer
  // must not be used.
  rf::Ref<rf::Object> object(popup->Owner());
  popup->show();
  popup->disableAnimManual(false);
  // Half a second would be enough to finish the animation if it were still running.
  Frames(30);
  EXPECT_EQ(popup->anim.state, "show");
  EXPECT_LT(popup->frame->LocalScale().x, 1.0f);  // held where it was
  // Switched on again, the animation goes on to its end and then disables itself.
  popup->disableAnimManual(true);
  Frames(20);
  EXPECT_FALSE(popup->anim.enabled);
  popup->hideII();
  Frames(20);
  EXPECT_FALSE(object);
}

TEST_F(PopUpHelpersTest, ScalerStepsPerFrameAndARestartSnapsToThePreviousTarget) {
  rf::Object* object = rf::SceneManager::Persistent().CreateObject("Pulse");
  auto* scaler = object->AddComponent<Scaler>();
  int ended = 0;
  scaler->Scale(1.2f, 0.05f, [&] { ++ended; });
  // The scale changes by the given step in each frame, whatever the frame time: 1 + 2 x 0.05 =
  // 1.1.
  Frames(2);
  EXPECT_NEAR(object->LocalScale().x, 1.1f, 1e-5f);
  // Mid-way: snap to 1.2 first (without the old callback), then head for 0.9.
  scaler->Scale(0.9f, 0.1f);
  EXPECT_FLOAT_EQ(object->LocalScale().x, 1.2f);
  // The step is given without a sign and follows the direction of the target: 1.2 - 2 x 0.1 = 1.0.
  Frames(2);
  EXPECT_NEAR(object->LocalScale().x, 1.0f, 1e-5f);
  Frames(2);  // a step past the target ends on it
  EXPECT_FLOAT_EQ(object->LocalScale().x, 0.9f);
  EXPECT_TRUE(scaler->done);
  // The second call dropped the first callback, and the snap to 1.2 does not count as reaching the
  // end.
  EXPECT_EQ(ended, 0);
}

TEST_F(PopUpHelpersTest, PressEffectSinksAndShrinksOnlyAUsableButton) {
  rf::Button* button = nullptr;
  AnimatorPopUpScript* popup = MakePopUp(&button);
  popup->show();
  // The pop-up has to finish growing first; the rest position and the press point are read from
  // its final layout.
  Frames(20);
  rf::Object* object = button->Owner();
  rf::Vec2 rest = object->LocalPosition();
  rf::Vec2 centre = object->Position();

  rf::Input::QueuePointerDown(3, centre);
  Frames(1);
  EXPECT_FLOAT_EQ(object->LocalScale().x, 0.95f);
  EXPECT_FLOAT_EQ(object->LocalPosition().y, rest.y - 5);
  rf::Input::QueuePointerUp(3, centre);
  Frames(1);
  EXPECT_FLOAT_EQ(object->LocalScale().x, 1.0f);
  EXPECT_EQ(object->LocalPosition(), rest);
  // A whole press and release makes one click sound. The count stays at 1 below, so the disabled
  // button is silent as well as still.
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Click"), 1);

  button->interactable = false;
  rf::Input::QueuePointerDown(3, centre);
  Frames(1);
  EXPECT_FLOAT_EQ(object->LocalScale().x, 1.0f);
  rf::Input::QueuePointerUp(3, centre);
  Frames(1);
  EXPECT_EQ(object->LocalPosition(), rest);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Click"), 1);
}

}  // namespace
}  // namespace game
