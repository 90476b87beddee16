/*
 * Opens and closes the upgrade panel, through its pop-up animation if it has one and otherwise by
 * switching the object on or off.
 */
#include "game/economy/UpgradeMenu.h"

#include "engine/core/Object.h"
#include "game/economy/TabUpgrade.h"
#include "game/economy/UpgradeHeroManager.h"
#include "game/shell/AnimatorPopUpScript.h"
#include "game/shell/Manager.h"
#include "game/shell/UiSound.h"

namespace game {

void UpgradeMenu::Start() {
  Manager::HideWaitingOverlay();
  UiSound::Play("UI_Popup_Open");
}

void UpgradeMenu::Open() {
  if (animPop) {
    animPop->show();
  } else {
    Owner()->SetActive(true);
  }
  if (UpgradeHeroManager* manager = Owner()->GetComponent<UpgradeHeroManager>()) {
    // The order matters: SetID picks the index, GetData loads that hero and its owner state, and
    // CheckLock shows or hides the overlay by that state.
    manager->SetID();
    manager->GetData();
    if (manager->tabUpgrade) manager->CheckLock(manager->tabUpgrade->Owner());
  }
}

void UpgradeMenu::ClickBack() {
  UiSound::Play("ClickBack");
  if (animPop) {
    animPop->hide();
  } else {
    Owner()->SetActive(false);
  }
}

}  // namespace game
