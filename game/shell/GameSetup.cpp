#include "game/shell/GameSetup.h"

#include "game/shell/Registration.h"

namespace game {

void RegisterGame() {
  RegisterManagerTemplate();
  RegisterPreloadScene();
  RegisterPlaceholderScenes();
  RegisterUpdatePrompt();
  RegisterShortageCoinPopup();
  RegisterShortageStaminaPopup();
}

void StartProcessServices() {}

}  // namespace game
