/*
 * Shows one hero stat and sells its next level for gold or gems. SetInfo draws the row and stores
 * what later steps depend on: the two prices the click handlers charge and, in lateValue, the
 * number on display. A click checks the wallet, and outside the walk-through the player level,
 * then takes the price and calls Upgrade. Upgrade has the manager raise the stat, shows the gain
 * and redraws through SetInfo. SetInfo has to run before the first click, since the prices start
 * at 0.
 */
#include "game/economy/StatHero.h"

#include <charconv>
#include <cmath>

#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/data/GameData.h"
#include "game/data/VipMemberData.h"
#include "game/economy/BoxUpgrade.h"
#include "game/economy/CoinManager.h"
#include "game/economy/UpgradeHeroManager.h"
#include "game/shell/RequireService.h"

namespace game {

int StatHero::DiscountedGem(int gem, float rate) {
  // The discount is cut to whole gems before it is subtracted, so a fraction stays in the price:
  // 30 gems at 15 percent give 4.5, cut to 4, and a price of 26. At 100 percent the result 0 is
  // raised to 1.
  int price = gem - static_cast<int>(rate / 100 * static_cast<float>(gem));
  return price < 2 ? 1 : price;
}

std::string StatHero::LevelText(int level, bool gold) {
  std::string text = "Not enough level! \nNeed to level \b" + std::to_string(level);
  if (gold) text += " or You can use gem to upgrade";
  return text;
}

std::string StatHero::FloatText(float value) {
  char buffer[32];
  // to_chars writes no terminating zero, so the string is built from the two pointers.
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

void StatHero::Start() {
  RequireService(heroManager.Get(), "StatHero", "UpgradeHeroManager");
  // Keeps a second Start from adding the listeners again, which would make one click buy twice.
  if (bRegister) return;
  bRegister = true;
  if (btnCoin) btnCoin->onClick.AddListener([this] { ClickCoin(); });
  if (btnGem) btnGem->onClick.AddListener([this] { ClickGem(); });
}

void StatHero::SetButtonsInteractable(bool on) {
  if (btnCoin) btnCoin->interactable = on;
  if (btnGem) btnGem->interactable = on;
}

void StatHero::SetInfo(const Stat& stat, bool refresh) {
  if (refresh) {
    for (BoxUpgrade* box : listBoxUpgarde) {
      if (box) box->Clear();
    }
  }
  int pips = static_cast<int>(listBoxUpgarde.size());
  // Level 0 already lights the first pip. With 5 pips, level 2 lights indices 0 to 2 and marks 3
  // as current; level 4 lights them all and, with no next pip left, turns both buttons off.
  for (int i = 0; i <= stat.currentLevel && i < pips; ++i) {
    if (listBoxUpgarde[static_cast<size_t>(i)]) listBoxUpgarde[static_cast<size_t>(i)]->Light();
  }
  UpgradeHeroManager* manager = heroManager.Get();
  if (const GoldGemUpgrade* cost = manager ? manager->GG(stat.currentLevel) : nullptr) {
    priceCoin = cost->gold;
    int rank = VipMemberData::RankIndex(GameData::UserVip());
    priceGem = DiscountedGem(cost->gem, VipMemberData::RateGemUpgrade[static_cast<size_t>(rank)]);
    if (textCoin) textCoin->text = std::to_string(priceCoin);
    if (textGem) textGem->text = std::to_string(priceGem);
  }
  if (stat.currentLevel < pips - 1) {
    SetButtonsInteractable(true);
    if (BoxUpgrade* next = listBoxUpgarde[static_cast<size_t>(stat.currentLevel + 1)]) next->SetCurrent();
  } else {
    SetButtonsInteractable(false);
  }
  if (textValue) textValue->text = FloatText(stat.Value);
  lateValue = stat.Value;
}

void StatHero::ClickCoin() {
  UpgradeHeroManager* manager = heroManager.Get();
  CoinManager* wallet = CoinManager::Instance();
  if (!manager || !wallet) return;
  int level = manager->GetCurrentUpgradeLevel(UT);
  // Integer division gives the same limit as comparing with 2 x level: for level 3, player level 5
  // gives 2 and is refused, 6 gives 3 and passes.
  if (GameData::PlayerLevel() / 2 < level) {
    manager->SendReport("NOTIFICATION", LevelText(2 * level, true));
    return;
  }
  if (!wallet->CheckCoin(priceCoin)) return;
  // The price and what it buys reach the profile together, or neither does.
  rf::PrefsTransaction purchase;
  wallet->PurchaseCoin(-priceCoin);
  Upgrade();
}

void StatHero::ClickGem() {
  UpgradeHeroManager* manager = heroManager.Get();
  CoinManager* wallet = CoinManager::Instance();
  if (!manager || !wallet) return;
  int level = manager->GetCurrentUpgradeLevel(UT);
  if (GameData::PlayerLevel() < level) {
    manager->SendReport("NOTIFICATION", LevelText(level, false));
    return;
  }
  if (!wallet->CheckGem(priceGem)) return;
  // The price and what it buys reach the profile together, or neither does.
  rf::PrefsTransaction purchase;
  wallet->PurchaseGem(-priceGem, false);
  Upgrade();
}

void StatHero::ClickCoinTutorial() {
  CoinManager* wallet = CoinManager::Instance();
  if (!wallet || wallet->coin() < priceCoin) return;
  // The price and what it buys reach the profile together, or neither does.
  rf::PrefsTransaction purchase;
  wallet->PurchaseCoin(-priceCoin);
  Upgrade();
}

void StatHero::ClickGemTutorial() {
  CoinManager* wallet = CoinManager::Instance();
  if (!wallet || wallet->Gem() < priceGem) return;
  // The price and what it buys reach the profile together, or neither does.
  rf::PrefsTransaction purchase;
  wallet->PurchaseGem(-priceGem, false);
  Upgrade();
}

void StatHero::Upgrade() {
  UpgradeHeroManager* manager = heroManager.Get();
  if (!manager) return;
  manager->UpgradeLevel(UT);
  Stat stat = manager->character.CurrentFormat().GetValue(UT);
  // Has to be computed before SetInfo overwrites lateValue. Rounding to two decimals removes float
  // noise, so going from 10.5 to 11.75 shows 1.25.
  float difference = std::round((stat.Value - lateValue) * 100.0f) / 100.0f;
  manager->PlayEffect(FloatText(difference), UT);
  SetInfo(stat, false);
  manager->PlayAnimUpgrade();
}

}  // namespace game
