// The blow's rule as a table: damage from attack, critical percentage and defence (shield and
// side), then the reaction from the damage and whether it killed.
#include "game/fighter/BlowRule.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace game {
namespace {

// Feeds the two halves of the blow's rule from tables. Damage takes attack, critical and defence
// with the side and shield flags, and Outcome takes part, strength, weapon and side along with a
// damage and a kill flag given by the row. The halves are tested apart, so an outcome row's damage
// need not follow from any attack value. Each row becomes a test of its own, named after its first
// field.
BlowInput Blow(float attack, float critical, float defence, bool onPlayer = false, bool shield = false) {
  BlowInput in;
  in.attack = attack;
  in.critical = critical;
  in.defence = defence;
  in.onPlayer = onPlayer;
  in.shield = shield;
  return in;
}

// DamageRulesTest.cpp has a struct of this name too; the unnamed namespace keeps the two types
// apart when both are linked into one program.
struct DamageCase {
  // Also the suffix of the test's name, so it must be unique in its table and hold no spaces or
  // dashes.
  std::string name;
  BlowInput in;
  float damage;
};

// GoogleTest finds this by argument type, so it has to stay in the struct's namespace. Without it
// a failure would print the row as raw bytes.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class BlowDamageTest : public testing::TestWithParam<DamageCase> {};

TEST_P(BlowDamageTest, DamageFollowsTheFormulaTheShieldAndTheSide) {
  EXPECT_EQ(BlowRule::Damage(GetParam().in), GetParam().damage);
}

// Attack times critical / 100, less defence, cut to whole points and held at 0 or more. 55 at 150
// % is 82.5, less 20 is 62.5, so 62. 10 less 50 would be -40, so 0. The shield brings a blow to 0
// only together with onPlayer.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlowDamageTest,
    testing::Values(DamageCase{"PlainHit", Blow(100, 100, 10), 90},
                    DamageCase{"CriticalCutToWholePoints", Blow(55, 150, 20), 62},
                    DamageCase{"DefenceAboveAttackNeverHeals", Blow(10, 100, 50), 0},
                    DamageCase{"ShieldedPlayerTakesNothing", Blow(100, 300, 0, true, true), 0},
                    DamageCase{"UnshieldedPlayerTakesTheFormula", Blow(100, 300, 0, true, false), 300},
                    DamageCase{"ShieldGuardsOnlyThePlayer", Blow(100, 100, 0, false, true), 100}),
    [](const testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

struct OutcomeCase {
  std::string name;
  BodyType part;
  int strength;
  bool weapon;
  bool onPlayer;
  float damage;
  bool dead;
  // Its own damage field stays unset; the test compares the result's damage with the row's damage
  // instead.
  BlowOutcome expected;
};

void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.name; }

BlowOutcome Expect(BlowKind kind, float victim, float attacker, std::string slow, bool blood, bool punch,
                   bool heavy = false) {
  BlowOutcome out;
  out.kind = kind;
  out.victimPush = victim;
  out.attackerPush = attacker;
  out.slowMotion = std::move(slow);
  out.blood = blood;
  out.cameraPunch = punch;
  out.heavy = heavy;
  return out;
}

class BlowOutcomeTest : public testing::TestWithParam<OutcomeCase> {};

TEST_P(BlowOutcomeTest, ReactionFollowsDamageKillPartAndWeapon) {
  const OutcomeCase& c = GetParam();
  BlowInput in;
  in.part = c.part;
  in.strength = c.strength;
  in.weapon = c.weapon;
  in.onPlayer = c.onPlayer;
  // Attack, critical and defence keep their defaults, since damage and the kill are passed in.
  BlowOutcome out = BlowRule::Outcome(in, c.damage, c.dead);
  EXPECT_EQ(out.kind, c.expected.kind);
  EXPECT_EQ(out.damage, c.damage);
  EXPECT_EQ(out.victimPush, c.expected.victimPush);
  EXPECT_EQ(out.attackerPush, c.expected.attackerPush);
  EXPECT_EQ(out.slowMotion, c.expected.slowMotion);
  EXPECT_EQ(out.blood, c.expected.blood);
  EXPECT_EQ(out.cameraPunch, c.expected.cameraPunch);
  EXPECT_EQ(out.heavy, c.expected.heavy);
}

constexpr BodyType kDef = BodyType::Defence;
constexpr BodyType kSemi = BodyType::Semi;

// A kill decides first: EnemyKilled meets the heavy conditions (Semi, strength 5) and still gets
// the kill's pushes, 10 and -3. Then a blow without damage is NoDamage, with a push but no blood
// or camera punch. A damaging blow is heavy on a Semi part from strength 3. The attacker's push is
// negative with a bare part and positive with a weapon.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlowOutcomeTest,
    testing::Values(OutcomeCase{"PlayerKilled", kDef, 0, false, true, 40, true,
                                Expect(BlowKind::PlayerKilled, 5, 0, "2_0.1", false, false)},
                    OutcomeCase{"EnemyKilled", kSemi, 5, true, false, 40, true,
                                Expect(BlowKind::EnemyKilled, 10, -3, "1_0.2", true, false)},
                    OutcomeCase{"BarePartBouncesBack", kDef, 5, false, false, 12, false,
                                Expect(BlowKind::Hurt, 1, -1, "", true, true)},
                    OutcomeCase{"WeaponPushesOnThrough", kDef, 5, true, false, 12, false,
                                Expect(BlowKind::Hurt, 1.5f, 1.5f, "", true, true)},
                    OutcomeCase{"HeavyOnSemiFromStepThree", kSemi, 3, false, true, 12, false,
                                Expect(BlowKind::Hurt, 4, -4, "0.6_0.4", true, true, true)},
                    OutcomeCase{"HeavyWeaponBlow", kSemi, 4, true, false, 12, false,
                                Expect(BlowKind::Hurt, 5, 5, "0.6_0.4", true, true, true)},
                    OutcomeCase{"SemiAtStepTwoIsNotHeavy", kSemi, 2, false, false, 12, false,
                                Expect(BlowKind::Hurt, 1, -1, "", true, true)},
                    OutcomeCase{"NoDamageOnSemiIsNotHeavy", kSemi, 5, false, false, 0, false,
                                Expect(BlowKind::NoDamage, 1, -1, "", false, false)}),
    [](const testing::TestParamInfo<OutcomeCase>& info) { return info.param.name; });

}  // namespace
}  // namespace game
