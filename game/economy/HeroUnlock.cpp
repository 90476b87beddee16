/*
 * Decides whether a hero can be had and runs the purchase through pop-ups. Request lets the first
 * matching case end it: owned, not yet available, not sold for gold or gems, or too little in the
 * wallet. Otherwise it opens a confirmation whose first callback pays and records the hero, while
 * afterYes presents the hero. The two callbacks share one flag, so the presentation follows only a
 * payment that went through.
 */
#include "game/economy/HeroUnlock.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/prefs/PrefsStore.h"
#include "game/data/Character.h"
#include "game/data/CharacterData.h"
#include "game/economy/CoinManager.h"
#include "game/economy/UICharacterShow.h"
#include "game/economy/UIConfirmUnlockCharacter.h"
#include "game/economy/UILockHero.h"

namespace game {
namespace {

// The pop-up of `path` under `parent`: the one made earlier, or a new one.
rf::Object* Once(rf::Object* parent, const char* path) {
  // The part after the last slash. Without a slash rfind gives npos, and npos + 1 wraps to 0, so
  // the whole path is the name.
  std::string_view name = std::string_view(path).substr(std::string_view(path).rfind('/') + 1);
  if (parent) {
    rf::Object* existing = parent->FindChild(name);
    // An object waiting to be destroyed can still be found as a child; reusing it would show a
    // pop-up that is about to vanish.
    if (existing && !existing->IsPendingDestroy()) return existing;
  }
  return rf::Templates::Instantiate(path, parent);
}

// Pays `price` of `kind` if the wallet still holds it (the balance may have changed while the
// confirmation was open).
bool Pay(TYPE_UNLOCK kind, int price) {
  // False means nothing was taken, so the caller can stop without undoing anything.
  CoinManager* wallet = CoinManager::Instance();
  if (!wallet) return false;
  if (kind == TYPE_UNLOCK::Gold) {
    if (!wallet->CheckCoin(price)) return false;
    wallet->PurchaseCoin(-price);
    return true;
  }
  if (!wallet->CheckGem(price)) return false;
  wallet->PurchaseGem(-price, false);
  return true;
}

}  // namespace

bool HeroUnlock::Owned(const Character& hero) {
  return hero.TypeUnlock == TYPE_UNLOCK::None ||
         CharacterData::GetCharacterUnlock(EnumName(hero.characterID));
}

bool HeroUnlock::AvailableToBuy(const Character& hero) {
  return !hero.bLockHero || CharacterData::GetCharacterAvailaibleUnlock(EnumName(hero.characterID));
}

int HeroUnlock::Price(const Character& hero) { return static_cast<int>(hero.ValueToUnlock); }

void HeroUnlock::Request(const Character& hero, rf::Object* popupParent, std::function<void()> tryAction,
                         std::function<void()> refresh) {
  if (Owned(hero)) return;  // never sold twice, whatever the screen offers
  if (!AvailableToBuy(hero)) {
    rf::Object* object = rf::Templates::Instantiate(UILockHero::kTemplatePath, popupParent);
    if (auto* lock = object ? object->GetComponent<UILockHero>() : nullptr)
      lock->Show(hero.textLock, std::move(tryAction));
    return;
  }
  TYPE_UNLOCK kind = hero.TypeUnlock;
  if (kind != TYPE_UNLOCK::Gold && kind != TYPE_UNLOCK::Gem) return;  // no unlock action of its own
  int price = Price(hero);
  CoinManager* wallet = CoinManager::Instance();
  if (!wallet) return;
  // With too small a balance no confirmation opens. Pay checks the same price again later.
  if (kind == TYPE_UNLOCK::Gold ? !wallet->CheckCoin(price) : !wallet->CheckGem(price)) return;

  rf::Object* object = Once(popupParent, UIConfirmUnlockCharacter::kTemplatePath);
  auto* confirm = object ? object->GetComponent<UIConfirmUnlockCharacter>() : nullptr;
  if (!confirm) return;
  // The callbacks run after this function has returned, so they keep copies of the id, price and
  // kind, not the `hero` reference.
  std::string id(EnumName(hero.characterID));
  // Indices count from 0: C3 has index 2, the value of kDailyRewardHero.
  int index = EnumValue(hero.characterID) - 1;
  // Shared by pointer because the two callbacks are separate closures; a plain bool captured by
  // value would never carry the result across.
  auto paid = std::make_shared<bool>(false);
  rf::Object* parent = popupParent;
  confirm->SetPrice((kind == TYPE_UNLOCK::Gold ? "Gold " : "Gems ") + CoinManager::Convert(price));
  confirm->SETUP1(
      [kind, price, id, refresh, paid] {
        // The price and the hero reach the profile together, or neither does.
        rf::PrefsTransaction purchase;
        // The flag stays false here, so no hero is recorded and afterYes shows nothing.
        if (!Pay(kind, price)) return;
        *paid = true;
        CharacterData::SetCharacterUnlock(id);
        if (refresh) refresh();
      },
      [] {}, index);
  confirm->afterYes = [parent, index, paid] {
    if (!*paid) return;
    rf::Object* shown = Once(parent, UICharacterShow::kTemplatePath);
    if (auto* show = shown ? shown->GetComponent<UICharacterShow>() : nullptr)
      show->SETUP1(index, TYPE_UNLOCK::None, 0);
  };
}

}  // namespace game
