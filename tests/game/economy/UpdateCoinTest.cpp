// The balance counters: the count from one reported balance to the next, one counter per kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "game/economy/CoinManager.h"
#include "game/economy/UpdateCoin.h"
#include "game/shell/Scaler.h"
#include "tests/game/economy/EconomyFixture.h"

namespace game {
namespace {

class UpdateCoinTest : public testing::EconomyTest {
 protected:
  UpdateCoin* MakeCounter(const std::string& name, TypePurchase type) {
    rf::Object* object = Root(name);
    auto* label = object->AddComponent<rf::Label>();
    object->CreateChild("Icon");
    auto* counter = object->AddComponent<UpdateCoin>();
    counter->textCoin = label;
    counter->Type = type;
    return counter;
  }
  static int Shown(const UpdateCoin* counter) {
    std::string digits;
    for (char c : counter->textCoin->text) {
      if (c != ',') digits += c;
    }
    return std::stoi(digits);
  }
};

TEST_F(UpdateCoinTest, CountsFromTheLastReportInStepsOfOneFifteenthAndEndsOnTheBalance) {
  rf::Prefs::SetInt("COIN", 1000);
  UpdateCoin* counter = MakeCounter("Gold", TypePurchase::Coin);
  Frames(1);  // started: registered, shows the balance
  EXPECT_EQ(counter->textCoin->text, "1,000");
  counter->UpdateStat(1000);
  Frames(20);  // the first report counts from 0; let it end
  ASSERT_EQ(counter->textCoin->text, "1,000");

  CoinManager::Instance()->PurchaseCoin(200);
  EXPECT_EQ(counter->amout, 13);  // 200 / (0.25 s / (1/60 s)), whole part
  std::vector<int> shown;
  for (int frame = 0; frame < 20 && !counter->updateCoin; ++frame) {
    Frames(1);
    shown.push_back(Shown(counter));
  }
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(shown[0], 1013);
  EXPECT_EQ(shown[1], 1026);
  EXPECT_EQ(counter->textCoin->text, "1,200");  // exact, with groups, once the time ran out
  EXPECT_LE(shown.size(), 16u);
}

TEST_F(UpdateCoinTest, CountsDownAfterADebitAndPulsesItsIcon) {
  rf::Prefs::SetInt("GEM", 500);
  UpdateCoin* counter = MakeCounter("Gems", TypePurchase::Gem);
  Frames(1);
  counter->UpdateStat(500);
  Frames(20);
  CoinManager::Instance()->PurchaseGem(-300, false);
  Frames(1);
  EXPECT_LT(Shown(counter), 500);
  EXPECT_GT(Shown(counter), 200);
  auto* pulse = counter->textCoin->Owner()->Child(0)->GetComponent<Scaler>();
  ASSERT_NE(pulse, nullptr);
  EXPECT_GT(pulse->Owner()->LocalScale().x, 1.0f);
  Frames(60);
  EXPECT_EQ(counter->textCoin->text, "200");
  EXPECT_FLOAT_EQ(pulse->Owner()->LocalScale().x, 1.0f);  // grew to 1.2 and came back
}

TEST_F(UpdateCoinTest, OnlyTheFirstCounterOfAKindFollowsAndASecondOneGoingAwayLeavesItSo) {
  UpdateCoin* first = MakeCounter("First", TypePurchase::Coin);
  UpdateCoin* second = MakeCounter("Second", TypePurchase::Coin);
  Frames(1);
  CoinManager::Instance()->PurchaseCoin(300);
  Frames(30);
  EXPECT_EQ(first->textCoin->text, "300");
  EXPECT_EQ(second->textCoin->text, "0");  // keeps its starting text
  // The second one was never registered, so hiding it must not unhook the first.
  second->Owner()->SetActive(false);
  CoinManager::Instance()->PurchaseCoin(100);
  Frames(30);
  EXPECT_EQ(first->textCoin->text, "400");
  // The first one going away frees the kind.
  first->Owner()->SetActive(false);
  EXPECT_EQ(CoinManager::Instance()->Listeners.count(TypePurchase::Coin), 0u);
}

TEST_F(UpdateCoinTest, ASmallChangeStandsStillUntilTheTimeEnds) {
  UpdateCoin* counter = MakeCounter("Gold", TypePurchase::Coin);
  Frames(1);
  counter->UpdateStat(10);  // 10 over 15 frames: a step of 0
  EXPECT_EQ(counter->amout, 0);
  Frames(5);
  EXPECT_EQ(counter->textCoin->text, "0");
  Frames(15);
  EXPECT_EQ(counter->textCoin->text, "10");
}

}  // namespace
}  // namespace game
