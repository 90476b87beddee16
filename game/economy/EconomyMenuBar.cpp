/*
 * Builds the menu's wallet bar and opens the shop and upgrade pop-ups from it. Build creates the
 * counters and buttons, and Start connects the bar to the shop requests other screens send through
 * EconomyLinks. Button presses and requests end in the same Open methods, which fetch their pop-up
 * through Reuse, so one instance of each serves repeated openings.
 */
#include "game/economy/EconomyMenuBar.h"

#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/economy/ConvertGem.h"
#include "game/economy/EconomyLinks.h"
#include "game/economy/StaminaCantro.h"
#include "game/economy/StaminaUI.h"
#include "game/economy/UpdateCoin.h"
#include "game/economy/UpgradeMenu.h"
#include "game/shell/AnimatorPopUpScript.h"
#include "game/shell/PopUpKit.h"
#include "game/shell/RewardIcon.h"
#include "game/shell/TaskUtil.h"
#include "game/shell/UiKit.h"

namespace game {
namespace {

constexpr float kBarY = 318;

// A pill with an icon and a value label; the icon is the label's first child (the counter's
// pulse).
rf::Label* AddPill(rf::Object* bar, const char* name, float x, TypeReward kind, rf::Color color) {
  // The label sits 15 right of the pill's centre and the icon 100 left of the label. For gold at x
  // = -490 that puts the label at -475 and the icon at -575.
  ui::AddImage(bar, std::string(name) + "Pill", {x, kBarY}, {230, 52}, rf::Color{8, 12, 24, 190}, 26)
      ->raycastTarget = false;
  rf::Label* label = ui::AddLabel(bar, name, "", {x + 15, kBarY}, 28, color, true, 150);
  rf::Object* iconObject = label->Owner()->CreateChild("Icon");
  iconObject->SetLocalPosition({-100, 0});
  auto* icon = iconObject->AddComponent<RewardIcon>();
  icon->kind = kind;
  icon->size = {42, 42};
  icon->raycastTarget = false;
  return label;
}

}  // namespace

EconomyMenuBar* EconomyMenuBar::Build(rf::Object* screen) {
  rf::Object* bar = screen->CreateChild(kObjectName);
  auto* menuBar = bar->AddComponent<EconomyMenuBar>();
  // Pop-ups go under the screen and not under the bar, so they are siblings of the bar.
  menuBar->popupParent = screen;

  rf::Label* gold = AddPill(bar, "textCoin", -490, TypeReward::Gold, ui::Palette::kGold);
  auto* goldCounter = gold->Owner()->AddComponent<UpdateCoin>();
  goldCounter->textCoin = gold;
  goldCounter->Type = TypePurchase::Coin;
  ui::AddPressButton(bar, "btnPlusCoin", "+", {-350, kBarY}, {44, 44}, ui::Palette::kStamina,
                     [menuBar] { menuBar->OpenGoldShop(); });

  rf::Label* gem = AddPill(bar, "textGem", -200, TypeReward::Gem, ui::Palette::kGem);
  auto* gemCounter = gem->Owner()->AddComponent<UpdateCoin>();
  gemCounter->textCoin = gem;
  gemCounter->Type = TypePurchase::Gem;
  // Gems have no shop of their own here; this button opens the same exchange as the gold one.
  ui::AddPressButton(bar, "btnPlusGem", "+", {-60, kBarY}, {44, 44}, ui::Palette::kStamina,
                     [menuBar] { menuBar->OpenGoldShop(); });

  rf::Label* stamina = AddPill(bar, "textStamina", 90, TypeReward::Stamina, ui::Palette::kStamina);
  rf::Label* clock =
      ui::AddLabel(bar, "textTime", "", {90, kBarY - 40}, 22, ui::Palette::kTextDim, true, 150);
  // One component drives both the stamina value and its clock, so it sits on the bar and not on a
  // label.
  auto* staminaUi = bar->AddComponent<StaminaUI>();
  staminaUi->textStamina = stamina;
  staminaUi->textTime = clock;
  ui::AddPressButton(bar, "btnPlusStamina", "+", {230, kBarY}, {44, 44}, ui::Palette::kStamina,
                     [menuBar] { menuBar->OpenStaminaShop(); });

  ui::AddPressButton(bar, "btnUpgradeHero", "Heroes", {420, kBarY}, {200, 56}, ui::Palette::kCalm,
                     [menuBar] { menuBar->OpenUpgrade(); });
  return menuBar;
}

void EconomyMenuBar::Start() {
  // The listener captures `this`, so the connection has to be held in the member and must not
  // outlive the bar.
  openShop_ = EconomyLinks::openShop.Connect([this](ShopPage page) {
    if (page == ShopPage::Stamina) {
      OpenStaminaShop();
    } else {
      OpenGoldShop();
    }
  });
  if (EconomyLinks::backToBuyStamina) {
    // The flag is static and survives scene changes. Clearing it before scheduling makes one
    // request open the shop once, not at every later start of the menu.
    EconomyLinks::backToBuyStamina = false;
    TaskUtil::Schedule(
        this, [this] { OpenStaminaShop(); }, kShopDelay);
  }
}

rf::Object* EconomyMenuBar::Reuse(const char* path) {
  rf::Object* parent = popupParent ? popupParent : Owner();
  // Takes the part after the last slash, so "UI/UIGoldShop" is looked up as "UIGoldShop". For a
  // path without a slash, npos + 1 wraps to 0 and the whole path is the name.
  std::string_view name = std::string_view(path).substr(std::string_view(path).rfind('/') + 1);
  // Relies on an instantiated template bearing the last part of its path as its name; otherwise
  // each press would add another copy.
  if (rf::Object* existing = parent->FindChild(name)) {
    // A reused pop-up may have been overtaken by newer siblings, so it moves to the end of the
    // order.
    existing->SetAsLastSibling();
    return existing;
  }
  return rf::Templates::Instantiate(path, parent);
}

void EconomyMenuBar::OpenStaminaShop() {
  rf::Object* shop = Reuse(StaminaCantro::kTemplatePath);
  // Getting the object is not enough: each Open method also starts its pop-up, as a reused one may
  // have been hidden before. If the template or component is missing, nothing opens.
  if (auto* cantro = shop ? shop->GetComponent<StaminaCantro>() : nullptr) cantro->Show();
}

void EconomyMenuBar::OpenGoldShop() {
  rf::Object* shop = Reuse(ConvertGem::kTemplatePath);
  if (auto* anim = shop ? shop->GetComponent<AnimatorPopUpScript>() : nullptr) anim->show();
}

void EconomyMenuBar::OpenUpgrade() {
  rf::Object* panel = Reuse(UpgradeMenu::kTemplatePath);
  if (auto* menu = panel ? panel->GetComponent<UpgradeMenu>() : nullptr) menu->Open();
}

}  // namespace game
