// The walk lesson's marker and its HUD arrow: reached at 4 units or less, only once the
// player's fighter has been found, reported once; the arrow turns toward the marker.
#include <gtest/gtest.h>

#include "engine/core/Templates.h"
#include "game/tutorials/MyTarget.h"
#include "game/tutorials/TutorialTemplates.h"
#include "game/tutorials/UIMyTarget.h"
#include "tests/game/tutorials/TutorialFixture.h"

namespace tutorial_test {
namespace {

class TargetMarkerTest : public TutorialTest {
 protected:
  // Builds the marker without Init or an overlay, so nothing but the marker can report a step. The
  // templates have to be registered before one is instantiated, and CallStep3 is replaced by a
  // recorder.
  void SetUp() override {
    TutorialTest::SetUp();
    game::TutorialTemplates::Register();
    manager = ui->CreateChild(game::TutorialManager::kObjectName)->AddComponent<game::TutorialManager>();
    manager->CallStep3 = [this](const std::string& text) { steps.push_back(text); };
    marker =
        rf::Templates::InstantiateInScene(game::TutorialTemplates::kMyTarget, rf::SceneManager::Persistent());
    marker->SetPosition({0, -3});
    Target()->manager = manager;  // as the overlay that places the marker wires it
  }
  game::MyTarget* Target() const { return marker->GetComponent<game::MyTarget>(); }

  rf::Object* marker = nullptr;
  std::vector<std::string> steps;
};

// The marker lies at x = 0 and the offset runs along x only, so the 4.0 case sits exactly on the
// limit and shows that it counts as reached.
TEST_F(TargetMarkerTest, ReachedAtFourUnitsOrLessAndReportedOnce) {
  struct Case {
    float distance;
    bool reached;
  };
  for (Case c : {Case{4.1f, false}, Case{6.0f, false}, Case{4.0f, true}, Case{0.5f, true}}) {
    SCOPED_TRACE(c.distance);
    steps.clear();
    rf::Object* player = AddPlayer({0, -3});
    player->SetPosition(marker->Position() + rf::Vec2{c.distance, 0});
    // One marker serves all rounds. Being reached hides it and ends its work, so it is switched on
    // again, and its player reference is emptied to make it look for this round's fighter.
    marker->SetActive(true);
    Target()->bDone = false;
    Target()->player.Reset();
    Frames(2);
    EXPECT_EQ(steps.size(), c.reached ? 1u : 0u);
    EXPECT_EQ(marker->ActiveSelf(), !c.reached);
    if (c.reached) {
      EXPECT_EQ(steps[0], "show");
      EXPECT_FALSE(Shown("HUDMytarget")) << "the arrow goes with the marker";
    }
    // Removed at once, so that the next round's search can't find the old fighter.
    rf::Object::DestroyImmediate(player);
  }
}

TEST_F(TargetMarkerTest, WaitsForThePlayerBeforeItReacts) {
  Frames(10);
  EXPECT_TRUE(Target()->bWarmUp);
  EXPECT_TRUE(steps.empty());
  ASSERT_TRUE(Shown("HUDMytarget"));
  AddPlayer(marker->Position() + rf::Vec2{0, 1});
  Frames(1);
  // A single frame is enough to find the player and report, as the fighter appears one unit away.
  // Five more frames in reach must add nothing.
  EXPECT_FALSE(Target()->bWarmUp);
  EXPECT_EQ(steps, std::vector<std::string>{"show"});
  Frames(5);
  EXPECT_EQ(steps.size(), 1u);
}

TEST_F(TargetMarkerTest, RemovedMarkerTakesItsArrowAlong) {
  Frames(1);
  ASSERT_NE(Find("HUDMytarget"), nullptr);
  rf::Object::Destroy(marker);
  Frames(1);
  EXPECT_EQ(Find("HUDMytarget"), nullptr);
}

// Zero is straight up and angles grow counterclockwise, so a target to the right gives -90. For
// {-2, -2} the result must be 135 and not the equal turn of -225, because the check compares plain
// numbers.
TEST(UIMyTargetAngle, ArrowDrawnUpwardTurnsToFaceTheTarget) {
  struct Case {
    rf::Vec2 target;
    float degrees;
  };
  for (Case c :
       {Case{{0, 5}, 0}, Case{{5, 0}, -90}, Case{{-5, 0}, 90}, Case{{3, 3}, -45}, Case{{-2, -2}, 45 + 90}}) {
    SCOPED_TRACE(testing::Message() << c.target.x << ", " << c.target.y);
    EXPECT_NEAR(game::UIMyTarget::PointingAngle({0, 0}, c.target), c.degrees, 1e-3f);
  }
  // The offset is {0, 5}, straight up. Measured from the origin instead, {2, 7} would give about
  // -16 degrees.
  EXPECT_NEAR(game::UIMyTarget::PointingAngle({2, 2}, {2, 7}), 0, 1e-3f) << "measured from the pivot";
}

}  // namespace
}  // namespace tutorial_test
