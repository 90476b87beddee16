/*
 * Asks whether to unlock a hero and routes the answer to the caller's callbacks. SETUP1 or SETUP
 * fills the name and the figure, then Open stores both callbacks and starts the show animation.
 * SetPrice fills its own label and can be called separately. A click takes its callback out of the
 * shared fields, runs it and then hides the pop-up.
 */
#include "game/economy/UIConfirmUnlockCharacter.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/economy/CharacterUI.h"
#include "game/economy/EconomyTemplates.h"
#include "game/economy/HeroFigure.h"
#include "game/shell/AnimatorPopUpScript.h"
#include "game/shell/PopUpKit.h"
#include "game/shell/UiKit.h"
#include "game/shell/UiSound.h"

namespace game {

void UIConfirmUnlockCharacter::SETUP1(std::function<void()> y, std::function<void()> n, int ID) {
  CharacterUI ui = CharacterUI::Load(ID);
  if (txtName) txtName->text = ui.Name;
  if (figure) {
    // The pop-up is reused, and an earlier SETUP may have left the figure hidden.
    figure->Owner()->SetActive(true);
    figure->Setup(ui);
  }
  Open(std::move(y), std::move(n));
}

void UIConfirmUnlockCharacter::SETUP(std::function<void()> y, std::function<void()> n,
                                     const std::string& sprite) {
  if (txtName) txtName->text = sprite;
  if (figure) figure->Owner()->SetActive(false);
  Open(std::move(y), std::move(n));
}

void UIConfirmUnlockCharacter::SetPrice(const std::string& text) {
  if (txtPrice) txtPrice->text = text;
}

void UIConfirmUnlockCharacter::Open(std::function<void()> y, std::function<void()> n) {
  yes = std::move(y);
  no = std::move(n);
  UiSound::Play("UI_Popup_Open");
  if (animPop) animPop->show();
}

void UIConfirmUnlockCharacter::ClickYes() {
  // The callbacks are taken out of the fields before they run. A second click during the hide
  // animation then finds nothing to call, and a callback that fills the pop-up again does not have
  // its new values cleared afterwards.
  std::function<void()> action = std::move(yes);
  std::function<void()> then = std::move(afterYes);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly.
  yes = nullptr;
  afterYes = nullptr;
  if (action) action();
  if (animPop) animPop->hide(std::move(then));
}

void UIConfirmUnlockCharacter::ClickNo() {
  std::function<void()> action = std::move(no);
  no = nullptr;
  // A refusal drops the follow-up as well; otherwise it would still be stored for a yes to a later
  // request.
  afterYes = nullptr;
  if (action) action();
  UiSound::Play("UI_Back");
  if (animPop) animPop->hide();
}

void RegisterConfirmUnlockCharacter() {
  rf::Templates::Register(UIConfirmUnlockCharacter::kTemplatePath, [](rf::Object& root) {
    auto* popup = root.AddComponent<UIConfirmUnlockCharacter>();
    PopUpParts parts = ui::AddPopUp(root, {620, 520});
    popup->animPop = parts.anim;
    ui::AddLabel(parts.content, "Title", "Unlock this hero?", {0, 210}, 44, ui::Palette::kGold, true, 580);
    rf::Object* figure = parts.content->CreateChild("Figure");
    figure->SetLocalPosition({0, 40});
    popup->figure = figure->AddComponent<HeroFigure>();
    popup->txtName = ui::AddLabel(parts.content, "txtName", "", {0, -100}, 38, ui::Palette::kText, true, 580);
    popup->txtPrice =
        ui::AddLabel(parts.content, "txtPrice", "", {0, -145}, 30, ui::Palette::kTextDim, false, 580);
    popup->btnYes = ui::AddPressButton(parts.content, "btnYesUnlock", "Unlock", {-130, -210}, {220, 64},
                                       ui::Palette::kStamina, [popup] { popup->ClickYes(); });
    popup->btnNo = ui::AddPressButton(parts.content, "btnNoUnlock", "No", {130, -210}, {220, 64},
                                      ui::Palette::kAction, [popup] { popup->ClickNo(); });
  });
}

}  // namespace game
