/*
 * Prepares the menu scene on arrival: lifts any pause, hides the blocking panel, and turns flags
 * left by the previous scene into an upgrade request, a delayed survival screen or the first-fight
 * tutorial. It also lends the tutorial callbacks that raise and release the campaign button.
 */
#include "game/menus/MenuManager.h"

#include "engine/core/Object.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/SceneManager.h"
#include "game/data/TutorialData.h"
#include "game/fighter/BadLogic.h"
#include "game/menus/MenuUI.h"
#include "game/shell/SceneName.h"
#include "game/shell/TaskUtil.h"
#include "game/tutorials/MenuTutorials.h"

namespace game {

// A new game starts with no screen of the last one.
static const rf::ProcessReset reset{[] { MenuManager::Instance.Reset(); }};

void MenuManager::Awake() { BadLogic::UNPAUSE_ALL(); }

void MenuManager::Start() {
  if (!Instance) Instance.Reset(this);
  if (panelBlock) {
    panelBlock->SetAsLastSibling();
    panelBlock->SetActive(false);
  }
  // The request is handed on through bToUpgrade, which MainPanel::Start consumes. If both flags
  // are set, the survival one stays raised for a later start.
  if (BadLogic::bUpgrade) {
    BadLogic::bUpgrade = false;
    BadLogic::bToUpgrade = true;
  } else if (BadLogic::bSurvivalReady) {
    BadLogic::bSurvivalReady = false;
    TaskUtil::Schedule(
        this,
        [] { rf::SceneManager::LoadScene(SceneNameText(SceneName::SurvivalReady), rf::LoadMode::Additive); },
        kSurvivalDelay);
  }
  if (!TutorialData::bCompleteFight()) {
    BadLogic::bShowSetting = false;
    TutorialFight::Create(Owner(), CampaignSpot());
  }
}

void MenuManager::OnDestroy() {
  if (Instance.Get() == this) Instance.Reset();
}

void MenuManager::ShowBlock() {
  if (panelBlock) panelBlock->SetActive(true);
}

void MenuManager::HideBlock() {
  if (panelBlock) panelBlock->SetActive(false);
}

void MenuManager::ShowTutorialFight() {
  if (rectUIButtom) rectUIButtom->SetAsLastSibling();
  if (menuUI) menuUI->ShowCampaign();
}

void MenuManager::HideTutorialFight() {
  if (rectBlockButton) rectBlockButton->SetActive(false);
}

CampaignButtonSpot MenuManager::CampaignSpot() {
  // The callbacks test this Ref when called instead of using a bare `this`, so they do nothing
  // once the manager is gone.
  rf::Ref<MenuManager> self(this);
  return {rectUIButtom,
          [self] {
            if (self) self->ShowTutorialFight();
          },
          [self] {
            if (self) self->HideTutorialFight();
          }};
}

}  // namespace game
