/*
 * Drives one sliding page: Show places it at a side, activates it and moves it to the centre,
 * while Hide moves it out and then deactivates it. OnShow schedules Load, which copies the
 * manager's current hero into the names and stat rows. Awake finds or adds the Mover that both
 * slides go through, so it has to run before them.
 */
#include "game/economy/TabUpgrade.h"

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "game/economy/CharacterUI.h"
#include "game/economy/StatHero.h"
#include "game/economy/UpgradeHeroManager.h"
#include "game/fighter/BadLogic.h"
#include "game/shell/Mover.h"
#include "game/shell/RequireService.h"
#include "game/shell/TaskUtil.h"

namespace game {

void TabUpgrade::Awake() {
  RequireService(heroManager.Get(), "TabUpgrade", "UpgradeHeroManager");
  mover_ = Owner()->GetComponent<Mover>();
  if (!mover_) mover_ = Owner()->AddComponent<Mover>();
}

void TabUpgrade::OnShow() {
  BadLogic::bTutorialUpgrade = false;
  TaskUtil::Schedule(
      this, [this] { Load(); }, kLoadDelay);
}

void TabUpgrade::Load() {
  UpgradeHeroManager* manager = heroManager.Get();
  if (!manager) return;
  if (txtName) txtName->text = manager->characterUI.Name;
  if (txtName1) txtName1->text = manager->characterUI.Name;
  CharacterStat stats = manager->character.CurrentFormat();
  auto load = [&](const std::vector<StatHero*>& rows) {
    for (StatHero* row : rows) {
      if (!row) continue;
      row->SetInfo(stats.GetValue(row->UT), true);
      // A hero the player does not own cannot be upgraded.
      if (!manager->currentHeroUnlocked) row->SetButtonsInteractable(false);
    }
  };
  load(statHeros);
  // The first row stands for the whole second set: if it is missing or inactive, none of that set
  // is refreshed.
  if (!statHeros1.empty() && statHeros1.front() && statHeros1.front()->Owner()->ActiveInHierarchy())
    load(statHeros1);
}

void TabUpgrade::Show(bool next) {
  Owner()->SetLocalPosition(listPos[next ? 0 : 2]);
  Owner()->SetActive(true);
  mover_->Move(listPos[1], fSpeed, nullptr);
  OnShow();
}

void TabUpgrade::Hide(bool next) {
  Owner()->SetLocalPosition(listPos[1]);
  rf::Object* self = Owner();
  // Deactivating waits for the end of the move; done at once, it would hide the page before it
  // slid out.
  mover_->Move(listPos[next ? 2 : 0], fSpeed, [self] { self->SetActive(false); });
}

}  // namespace game
