/*
 * Keeps the battle paused while its pop-up is open and offers continue, retry and home. Show takes
 * the PausePanel hold and picks one of two layouts from BadLogic::bTutorial. Hide only starts the
 * closing; OnDisable releases the hold and destroys the panel. shown_ links the two ends, so the
 * hold is given back only after a Show.
 */
#include "game/battle/panels/UIPause.h"

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/battle/panels/PanelFlow.h"
#include "game/data/GameData.h"
#include "game/fighter/BadLogic.h"
#include "game/services/AllInOne.h"
#include "game/shell/AnimatorPopUpScript.h"
#include "game/shell/MusicManager.h"
#include "game/shell/PopUpKit.h"
#include "game/shell/UiKit.h"

namespace game {

void UIPause::Show() {
  BadLogic::PAUSE(PauseHolder::PausePanel);
  shown_ = true;
  // The two groups are switched by opposite values of the same flag, so the full menu and the
  // tutorial's shorter one do not show together.
  if (rectTutorial) rectTutorial->SetActive(BadLogic::bTutorial);
  if (rectNormal) rectNormal->SetActive(!BadLogic::bTutorial);
  Anim->show();
}

// The battle is not resumed here: it stays paused until the object is disabled and OnDisable lets
// go of the hold.
void UIPause::Hide() { Anim->hide(); }

void UIPause::OnDisable() {
  // A panel disabled before Show holds no pause and has nothing to release. Clearing the flag
  // before Destroy keeps a further OnDisable from releasing the hold twice.
  if (!shown_) return;
  shown_ = false;
  BadLogic::UNPAUSE(PauseHolder::PausePanel);
  rf::Object::Destroy(Owner());
}

void UIPause::ClickHome() {
  if (MusicManager::HasInstance()) MusicManager::Instance()->Stop();
  // Both flags are static and outlive the scene, so they are cleared here; otherwise the trial or
  // the tutorial would carry over into the menu and the next battle.
  BadLogic::bTryLevel = false;
  BadLogic::bTutorial = false;
  GameData::Reset();
  panels::LoadThroughLoading(SceneName::Menu);
}

void UIPause::ClickRetry() {
  panels::ReplayBattle(PauseHolder::PausePanel);
  GameData::Reset();
}

void UIPause::WatchVideoToRetryPWup50() {
  // The Ref lets the callback find out whether the panel still exists. If it is gone, the bonus is
  // kept but no retry starts.
  rf::Ref<UIPause> self(this);
  AllInOne::Instance().ShowRewardedVideo([self] {
    panels::StoreAttackBonus();
    if (self) self->ClickRetry();
  });
}

void UIPause::RegisterTemplate() {
  rf::Templates::Register(kTemplatePath, [](rf::Object& root) {
    auto* pause = root.AddComponent<UIPause>();
    PopUpParts parts = ui::AddPopUp(root, {620, 640});
    pause->Anim = parts.anim;
    rf::Object* c = parts.content;
    rf::Label* title = ui::AddLabel(c, "Title", "PAUSED", {0, 250}, 68, ui::Palette::kGold, true, 500);
    title->outlineWidth = 4;
    title->outlineColor = rf::Color::Rgb(0x5a3a08);
    pause->btnExit = ui::AddPressButton(c, "btnExit", "X", {270, 280}, {76, 76}, ui::Palette::kAction,
                                        [pause] { pause->Hide(); });
    pause->btnContine = ui::AddPressButton(c, "btnContine", "CONTINUE", {0, 130}, {400, 90},
                                           ui::Palette::kStamina, [pause] { pause->Hide(); });

    // Retry, video retry and home hang under this group, so one SetActive in Show switches them
    // all. CONTINUE and X sit on the content itself and stay in both layouts.
    pause->rectNormal = c->CreateChild("rectNormal");
    pause->btnRetry = ui::AddPressButton(pause->rectNormal, "btnRetry", "RETRY", {0, 20}, {400, 84},
                                         ui::Palette::kCalm, [pause] { pause->ClickRetry(); });
    ui::AddLabel(pause->rectNormal, "RetryCost", "-5 stamina", {0, -32}, 24, ui::Palette::kStamina, false,
                 300);
    pause->btnVideoRetry =
        ui::AddPressButton(pause->rectNormal, "btnVideoRetry", "RETRY +50% ATK", {0, -100}, {400, 84},
                           ui::Palette::kAction, [pause] { pause->WatchVideoToRetryPWup50(); });
    pause->btnHome = ui::AddPressButton(pause->rectNormal, "btnHome", "HOME", {0, -220}, {400, 84},
                                        ui::Palette::kCalm, [pause] { pause->ClickHome(); });

    // The tutorial needs a HOME button of its own, because btnHome disappears with rectNormal;
    // both call ClickHome.
    pause->rectTutorial = c->CreateChild("rectTutorial");
    ui::AddLabel(pause->rectTutorial, "Hint", "Finish the lesson to unlock the campaign.", {0, 10}, 28,
                 ui::Palette::kTextDim, false, 540);
    pause->btnHomeTutorial =
        ui::AddPressButton(pause->rectTutorial, "btnHomeTutorial", "HOME", {0, -150}, {400, 84},
                           ui::Palette::kCalm, [pause] { pause->ClickHome(); });
    pause->rectTutorial->SetActive(false);
  });
}

}  // namespace game
