/*
 * Tells the player why a hero is locked and can offer a trial. Show sets the text and the trial
 * callback; both buttons hide the pop-up, and the disabling that follows destroys it. Each
 * instance therefore serves one request.
 */
#include "game/economy/UILockHero.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/economy/EconomyTemplates.h"
#include "game/shell/AnimatorPopUpScript.h"
#include "game/shell/PopUpKit.h"
#include "game/shell/UiKit.h"
#include "game/shell/UiSound.h"

namespace game {

void UILockHero::Show(const std::string& text, std::function<void()> a) {
  if (txtLock) txtLock->text = text;
  tryAction = std::move(a);
  // Without a trial battle to offer there is nothing to try.
  if (btnTry) btnTry->Owner()->SetActive(static_cast<bool>(tryAction));
  UiSound::Play("UI_Popup_Open");
  if (animPop) animPop->show();
}

void UILockHero::ClickTry() {
  // The callback moves to a local because hiding leads to the destruction of this component, and
  // the call below must not depend on its fields. It also leaves a second click with nothing to
  // run.
  std::function<void()> action = std::move(tryAction);
  tryAction = nullptr;
  if (animPop) animPop->hide();
  if (action) action();
}

void UILockHero::Close() {
  UiSound::Play("UI_Back");
  if (animPop) animPop->hide();
}

// Being disabled is the signal that the pop-up is finished, so it must not be deactivated just to
// be shown again later.
void UILockHero::OnDisable() { rf::Object::Destroy(Owner()); }

void RegisterLockHero() {
  rf::Templates::Register(UILockHero::kTemplatePath, [](rf::Object& root) {
    auto* popup = root.AddComponent<UILockHero>();
    PopUpParts parts = ui::AddPopUp(root, {620, 380});
    popup->animPop = parts.anim;
    ui::AddLabel(parts.content, "Title", "Locked", {0, 130}, 46, ui::Palette::kGold, true, 580);
    popup->txtLock = ui::AddLabel(parts.content, "txtLock", "", {0, 30}, 30, ui::Palette::kText, false, 540);
    // The reason comes from the caller and can be long, so it wraps within a box 540 wide and 120
    // high.
    popup->txtLock->wrap = true;
    popup->txtLock->size.y = 120;
    popup->btnTry = ui::AddPressButton(parts.content, "btnTryHero", "Try it", {-130, -120}, {220, 64},
                                       ui::Palette::kCalm, [popup] { popup->ClickTry(); });
    popup->btnClose = ui::AddPressButton(parts.content, "btnCloseLock", "Close", {130, -120}, {220, 64},
                                         ui::Palette::kAction, [popup] { popup->Close(); });
  });
}

}  // namespace game
