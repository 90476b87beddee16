/*
 * Holds the gold and gem balances, cached here and stored in the profile, and announces their
 * changes. PurchaseCoin and PurchaseGem share one path: new balance, store, report to the
 * listener, sound, toast, then the running totals. They do not refuse a debit themselves, which is
 * why CheckCoin or CheckGem has to come first.
 */
#include "game/economy/CoinManager.h"

#include <climits>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "game/data/GameData.h"
#include "game/data/ProfileIO.h"
#include "game/shell/EventDispatcher.h"
#include "game/shell/Manager.h"
#include "game/shell/TaskUtil.h"
#include "game/shell/UiSound.h"

namespace game {
namespace {

constexpr const char* kCoinKey = "COIN";
constexpr const char* kGemKey = "GEM";

// balance + value, a negative result turned positive, kept inside the stored int's range.
int NewBalance(int balance, int value) {
  // Added as long long, since INT_MAX plus 1 would overflow an int; the result is capped before it
  // is narrowed again.
  long long result = static_cast<long long>(balance) + value;
  if (result < 0) result = -result;
  return result > INT_MAX ? INT_MAX : static_cast<int>(result);
}

// INT_MIN has no positive counterpart in an int, so std::abs cannot be used on it.
int Magnitude(int value) { return value == INT_MIN ? INT_MAX : std::abs(value); }

// A spend total grown by `amount`, without overflowing.
int Grown(int total, int amount) {
  long long result = static_cast<long long>(total) + amount;
  return result > INT_MAX ? INT_MAX : static_cast<int>(result);
}

void Store(const char* key, int value) {
  rf::Prefs::SetInt(key, value);
  rf::Prefs::Save();
}

// The amount goes without its sign and the direction as a flag: -500 is passed as the text for 500
// with false.
void Toast(TypeReward type, int value) {
  Manager::Instance()->ShowToast_TypeReward(type, TaskUtil::Convert(Magnitude(value)), value >= 0);
}

}  // namespace

int CoinManager::coin() {
  if (_coin == 0) _coin = profile::ReadCount(kCoinKey, 0);
  return _coin;
}

int CoinManager::Gem() {
  if (gem == 0) gem = profile::ReadCount(kGemKey, 0);
  return gem;
}

std::string CoinManager::Convert(long long value) { return TaskUtil::Convert(value); }

bool CoinManager::CheckCoin(int price) {
  int balance = coin();
  if (balance >= price) return true;
  rf::Log::Info("K du coin");
  // With 1200 gold and a price of 2000 the message is "GOLD_1,200_+800".
  EventDispatcher::Post(EventID::NotEnoughCoin,
                        "GOLD_" + Convert(balance) + "_+" + Convert(static_cast<long long>(price) - balance));
  return false;
}

bool CoinManager::CheckGem(int price) {
  int balance = Gem();
  if (balance >= price) return true;
  rf::Log::Info("K du gem");
  EventDispatcher::Post(EventID::NotEnoughCoin, "GEM_" + std::to_string(balance) + "_+" +
                                                    std::to_string(static_cast<long long>(price) - balance));
  return false;
}

void CoinManager::PurchaseCoin(int value) {
  _coin = NewBalance(coin(), value);
  Store(kCoinKey, _coin);
  // Reported after caching and storing, so a listener that calls coin() already gets the new
  // balance.
  Report(TypePurchase::Coin, _coin);
  UiSound::Play("UI_AddGold");
  Toast(TypeReward::Gold, value);
  if (value < 0) GameData::SetGoldSpend(Grown(GameData::GoldSpend(), Magnitude(value)));
}

void CoinManager::PurchaseGem(int value, bool countsToTotal) {
  gem = NewBalance(Gem(), value);
  Store(kGemKey, gem);
  Report(TypePurchase::Gem, gem);
  UiSound::Play("UI_AddGem");
  Toast(TypeReward::Gem, value);
  if (value < 0) {
    GameData::SetGemSpend(Grown(GameData::GemSpend(), Magnitude(value)));
  } else if (countsToTotal) {
    // Reached for credits only; debits went to the spend total above and leave the membership
    // total alone.
    GameData::SetTotalGem(Grown(GameData::TotalGem(), value));
  }
}

// The first listener stays and a second one is refused, so the caller has to look at the result.
bool CoinManager::RegisterUpdate(TypePurchase ID, Listener cb) {
  if (Listeners.count(ID) > 0) return false;
  Listeners[ID] = std::move(cb);
  return true;
}

void CoinManager::RemoveUpdate(TypePurchase ID) { Listeners.erase(ID); }

rf::Connection CoinManager::ListenBalance(TypePurchase ID, Listener cb) {
  if (!RegisterUpdate(ID, std::move(cb))) return {};
  // This wallet only: a later wallet's listener of the same kind is not ours to remove.
  rf::Ref<CoinManager> wallet(this);
  return rf::Connection([wallet, ID] {
    // Through the Ref, a connection that outlives its wallet finds nothing and does nothing.
    if (CoinManager* owner = wallet.Get()) owner->RemoveUpdate(ID);
  });
}

void CoinManager::Report(TypePurchase ID, int balance) {
  auto found = Listeners.find(ID);
  // Calling an empty std::function would throw, so it is treated like a missing listener.
  if (found == Listeners.end() || !found->second) return;
  // A copy: the listener may remove itself.
  Listener listener = found->second;
  listener(std::any(balance));
}

}  // namespace game
