#include "game/economy/UINotEnoughCoin.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/shell/Registration.h"
#include "game/shell/RewardIcon.h"
#include "game/shell/UiKit.h"

namespace game {

void UINotEnoughCoin::Show(bool gem, const std::string& cur, const std::string& need) {
  bGem = gem;
  if (rectCoin) rectCoin->SetActive(!gem);
  if (rectGem) rectGem->SetActive(gem);
  rf::Label* current = gem ? textGemCur : textCoinCur;
  rf::Label* missing = gem ? textGemNeed : textCoinNeed;
  if (current) current->text = cur;
  if (missing) missing->text = need;
  Owner()->SetActive(true);
}

void UINotEnoughCoin::Hide() { rf::Object::Destroy(Owner()); }

namespace {

// One half of the pop-up: the icon, the balance and the shortfall.
rf::Object* BuildHalf(rf::Object* frame, const char* name, TypeReward kind, const char* title,
                      rf::Label*& current, rf::Label*& missing) {
  rf::Object* half = frame->CreateChild(name);
  ui::AddLabel(half, "Title", title, {0, 130}, 48, ui::Palette::kGold, true, 640);
  rf::Object* iconObject = half->CreateChild("Icon");
  iconObject->SetLocalPosition({-180, 30});
  auto* icon = iconObject->AddComponent<RewardIcon>();
  icon->kind = kind;
  icon->size = {80, 80};
  ui::AddLabel(half, "CurrentCaption", "You have", {60, 55}, 24, ui::Palette::kTextDim, false, 300);
  current = ui::AddLabel(half, "Current", "", {60, 20}, 36, ui::Palette::kText, true, 300);
  ui::AddLabel(half, "NeedCaption", "Missing", {60, -25}, 24, ui::Palette::kTextDim, false, 300);
  missing = ui::AddLabel(half, "Need", "", {60, -60}, 36, ui::Palette::kAction, true, 300);
  return half;
}

}  // namespace

void RegisterShortageCoinPopup() {
  rf::Templates::Register(UINotEnoughCoin::kTemplatePath, [](rf::Object& root) {
    auto* popup = root.AddComponent<UINotEnoughCoin>();
    ui::AddDimmer(&root);
    rf::Object* frame = ui::AddPanel(&root, "Frame", {0, 0}, {700, 400})->Owner();
    popup->rectCoin = BuildHalf(frame, "rectCoin", TypeReward::Gold, "Not enough gold", popup->textCoinCur,
                                popup->textCoinNeed);
    popup->rectGem = BuildHalf(frame, "rectGem", TypeReward::Gem, "Not enough gems", popup->textGemCur,
                               popup->textGemNeed);
    popup->rectGem->SetActive(false);
    popup->btnExit = ui::AddButton(frame, "btnExit", "OK", {0, -140}, {240, 70}, ui::Palette::kAction,
                                   [popup] { popup->Hide(); });
  });
}

}  // namespace game
