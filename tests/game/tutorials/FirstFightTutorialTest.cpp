// The first fight's overlay: its pages in order, the joystick lesson, the walk to the marker,
// the hand-over to the ready countdown and the ways to skip it.
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "engine/prefs/PrefsStore.h"
#include "game/data/TutorialData.h"
#include "game/fighter/BadLogic.h"
#include "game/tutorials/JoystickTutorial.h"
#include "game/tutorials/MyTarget.h"
#include "tests/game/tutorials/TutorialFixture.h"

namespace tutorial_test {
namespace {

// Walks the whole lesson by its own buttons, with the player starting out of the marker's reach.
// ShownPage() is -1 whenever no page is up, which happens twice: during the walk and during the
// wait before the last page.
TEST_F(TutorialTest, PagesLeadFromTheStickToTheMarkerToTheFight) {
  rf::Object* player = AddPlayer({-8, -3});
  StartTutorial();
  EXPECT_TRUE(game::BadLogic::bTutorial);
  game::UITutorial* overlay = Overlay();
  ASSERT_NE(overlay, nullptr) << "the overlay sits under the interface root";
  EXPECT_EQ(overlay->Owner()->Parent(), ui);
  EXPECT_EQ(overlay->ShownPage(), 0);
  EXPECT_FALSE(Tap("btnStep2")) << "a later page's button is not on screen";

  ASSERT_TRUE(Tap("btnStep1"));
  EXPECT_EQ(overlay->ShownPage(), 1);
  EXPECT_TRUE(Shown(game::JoystickTutorial::kPanelName)) << "the hint beside the stick";

  ASSERT_TRUE(Tap("btnStep2"));
  Frames(1);
  EXPECT_EQ(overlay->ShownPage(), -1) << "no page while the player flies to the marker";
  ASSERT_TRUE(Shown("MyTarget"));
  EXPECT_TRUE(Shown("HUDMytarget"));
  Frames(30);
  EXPECT_EQ(overlay->ShownPage(), -1) << "still far away";

  // Moves the player straight to one unit from the marker, inside its reach of 4, instead of
  // flying there.
  player->SetPosition(Find("MyTarget")->Position() + rf::Vec2{1, 0});
  Frames(1);
  EXPECT_EQ(overlay->ShownPage(), 2);
  EXPECT_FALSE(Shown("MyTarget"));
  EXPECT_FALSE(Shown("HUDMytarget"));

  ASSERT_TRUE(Tap("btnStep3"));
  // Four seconds are 240 frames at 60 a second. This stops at 230, and the 20 frames after the
  // check carry it to 250.
  Frames(60 * 3 + 50);
  EXPECT_EQ(overlay->ShownPage(), -1) << "the last page waits four seconds of game time";
  Frames(20);
  EXPECT_EQ(overlay->ShownPage(), 3);

  EXPECT_EQ(readyOpened, 0);
  ASSERT_TRUE(Tap("btnStep4"));
  // Checked before another frame runs: the tap itself opens the ready screen and stores the
  // result, while the manager and the overlay go in the frame that follows.
  EXPECT_EQ(readyOpened, 1);
  EXPECT_FALSE(game::TutorialData::bStartTutorial());
  EXPECT_EQ(rf::Prefs::GetInt("bStartTutorial", 0), 1) << "stored inverted: 1 is done";
  Frames(1);
  EXPECT_EQ(game::TutorialManager::Instance(), nullptr);
  EXPECT_EQ(Find("UITutorial"), nullptr) << "the overlay goes with the manager";
  EXPECT_EQ(Find(game::JoystickTutorial::kPanelName), nullptr);
  EXPECT_EQ(Sounds("UI_Tutorial_Click"), 4);
}

// Skipping at any point opens the ready screen once, marks the tutorial done and clears away
// the overlay, the marker and the manager.
struct SkipCase {
  const char* name;
  // Buttons to tap, in order, before skipping; empty to skip from the first page.
  std::vector<const char*> before;
};

void PrintTo(const SkipCase& c, std::ostream* os) { *os << c.name; }

class TutorialSkipTest : public TutorialTest, public testing::WithParamInterface<SkipCase> {};

TEST_P(TutorialSkipTest, OpensTheReadyScreenOnceAndClearsAway) {
  AddPlayer({-8, -3});
  StartTutorial();
  // No frame runs between the taps, so a page has to change within the tap for the next button to
  // be found.
  for (const char* step : GetParam().before) ASSERT_TRUE(Tap(step));
  Frames(1);
  // Fetched before the skip because the direct calls below need it. The pointer must not be used
  // once the next frame has run, as the overlay is destroyed by then; the checks after that look
  // objects up by name.
  game::UITutorial* overlay = Overlay();
  ASSERT_NE(overlay, nullptr);
  ASSERT_TRUE(Tap("btnSkipTutorial"));
  overlay->SkipStep4();  // still alive this frame: must not open the screen again
  overlay->SkipTutorial();
  EXPECT_EQ(readyOpened, 1);
  EXPECT_EQ(rf::Prefs::GetInt("bStartTutorial", 0), 1);
  EXPECT_GE(Sounds("Click"), 1);
  Frames(1);
  EXPECT_EQ(game::TutorialManager::Instance(), nullptr);
  EXPECT_EQ(Find("UITutorial"), nullptr);
  EXPECT_EQ(Find("MyTarget"), nullptr);
  EXPECT_EQ(Find("HUDMytarget"), nullptr);
  EXPECT_EQ(Find(game::JoystickTutorial::kPanelName), nullptr);
}

INSTANTIATE_TEST_SUITE_P(FromEachStage, TutorialSkipTest,
                         testing::Values(SkipCase{"page0", {}}, SkipCase{"stickPage", {"btnStep1"}},
                                         SkipCase{"walking", {"btnStep1", "btnStep2"}}),
                         [](const testing::TestParamInfo<SkipCase>& info) {
                           return std::string(info.param.name);
                         });

// Reaches the hand-over by three direct calls, twice through the overlay and once through the
// manager. No frame runs in between, so both objects are still there and only a once-only rule can
// keep the count at 1.
TEST_F(TutorialTest, LastStepAfterSkipDoesNotOpenTheReadyScreenAgain) {
  StartTutorial();
  game::UITutorial* overlay = Overlay();
  ASSERT_TRUE(Tap("btnStep1"));
  overlay->SkipStep4();
  overlay->SkipStep4();
  EXPECT_EQ(readyOpened, 1);
  manager->ShowReady();
  EXPECT_EQ(readyOpened, 1);
}

// The ready screen registers a frame or more after the manager appears; a hand-over asked for
// before that waits for it instead of leaving the fight without a countdown.
TEST_F(TutorialTest, HandOverWaitsForTheReadyScreen) {
  StartTutorial(false);
  ASSERT_TRUE(Tap("btnSkipTutorial"));
  Frames(3);
  ASSERT_NE(game::TutorialManager::Instance(), nullptr) << "kept until the ready screen is there";
  // The tutorial counts as done as soon as it is skipped, even though the hand-over is still
  // waiting for a ready screen.
  EXPECT_FALSE(game::TutorialData::bStartTutorial());
  // Registers the ready screen late. The waiting manager must notice it by itself within two
  // frames, open it once and then go away.
  game::TutorialManager::Instance()->CreateUIReady = [this] { ++readyOpened; };
  Frames(2);
  EXPECT_EQ(readyOpened, 1);
  EXPECT_EQ(game::TutorialManager::Instance(), nullptr);
}

// The stick page: the hint closes only when an axis goes past 0.1, and the page then moves on
// by itself (the marker appears) without its button.
struct MoveCase {
  const char* name;
  // Stick position fed to the lesson, x to the right and y up.
  rf::Vec2 axes;
  bool closes;
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class JoystickLessonTest : public TutorialTest, public testing::WithParamInterface<MoveCase> {
 protected:
  // The simulated axes are set through static calls and belong to no object of the stage, so they
  // would push the stick in later tests if they were left in place.
  void TearDown() override {
    rf::Joystick::ClearSimulatedAxes();
    TutorialTest::TearDown();
  }
};

TEST_P(JoystickLessonTest, HintClosesOnlyOnARealMove) {
  StartTutorial();
  ASSERT_TRUE(Tap("btnStep1"));
  Frames(1);
  ASSERT_TRUE(Shown(game::JoystickTutorial::kPanelName));
  rf::Joystick::SetSimulatedAxes(GetParam().axes);
  Frames(2);
  EXPECT_EQ(Shown(game::JoystickTutorial::kPanelName), !GetParam().closes);
  // Time for the page to move on after the hint has closed. Cases that must not close wait just as
  // long, which shows that the page doesn't advance on a timer alone.
  Frames(60);
  EXPECT_EQ(Find("MyTarget") != nullptr, GetParam().closes);
  EXPECT_EQ(Overlay()->ShownPage(), GetParam().closes ? -1 : 1);
}

// The limit is strict and applies to each axis by its size, with the sign ignored. The case with
// 0.1 on both axes has a length of about 0.141, so a check on the length of the move would wrongly
// close the hint.
INSTANTIATE_TEST_SUITE_P(Axes, JoystickLessonTest,
                         testing::Values(MoveCase{"rightByHalfATenth", {0.05f, 0}, false},
                                         MoveCase{"downByHalfATenth", {0, -0.05f}, false},
                                         MoveCase{"exactlyATenthBothWays", {0.1f, 0.1f}, false},
                                         MoveCase{"rightByTwoTenths", {0.2f, 0}, true},
                                         MoveCase{"downByTwoTenths", {0, -0.2f}, true},
                                         MoveCase{"justPastATenthLeft", {-0.11f, 0.02f}, true}),
                         [](const testing::TestParamInfo<MoveCase>& info) {
                           return std::string(info.param.name);
                         });

// The lesson is a component of the HUD, not of the manager's object. It therefore outlives the
// manager, which has to disable it and remove its panel. Destroying the manager this way is no
// hand-over, so the ready screen stays closed.
TEST_F(TutorialTest, LessonRidesOnTheJoystickSettingsAndStopsWithTheManager) {
  StartTutorial();
  auto* lesson = hud->GetComponent<game::JoystickTutorial>();
  ASSERT_NE(lesson, nullptr);
  EXPECT_EQ(game::JoystickTutorial::AddTo(setting), lesson) << "never a second lesson";
  rf::Object* panel = Find(game::JoystickTutorial::kPanelName);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->Parent(), hud);
  EXPECT_FALSE(panel->ActiveSelf()) << "hidden until the stick page";

  rf::Object::Destroy(manager->Owner());
  Frames(1);
  EXPECT_FALSE(lesson->Enabled());
  EXPECT_EQ(Find(game::JoystickTutorial::kPanelName), nullptr);
  EXPECT_EQ(Find("UITutorial"), nullptr) << "a manager that goes takes its overlay along";
  EXPECT_EQ(readyOpened, 0);
}

}  // namespace
}  // namespace tutorial_test
