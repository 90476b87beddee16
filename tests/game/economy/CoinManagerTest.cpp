// The wallet: price checks and their event, credits and debits with their toasts, sounds,
// spend totals and membership total, and the one listener per kind.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Label.h"
#include "game/data/GameData.h"
#include "game/economy/CoinManager.h"
#include "game/shell/EventDispatcher.h"
#include "game/shell/Manager.h"
#include "game/shell/ToastScript.h"
#include "game/shell/UIToast.h"
#include "tests/game/economy/EconomyFixture.h"

namespace game {
namespace {

// Puts balances straight into the prefs, calls the wallet, and reads the effects from the prefs,
// the spend totals, the toasts and the collected sounds. The wallet caches its balances in _coin
// and gem, where 0 means not loaded, so the loops that rewrite the store also set those fields
// back to 0. A listener registered in SetUp gathers the texts of the NotEnoughCoin events in
// posted. The base SetUp has to run first, because the wallet is an instance of the game it
// builds.
class CoinManagerTest : public testing::EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    wallet = CoinManager::Instance();
    ASSERT_NE(wallet, nullptr);
    listener = MakeEventCallback([this](const EventParam& p) { posted.push_back(p.Text()); });
    EventDispatcher::Instance()->RegisterListener(EventID::NotEnoughCoin, listener);
  }
  // The index is one of the UIToast kind constants, such as kGold or kGem.
  ToastScript* Toast(int index) { return Manager::Instance()->uIToast->Toasts[static_cast<size_t>(index)]; }

  CoinManager* wallet = nullptr;
  EventCallback listener;
  std::vector<std::string> posted;
};

// One price check with the text it should post: the kind, the balance, and the shortfall after a
// plus. 150 gold against a price of 200 gives GOLD_150_+50.
struct CheckCase {
  bool gem;
  int balance;
  int price;
  bool passes;
  const char* event;  // "" when none is posted
  const char* log;
};

TEST_F(CoinManagerTest, ChecksPostTheShortfallWithGroupsForGoldOnly) {
  // A balance equal to the price passes. The pair 1,500 and 2,000 is run for both kinds to show
  // that the gold text has commas and the gem text has none.
  const CheckCase cases[] = {
      {false, 150, 200, false, "GOLD_150_+50", "K du coin"},
      {false, 1500, 2000, false, "GOLD_1,500_+500", "K du coin"},
      {false, 200, 200, true, "", ""},
      {false, 0, 1234567, false, "GOLD_0_+1,234,567", "K du coin"},
      {true, 1500, 2000, false, "GEM_1500_+500", "K du gem"},
      {true, 30, 30, true, "", ""},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(std::string(c.gem ? "gem " : "gold ") + std::to_string(c.balance) + " vs " +
                 std::to_string(c.price));
    rf::Prefs::SetInt(c.gem ? "GEM" : "COIN", c.balance);
    wallet->_coin = wallet->gem = 0;  // reload from the store
    posted.clear();
    // Created inside the loop, so the count of 1 below covers this case alone.
    rf::LogCapture log;
    bool passed = c.gem ? wallet->CheckGem(c.price) : wallet->CheckCoin(c.price);
    EXPECT_EQ(passed, c.passes);
    if (c.passes) {
      EXPECT_TRUE(posted.empty());
      EXPECT_TRUE(log.Lines().empty());
    } else {
      ASSERT_EQ(posted.size(), 1u);
      EXPECT_EQ(posted[0], c.event);
      EXPECT_EQ(log.Count(c.log), 1);
    }
    // A check never charges.
    EXPECT_EQ(rf::Prefs::GetInt(c.gem ? "GEM" : "COIN", -1), c.balance);
  }
}

TEST_F(CoinManagerTest, GoldCreditsAndDebitsStoreToastAndCountTheSpending) {
  rf::Prefs::SetInt("COIN", 1000);
  wallet->PurchaseCoin(-200);
  EXPECT_EQ(rf::Prefs::GetInt("COIN", 0), 800);
  // The spend total takes the amount without its sign, so -200 adds 200.
  EXPECT_EQ(GameData::GoldSpend(), 200);
  EXPECT_EQ(Toast(UIToast::kGold)->textValue->text, "- 200");
  // A debit plays the same sound as a credit.
  EXPECT_EQ(SoundCount("UI_AddGold"), 1);

  wallet->PurchaseCoin(0);  // a toast of 0 with a plus, no spending
  EXPECT_EQ(Toast(UIToast::kGold)->textValue->text, "+ 0");
  EXPECT_EQ(GameData::GoldSpend(), 200);

  wallet->PurchaseCoin(1500);
  EXPECT_EQ(Toast(UIToast::kGold)->textValue->text, "+ 1,500");
  // 800 left after the debit, plus 0, plus 1,500.
  EXPECT_EQ(wallet->coin(), 2300);
  EXPECT_EQ(GameData::GoldSpend(), 200);
}

