#include "game/economy/EconomyTemplates.h"

#include "game/shell/Registration.h"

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
