// The practice arena played as a person would, headless: the hero steered with the on-screen
// joystick (a pointer pressed on it and dragged toward the dummy) until the dummy dies and
// comes apart. The same run twice gives the same fight.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Input.h"
#include "engine/ui/Joystick.h"
#include "game/battle/PracticeArena.h"
#include "game/fighter/HealthScript.h"
#include "game/fighter/RgContainer.h"
#include "game/fighter/StatusDz.h"
#include "tests/support/TempDir.h"

namespace {

// The press, the moves and the release must carry the same id to count as one finger.
constexpr int kPointer = 5;

// What one fight left behind, in a form two runs can be compared by. Frames count from the start
// of the fight, and -1 means the event never came; without a death the last three fields keep
// their defaults.
struct FightRecord {
  std::vector<float> health;  // the dummy's health every 30 frames
  int firstDamageFrame = -1;
  int deathFrame = -1;
  int brokenHinges = 0;  // of the dummy, a few frames after its death
  float spread = 0;      // how far its hand ended from its torso
  rf::Vec2 playerAtDeath;
};

// Launch opens the practice scene with a fixed seed, and Fight then plays it through queued
// pointer events alone, one frame at a time. Arena and Stick return null when their object is
// missing, and Fight uses both unchecked.
class FighterPracticeTest : public testing::Test {
 protected:
  void Launch(const std::string& hero) {
    app::CommandLine options;
    options.headless = true;
    options.profilePath = dir.File("profile.db");
    options.seed = 7;
    options.scene = "Practice";
    options.hero = hero;
    std::string error;
    ASSERT_TRUE(session.Start(options, error)) << error;
    Frame();
  }
  void Frame() { session.StepFrames(1); }
  game::PracticeArena* Arena() const {
    rf::Object* o = rf::SceneManager::ActiveScene()->FindObject("PracticeArena");
    return o ? o->GetComponent<game::PracticeArena>() : nullptr;
  }
  // The joystick the settings show.
  rf::Object* Stick() const {
    // The left stick wins if both are found.
    for (const char* name : {"JoystickLeft", "JoystickRight"}) {
      if (rf::Object* o = rf::SceneManager::ActiveScene()->FindObject(name)) return o;
    }
    return nullptr;
  }

  FightRecord Fight(int frameLimit) {
    FightRecord record;
    game::PracticeArena* arena = Arena();
    // Taken once, so that every later reading is of the same dummy, whatever becomes of the
    // arena's list. The list must not be empty.
    rf::Ref<rf::Object> enemy(arena->enemies.front().Get());
    rf::Object* stick = Stick();
    rf::Vec2 center = stick->Position();
    // The press lands on the stick's centre, and the moves in the loop then drag from there.
    rf::Input::QueuePointerDown(kPointer, center);
    float start = enemy->GetComponent<game::HealthScript>()->health;
    for (int f = 0; f < frameLimit; ++f) {
      rf::Object* player = arena->player.Get();
      // The aim is worked out anew each frame, as both fighters move. A dummy straight to the
      // right gives (1, 0) and puts the pointer 100 to the right of the stick's centre.
      rf::Vec2 to = (enemy->Position() - player->Position()).Normalized();
      rf::Input::QueuePointerMove(kPointer, center + to * 100);
      Frame();
      float health = enemy->GetComponent<game::HealthScript>()->health;
      // Samples fall on frames 0, 30, 60 and so on, so a limit of 3600 frames gives at most 120.
      if (f % 30 == 0) record.health.push_back(health);
      if (record.firstDamageFrame < 0 && health < start) record.firstDamageFrame = f;
      if (enemy->GetComponent<game::StatusDz>()->bOver) {
        record.deathFrame = f;
        record.playerAtDeath = player->Position();
        break;
      }
    }
    // Released even when time ran out, so that no press is left over for what follows.
    rf::Input::QueuePointerUp(kPointer, center);
    if (record.deathFrame < 0) return record;
    // The body needs some frames to come apart before its hinges and spread are measured.
    for (int f = 0; f < 20; ++f) Frame();
    auto* container = enemy->GetComponent<game::RgContainer>();
    // Entries without a part are skipped; every other one must have a hinge joint, as it is used
    // without a null check.
    for (const auto& entry : container->container) {
      if (entry.part && entry.body->Owner()->GetComponent<rf::HingeJoint>()->IsBroken())
        ++record.brokenHinges;
    }
    record.spread = rf::Vec2::Distance(container->Get(game::BodyID::HandL)->Position(),
                                       container->Get(game::BodyID::BodyT)->Position());
    return record;
  }

  testsupport::TempDir dir;
  app::GameSession session;
};

TEST_F(FighterPracticeTest, HeroSteeredByTheJoystickBeatsTheDummyUntilItComesApart) {
  Launch("C5");
  ASSERT_NE(Arena(), nullptr);
  ASSERT_NE(Stick(), nullptr);
  // Pressing the stick toward the dummy drives the virtual axes.
  rf::Object* stick = Stick();
  rf::Input::QueuePointerDown(kPointer, stick->Position());
  rf::Input::QueuePointerMove(kPointer, stick->Position() + rf::Vec2{100, 0});
  Frame();
  Frame();
  // The axis is the drag divided by 110, so 100 gives about 0.909, short of full deflection.
  EXPECT_NEAR(rf::Joystick::GetAxis("Horizontal"), 100.0f / 110, 0.01f);
  EXPECT_NEAR(rf::Joystick::GetAxis("Vertical"), 0, 0.01f);
  // Fight presses with the same pointer id, so this press has to end first.
  rf::Input::QueuePointerUp(kPointer, stick->Position());
  Frame();
  EXPECT_EQ(rf::Joystick::GetAxis("Horizontal"), 0);

  // 3600 frames, a minute at 60 a second; the first blow must land within 300 of them.
  FightRecord fight = Fight(60 * 60);
  ASSERT_GE(fight.firstDamageFrame, 0) << "no blow landed";
  EXPECT_LT(fight.firstDamageFrame, 60 * 5);
  // Has to come before the hinge and spread checks, whose values stay 0 while the dummy lives.
  ASSERT_GE(fight.deathFrame, 0) << "the dummy never died; its health went " << fight.health.size();
  for (size_t i = 1; i < fight.health.size(); ++i) EXPECT_LE(fight.health[i], fight.health[i - 1]);
  EXPECT_EQ(fight.brokenHinges, 13) << "the body falls apart, it does not merely go limp";
  EXPECT_GT(fight.spread, 1.0f);
  // The arena keeps the fight inside its walls.
  EXPECT_LT(std::abs(fight.playerAtDeath.x), game::PracticeArena::kHalfWidth + 1);
}

TEST_F(FighterPracticeTest, TheSameRunTwiceGivesTheSameFight) {
  Launch("C11");
  FightRecord first = Fight(60 * 20);
  // The second launch uses the same profile and seed, so the fight must not depend on anything the
  // first one left there.
  session.Stop();
  Launch("C11");
  FightRecord second = Fight(60 * 20);
  // Two empty records would compare equal and prove nothing.
  ASSERT_FALSE(first.health.empty());
  // The floats are compared exactly, with no tolerance: the smallest drift between the runs fails.
  // Neither fight has to end in a death, as two frames of -1 match too.
  EXPECT_EQ(first.health, second.health);
  EXPECT_EQ(first.deathFrame, second.deathFrame);
  EXPECT_EQ(first.playerAtDeath, second.playerAtDeath);
}

}  // namespace
