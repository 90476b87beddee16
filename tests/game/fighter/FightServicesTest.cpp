// What the fighters ask of the battle's services, with the least behaviour the fight needs:
// the start weapon, the camera's targets and punch-in, the finishing blow, the enemy books and
// the severed-limb spurt.
#include <ostream>
#include "engine/physics/HingeJoint.h"
#include "engine/render/Camera.h"
#include "game/battle/CameraControl.h"
#include "game/battle/EffectManager.h"
#include "game/fighter/BadLogic.h"
#include "game/fighter/BloodBreak.h"
#include "game/fighter/LogicEnemy.h"
#include "game/fighter/RagdollControl.h"
#include "game/fighter/StatusDz.h"
#include "game/skills/CinematicLastHit.h"
#include "game/weapons/WeaponManager.h"
#include "tests/game/fighter/FighterTestScene.h"

namespace fighter_test {
namespace {

using game::CharacterID;

class FightServicesTest : public FighterTest {};

// An expected weapon of None means that no spawn may be asked for at all, not that an empty one is
// spawned.
struct WeaponCase {
  const char* name;
  CharacterID hero;
  bool tutorial;
  game::WeaponID expected;
};

void PrintTo(const WeaponCase& c, std::ostream* os) { *os << c.name; }

// Deriving from FightServicesTest brings in the arena helpers, while WithParamInterface adds the
// table of cases.
class StartWeaponTest : public FightServicesTest, public testing::WithParamInterface<WeaponCase> {};

TEST_P(StartWeaponTest, ThePlayersFighterAsksForItsStartWeapon) {
  const WeaponCase& c = GetParam();
  // The flag must be set before BuildArena, because that call also runs the first frame and the
  // weapon has been chosen by the time it returns.
  game::BadLogic::bTutorial = c.tutorial;
  BuildArena(c.hero);
  auto* manager = game::WeaponManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->lastSpawned, c.expected);
  // The arena holds a hero and one enemy, so a count of 2 would mean that the enemy had asked as
  // well.
  EXPECT_EQ(manager->spawnCount, c.expected == game::WeaponID::None ? 0 : 1) << "enemies ask nothing here";
  if (c.expected != game::WeaponID::None) {
    EXPECT_TRUE(manager->lastForPlayer);
  }
}

// C5 is listed twice with only the tutorial flag changed. The pair shows that the flag, and not
// the hero, turns None into W13.
INSTANTIATE_TEST_SUITE_P(
    Heroes, StartWeaponTest,
    testing::Values(WeaponCase{"BareHanded", CharacterID::C5, false, game::WeaponID::None},
                    WeaponCase{"Armed", CharacterID::C2, false, game::WeaponID::W1},
                    WeaponCase{"TutorialGivesW13", CharacterID::C5, true, game::WeaponID::W13}),
    [](const testing::TestParamInfo<WeaponCase>& info) { return info.param.name; });

TEST_F(FightServicesTest, CameraFramesTheTorsosAndPunchesInOnce) {
  BuildArena();
  auto* camera = game::CameraControl::Instance();
  ASSERT_NE(camera, nullptr);
  EXPECT_TRUE(camera->HasTarget(Player()->GetComponent<game::RagdollControl>()->tBodyT));
  EXPECT_TRUE(camera->HasTarget(Enemy()->GetComponent<game::RagdollControl>()->tBodyT));
  Frames(1);
  // The camera aims at the midpoint of the two torsos, held within rangeX on either side of zero.
  // With a rangeX of 3, a midpoint at 4 would give 3 and one at 2 would stay 2.
  rf::Vec2 mean = (Player()->GetComponent<game::RagdollControl>()->tBodyT->Position() +
                   Enemy()->GetComponent<game::RagdollControl>()->tBodyT->Position()) *
                  0.5f;
  EXPECT_NEAR(camera->Owner()->Position().x, rf::Clamp(mean.x, -camera->rangeX, camera->rangeX), 0.05f);
  // The ragdoll itself takes its torso off the camera's list, so the caller doesn't need to know
  // which part was being followed.
  Enemy()->GetComponent<game::RagdollControl>()->RemoveTarget();
  EXPECT_FALSE(camera->HasTarget(Enemy()->GetComponent<game::RagdollControl>()->tBodyT));

  auto* lens = camera->Owner()->GetComponent<rf::Camera>();
  float size = lens->orthographicSize;
  camera->ZoomIn(true);
  // Ten frames must leave the zoom unfinished, or the second ZoomIn below would start a new one
  // instead of being ignored.
  Frames(10);
  EXPECT_LT(lens->orthographicSize, size);
  EXPECT_TRUE(camera->bZooming);
  float during = lens->orthographicSize;
  camera->ZoomIn(true);  // ignored while one runs
  Frames(1);
  // One frame takes exactly one speedZoomIn off the size. Had the second call started another zoom
  // beside the first, two steps would be gone.
  EXPECT_NEAR(lens->orthographicSize, during - camera->speedZoomIn, 1e-4);
}

TEST_F(FightServicesTest, TheLastHitLetsTheTargetFallApartOnTheNextFrameAndWins) {
  BuildArena();
  auto* cinematic = game::CinematicLastHit::Instance();
  ASSERT_NE(cinematic, nullptr);
  EXPECT_EQ(cinematic->Owner(), Player());
  rf::Object* torso = Enemy()->GetComponent<game::RagdollControl>()->tBodyT;
  cinematic->LastHit(torso, 12);
  // The blow itself ends any slow motion and zooms out; pointing at the target belongs to the
  // finishing action.
  EXPECT_EQ(bus.Count(game::EventID::SlowMotion, "F"), 1);
  EXPECT_FALSE(game::CameraControl::Instance()->bLasthit);
  EXPECT_TRUE(bus.Of(game::EventID::OnEndGame).empty());
  // The win is posted a frame after the blow and not inside LastHit, so code that calls LastHit
  // can't count on the fight being over when it returns.
  Frames(1);
  // The log is not cleared in between, so the 2 is one "F" from the blow itself and one more from
  // this frame.
  EXPECT_EQ(bus.Count(game::EventID::SlowMotion, "F"), 2);
  EXPECT_EQ(bus.Count(game::EventID::OnEndGame, "W"), 1);
  Frames(1);
  EXPECT_TRUE(On<rf::HingeJoint>(Enemy(), game::BodyID::Head)->IsBroken());
}

TEST_F(FightServicesTest, EnemyBooksAddUpTheDamageOnBothSides) {
  BuildArena();
  auto* books = game::LogicEnemy::Instance();
  // Each side has its own running total: 30 and 12 add up to 42 in one, while the 7 stays alone in
  // the other.
  game::LogicEnemy::DamageOfPlayer(7);
  game::LogicEnemy::DamageOfEnemy(30);
  game::LogicEnemy::DamageOfEnemy(12);
  EXPECT_EQ(books->_DamageOfPlayer, 7);
  EXPECT_EQ(books->_DamageOfEnemy, 42);
  // No queue is wired in this arena, so the three answers below are the fallbacks. The 640 is also
  // the health that the C12 enemy starts with.
  EXPECT_EQ(game::LogicEnemy::GetStat("C12").HP.Value, 640);
  EXPECT_EQ(game::LogicEnemy::GetLayerGraphics(game::ClassChar::Enemy), "p1");
  EXPECT_FALSE(game::LogicEnemy::CheckCinematic());
}

TEST_F(FightServicesTest, SeveredLimbSpurtsRideOnThePartAndGoBackToThePoolAfterThreeSeconds) {
  BuildArena();
  auto* effects = game::EffectManager::Instance();
  rf::Object* hand = PartOf(Enemy(), game::BodyID::HandL);
  effects->GetBloodBreak(hand, hand->Position());
  std::vector<game::BloodBreak*> spurts;
  // Searching below the hand proves that the spurt was attached to the part, so it moves along
  // with it.
  hand->GetComponentsInChildren<game::BloodBreak>(spurts);
  ASSERT_EQ(spurts.size(), 1u);
  game::BloodBreak* spurt = spurts.front();
  EXPECT_TRUE(spurt->Owner()->ActiveSelf());
  // The two waits close in on the three-second mark: 174 frames end at 2.9 s with the spurt still
  // on the hand, and 12 more reach 3.1 s, when it must be back.
  Seconds(2.9);
  EXPECT_EQ(spurt->Owner()->Parent(), hand);
  Seconds(0.2);
  EXPECT_FALSE(spurt->Owner()->ActiveSelf());
  // Going back means both switched off and hung under the effect manager again. A spurt left under
  // the hand would share the fate of that fighter's body.
  EXPECT_EQ(spurt->Owner()->Parent(), effects->Owner());
  // The pool hands the same spurt out again.
  effects->GetBloodBreak(Player(), Player()->Position());
  // The old pointer is still valid because the spurt was returned and not destroyed. Finding it
  // under the player shows that the same object was used again.
  EXPECT_EQ(spurt->Owner()->Parent(), Player());
}

}  // namespace
}  // namespace fighter_test
