/*
 * Tells the player which currency is short and leads to the shop. The template builds a gold and a
 * gem half in the same place, and Show activates one of them and fills its labels. Yes and the
 * close button both go through Hide, and OnDisable then destroys the pop-up, so each request needs
 * a new instance.
 */
#include "game/economy/UINotEnoughCoin.h"

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/economy/EconomyLinks.h"
#include "game/economy/EconomyTemplates.h"
#include "game/shell/AnimatorPopUpScript.h"
#include "game/shell/PopUpKit.h"
#include "game/shell/RewardIcon.h"
#include "game/shell/SceneName.h"
#include "game/shell/UiKit.h"

namespace game {

void UINotEnoughCoin::Show(bool gem, const std::string& cur, const std::string& need) {
  bGem = gem;
  // The halves overlap, so exactly one of them may be active.
  if (rectCoin) rectCoin->SetActive(!gem);
  if (rectGem) rectGem->SetActive(gem);
  rf::Label* current = gem ? textGemCur : textCoinCur;
  rf::Label* missing = gem ? textGemNeed : textCoinNeed;
  if (current) current->text = cur;
  // This label stands under the caption "Missing", so `need` has to be the shortfall and not the
  // full price.
  if (missing) missing->text = need;
  if (animPop) {
    animPop->show();
  } else {
    Owner()->SetActive(true);
  }
}

void UINotEnoughCoin::Yes() {
  // Hiding comes before the menu check, so the pop-up closes even where there is no menu to open
  // the shop in.
  Hide();
  if (!EconomyLinks::MenuOpen()) return;
  if (bGem) {
    std::string_view lobby = SceneNameText(SceneName::SurvivalReady);
    // The lobby scene is unloaded only if it is loaded, and the bottom bar is asked for before the
    // shop opens.
    if (rf::SceneManager::IsLoaded(lobby)) rf::SceneManager::UnloadSceneAsync(lobby);
    EconomyLinks::showBottomBar.Invoke();
  }
  EconomyLinks::openShop.Invoke(ShopPage::Gold);
}

void UINotEnoughCoin::Hide() {
  if (animPop) {
    animPop->hide();
  } else {
    // Without an animator, deactivating the object is what triggers OnDisable and so the removal.
    Owner()->SetActive(false);
  }
}

void UINotEnoughCoin::OnDisable() { rf::Object::Destroy(Owner()); }

namespace {

// One half of the pop-up: the icon, the balance and the shortfall.
rf::Object* BuildHalf(rf::Object* content, const char* name, TypeReward kind, const char* title,
                      rf::Label*& current, rf::Label*& missing) {
  // The two labels are handed back through the reference parameters, so the same code can fill
  // either the coin or the gem fields of the pop-up.
  rf::Object* half = content->CreateChild(name);
  ui::AddLabel(half, "Title", title, {0, 140}, 48, ui::Palette::kGold, true, 640);
  rf::Object* iconObject = half->CreateChild("Icon");
  iconObject->SetLocalPosition({-180, 40});
  auto* icon = iconObject->AddComponent<RewardIcon>();
  icon->kind = kind;
  icon->size = {80, 80};
  ui::AddLabel(half, "CurrentCaption", "You have", {60, 65}, 24, ui::Palette::kTextDim, false, 300);
  current = ui::AddLabel(half, "Current", "", {60, 30}, 36, ui::Palette::kText, true, 300);
  ui::AddLabel(half, "NeedCaption", "Missing", {60, -15}, 24, ui::Palette::kTextDim, false, 300);
  missing = ui::AddLabel(half, "Need", "", {60, -50}, 36, ui::Palette::kAction, true, 300);
  return half;
}

}  // namespace

void RegisterShortageCoinPopup() {
  rf::Templates::Register(UINotEnoughCoin::kTemplatePath, [](rf::Object& root) {
    auto* popup = root.AddComponent<UINotEnoughCoin>();
    PopUpParts parts = ui::AddPopUp(root, {700, 420});
    popup->animPop = parts.anim;
    popup->rectCoin = BuildHalf(parts.content, "rectCoin", TypeReward::Gold, "Not enough gold",
                                popup->textCoinCur, popup->textCoinNeed);
    popup->rectGem = BuildHalf(parts.content, "rectGem", TypeReward::Gem, "Not enough gems",
                               popup->textGemCur, popup->textGemNeed);
    // The gold half is the initial state; Show sets both halves again for the actual currency.
    popup->rectGem->SetActive(false);
    popup->btnYes = ui::AddPressButton(parts.content, "btnYes", "To the shop", {-140, -150}, {240, 70},
                                       ui::Palette::kStamina, [popup] { popup->Yes(); });
    popup->btnExit = ui::AddPressButton(parts.content, "btnExit", "Close", {140, -150}, {240, 70},
                                        ui::Palette::kAction, [popup] { popup->Hide(); });
  });
}

}  // namespace game
