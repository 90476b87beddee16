// A capsule lying in the arena stays where the player can see it: never under the movement
// joystick nor the swing button, while the camera follows a player who walks away from it, on
// any screen shape and with the joystick on either side. The J key drops it beside the player.
// Where the capsule walls stand for given controls is checked on its own first.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/HeadlessFrontEnd.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Canvas.h"
#include "engine/render/Screen.h"
#include "engine/ui/Input.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/SafeArea.h"
#include "game/battle/CameraControl.h"
#include "game/battle/CapsuleFence.h"
#include "game/battle/ItemManager.h"
#include "game/battle/TemScript.h"
#include "game/shell/LaunchOptions.h"
#include "tests/support/TempDir.h"

namespace {

using game::CapsuleFence;

struct FenceCase {
  const char* name;
  std::vector<CapsuleFence::Column> columns;
  float viewCentre;
  float left, right;  // the walls' centres
};

void PrintTo(const FenceCase& c, std::ostream* out) { *out << c.name; }

class CapsuleFenceTest : public testing::TestWithParam<FenceCase> {};

TEST_P(CapsuleFenceTest, EachWallStandsAtTheInnerEdgeOfTheControlsOnItsSide) {
  const FenceCase& c = GetParam();
  CapsuleFence::Span span = CapsuleFence::Place(c.columns, c.viewCentre, 16.4f, 0.3f);
  EXPECT_NEAR(span.left, c.left, 1e-4f);
  EXPECT_NEAR(span.right, c.right, 1e-4f);
}

constexpr float kIn = CapsuleFence::kMargin - 0.3f;  // a wall's centre past a control's edge

INSTANTIATE_TEST_SUITE_P(
    Controls, CapsuleFenceTest,
    testing::Values(FenceCase{"NoControlsTheArenaEdges", {}, 0, -16.4f, 16.4f},
                    FenceCase{"StickLeftButtonRight", {{-17, -11}, {9, 12}}, 0, -11 + kIn, 9 - kIn},
                    FenceCase{"SidesByTheViewNotTheArena", {{-2, 3}, {20, 24}}, 8, 3 + kIn, 16.4f},
                    FenceCase{"TheWiderOfTwoOnOneSide", {{-17, -14}, {-15, -10}}, 0, -10 + kIn, 16.4f},
                    FenceCase{"ControlsPastTheArenaLeaveItsEdges", {{-30, -20}, {20, 30}}, 0, -16.4f, 16.4f},
                    FenceCase{"OverlappingControlsMeetInTheMiddle", {{-17, 2}, {-2, 17}}, 0, 0, 0}),
    [](const testing::TestParamInfo<FenceCase>& info) { return info.param.name; });

struct Screen {
  int width, height;
  bool joyLeft;
};

void PrintTo(const Screen& s, std::ostream* out) {
  *out << s.width << "x" << s.height << (s.joyLeft ? " stick left" : " stick right");
}

class CapsuleInSightTest : public testing::TestWithParam<Screen> {
 protected:
  void TearDown() override {
    session.Stop();
    game::LaunchOptions::developerKeys = false;
    rf::Joystick::ClearSimulatedAxes();
    rf::Screen::SetSize(1280, 720);
  }

  // The canvas box of the shown element `name` of the HUD.
  static bool ControlBox(const char* name, rf::Rect& box) {
    rf::Object* hud = rf::SceneManager::ActiveScene()->FindObject("HUD");
    rf::Object* control = hud ? hud->FindDescendant(name) : nullptr;
    return control && control->ActiveInHierarchy() && rf::SafeArea::WidgetBounds(*control, box);
  }
  // The capsule's box on the canvas, by the camera's view now.
  static rf::Rect CanvasBox(rf::Vec2 world) {
    game::WorldBox view = game::CameraControl::Instance()->ViewWorld();
    rf::Vec2 half = rf::Canvas::VisibleSize() * 0.5f;
    float canvasPerWorld = 2 * half.x / (view.x1 - view.x0);
    rf::Vec2 centre{(view.x0 + view.x1) / 2, (view.y0 + view.y1) / 2};
    float side = 2 * game::TemScript::kRadius * canvasPerWorld;
    return {(world - centre) * canvasPerWorld, {side, side}};
  }
  // The stick and the button are round: a capsule beside a box's corner is not under them.
  static bool Overlap(const rf::Rect& capsule, const rf::Rect& control) {
    float reach = (capsule.size.x + std::min(control.size.x, control.size.y)) / 2;
    return rf::Vec2::Distance(capsule.center, control.center) < reach;
  }

