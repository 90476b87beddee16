/*
 * Builds the stamina shop pop-up as a template and opens and closes it. RegisterStaminaShop stores
 * a builder under the template path; when it runs, it creates the pop-up, three packs, the video
 * button and the exit. The packs are built with empty labels, and StaminaEditor fills them from
 * its arrays through Stamina::Setup.
 */
#include "game/economy/StaminaCantro.h"
#include "game/economy/RewardVideo.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/economy/EconomyLinks.h"
#include "game/economy/EconomyTemplates.h"
#include "game/economy/Stamina.h"
#include "game/economy/StaminaEditor.h"
#include "game/shell/AnimatorPopUpScript.h"
#include "game/shell/PopUpKit.h"
#include "game/shell/RewardIcon.h"
#include "game/shell/UiKit.h"
#include "game/shell/UiSound.h"

namespace game {

void StaminaCantro::Show() {
  if (animPop) animPop->show();
}

void StaminaCantro::Exit() {
  UiSound::Play("UI_Back");
  // The hero cards are called from the callback given to hide, not directly after it, so their
  // return is tied to the pop-up's closing.
  if (animPop) animPop->hide([] { EconomyLinks::showCardSelect.Invoke(); });
}

namespace {

// `number` counts from 1 and serves just to name the object; the amount and price are matched by
// the pack's place in the editor's list.
Stamina* BuildPack(rf::Object* content, int number, float x) {
  rf::Button* button = ui::AddPressButton(content, "btnStamina" + std::to_string(number), "", {x, 0},
                                          {240, 240}, ui::Palette::kCalm, nullptr);
  rf::Object* pack = button->Owner();
  auto* stamina = pack->AddComponent<Stamina>();
  stamina->btnBuy = button;
  rf::Object* iconObject = pack->CreateChild("IconStamina");
  iconObject->SetLocalPosition({0, 55});
  auto* icon = iconObject->AddComponent<RewardIcon>();
  icon->kind = TypeReward::Stamina;
  icon->size = {70, 70};
  icon->raycastTarget = false;
  stamina->textStamina =
      ui::AddLabel(pack, "textStamina", "", {0, -10}, 36, ui::Palette::kStamina, true, 220);
  rf::Object* gemObject = pack->CreateChild("IconGem");
  gemObject->SetLocalPosition({-40, -75});
  auto* gem = gemObject->AddComponent<RewardIcon>();
  gem->kind = TypeReward::Gem;
  gem->size = {36, 36};
  gem->raycastTarget = false;
  stamina->textPrice = ui::AddLabel(pack, "textPrice", "", {20, -75}, 30, ui::Palette::kGem, true, 120);
  // The owner of the label is kept, not the label, because Setup switches the whole object off.
  stamina->bonus = ui::AddLabel(pack, "Bonus", "BEST", {70, 95}, 22, ui::Palette::kAction, true, 90)->Owner();
  return stamina;
}

}  // namespace

void RegisterStaminaShop() {
  rf::Templates::Register(StaminaCantro::kTemplatePath, [](rf::Object& root) {
    auto* shop = root.AddComponent<StaminaCantro>();
    PopUpParts parts = ui::AddPopUp(root, {900, 680});
    shop->animPop = parts.anim;
    ui::AddLabel(parts.content, "Title", "Stamina", {0, 270}, 50, ui::Palette::kStamina, true, 800);
    auto* editor = parts.content->AddComponent<StaminaEditor>();
    // Amounts, prices and packs belong together by index, so the first pack sells 30 stamina for
    // 10 gems. The three lists must have the same length and be filled before the editor's Awake
    // reads them.
    editor->statminaValues = {30, 100, 250};
    editor->prices = {10, 30, 70};
    // The centres are -280, 0 and 280; with packs 240 wide this leaves gaps of 40 and a row of 800
    // in the 900 wide pop-up.
    for (int i = 0; i < 3; ++i)
      editor->Staminas.push_back(BuildPack(parts.content, i + 1, -280.0f + 280.0f * i));
    // Free stamina for a video, a few times a day.
    RewardVideo::Build(parts.content, "btnVideoStamina", {0, -188}, TypeReward::Stamina,
                       VideoType::StaminaShop, 20);
    shop->btnExit = ui::AddPressButton(parts.content, "btnExitStaminaShop", "Close", {0, -285}, {240, 64},
                                       ui::Palette::kAction, [shop] { shop->Exit(); });
  });
}

}  // namespace game
