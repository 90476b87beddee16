/*
 * Tells the player that stamina is short and leads to the stamina shop. Open creates the pop-up
 * from its template and passes the text to Show. BuyMore opens the shop directly in the menu, or
 * loads the menu and leaves a flag behind. Both buttons end in Hide, after which OnDisable
 * destroys the object.
 */
#include "game/economy/UINotEnoughStamina.h"

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/economy/EconomyLinks.h"
#include "game/economy/EconomyTemplates.h"
#include "game/shell/AnimatorPopUpScript.h"
#include "game/shell/Manager.h"
#include "game/shell/PopUpKit.h"
#include "game/shell/RewardIcon.h"
#include "game/shell/SceneName.h"
#include "game/shell/UiKit.h"

namespace game {

void UINotEnoughStamina::Show(const std::string& text) {
  if (textStamina) textStamina->text = text;
  if (animPop) {
    animPop->show();
  } else {
    Owner()->SetActive(true);
  }
}

void UINotEnoughStamina::BuyMore() {
  // The scene's build index is compared with the enum value, so SceneName must keep the same order
  // as the build indices.
  if (rf::SceneManager::ActiveScene()->BuildIndex() == static_cast<int>(SceneName::Menu)) {
    EconomyLinks::hideBeforePlay.Invoke();
    EconomyLinks::openShop.Invoke(ShopPage::Stamina);
  } else {
    Manager::Instance()->LoadScene(SceneName::Menu, true);
    // The request is kept in shared state outside this component, because the pop-up does not last
    // until the menu is there.
    EconomyLinks::backToBuyStamina = true;
  }
  Hide();
}

void UINotEnoughStamina::Hide() {
  if (animPop) {
    animPop->hide();
  } else {
    // Without an animator, this deactivation leads straight to OnDisable and the removal.
    Owner()->SetActive(false);
  }
}

// A hidden pop-up is not reused; Open makes a new one each time.
void UINotEnoughStamina::OnDisable() { rf::Object::Destroy(Owner()); }

void UINotEnoughStamina::Open(rf::Object& parent, const std::string& text) {
  rf::Object* popup = rf::Templates::Instantiate(kTemplatePath, &parent);
  // If the template yields no object, the request ends here and nothing is shown.
  if (!popup) return;
  if (auto* panel = popup->GetComponent<UINotEnoughStamina>()) panel->Show(text);
}

void RegisterShortageStaminaPopup() {
  rf::Templates::Register(UINotEnoughStamina::kTemplatePath, [](rf::Object& root) {
    auto* popup = root.AddComponent<UINotEnoughStamina>();
    PopUpParts parts = ui::AddPopUp(root, {640, 400});
    popup->animPop = parts.anim;
    ui::AddLabel(parts.content, "Title", "Not enough stamina", {0, 130}, 46, ui::Palette::kStamina, true,
                 600);
    rf::Object* iconObject = parts.content->CreateChild("Icon");
    iconObject->SetLocalPosition({-120, 30});
    auto* icon = iconObject->AddComponent<RewardIcon>();
    icon->kind = TypeReward::Stamina;
    icon->size = {80, 80};
    popup->textStamina =
        ui::AddLabel(parts.content, "textStamina", "", {60, 30}, 44, ui::Palette::kText, true, 300);
    popup->btnBuy = ui::AddPressButton(parts.content, "btnBuyStamina", "Buy more", {-130, -130}, {230, 70},
                                       ui::Palette::kStamina, [popup] { popup->BuyMore(); });
    popup->btnExit = ui::AddPressButton(parts.content, "btnExit", "Close", {130, -130}, {230, 70},
                                        ui::Palette::kAction, [popup] { popup->Hide(); });
  });
}

}  // namespace game
