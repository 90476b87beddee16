#pragma once
// The templates of the wallet, stamina, hero and player-level screens; RegisterEconomyTemplates
// registers them all.

namespace game {

void RegisterEconomyTemplates();
// The not-enough pop-ups of gold and gems, and of stamina.
void RegisterShortageCoinPopup();
void RegisterShortageStaminaPopup();
void RegisterGoldShop();
void RegisterStaminaShop();
void RegisterConfirmUnlockCharacter();
void RegisterLockHero();
void RegisterCharacterShow();
void RegisterUpgradeHero();
void RegisterLevelUp();

}  // namespace game
