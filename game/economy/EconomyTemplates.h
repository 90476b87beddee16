#pragma once
// The templates of the wallet, stamina, hero and player-level screens; RegisterEconomyTemplates
// (game/shell/Registration.h) registers them all.

namespace game {

void RegisterGoldShop();
void RegisterStaminaShop();
void RegisterConfirmUnlockCharacter();
void RegisterLockHero();
void RegisterCharacterShow();
void RegisterUpgradeHero();
void RegisterLevelUp();

}  // namespace game
