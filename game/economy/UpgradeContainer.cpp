/*
 * Pages through the heroes with only two page objects. Start puts page 0 at its centre position
 * and hands it to the hero manager; each later step slides one page out and the other in, points
 * the manager at the entering page and moves its hero index.
 */
#include "game/economy/UpgradeContainer.h"

#include "engine/core/Object.h"
#include "game/economy/TabUpgrade.h"
#include "game/economy/UpgradeHeroManager.h"
#include "game/shell/RequireService.h"

namespace game {

void UpgradeContainer::Start() {
  RequireService(heroManager.Get(), "UpgradeContainer", "UpgradeHeroManager");
  TabUpgrade* first = tabs[0];
  TabUpgrade* second = tabs[1];
  current = 0;
  if (second) second->Owner()->SetActive(false);
  if (!first) return;
  first->Owner()->SetActive(true);
  first->Owner()->SetLocalPosition(first->listPos[1]);
  if (UpgradeHeroManager* manager = heroManager.Get()) {
    manager->tabUpgrade = first;
    manager->CheckLock(first->Owner());
  }
  first->OnShow();
}

void UpgradeContainer::Next() { Switch(true); }
void UpgradeContainer::Prev() { Switch(false); }

void UpgradeContainer::Switch(bool next) {
  TabUpgrade* leaving = Current();
  // Flips 0 to 1 and 1 to 0, so both arrows enter the same page; only the slide direction and the
  // hero step differ.
  current = 1 - current;
  TabUpgrade* entering = Current();
  if (!leaving || !entering) return;
  // The entering page is active before the hero changes, so its refresh is not lost.
  leaving->Hide(next);
  entering->Show(next);
  UpgradeHeroManager* manager = heroManager.Get();
  if (!manager) return;
  // Must come before Next or Prev, whose GetData refreshes whichever page tabUpgrade names.
  manager->tabUpgrade = entering;
  if (next) {
    manager->Next();
  } else {
    manager->Prev();
  }
  manager->CheckLock(entering->Owner());
}

}  // namespace game
