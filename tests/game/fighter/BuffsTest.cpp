// Items and boosters through the switchboard: healing, the shield, the timed speed and attack
// boosts, and the pre-battle boosters.
#include "game/data/GameData.h"
#include "game/fighter/BadLogic.h"
#include "game/fighter/BodyHit.h"
#include "game/fighter/CacheAttack.h"
#include "game/fighter/CacheDefence.h"
#include "game/fighter/HealthScript.h"
#include "game/fighter/Movement.h"
#include "game/fighter/PlayerControl.h"
#include "game/fighter/PlayerShield.h"
#include "game/fighter/PlayerShieldContact.h"
#include "game/fighter/PropertisContact.h"
#include "tests/game/fighter/FighterTestScene.h"

namespace fighter_test {
namespace {

using game::BodyID;

// Uses items and boosters through PropertisContact and reads the effect off the player's own
// components. A timed boost multiplies a value at the start and multiplies it again at the end, so
// the old value does not come back. The arena must stand before the contact is fetched, and the
// end of an item is gathered in a list through a callback. BoosterStartTest builds its arena
// inside the test instead, because its flags have to be set first.
class BuffsTest : public FighterTest {
 protected:
  void SetUp() override {
    FighterTest::SetUp();
    BuildArena();
    contact = game::PropertisContact::Instance();
    // A fatal failure in SetUp skips the test body, so the tests can use contact without checking
    // it.
    ASSERT_NE(contact, nullptr);
    itemEnded = contact->RigisterDisableUIItem([this](game::TypeItem item) { ended.push_back(item); });
  }
  float Speed() const { return Player()->GetComponent<game::PlayerControl>()->fValueSpeed; }
  float MoveSpeed() const { return Player()->GetComponent<game::Movement>()->moveSpeed; }
  float Attack(BodyID id) const { return On<game::CacheAttack>(Player(), id)->ATK; }

