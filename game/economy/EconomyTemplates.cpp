/*
 * Runs the template registrations of the economy screens one after another from a single call.
 */
#include "game/economy/EconomyTemplates.h"

namespace game {

void RegisterEconomyTemplates() {
  RegisterGoldShop();
  RegisterStaminaShop();
  RegisterConfirmUnlockCharacter();
  RegisterLockHero();
  RegisterCharacterShow();
  RegisterUpgradeHero();
  RegisterLevelUp();
}

}  // namespace game
