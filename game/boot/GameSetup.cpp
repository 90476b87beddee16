#include "game/boot/GameSetup.h"

#include "engine/core/ProcessReset.h"
#include "game/ai/AInguvkl.h"
#include "game/battle/CelebrationEffect.h"
#include "game/battle/MainBattle.h"
#include "game/battle/MapArenas.h"
#include "game/battle/PracticeArena.h"
#include "game/battle/panels/BattlePanels.h"
#include "game/boot/Registration.h"
#include "game/economy/EconomyTemplates.h"
#include "game/economy/PlayerLevelManager.h"
#include "game/economy/PopupManager.h"
#include "game/economy/StaminaManager.h"
#include "game/economy/TimeManager.h"
#include "game/economy/UINotEnoughStamina.h"
#include "game/menus/MenuCantro.h"
#include "game/menus/MenuScene.h"
#include "game/menus/UpdateCantro.h"
#include "game/offers/RewardAutoPlay.h"
#include "game/offers/RewardScenes.h"
#include "game/offers/VipContainer.h"
#include "game/services/QelRemote.h"
#include "game/shell/LaunchOptions.h"
#include "game/shell/Manager.h"
#include "game/shell/SaveNotice.h"
#include "game/skills/UIFinishHim.h"
#include "game/skills/UILastHit.h"
#include "game/survival/SurvivalScenes.h"
#include "game/tutorials/TutorialTemplates.h"

namespace game {

void RegisterGame() {
  RegisterManagerTemplate();
  RegisterPreloadScene();
  RegisterMenuScenes();
  RegisterRewardScenes();
  RegisterUpdatePrompt();
  RegisterShortageCoinPopup();
  RegisterShortageStaminaPopup();
  RegisterEconomyTemplates();
  RegisterFighters();
  PracticeArena::Register();
  MainBattle::Register();
  RegisterSurvivalScenes();
  RegisterArenaTemplates();
  RegisterBattlePanels();
  RegisterTutorialTemplates();
  AInguvkl::RegisterTemplate();
  UILastHit::RegisterTemplate();
  UIFinishHim::RegisterTemplate();
  CelebrationEffect::RegisterTemplates();

  // The global manager brings up the not-enough-gold pop-up and opens the stamina one.
  Manager::hooks.startListeners = [] { PopupManager::Instance(); };
  Manager::hooks.openNotEnoughStamina = &UINotEnoughStamina::Open;
  // The campaign battle's pause button and first-fight tutorial belong to the menus.
  MainBattle::parts.pauseControl = [](rf::Object* hud, rf::Object* rectUI) {
    MenuCantro::Create(hud, rectUI);
  };
}

void StartProcessServices() {
  // The game clock runs the day check at every start, whatever scene comes first; the stamina
  // manager reads its verdict when it starts.
  TimeManager::Create();
  // The rank follows the membership total; the stamina clock reads it when it starts.
  VipContainer::StoreRank();
  StaminaManager::Instance();
  if (LaunchOptions::autoplay) RewardAutoPlay::Create();
  SaveNotice::Create();
  // Every run that can pay experience (a won battle, survival, reward boxes) pays it through
  // the player level, so the level follows the experience.
  PlayerLevelManager::Instance();
  // The remote switches (the zombie look, the pause between interstitials, ...) hold in every
  // run, also one started directly in a scene.
  QelRemote::StartForProcess();
}

void ResetProcessState() { rf::ProcessReset::RunAll(); }

}  // namespace game
