#pragma once
// The wallet: gold and gems. The only place that changes them; every credit and debit is
// stored at once, toasted with a sound and reported to the balance listener of its kind.
// Callers check a price first (CheckCoin / CheckGem, which post NotEnoughCoin when short) and
// only then debit it. Process-wide: `Instance()` makes it on first use and is none only once
// the process is quitting (and says so), which is the one case its callers skip.
#include <any>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Connection.h"
#include "game/data/Enums.h"
#include "game/shell/Singleton.h"

namespace game {

class CoinManager : public Singleton<CoinManager> {
 public:
  static constexpr const char* kTypeName = "game::CoinManager";

  // One listener per kind; it receives the new balance as an int in the std::any.
  using Listener = std::function<void(const std::any&)>;
  std::map<TypePurchase, Listener> Listeners;

  // The cached balances; 0 means "not loaded" (so a balance of 0 is re-read on every access).
  int _coin = 0;
  int gem = 0;

  int coin();
  int Gem();

  // 1234567 -> "1,234,567".
  static std::string Convert(long long value);

  // True when the balance covers `price`; otherwise logs, posts NotEnoughCoin with
  // "GOLD_<balance>_+<missing>" (gold with "," groups, gems without) and answers false.
  bool CheckCoin(int price);
  bool CheckGem(int price);

  // Credits `value` (a negative value debits). A result below 0 is stored as its absolute
  // value. Debits add to the spend totals; gem credits with `countsToTotal` add to the
  // membership total.
  void PurchaseCoin(int value);
  void PurchaseGem(int value, bool countsToTotal);

  // Adds `cb` as the listener of `ID` unless that kind has one; true when it was added.
  bool RegisterUpdate(TypePurchase ID, Listener cb);
  void RemoveUpdate(TypePurchase ID);
  // RegisterUpdate until the returned connection goes (the form components use); an empty
  // connection when the kind already has its listener.
  [[nodiscard]] rf::Connection ListenBalance(TypePurchase ID, Listener cb);

 private:
  void Report(TypePurchase ID, int balance);
};

}  // namespace game
