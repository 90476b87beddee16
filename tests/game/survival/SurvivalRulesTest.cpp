// The survival rules on their own: how turns grow from the authored first one, the draw of
// enemy heroes, the reward of a kill, the payout of a run and which entry a start spends.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "game/survival/SurvivalReady.h"
#include "game/survival/SurvivalTurn.h"
#include "game/survival/UISurvivalWin.h"

namespace {

using game::EntryCounts;
using game::KillReward;
using game::SurvivalPayout;
using game::SurvivalTurn;
using game::Turn;
using game::UISurvivalWin;

// The authored turn that the growth tests derive from. Each stat is a pair of base and bonus, so
// ATK starts at 10 with 2 to be added for the following turn.
Turn First() {
  Turn t;
  t.numberEnemy = 2;
  t.durationNextTurn = 8;
  t.durationNextEnemy = 2;
  t.ATK = {10, 2};
  t.DEF = {1, 1};
  t.HP = {100, 20};
  t.SPEED = {0.8f, 0};
  return t;
}

// The cases fit whole division, turn / 3 + 1: turn 5 gives 1 + 1 = 2 and turn 26 gives 8 + 1 = 9.
// Turn 27 would give 10 and stays at 9.
TEST(SurvivalTurnRules, TheEnemyCountGrowsEveryThreeTurnsUpToNine) {
  struct Case {
    int turn;
    int enemies;
  };
  for (Case c :
       {Case{1, 1}, Case{2, 1}, Case{3, 2}, Case{5, 2}, Case{6, 3}, Case{26, 9}, Case{27, 9}, Case{40, 9}}) {
    EXPECT_EQ(SurvivalTurn::EnemiesOfTurn(c.turn), c.enemies) << "turn " << c.turn;
  }
}

// A new base is the previous base plus the previous bonus, and the new bonus comes from a quarter
// of the turn number, cut to a whole number. For ATK at turn 1, 0.25 x 5 = 1.25 becomes 1, and 1 +
// 5 = 6. SPEED gains nothing until turn 4, where the quarter reaches 1 and pays 0.1.
TEST(SurvivalTurnRules, ANextTurnStartsWhereThePreviousOneEndedAndAddsTheFormulasBonus) {
  Turn first = First();
  Turn t1 = SurvivalTurn::Derive(1, first, 0, first);
  EXPECT_EQ(t1.ID, 1);
  EXPECT_EQ(t1.numberEnemy, 1);
  EXPECT_EQ(t1.durationNextTurn, 8);
  EXPECT_EQ(t1.durationNextEnemy, 2);
  EXPECT_FLOAT_EQ(t1.ATK._base, 12);  // 10 + 2
  EXPECT_FLOAT_EQ(t1.ATK._bonus, 6);  // trunc(0.25 x 5) + 5
  EXPECT_FLOAT_EQ(t1.DEF._bonus, 2);  // trunc(0.75) + 2
  EXPECT_FLOAT_EQ(t1.HP._base, 120);
  EXPECT_FLOAT_EQ(t1.HP._bonus, 42);    // trunc(2.5) + 40
  EXPECT_FLOAT_EQ(t1.SPEED._bonus, 0);  // trunc(0.25) x 0.1
  Turn t4 = SurvivalTurn::Derive(4, SurvivalTurn::Derive(3, t1, 2, first), 3, first);
  EXPECT_FLOAT_EQ(t4.SPEED._bonus, 0.1f);
  EXPECT_FLOAT_EQ(t4.ATK._bonus, 10);  // trunc(5) + 5
}

// Deriving turn 12 with 0 as the turn before it is a jump, so the authored values come back
// unchanged. Turn 13 follows 12 directly and grows again: 10 + 2 = 12 for ATK, and 13 / 3 + 1 = 5
// enemies.
TEST(SurvivalTurnRules, AfterASkipTheRunStartsFromTheAuthoredTurnAndGrowsFromThere) {
  Turn first = First();
  Turn skipped = SurvivalTurn::Derive(12, first, 0, first);
  EXPECT_EQ(skipped.numberEnemy, first.numberEnemy);
  EXPECT_FLOAT_EQ(skipped.ATK._base, first.ATK._base);
  Turn next = SurvivalTurn::Derive(13, skipped, 12, first);
  EXPECT_EQ(next.numberEnemy, 5);
  EXPECT_FLOAT_EQ(next.ATK._base, 12);
}

TEST(SurvivalTurnRules, AMissingDefinitionStillGivesOnePlayableTurn) {
  SurvivalTurn definition = SurvivalTurn::Load("Survival/NoSuchTurnFile");
  ASSERT_EQ(definition.listTurn.size(), 1u);
  EXPECT_GE(definition.listTurn[0].numberEnemy, 1);
  EXPECT_GT(definition.listTurn[0].HP._base, 0);
}

TEST(SurvivalTurnRules, TheShippedFirstTurnBringsOneEnemy) {
  SurvivalTurn definition = SurvivalTurn::Load();
  ASSERT_FALSE(definition.listTurn.empty());
  EXPECT_EQ(definition.listTurn[0].numberEnemy, 1);
}

// A set drops duplicates, so a size of 17 after 17 draws means that no hero came twice within the
// round. The seventeenth draw already refills the list, which is why Left() is full between rounds
// and never seen empty here.
TEST(SurvivalEnemyDraw, AllSeventeenHeroesComeBeforeAnyRepeats) {
  rf::Random::Seed(7);
  game::EnemyDraw draw;
  for (int round = 0; round < 3; ++round) {
    std::set<std::string> seen;
    for (int i = 0; i < 17; ++i) seen.insert(draw.Next());
    EXPECT_EQ(seen.size(), 17u) << "round " << round;
    EXPECT_EQ(draw.Left().size(), 17u) << "the last id refills the list";
  }
}

// The cases fit 10 + 5 x (turn / 3) with whole division: turn 20 gives 10 + 30 = 40 and turn 42
// gives 10 + 70 = 80. Turn 100 would give 175 and is held at 80.
TEST(SurvivalKillReward, TheChanceOfMoreGoldGrowsEveryThreeTurnsUpToEightyPercent) {
  struct Case {
    int turn;
    int chance;
  };
  for (Case c : {Case{0, 10}, Case{2, 10}, Case{3, 15}, Case{20, 40}, Case{42, 80}, Case{100, 80}}) {
    EXPECT_EQ(KillReward::Chance(c.turn), c.chance) << "turn " << c.turn;
  }
  EXPECT_EQ(KillReward::Exp(0), 0) << "turn 0 pays no experience";
  EXPECT_EQ(KillReward::Exp(3), 150);
}

// With weights 10 and 90 the first entry covers rolls below 0.1, and a roll of exactly 0.1 belongs
// to the second. A roll of 1.0 must still give the last index instead of running past the list.
TEST(SurvivalKillReward, TheWeightedChoiceWalksTheWeightsInOrder) {
  struct Case {
    float roll;
    int chosen;
  };
  for (Case c : {Case{0.0f, 0}, Case{0.099f, 0}, Case{0.1f, 1}, Case{0.99f, 1}, Case{1.0f, 1}}) {
    EXPECT_EQ(KillReward::Choose({10, 90}, c.roll), c.chosen) << c.roll;
  }
  rf::Random::Seed(3);
  for (int i = 0; i < 200; ++i) {
    int gold = KillReward::Gold(6, 3);
    EXPECT_TRUE(gold == 20 || gold == 40 || gold == 60) << gold;
  }
}

// The first four values after the name go into Compute, the last three are what it must return.
struct PayoutCase {
  const char* name;
  int coinReward;
  int coinLateTurn;
  bool passTurn;
  float rate;
  int gold;
  int bonus;
  int gemSkip;
};

void PrintTo(const PayoutCase& c, std::ostream* os) { *os << c.name; }

class SurvivalPayoutTest : public testing::TestWithParam<PayoutCase> {};

// Gold is the run's reward plus the late-turn gold, 1000 + 400 = 1400 after a skip. The rate pays
// only its part above 1, as a separate bonus cut to a whole number: 301 x 0.5 = 150.5 gives 150.
// That bonus stays out of the gold carried to the next skip. Without passTurn the skip price is
// -1.
TEST_P(SurvivalPayoutTest, TheRunPaysItsGoldWithTheLateTurnGoldAndSetsTheNextSkipPrice) {
  const PayoutCase& c = GetParam();
  SurvivalPayout p = UISurvivalWin::Compute(c.coinReward, c.coinLateTurn, c.passTurn, c.rate);
  EXPECT_EQ(p.gold, c.gold);
  EXPECT_EQ(p.bonus, c.bonus);
  EXPECT_EQ(p.gemSkip, c.gemSkip);
  EXPECT_EQ(p.coinLateTurn, c.gold) << "the next skip pays this run's gold again";
}

INSTANTIATE_TEST_SUITE_P(Cases, SurvivalPayoutTest,
                         testing::Values(PayoutCase{"AfterASkip", 1000, 400, true, 1.0f, 1400, 0, 9},
                                         PayoutCase{"NoGoldButTheHighTurn", 0, 0, true, 1.0f, 0, 0, 1},
                                         PayoutCase{"BelowTheHighTurn", 500, 0, false, 1.0f, 500, 0, -1},
                                         PayoutCase{"RankFiveTriples", 300, 0, false, 3.0f, 300, 600, -1},
                                         PayoutCase{"RankTwoHalf", 301, 0, false, 1.5f, 301, 150, -1}),
                         [](const testing::TestParamInfo<PayoutCase>& info) {
                           return std::string(info.param.name);
                         });

// The braces fill countPlay, countPlayVip and countStatic in that order, while spending starts
// with countStatic. With all three at zero Spend() returns false and must leave the total at 0,
// not below it.
TEST(SurvivalEntries, AStartSpendsATicketFirstThenAFreeEntryThenAMembershipOne) {
  EntryCounts counts{3, 2, 1};
  ASSERT_TRUE(counts.Spend());
  EXPECT_EQ(counts.countStatic, 0);
  EXPECT_EQ(counts.countPlay, 3);
  ASSERT_TRUE(counts.Spend());
  EXPECT_EQ(counts.countPlay, 2);
  EntryCounts vipOnly{0, 1, 0};
  ASSERT_TRUE(vipOnly.Spend());
  EXPECT_EQ(vipOnly.countPlayVip, 0);
  EntryCounts none{0, 0, 0};
  EXPECT_FALSE(none.Spend()) << "nothing to spend";
  EXPECT_EQ(none.Total(), 0);
}

}  // namespace