  testsupport::TempDir dir;
  app::GameSession session;
};

TEST_P(CapsuleInSightTest, TheCapsuleDroppedBesideTheThumbControlsRestsInSight) {
  const Screen& s = GetParam();
  app::HeadlessFrontEnd front(s.width, s.height);  // the screen's size, and its picture on request
  ASSERT_TRUE(front.Open());
  {
    auto store = rf::PrefsStore::Open(dir.File("p.db"));
    store->SetInt("JoyLeft", s.joyLeft ? 1 : 0);
  }
  app::CommandLine options;
  options.headless = true;
  options.profilePath = dir.File("p.db");
  options.seed = 1;
  options.scene = "Main";
  options.level = "map1/Normal/1";
  options.hero = "C1";
  std::string error;
  ASSERT_TRUE(session.Start(options, error)) << error;
  game::LaunchOptions::developerKeys = true;
  session.StepFrames(240);  // the countdown and the open doors
  // The player starts on the left: the capsule flies left, towards the stick or the button.
  rf::Input::QueueKeyDown("J");
  session.StepFrames(1);
  rf::Input::QueueKeyUp("J");
  game::TemScript* capsule = nullptr;
  for (const auto& root : rf::SceneManager::ActiveScene()->Roots()) {
    if (auto* t = root->GetComponent<game::TemScript>(); t && root->ActiveSelf()) capsule = t;
  }
  ASSERT_NE(capsule, nullptr) << "J dropped no capsule";
  // The player steps out from under it, towards the middle.
  rf::Joystick::SetSimulatedAxes({1, 0});
  session.StepFrames(10);
  rf::Joystick::ClearSimulatedAxes();
  for (int i = 0; i < 300 && !capsule->Landed(); ++i) session.StepFrames(1);
  ASSERT_TRUE(capsule->Landed());
  session.StepFrames(30);  // the camera turns to it
  int looked = 0;
  for (int frame = 0; frame < 180 && capsule->Owner()->ActiveSelf() && !capsule->bPicked; ++frame, ++looked) {
    session.StepFrames(1);
    rf::Rect shown = CanvasBox(capsule->Owner()->Position());
    for (const char* control : {"JoystickLeft", "JoystickRight", "SwingButton"}) {
      rf::Rect box;
      if (!ControlBox(control, box) || !Overlap(shown, box)) continue;
      ADD_FAILURE() << "frame " << frame << ": the capsule at canvas (" << shown.center.x << ", "
                    << shown.center.y << ") is under " << control << " at (" << box.center.x << ", "
                    << box.center.y << ")";
      return;
    }
    // With RAGFIGHT_SHOTS naming a folder, the picture a second after it came to rest.
    if (const char* folder = std::getenv("RAGFIGHT_SHOTS"); folder && frame == 60) {
      front.SaveScreenshot(std::string(folder) + "/capsule_" + std::to_string(s.width) + "x" +
                           std::to_string(s.height) + (s.joyLeft ? "_left" : "_right") + ".png");
    }
  }
  EXPECT_GE(looked, 30) << "the player's fighter caught it at once";
}

INSTANTIATE_TEST_SUITE_P(Screens, CapsuleInSightTest,
                         testing::Values(Screen{1280, 720, true}, Screen{1280, 720, false},
                                         Screen{2400, 1080, true}, Screen{800, 480, true},
                                         Screen{1024, 768, false}),
                         [](const testing::TestParamInfo<Screen>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
                                  (info.param.joyLeft ? "StickLeft" : "StickRight");
                         });

}  // namespace
