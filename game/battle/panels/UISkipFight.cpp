/*
 * Offers to skip ahead in a survival run for gems. Awake hides the panel, and ShowPopup decides
 * whether there is anything to offer, telling its caller through the result whether to go on
 * without it. ClickOK and ClickNO both lead to the survival scene and share leaving_, so only the
 * first accepted choice counts. The price read in ShowPopup is the one ClickOK charges.
 */
#include "game/battle/panels/UISkipFight.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/battle/panels/PanelFlow.h"
#include "game/data/SurvivalData.h"
#include "game/economy/CoinManager.h"
#include "game/shell/AnimatorPopUpScript.h"
#include "game/shell/AudioManager.h"
#include "game/shell/PopUpKit.h"
#include "game/shell/TaskUtil.h"
#include "game/shell/UiKit.h"
#include "game/shell/UiSound.h"

namespace game {

void UISkipFight::Awake() {
  // Nothing shows or takes taps until the offer is made.
  group_ = Owner()->GetComponent<rf::CanvasGroup>();
  if (group_) {
    group_->alpha = 0;
    group_->blocksRaycasts = false;
  }
}

bool UISkipFight::ShowPopup() {
  price = SurvivalData::GemSkip();
  turnHigh = SurvivalData::TurnHigh();
  rf::Log::Info("Turn high " + std::to_string(turnHigh));
  // The stored value is compared as it is, while the label adds one. With 9 there is no offer;
  // with 10 the panel opens and reads 11.
  if (turnHigh < kFirstTurnOffered) return true;
  if (textGem) textGem->text = "Spend " + CoinManager::Convert(price);
  if (textHigh) textHigh->text = "Hightest Turn:  " + std::to_string(turnHigh + 1);
  if (group_) group_->blocksRaycasts = true;
  animPop->show();
  UiSound::Play("UI_Popup_Open");
  return false;
}

void UISkipFight::ClickOK() {
  if (leaving_) return;
  CoinManager* wallet = CoinManager::Instance();
  // Checked before leaving_ is set, so a player short of gems can still choose NO.
  if (!wallet->CheckGem(price)) return;
  leaving_ = true;
  // The spend goes in as a negative amount. leaving_ is already set, so a second tap during the
  // delay below cannot pay again.
  wallet->PurchaseGem(-price, false);
  if (AudioManager* audio = AudioManager::Instance()) audio->Play("SURVIVAL_SKIP");
  TaskUtil::Schedule(
      this,
      [] {
        // Set only on the paid path and just before the load, because the static flag is what
        // carries the choice into the next scene.
        SurvivalData::bSkip = true;
        panels::LoadThroughLoading(SceneName::Survival);
      },
      kLoadDelay);
}

void UISkipFight::ClickNO() {
  if (leaving_) return;
  leaving_ = true;
  panels::LoadThroughLoading(SceneName::Survival);
  SurvivalData::SetCoinLateTurn(0);
}

void UISkipFight::HidePopup() { animPop->hide(); }

void UISkipFight::RegisterTemplate() {
  rf::Templates::Register(kTemplatePath, [](rf::Object& root) {
    auto* panel = root.AddComponent<UISkipFight>();
    PopUpParts parts = ui::AddPopUp(root, {680, 520});
    panel->animPop = parts.anim;
    rf::Object* c = parts.content;
    ui::AddLabel(c, "Title", "SKIP AHEAD?", {0, 190}, 58, ui::Palette::kGold, true, 600);
    // This label and textGem start empty, since their numbers are known only when ShowPopup reads
    // them.
    panel->textHigh = ui::AddLabel(c, "textHigh", "", {0, 90}, 40, ui::Palette::kText, true, 600);
    ui::AddLabel(c, "Explain", "Start your run from your best turn.", {0, 30}, 28, ui::Palette::kTextDim,
                 false, 600);
    panel->textGem = ui::AddLabel(c, "textGem", "", {0, -40}, 40, ui::Palette::kGem, true, 500);
    panel->btnNO = ui::AddPressButton(c, "btnNO", "NO", {-150, -170}, {240, 84}, ui::Palette::kCalm,
                                      [panel] { panel->ClickNO(); });
    panel->btnOK = ui::AddPressButton(c, "btnOK", "SKIP", {150, -170}, {240, 84}, ui::Palette::kGem,
                                      [panel] { panel->ClickOK(); });
  });
}

}  // namespace game