TEST_F(CoinManagerTest, DebitLargerThanTheBalanceStoresTheAbsoluteValue) {
  rf::Prefs::SetInt("COIN", 30);
  // The wallet does not refuse this debit; the price check is a separate call that comes before a
  // purchase. 30 - 50 is -20, and the store keeps 20.
  wallet->PurchaseCoin(-50);
  EXPECT_EQ(rf::Prefs::GetInt("COIN", 0), 20);
  EXPECT_EQ(wallet->coin(), 20);
  rf::Prefs::SetInt("GEM", 5);
  wallet->PurchaseGem(-12, false);
  EXPECT_EQ(rf::Prefs::GetInt("GEM", 0), 7);
}

// One gem purchase from a balance of 100 with both totals at 0; gemSpend and totalGem are the
// totals expected afterwards.
struct GemCase {
  int value;
  bool countsToTotal;
  int gemSpend;
  int totalGem;
  const char* toast;
};

TEST_F(CoinManagerTest, OnlyGemCreditsWithTheFlagFeedTheMembershipTotal) {
  const GemCase cases[] = {
      {-10, true, 10, 0, "- 10"},  // a debit never feeds the total, flag or not
      {-10, false, 10, 0, "- 10"},
      {10, false, 0, 0, "+ 10"},
      {2500, true, 0, 2500, "+ 2,500"},
  };
  for (const GemCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + (c.countsToTotal ? " counted" : " not counted"));
    rf::Prefs::SetInt("GEM", 100);
    rf::Prefs::SetInt("GemSpend", 0);
    rf::Prefs::SetInt("TotalGemCount", 0);
    // Makes the wallet read the 100 again. With the 90 left in the cache by the first case, the
    // second debit would end at 80.
    wallet->gem = 0;
    sounds.clear();
    wallet->PurchaseGem(c.value, c.countsToTotal);
    EXPECT_EQ(GameData::GemSpend(), c.gemSpend);
    EXPECT_EQ(GameData::TotalGem(), c.totalGem);
    EXPECT_EQ(rf::Prefs::GetInt("GEM", 0), 100 + c.value);
    EXPECT_EQ(Toast(UIToast::kGem)->textValue->text, c.toast);
    EXPECT_EQ(SoundCount("UI_AddGem"), 1);
  }
}

// A write to the prefs is noticed while the cached balance is 0 and missed once it is not. Code
// that edits the store of a running game has to zero the cache as well, or go through the wallet.
TEST_F(CoinManagerTest, ABalanceOfZeroIsReadAgainOnEveryAccess) {
  EXPECT_EQ(wallet->coin(), 0);
  rf::Prefs::SetInt("COIN", 70);  // written behind the wallet's back
  EXPECT_EQ(wallet->coin(), 70);
  rf::Prefs::SetInt("COIN", 90);
  EXPECT_EQ(wallet->coin(), 70);  // loaded now: the cache answers
}

TEST_F(CoinManagerTest, OneListenerPerKindReceivesTheNewBalance) {
  std::vector<int> first;
  std::vector<int> second;
  // The listener gets the new balance as an int inside std::any, not the change; any_cast would
  // throw on another type. The second registration returns false and leaves the first in place.
  EXPECT_TRUE(wallet->RegisterUpdate(TypePurchase::Coin,
                                     [&](const std::any& v) { first.push_back(std::any_cast<int>(v)); }));
  EXPECT_FALSE(wallet->RegisterUpdate(TypePurchase::Coin,
                                      [&](const std::any& v) { second.push_back(std::any_cast<int>(v)); }));
  wallet->PurchaseCoin(40);
  wallet->PurchaseGem(5, false);  // another kind: not reported to the gold listener
  EXPECT_EQ(first, std::vector<int>{40});
  EXPECT_TRUE(second.empty());
  // The lambda refers to a local vector, so it is taken off before that vector goes. The balance
  // of 41 after the next credit is no longer reported.
  wallet->RemoveUpdate(TypePurchase::Coin);
  wallet->PurchaseCoin(1);
  EXPECT_EQ(first.size(), 1u);
}

}  // namespace
}  // namespace game