  game::PropertisContact* contact = nullptr;
  std::vector<game::TypeItem> ended;
  // Declared after the list the callback writes to, so it is destroyed before that list.
  rf::Connection itemEnded;
};

// The end takes 30 % off the raised speed: 1.3 * 0.7 = 0.91. A speed of 0.86 goes to 1.118 and
// ends at 0.7826.
TEST_F(BuffsTest, SpeedBoostEndsAt91PercentOfTheSpeedBeforeIt) {
  float before = Speed();
  contact->UpSpeed();
  EXPECT_FLOAT_EQ(Speed(), before * 1.3f);
  // Movement keeps a speed of its own, 29 times the control's value, and a boost has to move both
  // together.
  EXPECT_FLOAT_EQ(MoveSpeed(), Speed() * 29);
  EXPECT_TRUE(contact->bActived[2]);
  // 9.9 s and then 10.1 s enclose the boost's length of ten seconds.
  Seconds(9.9);
  EXPECT_FLOAT_EQ(Speed(), before * 1.3f);
  Seconds(0.2);
  EXPECT_NEAR(Speed(), before * 0.91f, 1e-4);
  EXPECT_FALSE(contact->bActived[2]);
  EXPECT_EQ(ended, (std::vector<game::TypeItem>{game::TypeItem::SPEED}));
}

TEST_F(BuffsTest, AttackBoostEndsAt96PercentOnEveryStrikingPartOnly) {
  float hand = Attack(BodyID::HandR);
  float leg = Attack(BodyID::LegTL);
  contact->UpATK();
  EXPECT_FLOAT_EQ(Attack(BodyID::HandR), hand * 1.2f);
  EXPECT_FLOAT_EQ(Attack(BodyID::LegTL), leg * 1.2f);
  // The enemy's parts registered nothing.
  EXPECT_FLOAT_EQ(On<game::CacheAttack>(Enemy(), BodyID::HandR)->ATK, 86);
  Seconds(15.1);
  EXPECT_NEAR(Attack(BodyID::HandR), hand * 0.96f, 1e-3);
  EXPECT_NEAR(Attack(BodyID::LegTL), leg * 0.96f, 1e-3);
  EXPECT_EQ(ended, (std::vector<game::TypeItem>{game::TypeItem::STRENGTH}));
  // 10 striking parts of 13: hands, feet, arms and legs; the head and the torso only defend.
  EXPECT_EQ(contact->_UpATK.ListenerCount(), 10);
}

TEST_F(BuffsTest, ASecondSpeedItemStacksAndOnlyTheFirstEndLowersIt) {
  float before = Speed();
  contact->UpSpeed();
  Seconds(3);
  contact->UpSpeed();
  EXPECT_FLOAT_EQ(Speed(), before * 1.3f * 1.3f);
  // 10.2 s after the first item. Its end lowers the doubly raised speed once: 0.86 * 1.69 =
  // 1.4534, then * 0.7 = about 1.017.
  Seconds(7.2);  // the first end
  EXPECT_NEAR(Speed(), before * 1.3f * 1.3f * 0.7f, 1e-4);
  Seconds(3);  // the second end finds the flag cleared
  EXPECT_NEAR(Speed(), before * 1.3f * 1.3f * 0.7f, 1e-4);
  // Two items were used but one end is reported, as the report depends on the same flag.
  EXPECT_EQ(ended.size(), 1u);
}

TEST_F(BuffsTest, ShieldMakesBlowsHarmlessForItsDurationAndASecondOneDoesNotExtendIt) {
  contact->ActiveShield();
  auto* shield = Player()->GetComponent<game::PlayerShieldContact>();
  ASSERT_NE(shield->pShield, nullptr) << "made from \"Effects/Shield\" on first use";
  EXPECT_TRUE(game::BadLogic::bShield);
  EXPECT_TRUE(shield->pShield->IsShown());
  EXPECT_TRUE(contact->bActived[1]);
  Seconds(3);
  contact->ActiveShield();
  // 5.1 s after the first item and 2.1 s after the second; a renewed shield would still be up
  // here.
  Seconds(2.1);  // the first timer still ends the shield
  EXPECT_FALSE(game::BadLogic::bShield);
  EXPECT_FALSE(shield->pShield->IsShown());
  EXPECT_TRUE(contact->bActived[1]) << "never cleared again";
}

TEST_F(BuffsTest, HealingItemRestoresThirtyPercent) {
  auto* health = Player()->GetComponent<game::HealthScript>();
  // Low enough that 341 stays under the maximum of 805, so no upper limit touches the sum.
  health->health = 100;
  contact->RestoreHealth();
  EXPECT_EQ(health->health, 100 + 241);  // 30 % of 805, whole points
  EXPECT_FALSE(contact->bActived[0]);
}

TEST_F(BuffsTest, BoostersCallEveryCallbackAndEachChecksItsOwnFlag) {
  float hand = Attack(BodyID::HandL);
  float armDefence = On<game::CacheDefence>(Player(), BodyID::ArmL)->DEF;
  float headDefence = On<game::CacheDefence>(Player(), BodyID::Head)->DEF;
  float speed = Speed();
  // With the flags still off the calls go through and change nothing; the same calls count once
  // SetBeforeUP has switched them on.
  contact->BoosterATK();
  contact->BoosterSpeed();
  EXPECT_FLOAT_EQ(Attack(BodyID::HandL), hand) << "booster off";
  EXPECT_FLOAT_EQ(Speed(), speed);
  for (auto type : {game::UPGRADE_TYPE::ATK, game::UPGRADE_TYPE::DEF, game::UPGRADE_TYPE::SPEED,
                    game::UPGRADE_TYPE::HP}) {
    game::GameData::SetBeforeUP(type, true);
  }
  contact->BoosterATK();
  contact->BoosterDef();
  contact->BoosterSpeed();
  contact->BoosterHp();
  EXPECT_FLOAT_EQ(Attack(BodyID::HandL), hand * 1.15f);
  EXPECT_FLOAT_EQ(Speed(), speed * 1.15f);
  EXPECT_FLOAT_EQ(MoveSpeed(), speed * 1.15f * 29);
  // 805 * 1.15 = 925.75, cut to whole points.
  EXPECT_EQ(Player()->GetComponent<game::HealthScript>()->maxHealth, 925);
  // The defence booster reaches the parts that also strike (Semi); pure defenders keep theirs.
  EXPECT_FLOAT_EQ(On<game::CacheDefence>(Player(), BodyID::ArmL)->DEF, armDefence * 1.15f);
  EXPECT_FLOAT_EQ(On<game::CacheDefence>(Player(), BodyID::Head)->DEF, headDefence);
}

class BoosterStartTest : public FighterTest {};

TEST_F(BoosterStartTest, BoostersOnWhenTheFightStartsRaiseTheStartingValues) {
  // The flags go in before BuildArena, since the parts take their boosted values while the arena
  // is built and no booster call follows.
  for (auto type : {game::UPGRADE_TYPE::ATK, game::UPGRADE_TYPE::DEF, game::UPGRADE_TYPE::SPEED,
                    game::UPGRADE_TYPE::HP}) {
    game::GameData::SetBeforeUP(type, true);
  }
  BuildArena();
  // 56 becomes 64.4 and the leg's defence of 17.9 becomes 20.585, while the torso, which does not
  // strike, stays at 17.9.
  EXPECT_FLOAT_EQ(On<game::CacheAttack>(Player(), BodyID::FootR)->ATK, 56 * 1.15f);
  EXPECT_FLOAT_EQ(On<game::CacheDefence>(Player(), BodyID::LegR)->DEF, 17.9f * 1.15f);
  EXPECT_FLOAT_EQ(On<game::CacheDefence>(Player(), BodyID::BodyT)->DEF, 17.9f);
  EXPECT_FLOAT_EQ(Player()->GetComponent<game::PlayerControl>()->fValueSpeed, 0.86f * 1.15f);
  EXPECT_EQ(Player()->GetComponent<game::HealthScript>()->maxHealth, 925);
  EXPECT_EQ(bus.Count(game::EventID::ChangeHealth, "925_1"), 1);
}

}  // namespace
}  // namespace fighter_test
