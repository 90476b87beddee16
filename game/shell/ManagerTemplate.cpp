// "Manager/Manager": the global manager with its waiting overlay and the three reward toasts.
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/shell/Manager.h"
#include "game/shell/RewardIcon.h"
#include "game/shell/ToastScript.h"
#include "game/shell/UIToast.h"
#include "game/shell/UiKit.h"

namespace game {
namespace {

ToastScript* BuildToast(rf::Object* parent, const char* name, rf::Vec2 restPosition, TypeReward kind,
                        rf::Color textColor) {
  rf::Object* toast = parent->CreateChild(name);
  toast->SetLocalPosition(restPosition);
  auto* script = toast->AddComponent<ToastScript>();
  rf::Object* iconObject = toast->CreateChild("Icon");
  iconObject->SetLocalPosition({-70, 0});
  auto* icon = iconObject->AddComponent<RewardIcon>();
  icon->kind = kind;
  icon->size = {48, 48};
  icon->raycastTarget = false;
  script->imgPreview = icon;
  rf::Label* label = ui::AddLabel(toast, "Value", "", {40, 0}, 34, textColor, true, 200);
  label->alignment = rf::TextAlign::Left;
  label->outlineWidth = 2;
  script->textValue = label;
  toast->SetActive(false);
  return script;
}

}  // namespace

void RegisterManagerTemplate() {
  rf::Templates::Register(Manager::kTemplatePath, [](rf::Object& root) {
    root.SetTag("Manager");
    auto* manager = root.AddComponent<Manager>();

    // The overlay blocks the screen during waits. It starts hidden: nothing shows it (see
    // ShowWaiting), and a run that starts outside the loading scene must not be blocked.
    rf::Object* waiting = root.CreateChild("Waiting");
    ui::AddDimmer(waiting);
    ui::AddLabel(waiting, "Text", "Please wait...", {0, 0}, 40, ui::Palette::kText, true);
    waiting->SetActive(false);
    manager->tWaiting = waiting;

    rf::Object* toasts = root.CreateChild("Toasts");
    auto* uiToast = toasts->AddComponent<UIToast>();
    uiToast->Toasts[UIToast::kGold] =
        BuildToast(toasts, "ToastGold", {-260, 200}, TypeReward::Gold, ui::Palette::kGold);
    uiToast->Toasts[UIToast::kGem] =
        BuildToast(toasts, "ToastGem", {0, 200}, TypeReward::Gem, ui::Palette::kGem);
    uiToast->Toasts[UIToast::kStamina] =
        BuildToast(toasts, "ToastStamina", {260, 200}, TypeReward::Stamina, ui::Palette::kStamina);
    manager->uIToast = uiToast;
  });
}

}  // namespace game
