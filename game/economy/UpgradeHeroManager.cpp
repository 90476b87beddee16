/*
 * Keeps a zero-based hero index and pushes what follows from it to the panel's widgets. SetID,
 * Next and Prev choose the index, and GetData then loads that hero, its ownership and its texts.
 * CheckLock reads the ownership flag GetData stored, so it has to run after it. Widget pointers
 * are checked before use, so a panel may leave some of them unset.
 */
#include "game/economy/UpgradeHeroManager.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/data/CharacterData.h"
#include "game/data/CharacterLibrary.h"
#include "game/economy/CoinManager.h"
#include "game/economy/EconomyLinks.h"
#include "game/economy/EffectUpgrade.h"
#include "game/economy/HeroFigure.h"
#include "game/economy/HeroUnlock.h"
#include "game/economy/LockPanel.h"
#include "game/economy/TabUpgrade.h"
#include "game/economy/UIUpgradeReport.h"
#include "game/shell/RewardIcon.h"

namespace game {

void UpgradeHeroManager::Awake() {
  if (!instance) instance.Reset(this);
}

void UpgradeHeroManager::OnDestroy() {
  // Only the holder clears the reference, so destroying a second manager leaves the first one
  // registered.
  if (instance.Get() == this) instance.Reset();
}

void UpgradeHeroManager::OnEnable() {
  listGG = GoldGemUpgradeData::Load();
  maxLevelFuntion = 15;
}

int UpgradeHeroManager::GetCurrentUpgradeLevel(UPGRADE_TYPE UT) const {
  return CharacterData::CharacterLevel(Id(), UT);
}

void UpgradeHeroManager::UpgradeLevel(UPGRADE_TYPE UT) {
  int level = GetCurrentUpgradeLevel(UT);
  // From level 14 this writes 15; at 15 the test is 16 <= 15 and nothing is written.
  if (level + 1 <= maxLevelFuntion) CharacterData::UpgradeCharacterLevel(Id(), UT, level + 1);
}

const GoldGemUpgrade* UpgradeHeroManager::GG(int currentLevel) const {
  if (idCharacter < 0 || idCharacter >= GoldGemUpgradeData::kHeroes) return nullptr;
  if (currentLevel < 0 || currentLevel >= GoldGemUpgradeData::kLevels) return nullptr;
  // The pointer aims into listGG, which OnEnable assigns again, so read the price at once and
  // don't keep the pointer.
  return &listGG.container[static_cast<size_t>(idCharacter)].listGoldGem[static_cast<size_t>(currentLevel)];
}

void UpgradeHeroManager::SetID() {
  std::string chosen = CharacterData::CurrentCharacterID();
  std::optional<CharacterID> id = EnumParse<CharacterID>(chosen);
  if (!id || *id == CharacterID::None) {
    // "None" is a fresh profile's value; anything else that is not a hero is a fault.
    if (chosen != "None") rf::Log::Warning("CurrentCharacterID \"" + chosen + "\" is not a hero; showing C1");
    idCharacter = 0;
    return;
  }
  // Hero values start at 1 and idCharacter at 0; Id() adds the 1 back.
  idCharacter = EnumValue(*id) - 1;
}

void UpgradeHeroManager::GetData() {
  // Runs before the index is used for loading, so an index outside the table shows hero 0 instead.
  if (idCharacter < 0 || idCharacter >= CharacterUI::kHeroes) idCharacter = 0;
  character = CharacterLibrary::Get(Id());
  characterUI = CharacterUI::Load(idCharacter);
  // Has to be set before ShowUnlockState, which takes the owner state from this field and not from
  // the character.
  currentHeroUnlocked = HeroUnlock::Owned(character);
  if (lockPanel) lockPanel->idCharacter = idCharacter;
  if (skeletonGraphicUpgrade) skeletonGraphicUpgrade->Setup(characterUI);
  if (tabUpgrade) tabUpgrade->OnShow();
  std::string stars = StarsText(character.star);
  if (starsCharacter) starsCharacter->text = stars;
  if (starsCharacter1) starsCharacter1->text = stars;
  ShowUnlockState();
}

// Derives the texts and buttons from the loaded character. The cases are tested in order, so
// ownership wins over the daily reward, and that over the unlock type. An unowned Gold hero that
// is not yet available keeps its unlock button, but with BuyLock on it and textLock as the state
// text.
void UpgradeHeroManager::ShowUnlockState() {
  bool owned = currentHeroUnlocked;
  bool dailyOnly = idCharacter == HeroUnlock::kDailyRewardHero;
  bool purchasable = character.TypeUnlock == TYPE_UNLOCK::Gold || character.TypeUnlock == TYPE_UNLOCK::Gem;
  bool available = HeroUnlock::AvailableToBuy(character);
  if (TxtReady) {
    if (owned) {
      TxtReady->text = "Ready to fight!";
    } else if (dailyOnly) {
      TxtReady->text = "Only unlock by Daily Reward!";
    } else if (!purchasable) {
      TxtReady->text =
          character.TypeUnlock == TYPE_UNLOCK::VideoCount ? "Unlock by watching videos" : "Unlock by sharing";
    } else {
      TxtReady->text = available ? "Unlock this hero" : character.textLock;
    }
  }
  if (btnUnlock) btnUnlock->Owner()->SetActive(!owned && !dailyOnly && purchasable);
  if (btnTry) btnTry->Owner()->SetActive(!owned && EconomyLinks::Installed(EconomyLinks::tryHero));
  if (txtPrice) txtPrice->text = CoinManager::Convert(HeroUnlock::Price(character));
  // Types other than Gem fall back to the gold icon; for those that are not Gold either, btnUnlock
  // is hidden above.
  if (priceType)
    priceType->kind = character.TypeUnlock == TYPE_UNLOCK::Gem ? TypeReward::Gem : TypeReward::Gold;
  if (BuyNormal) BuyNormal->SetActive(available);
  if (BuyLock) BuyLock->SetActive(!available);
}

void UpgradeHeroManager::Next() {
  // With 17 heroes index 16 goes to 17 % 17 = 0. The test for zero avoids a division by zero.
  idCharacter = numberCharacter > 0 ? (idCharacter + 1) % numberCharacter : 0;
  Switch();
}

void UpgradeHeroManager::Prev() {
  // Stepping back from 0 wraps to the last hero, 16 of 17. With no heroes this gives -1, which
  // GetData turns into 0.
  idCharacter = idCharacter - 1 < 0 ? numberCharacter - 1 : idCharacter - 1;
  Switch();
}

void UpgradeHeroManager::Switch() {
  // The flag still describes the hero being left, because GetData has not run yet.
  if (!currentHeroUnlocked && lockPanel) lockPanel->Hide();
  GetData();
}

std::string UpgradeHeroManager::StatLabel(UPGRADE_TYPE UT) {
  switch (UT) {
    case UPGRADE_TYPE::ATK:
      return "ATK";
    case UPGRADE_TYPE::DEF:
      return "DEF";
    case UPGRADE_TYPE::HP:
      return "HP";
    case UPGRADE_TYPE::SPEED:
      return "SPD";
    default:
      return "";
  }
}

std::string UpgradeHeroManager::StarsText(float star) {
  std::string text;
  // Rounds to the nearest half star: 3.5 gives 7.5, cut to 7 halves, so three stars and a half;
  // 3.2 gives 6.9, cut to 6, so three stars.
  int halves = static_cast<int>(star * 2 + 0.5f);
  for (int i = 0; i < halves / 2; ++i) text += "\u2605";
  if (halves % 2) text += "\u00bd";
  return text;
}

void UpgradeHeroManager::PlayEffect(const std::string& text, UPGRADE_TYPE UT) {
  if (effect) effect->Play(StatLabel(UT) + " +" + text);
}

void UpgradeHeroManager::SendReport(const std::string& title, const std::string& sub) {
  if (uiUpgradeReport) uiUpgradeReport->Show(title, sub);
}

void UpgradeHeroManager::PlayAnimUpgrade() {
  if (skeletonGraphicUpgrade) skeletonGraphicUpgrade->Play("hero");
}

void UpgradeHeroManager::CheckLock(rf::Object* parent) {
  if (!rectLockHero || !parent) return;
  rectLockHero->SetParent(parent);
  rectLockHero->SetLocalPosition({0, 0});
  // The overlay becomes the page's last child, behind none of the stat rows in child order.
  rectLockHero->SetAsLastSibling();
  if (!lockPanel) return;
  if (currentHeroUnlocked) {
    lockPanel->Hide();
  } else {
    lockPanel->Show();
  }
}

void UpgradeHeroManager::ClickUnlock() {
  // The try callback is empty when no tryHero handler is installed. It copies the index, so it
  // keeps the hero of this request even if the panel pages on. The last callback reloads the hero
  // first, so that CheckLock sees the new owner state.
  HeroUnlock::Request(character, popupParent ? popupParent : Owner(),
                      EconomyLinks::Installed(EconomyLinks::tryHero)
                          ? std::function<void()>([id = idCharacter] { EconomyLinks::tryHero.Invoke(id); })
                          : std::function<void()>(),
                      [this] {
                        GetData();
                        if (tabUpgrade) CheckLock(tabUpgrade->Owner());
                      });
}

void UpgradeHeroManager::ClickTry() { EconomyLinks::tryHero.Invoke(idCharacter); }

}  // namespace game
