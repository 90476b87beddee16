/*
 * Slides three menu pages sideways by giving each one a new end position, and keeps the bottom
 * bar's buttons in step with the page on screen. Page changes go through MovePages, while the
 * click handlers around it switch the hero selection on or off and close the upgrade panel. Start
 * puts up the home page first, then takes one-shot requests from shared flags and clears them as
 * it reads them, so a flag must be raised before Start runs to count.
 */
#include "game/menus/MainPanel.h"

#include "engine/core/Object.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "game/economy/EconomyLinks.h"
#include "game/economy/EconomyMenuBar.h"
#include "game/economy/StatHero.h"
#include "game/economy/TabUpgrade.h"
#include "game/economy/UpgradeHeroManager.h"
#include "game/economy/UpgradeMenu.h"
#include "game/fighter/BadLogic.h"
#include "game/menus/ChampionsSelect.h"
#include "game/menus/SelectLevelManager.h"
#include "game/services/AllInOne.h"
#include "game/shell/TaskUtil.h"
#include "game/shell/TweenControl.h"
#include "game/tutorials/MenuTutorials.h"

namespace game {

// A new game starts with no screen of the last one.
static const rf::ProcessReset reset{[] { MainPanel::instance.Reset(); }};

// The button of the page on screen stops being interactable, so a page cannot be opened again from
// its own button.
void BtnMainMenu::SetClickbtn(bool isClick) {
  if (ImgPressed) ImgPressed->SetActive(isClick);
  if (thisBtn) thisBtn->interactable = !isClick;
}

void MainPanel::Start() {
  // The first panel to start takes the shared handles; a second one leaves them alone.
  if (!instance) {
    instance.Reset(this);
    EconomyLinks::mainPanel.Reset(this);
  }
  showBottomBar_ = EconomyLinks::showBottomBar.Connect([this] {
    if (UiBottom) UiBottom->SetActive(true);
  });
  MovePages(0, kPageWidth, -kPageWidth, btnHome, 0);
  AllInOne& services = AllInOne::Instance();
  if (services.backToSelectLevel) {
    services.backToSelectLevel = false;
    ShowSelectLevel();
  }
  if (services.backToBuyStamina) {
    services.backToBuyStamina = false;
    // The request is already cleared at this point, so with the shop not ready it is dropped, not
    // kept for the next start.
    if (services.ShopReady)
      TaskUtil::Schedule(
          this, [this] { OnClickShop(); }, kShopDelay);
  }
  // Back from a lost battle's UPGRADE: the hero's upgrade panel.
  if (BadLogic::bToUpgrade) {
    BadLogic::bToUpgrade = false;
    TaskUtil::Schedule(
        this, [this] { OnClickUpgradeHero(); }, 0.3f);
  }
}

void MainPanel::OnDestroy() {
  // Only the registered panel clears the handle, so a duplicate going away leaves the live one in
  // place.
  if (instance.Get() == this) instance.Reset();
}

// Callers keep the order shop, home, settings from left to right, one width apart. For settings
// that gives shop -4368, home -2184 and settings 0. A missing page or button is skipped.
void MainPanel::MovePages(float homeX, float settingX, float shopX, BtnMainMenu* pressed, int page) {
  page_ = page;
  auto move = [](TweenControl* tween, float x) {
    if (!tween) return;
    tween->end = {x, 0};
    tween->DoMove();
  };
  move(home, homeX);
  move(setting, settingX);
  move(shop, shopX);
  for (BtnMainMenu* b : {btnHome, btnSetting, btnShop}) {
    if (b) b->SetClickbtn(b == pressed);
  }
}

void MainPanel::OnClickHome() {
  MovePages(0, kPageWidth, -kPageWidth, btnHome, 0);
  TaskUtil::Schedule(
      this,
      [this] {
        if (ChampionsSelect* heroes = links.Heroes("MainPanel")) {
          heroes->SetEnabled(true);
          heroes->ScrollTo(heroes->ID);
        }
      },
      0.25f);
}

void MainPanel::OnClickSetting() {
  if (ChampionsSelect* heroes = links.Heroes("MainPanel")) heroes->SetEnabled(false);
  MovePages(-kPageWidth, 0, -2 * kPageWidth, btnSetting, 1);
}

void MainPanel::OnClickShop() {
  HidePanelUpgrade();
  if (ChampionsSelect* heroes = links.Heroes("MainPanel")) heroes->SetEnabled(false);
  MovePages(kPageWidth, 2 * kPageWidth, 0, btnShop, 2);
}

void MainPanel::OnClickUpgradeHero() {
  auto* bar = Owner()->GetComponentInChildren<EconomyMenuBar>();
  if (!bar) return;
  bar->OpenUpgrade();
  // The upgrade walk shows one gold and one gem upgrade of the first stat on the panel.
  std::function<void()> clickGold;
  std::function<void()> clickGem;
  // Both callbacks stay empty without a manager or tab. The stat list is tested at the click, not
  // here, so it may still be empty now.
  if (UpgradeHeroManager* manager = UpgradeHeroManager::Instance(); manager && manager->tabUpgrade) {
    TabUpgrade* tab = manager->tabUpgrade;
    clickGold = [tab] {
      if (!tab->statHeros.empty()) tab->statHeros[0]->ClickCoinTutorial();
    };
    clickGem = [tab] {
      if (!tab->statHeros.empty()) tab->statHeros[0]->ClickGemTutorial();
    };
  }
  UITutorialUpgrade::PlaceIfDue(Owner()->FindChild("UIUpgradeHero"), std::move(clickGold),
                                std::move(clickGem));
}

void MainPanel::HidePanelUpgrade() {
  if (rf::Object* panel = Owner()->FindChild("UIUpgradeHero")) {
    if (auto* menu = panel->GetComponent<UpgradeMenu>(); menu && panel->ActiveSelf()) menu->ClickBack();
  }
}

void MainPanel::ShowSelectLevel() {
  if (!PanelSelectLevel) return;
  rf::Object* panel = PanelSelectLevel->Owner();
  bool wasActive = panel->ActiveSelf();
  panel->SetActive(true);
  panel->SetAsLastSibling();
  // A panel that was inactive and has never started gets no OnShow from here; one that has started
  // gets it on every showing.
  if (wasActive || PanelSelectLevel->started) PanelSelectLevel->OnShow();
  if (UiBottom) UiBottom->SetActive(false);
}

void MainPanel::HideSelectLevel() {
  if (!PanelSelectLevel) return;
  PanelSelectLevel->Owner()->SetActive(false);
  if (UiBottom) UiBottom->SetActive(true);
  if (ChampionsSelect* heroes = links.Heroes("MainPanel")) heroes->ScrollTo(heroes->ID);
}

bool MainPanel::SelectLevelShown() const {
  return PanelSelectLevel && PanelSelectLevel->Owner()->ActiveInHierarchy();
}

}  // namespace game
