#include "game/shell/GameSetup.h"

#include "game/economy/StaminaManager.h"
#include "game/economy/TimeManager.h"
#include "game/shell/Registration.h"

namespace game {

void RegisterGame() {
  RegisterManagerTemplate();
  RegisterPreloadScene();
  RegisterPlaceholderScenes();
  RegisterUpdatePrompt();
  RegisterShortageCoinPopup();
  RegisterShortageStaminaPopup();
  RegisterEconomyTemplates();
  RegisterFighters();
  RegisterPracticeScene();
}

void StartProcessServices() {
  // The game clock runs the day check at every start, whatever scene comes first; the stamina
  // manager reads its verdict when it starts.
  TimeManager::Create();
  StaminaManager::Instance();
}

}  // namespace game
