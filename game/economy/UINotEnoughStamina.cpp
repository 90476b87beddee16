#include "game/economy/UINotEnoughStamina.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/shell/Registration.h"
#include "game/shell/RewardIcon.h"
#include "game/shell/UiKit.h"

namespace game {

void UINotEnoughStamina::Show(const std::string& text) {
  if (textStamina) textStamina->text = text;
  Owner()->SetActive(true);
}

void UINotEnoughStamina::Hide() { rf::Object::Destroy(Owner()); }

void RegisterShortageStaminaPopup() {
  rf::Templates::Register(UINotEnoughStamina::kTemplatePath, [](rf::Object& root) {
    auto* popup = root.AddComponent<UINotEnoughStamina>();
    ui::AddDimmer(&root);
    rf::Object* frame = ui::AddPanel(&root, "Frame", {0, 0}, {640, 380})->Owner();
    ui::AddLabel(frame, "Title", "Not enough stamina", {0, 120}, 46, ui::Palette::kStamina, true, 600);
    rf::Object* iconObject = frame->CreateChild("Icon");
    iconObject->SetLocalPosition({-120, 20});
    auto* icon = iconObject->AddComponent<RewardIcon>();
    icon->kind = TypeReward::Stamina;
    icon->size = {80, 80};
    popup->textStamina = ui::AddLabel(frame, "textStamina", "", {60, 20}, 44, ui::Palette::kText, true, 300);
    ui::AddButton(frame, "btnExit", "OK", {0, -120}, {240, 70}, ui::Palette::kAction, [popup] { popup->Hide(); });
  });
}

}  // namespace game
