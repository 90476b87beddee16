// The damage formula and the critical ladder as numbers.
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <limits>

#include "game/fighter/CriticalManager.h"
#include "game/fighter/DamageUnit.h"

namespace game {
namespace {

// Runs the ladder and the formula together: CriticalManager turns a part's class and level into a
// percentage, and DamageUnit applies it to the attack and takes off the defence. The later tests
// check the ladder's rows, the class of each body part, and the two helper formulas for weapons
// and hazards. Everything here is a plain static call with no scene or stored state, so the order
// of the tests does not matter.
struct DamageCase {
  const char* name;
  CriticalType type;
  int level;  // 1 ... 3
  float atk;
  float def;
  float expected;
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class DamageLadderTest : public testing::TestWithParam<DamageCase> {};

TEST_P(DamageLadderTest, LadderPercentageTimesAttackLessDefence) {
  const DamageCase& c = GetParam();
  // Rows count levels from 1, the ladder's columns from 0.
  float critical = CriticalManager::Critical(c.type, c.level - 1);
  EXPECT_EQ(DamageUnit::DMG(c.atk, critical, c.def), c.expected);
}

// HandLevel1: 35 % of 100 is 35, less 20 is 15. BodyLevel2: 65 - 20 = 45. HeadLevel3: 120 - 20 =
// 100. StrongDefenceNeverHeals: 17.5 - 40 is below zero, so 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamageLadderTest,
    testing::Values(DamageCase{"HeadLevel1", CriticalType::Head, 1, 100, 20, 80},
                    DamageCase{"HandLevel1", CriticalType::HL, 1, 100, 20, 15},
                    DamageCase{"HandLevel3", CriticalType::HL, 3, 100, 20, 35},
                    DamageCase{"BodyLevel2", CriticalType::Body, 2, 100, 20, 45},
                    DamageCase{"HeadLevel3", CriticalType::Head, 3, 100, 20, 100},
                    // 100 % of 100 against 100: nothing, and never a heal.
                    DamageCase{"EvenBlowDoesNothing", CriticalType::Head, 1, 100, 100, 0},
                    DamageCase{"StrongDefenceNeverHeals", CriticalType::HL, 1, 50, 40, 0},
                    // Cut to the whole number toward zero: 35 % of 57 is 19.95.
                    DamageCase{"TruncatedTowardZero", CriticalType::HL, 1, 57, 0, 19},
                    DamageCase{"NoneDealsNothing", CriticalType::None, 1, 500, 0, 0}),
    [](const testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

TEST(CriticalManagerTest, LadderRowsAndTheClassOfEveryPart) {
  EXPECT_EQ(CriticalManager::Critical(CriticalType::Head, 0), 100);
  EXPECT_EQ(CriticalManager::Critical(CriticalType::Head, 2), 120);
  EXPECT_EQ(CriticalManager::Critical(CriticalType::Body, 0), 55);
  EXPECT_EQ(CriticalManager::Critical(CriticalType::Body, 2), 75);
  EXPECT_EQ(CriticalManager::Critical(CriticalType::HL, 1), 45);
  // Outside the ladder there is nothing (a level the table has no column for).
  EXPECT_EQ(CriticalManager::Critical(CriticalType::Head, 3), 0);
  EXPECT_EQ(CriticalManager::Critical(CriticalType::Head, -1), 0);

  struct Mapping {
    BodyID id;
    CriticalType type;
  };
  // 14 lies past the named parts. It maps to None, whose percentage is 0, so a blow from an
  // unknown part deals nothing.
  for (const Mapping& m :
       {Mapping{BodyID::Head, CriticalType::Head}, Mapping{BodyID::BodyT, CriticalType::Body},
        Mapping{BodyID::BodyB, CriticalType::Body}, Mapping{BodyID::ArmR, CriticalType::HL},
        Mapping{BodyID::HandL, CriticalType::HL}, Mapping{BodyID::LegTR, CriticalType::HL},
        Mapping{BodyID::FootL, CriticalType::HL}, Mapping{BodyID::None, CriticalType::None},
        Mapping{static_cast<BodyID>(14), CriticalType::None}}) {
    EXPECT_EQ(CriticalManager::criticalType(m.id), m.type) << static_cast<int>(m.id);
  }
}

TEST(DamageUnitTest, WeaponBonusHazardShareAndBrokenNumbers) {
  // The bonus is a percentage on top: 80 + 25 % of 80 = 100. The hazard takes a share: 10 % of 600
  // = 60.
  EXPECT_FLOAT_EQ(DamageUnit::WP_ATKBonus(80, 25), 100);
  EXPECT_FLOAT_EQ(DamageUnit::OBDMG(600, 10), 60);
  // A stat that is not a number deals nothing instead of spreading into the health.
  EXPECT_EQ(DamageUnit::DMG(std::numeric_limits<float>::quiet_NaN(), 100, 10), 0);
}

}  // namespace
}  // namespace game
