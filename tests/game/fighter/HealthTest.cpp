// A fighter's health: damage and death, the low-health event, healing, the health booster, the
// revival offer and the revival bonus, and the player's health bar.
#include "engine/core/Log.h"
#include "engine/physics/HingeJoint.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ai/AIMovement.h"
#include "game/battle/CampaignManager.h"
#include "game/data/GameData.h"
#include "game/fighter/BadLogic.h"
#include "game/fighter/BodyHit.h"
#include "game/fighter/CacheAttack.h"
#include "game/fighter/HealthScript.h"
#include "game/fighter/LogicEnemy.h"
#include "game/fighter/PlayerControl.h"
#include "game/fighter/PlayerManager.h"
#include "game/fighter/StatusDz.h"
#include "game/skills/CinematicLastHit.h"
#include "game/survival/SurvivalManager.h"
#include "tests/game/fighter/FighterTestScene.h"

namespace fighter_test {
namespace {

using game::BodyID;
using game::EventID;

// Each test starts with the default arena, C5 against C12, already one frame old, and with the
// player's health at hand. Anything that has to be set before the fighters start can't use this
// fixture.
class HealthTest : public FighterTest {
 protected:
  void SetUp() override {
    // The base has to run first: it resets the engine and registers the fighters that BuildArena
    // needs.
    FighterTest::SetUp();
    BuildArena();
    health = Player()->GetComponent<game::HealthScript>();
  }
  // Writes the two fields directly and posts nothing, so the bus and the stored ratio still show
  // the old health until the next ChangeHealth.
  void SetHealth(float now, float max) {
    health->health = now;
    health->maxHealth = max;
  }
  game::HealthScript* health = nullptr;
};

TEST_F(HealthTest, PlayerStartsAtTheHerosHpAndPostsIt) {
  EXPECT_EQ(health->maxHealth, 805);  // C5 at upgrade level 0
  EXPECT_EQ(health->health, 805);
  EXPECT_TRUE(health->Check);
  // The bus has been listening since before the arena was built, so the post made at the start is
  // caught. Its text is the health, an underscore and the ratio.
  EXPECT_EQ(bus.Count(EventID::ChangeHealth, "805_1"), 1);
  EXPECT_EQ(game::CinematicLastHit::rateHealth, 1);
  // The enemy's comes from the enemy bookkeeping and is reported there.
  EXPECT_EQ(Enemy()->GetComponent<game::HealthScript>()->maxHealth, 640);
  EXPECT_EQ(game::LogicEnemy::Instance()->lastHealthText, "640");
}

TEST_F(HealthTest, DamagePostsHealthAndRatioAndTheLowHealthEventOnceAt40Percent) {
  SetHealth(150, 150);
  // Drops the posts made at the start, so that what follows comes from the blows below.
  bus.Clear();
  // 150 less 60 leaves 90, a ratio of 0.6. The result false means that the fighter is still alive.
  EXPECT_FALSE(health->ChangeHealth(60));
  EXPECT_EQ(bus.Of(EventID::ChangeHealth).back(), "90_0.6");
  EXPECT_TRUE(bus.Of(EventID::HealthLower).empty());
  EXPECT_FLOAT_EQ(game::CinematicLastHit::rateHealth, 0.6f);
  // The limit itself counts as low: 60 of 150 sends the event. The next blow leaves 50, which is
  // lower still but sends nothing more.
  EXPECT_FALSE(health->ChangeHealth(30));  // 60 of 150: exactly 0.4
  EXPECT_EQ(bus.Of(EventID::ChangeHealth).back(), "60_0.4");
  EXPECT_EQ(bus.Of(EventID::HealthLower).size(), 1u);
  health->ChangeHealth(10);
  EXPECT_EQ(bus.Of(EventID::HealthLower).size(), 1u) << "once per fighter";
}

TEST_F(HealthTest, DeathWithoutRevivalEndsTheCampaignFightAndNeverGoesBelowZero) {
  SetHealth(20, 100);
  // Switched on so that the check after the death can see it being cleared.
  game::GameData::SetBeforeUP(game::UPGRADE_TYPE::ATK, true);
  // 20 less 35 would be -15, but health is held at 0 and the post reads "0_0".
  EXPECT_TRUE(health->ChangeHealth(35));
  EXPECT_EQ(health->health, 0);
  EXPECT_TRUE(health->death);
  EXPECT_EQ(bus.Of(EventID::ChangeHealth).back(), "0_0");
  EXPECT_EQ(bus.Count(EventID::OnEndGame, "L"), 1);
  EXPECT_FALSE(game::GameData::GetBeforeUP(game::UPGRADE_TYPE::ATK)) << "the boosters are used up";
  EXPECT_FALSE(game::PlayerLogic::bAvailaible);
  EXPECT_FALSE(Player()->GetComponent<game::PlayerControl>()->Enabled());
  // The body comes apart a frame after the fatal blow, so the joint can't be checked right after
  // ChangeHealth.
  Frames(1);
  EXPECT_TRUE(On<rf::HingeJoint>(Player(), BodyID::Head)->IsBroken());
  // Already dead: nothing changes and the answer stays "dead".
  EXPECT_TRUE(health->ChangeHealth(5));
  EXPECT_EQ(bus.Count(EventID::OnEndGame, "L"), 1);
}

TEST_F(HealthTest, SurvivalWithoutARevivalLogsItAndEndsTheRun) {
  // The flag changes which ending is posted, "SURVIVAL" instead of "L". No survival manager is in
  // the scene, so there is nobody to make an offer and the run ends at once.
  game::BadLogic::bSurvival = true;
  SetHealth(10, 100);
  rf::LogCapture log;
  EXPECT_TRUE(health->ChangeHealth(50));
  EXPECT_TRUE(log.Contains("Not Revival"));
  EXPECT_EQ(bus.Count(EventID::OnEndGame, "SURVIVAL"), 1);
}

TEST_F(HealthTest, AcceptedRevivalComesBackWithHalfTheMaximumAndStoresTheBonus) {
  // With a campaign manager present, the fatal blow opens an offer. Without one, as in the test of
  // a plain death, the same blow ends the fight straight away.
  auto* campaign =
      rf::SceneManager::Persistent().CreateObject("Campaign")->AddComponent<game::CampaignManager>();
  SetHealth(30, 200);
  rf::LogCapture log;
  EXPECT_FALSE(health->ChangeHealth(50)) << "the offer is open: not dead yet";
  EXPECT_TRUE(health->bCheckRevival);
  EXPECT_TRUE(log.Contains("Create Revival"));
  EXPECT_TRUE(game::BadLogic::bPause);
  EXPECT_FALSE(game::PlayerLogic::bAvailaible);
  EXPECT_TRUE(bus.Of(EventID::OnEndGame).empty());
  // The return value alone doesn't tell the whole state: the blow that opens the offer gives
  // false, while later ones give true although the fighter may yet come back.
  EXPECT_TRUE(health->ChangeHealth(10)) << "no change while the offer is open";
  EXPECT_EQ(health->health, 0);
  // Such a blow has the hit code mark the fighter finished; the revived fighter fights on.
  Player()->GetComponent<game::StatusDz>()->bOver = true;

  campaign->Revival();
  EXPECT_FALSE(game::BadLogic::bPause);
  // 12 frames reach 0.2 s and 6 more reach 0.3 s, so the two checks stand on either side of the
  // delay. The pause is already lifted before it ends.
  Seconds(0.2);
  EXPECT_TRUE(health->bCheckRevival) << "the answer lands 0.25 s of real time later";
  Seconds(0.1);
  EXPECT_FALSE(health->bCheckRevival);
  EXPECT_FALSE(health->death);
  // Half of the maximum of 200, whatever the health was before the blow.
  EXPECT_EQ(health->health, 100);
  EXPECT_TRUE(game::PlayerLogic::bAvailaible);
  EXPECT_FALSE(Player()->GetComponent<game::StatusDz>()->bOver);
  EXPECT_EQ(bus.Of(EventID::ChangeHealth).back(), "100_0.5");
  EXPECT_FLOAT_EQ(game::CinematicLastHit::rateHealth, 0.5f) << "the stars read the revived health";
  // The bonus is only stored here. The fighter started next reads it, as RevivalBonusTest shows.
  EXPECT_EQ(rf::Prefs::GetInt("PW50", 0), 1);
  // A second death in the same battle gets no offer.
  EXPECT_TRUE(health->ChangeHealth(500));
  EXPECT_EQ(bus.Count(EventID::OnEndGame, "L"), 1);
}

TEST_F(HealthTest, RefusedRevivalEndsTheFightAndLaterBlowsTakeTheKillingBranchOnce) {
  auto* campaign =
      rf::SceneManager::Persistent().CreateObject("Campaign")->AddComponent<game::CampaignManager>();
  SetHealth(30, 200);
  // The result is not checked, as the call only serves to open the offer that is refused next.
  health->ChangeHealth(50);
  campaign->NonRevival();
  Seconds(0.3);
  EXPECT_EQ(bus.Count(EventID::OnEndGame, "L"), 1);
  EXPECT_FALSE(game::PlayerLogic::bAvailaible);
  // After a refusal the flag is what blocks further changes, so clearing it here would let blows
  // change a finished fighter's health again.
  EXPECT_TRUE(health->bCheckRevival) << "stays set: no more health changes";
  Frames(1);
  EXPECT_TRUE(On<rf::HingeJoint>(Player(), BodyID::BodyB)->IsBroken());
  // The next blow takes the player's killing-blow branch, once.
  auto* head = On<game::BodyHit>(Player(), BodyID::Head);
  rf::Object* enemyHand = PartOf(Enemy(), BodyID::HandL);
  // The contact is handed straight to the head's handler, so the blow lands without waiting for
  // physics to bring hand and head together.
  head->OnCollisionEnter(Touch(enemyHand, Player()->Position()));
  EXPECT_TRUE(Player()->GetComponent<game::StatusDz>()->bOver);
  EXPECT_EQ(bus.Count(EventID::SlowMotion, "2_0.1"), 1);
}

TEST_F(HealthTest, SurvivalRevivalGoesThroughTheSurvivalManager) {
  game::BadLogic::bSurvival = true;
  auto* survival =
      rf::SceneManager::Persistent().CreateObject("Survival")->AddComponent<game::SurvivalManager>();
  SetHealth(10, 100);
  EXPECT_FALSE(health->ChangeHealth(50));
  // The open offer leaves its callback with the manager. The test stops here if there is none,
  // since the refusal below has nothing to answer without it.
  ASSERT_TRUE(survival->cbRevival);
  survival->NonRevival();
  Seconds(0.3);
  EXPECT_EQ(bus.Count(EventID::OnEndGame, "SURVIVAL"), 1);
}

TEST_F(HealthTest, HealingTakesWholePointsAndStopsAtTheMaximum) {
  SetHealth(100, 333);
  // The argument is a percentage of the maximum and not a number of points. The fraction is cut
  // off, not rounded, so 100 becomes 199.
  health->RestoreHealth(30);  // 99.9 -> 99
  EXPECT_EQ(health->health, 199);
  // 60 percent of 333 is 199.8, cut to 199. Added to 199 that would give 398, so the maximum of
  // 333 takes over.
  health->RestoreHealth(60);
  EXPECT_EQ(health->health, 333);
  EXPECT_EQ(bus.Of(EventID::ChangeHealth).back(), "333_1");
}

TEST_F(HealthTest, HealthBoosterRaisesTheMaximumByWholePointsOnlyWhenOn) {
  SetHealth(50, 805);
  health->UpBoosterHp();
  EXPECT_EQ(health->maxHealth, 805) << "booster off";
  game::GameData::SetBeforeUP(game::UPGRADE_TYPE::HP, true);
  // The booster also fills the health up to the new maximum: 50 becomes 925 and not 170.
  health->UpBoosterHp();
  EXPECT_EQ(health->maxHealth, 925);  // 805 + 120 (120.75 cut)
  EXPECT_EQ(health->health, 925);
}

TEST_F(HealthTest, EnemyDeathReportsToTheBookkeepingAndStopsItsSteering) {
  auto* enemyHealth = Enemy()->GetComponent<game::HealthScript>();
  // 640 less 40 leaves 600, a ratio of 0.9375. The text for an enemy holds the health alone,
  // without the ratio that the player's post carries.
  enemyHealth->ChangeHealth(40);
  EXPECT_EQ(game::LogicEnemy::Instance()->lastHealthText, "600");
  EXPECT_FLOAT_EQ(game::LogicEnemy::Instance()->lastHealthRatio, 600.0f / 640);
  EXPECT_TRUE(Enemy()->GetComponent<game::AIMovement>()->Enabled());
  // An enemy gets no offer: the fatal blow gives true at once and switches its steering off.
  EXPECT_TRUE(enemyHealth->ChangeHealth(1000));
  EXPECT_FALSE(Enemy()->GetComponent<game::AIMovement>()->Enabled());
  EXPECT_TRUE(bus.Of(EventID::OnEndGame).empty()) << "an enemy's death ends nothing by itself";
}

// Uses the plain fixture because the stored flag must be in place before the arena is built.
// HealthTest would have built it already.
class RevivalBonusTest : public FighterTest {};

TEST_F(RevivalBonusTest, TheNextFighterGetsHalfAgainAttackOnEveryStrikingPartAndTheFlagIsUsed) {
  rf::Prefs::SetInt("PW50", 1);
  BuildArena();
  float base = 56;  // C5's attack at upgrade level 0
  for (BodyID id :
       {BodyID::HandR, BodyID::HandL, BodyID::FootR, BodyID::FootL, BodyID::ArmR, BodyID::LegTL}) {
    // 56 times 1.5 is 84 on every part listed, arms and legs as well as hands and feet.
    EXPECT_FLOAT_EQ(On<game::CacheAttack>(Player(), id)->ATK, base * 1.5f) << static_cast<int>(id);
  }
  // The default of 1 makes the check strict: the flag must have been written back as 0, since a
  // missing key would read as 1 and fail.
  EXPECT_EQ(rf::Prefs::GetInt("PW50", 1), 0);
  // The enemy's parts never take it.
  EXPECT_FLOAT_EQ(On<game::CacheAttack>(Enemy(), BodyID::HandL)->ATK, 86);
}

TEST_F(HealthTest, PlayersBarShowsHealthRatioAndAShortFlash) {
  rf::Object* bar = rf::SceneManager::Persistent().CreateObject("Bar");
  rf::Label* text = bar->CreateChild("T")->AddComponent<rf::Label>();
  rf::Label* ratio = bar->CreateChild("R")->AddComponent<rf::Label>();
  rf::Image* fill = bar->CreateChild("F")->AddComponent<rf::Image>();
  rf::Image* flash = bar->CreateChild("E")->AddComponent<rf::Image>();
  game::PlayerManager* manager;
  {
    rf::ConstructionScope scope;
    // The widgets are assigned inside the scope, so the manager has all four by the time it
    // closes.
    manager = bar->AddComponent<game::PlayerManager>();
    manager->textHealth = text;
    manager->textRatioHealth = ratio;
    manager->imgFillbar = fill;
    manager->imgFillEffect = flash;
  }
  // Switched off first, so finding it on after the blow proves that the blow did it.
  flash->SetEnabled(false);
  SetHealth(150, 150);
  health->ChangeHealth(60);
  EXPECT_EQ(text->text, "HP90");
  EXPECT_EQ(ratio->text, "60%");
  EXPECT_FLOAT_EQ(fill->fillAmount, 0.6f);
  EXPECT_TRUE(flash->Enabled());
  // The wait is 9 frames, so the flash must be over within 0.15 s.
  Seconds(0.15);
  EXPECT_FALSE(flash->Enabled());
  // A text without a ratio is reported and changes nothing.
  rf::LogCapture log;
  // The text has no underscore to split at. The bar keeps its last good value, and the bad text is
  // logged once.
  manager->ChangeHealth("broken");
  EXPECT_EQ(text->text, "HP90");
  EXPECT_EQ(log.Count("broken"), 1);
}

}  // namespace
}  // namespace fighter_test
