/*
 * Answers the clicks on the home page. Other screens are reached through `links` at the moment of
 * the click, and each handle is checked for null, so a screen that is gone turns its step into
 * nothing. Campaign opens the level panel inside this scene, survival loads a scene on top of it,
 * and the daily, achievement and video buttons pass the request on. The pop-up for locked survival
 * is registered here too and must be registered before the first click.
 */
#include "game/menus/MenuUI.h"

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/data/SurvivalData.h"
#include "game/fighter/BadLogic.h"
#include "game/menus/ChampionsSelect.h"
#include "game/menus/MainPanel.h"
#include "game/menus/MenuManager.h"
#include "game/offers/AchievementChecking.h"
#include "game/offers/DailyRewardChecking.h"
#include "game/services/AllInOne.h"
#include "game/shell/AnimatorPopUpScript.h"
#include "game/shell/Manager.h"
#include "game/shell/MusicMenuManager.h"
#include "game/shell/PopUpKit.h"
#include "game/shell/SceneName.h"
#include "game/shell/UiKit.h"
#include "game/tutorials/MenuTutorials.h"

namespace game {

void MenuUI::Start() {
  // The music player is none only once the process is quitting (its Instance says so).
  if (MusicMenuManager* music = MusicMenuManager::Instance()) music->Play("Menu1");
  // Whatever the last battle was, the menu begins outside survival.
  BadLogic::bSurvival = false;
}

void MenuUI::ClickCampaign() {
  MenuManager* manager = links.Menu("MenuUI");
  // The block covers the whole change, from the pointer's step to the opened panel, and is lifted
  // within the same call.
  if (manager) manager->ShowBlock();
  TutorialFight::OnCampaignOpened();
  if (MainPanel* panel = links.Panel("MenuUI")) panel->ShowSelectLevel();
  if (manager) manager->HideBlock();
}

void MenuUI::ClickSurvival() {
  if (!SurvivalData::ModeUnlocked()) {
    // Without a pop-up parent from the scene, the page itself carries the pop-up.
    rf::Object* parent = goPOp ? goPOp : Owner();
    if (rf::Object* popup = rf::Templates::Instantiate(kSurvivalLockPath, parent)) {
      if (auto* anim = popup->GetComponent<AnimatorPopUpScript>()) anim->show();
    }
    return;
  }
  // The hero is settled before the load. The scene is added, so the menu stays loaded under it.
  if (ChampionsSelect* heroes = links.Heroes("MenuUI"); heroes && !heroes->CheckHeroReady())
    heroes->GetHeroBest();
  rf::SceneManager::LoadScene(SceneNameText(SceneName::SurvivalReady), rf::LoadMode::Additive);
}

void MenuUI::ClickAchievement() {
  if (achievementChecking) achievementChecking->LoadScene();
}

void MenuUI::ClickDaily() {
  if (dailyChecking) dailyChecking->LoadDailyReward();
}

void MenuUI::ClickReward() { Manager::Instance()->LoadVideoReward(); }

void MenuUI::ShowCampaign() {
  if (btnCampaign) btnCampaign->Owner()->SetAsLastSibling();
}

void MenuUI::RegisterTemplates() {
  rf::Templates::Register(kSurvivalLockPath, [](rf::Object& root) {
    PopUpParts parts = ui::AddPopUp(root, {620, 360});
    rf::Object* c = parts.content;
    rf::Label* title =
        ui::AddLabel(c, "Title", "SURVIVAL LOCKED", {0, 110}, 44, ui::Palette::kGold, true, 580);
    title->outlineWidth = 3;
    rf::Label* text =
        ui::AddLabel(c, "Text", "Win level 15 of the first map in Normal to open the survival arena.",
                     {0, 20}, 28, ui::Palette::kText, false, 520);
    text->wrap = true;
    text->size.y = 100;
    AnimatorPopUpScript* anim = parts.anim;
    rf::Object* self = &root;
    // The pop-up is destroyed in the callback of hide, not in the click, because the object owns
    // the animation that is still to run.
    ui::AddPressButton(c, "btnCloseSurvivalLock", "OK", {0, -110}, {220, 72}, ui::Palette::kAction,
                       [anim, self] { anim->hide([self] { rf::Object::Destroy(self); }); });
  });
}

}  // namespace game
