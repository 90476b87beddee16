/*
 * Adds a gem payment to the shared revival panel and passes the answer to the run's
 * SurvivalManager. RegisterTemplate builds the panel, Start finds the manager and writes the
 * price, and ClickGem charges the gems before it starts the revival. The base class supplies the
 * countdown and the closing.
 */
#include "game/survival/UIRevival.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/economy/CoinManager.h"
#include "game/shell/AnimatorPopUpScript.h"
#include "game/shell/PopUpKit.h"
#include "game/shell/RequireService.h"
#include "game/shell/UiKit.h"
#include "game/survival/SurvivalManager.h"

namespace game {

void UIRevival::Start() {
  survival_.Reset(RequireService(SurvivalManager::Instance(), "UIRevival", "SurvivalManager"));
  if (textGem) textGem->text = CoinManager::Convert(priceGem);
  UIRevivalBase::Start();
}

void UIRevival::ClickGem() {
  // One answer per offer: a click after a revival or another answer must not charge again.
  if (bRevival || Answered()) return;
  // Stopped before the wallet check, so time does not run out while the not-enough offer is shown.
  StopCountdown();
  CoinManager* wallet = CoinManager::Instance();
  // Short of gems the not-enough offer shows; the panel waits for a skip.
  if (!wallet->CheckGem(priceGem)) return;
  wallet->PurchaseGem(-priceGem, false);
  ReviveAfterClose();
}

void UIRevival::Revive() {
  if (survival_) survival_->Revival();
}

void UIRevival::NonRevive() {
  if (survival_) survival_->NonRevival();
}

void UIRevival::RegisterTemplate() {
  rf::Templates::Register(kTemplatePath, [](rf::Object& root) {
    auto* panel = root.AddComponent<UIRevival>();
    // Must come first: it fills in animPop, btnVideo, btnSkip and rectBlock, which the lines below
    // use without a check.
    BuildCommon(root, panel, "CONTINUE?");
    rf::Object* content = panel->animPop->Panels;
    // The gem answer sits under the video one, the skip goes lower.
    panel->btnVideo->Owner()->SetLocalPosition({0, -95});
    panel->btnSkip->Owner()->SetLocalPosition({0, -280});
    panel->rectBlock->SetLocalPosition({0, -180});
    panel->btnGem = ui::AddPressButton(content, "btnGem", "REVIVE", {0, -195}, {400, 84}, ui::Palette::kGem,
                                       [panel] { panel->ClickGem(); });
    panel->textGem =
        ui::AddLabel(panel->btnGem->Owner(), "textGem", "50", {140, 0}, 30, ui::Palette::kPanel, true, 100);
  });
}

}  // namespace game
