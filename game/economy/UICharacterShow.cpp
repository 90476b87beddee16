/*
 * Presents a hero or reward in a pop-up and pays out one that was converted to gold or gems.
 * SETUP1 or SETUP fills in the name and figure and calls Open, which stores type and amount and
 * starts the pop-up animation with OnShown as its callback. OnShown reveals the part that fits the
 * type. ClickOk pays, plays the closing animation and destroys the object. RegisterCharacterShow
 * registers the template whose builder creates these parts and wires the OK button to ClickOk.
 */
#include "game/economy/UICharacterShow.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/economy/CharacterUI.h"
#include "game/economy/CoinManager.h"
#include "game/economy/EconomyTemplates.h"
#include "game/economy/HeroFigure.h"
#include "game/shell/AnimatorPopUpScript.h"
#include "game/shell/PopUpKit.h"
#include "game/shell/RewardIcon.h"
#include "game/shell/UiKit.h"
#include "game/shell/UiSound.h"

namespace game {

void UICharacterShow::SETUP1(int ID, TYPE_UNLOCK unlockType, int value) {
  CharacterUI ui = CharacterUI::Load(ID);
  if (figure) {
    figure->Owner()->SetActive(true);
    figure->Setup(ui);
  }
  if (txtName) txtName->text = ui.Name;
  Open(unlockType, value);
}

// Loads no character: the text itself becomes the name and the figure is hidden, which SETUP1
// undoes by activating it again.
void UICharacterShow::SETUP(const std::string& sprite, TYPE_UNLOCK unlockType, int value) {
  if (figure) figure->Owner()->SetActive(false);
  if (txtName) txtName->text = sprite;
  Open(unlockType, value);
}

void UICharacterShow::Open(TYPE_UNLOCK unlockType, int value) {
  type = unlockType;
  valueConvert = value;
  // Re-arms ClickOk for this presentation. Both views are then hidden until OnShown, since a
  // reused pop-up may still show the one for its last type.
  closing_ = false;
  if (heroView) heroView->SetActive(false);
  if (convertView) convertView->SetActive(false);
  if (effect) effect->SetActive(true);
  if (animPop) animPop->show([this] { OnShown(); });
  UiSound::Play("UI_Popup_Open");
}

void UICharacterShow::OnShown() {
  UiSound::Play("UI_Unlock");
  // None shows the hero view; Gold and Gem show the amount instead, so Gold with 500 gives the
  // gold icon and the text of Convert(500). Other types show neither view.
  bool converted = type == TYPE_UNLOCK::Gold || type == TYPE_UNLOCK::Gem;
  if (type == TYPE_UNLOCK::None) {
    if (heroView) heroView->SetActive(true);
  } else if (converted) {
    if (convertView) convertView->SetActive(true);
    if (iconGold) iconGold->Owner()->SetActive(type == TYPE_UNLOCK::Gold);
    if (iconGem) iconGem->Owner()->SetActive(type == TYPE_UNLOCK::Gem);
    if (txtValue) txtValue->text = CoinManager::Convert(valueConvert);
  } else {
    if (iconGold) iconGold->Owner()->SetActive(false);
    if (iconGem) iconGem->Owner()->SetActive(false);
  }
  if (figure) figure->Play("hero");
}

void UICharacterShow::ClickOk() {
  if (closing_) return;  // one pay-out per presentation
  // Set before paying, since the object lives on during the closing animation and the button could
  // be pressed again.
  closing_ = true;
  // Paid before the animation starts, so the amount does not depend on its callback. Types other
  // than Gold and Gem pay nothing here.
  if (CoinManager* wallet = CoinManager::Instance()) {  // none only once the process is quitting
    if (type == TYPE_UNLOCK::Gold) wallet->PurchaseCoin(valueConvert);
    if (type == TYPE_UNLOCK::Gem) wallet->PurchaseGem(valueConvert, false);
  }
  UiSound::Play("UI_Back");
  rf::Object* self = Owner();
  rf::Object* light = effect;
  if (animPop) {
    // Destroying waits for the callback so that the closing animation can be seen; without an
    // animation the object goes at once.
    animPop->hide([self, light] {
      if (light) light->SetActive(false);
      rf::Object::Destroy(self);
    });
  } else {
    rf::Object::Destroy(self);
  }
}

void RegisterCharacterShow() {
  rf::Templates::Register(UICharacterShow::kTemplatePath, [](rf::Object& root) {
    auto* popup = root.AddComponent<UICharacterShow>();
    PopUpParts parts = ui::AddPopUp(root, {620, 560});
    popup->animPop = parts.anim;
    ui::AddLabel(parts.content, "Title", "New hero!", {0, 230}, 48, ui::Palette::kGold, true, 580);
    rf::Image* glow =
        ui::AddImage(parts.content, "Effect", {0, 50}, {300, 300}, ui::Palette::kGold.WithAlpha(70));
    glow->shape = rf::ImageShape::Ellipse;
    glow->raycastTarget = false;
    popup->effect = glow->Owner();
    rf::Object* figure = parts.content->CreateChild("Figure");
    figure->SetLocalPosition({0, 50});
    popup->figure = figure->AddComponent<HeroFigure>();
    popup->txtName = ui::AddLabel(parts.content, "txtName", "", {0, -110}, 40, ui::Palette::kText, true, 580);
    popup->heroView = ui::AddLabel(parts.content, "HeroView", "Ready to fight!", {0, -160}, 30,
                                   ui::Palette::kStamina, true, 580)
                          ->Owner();
    rf::Object* convert = parts.content->CreateChild("ConvertView");
    convert->SetLocalPosition({0, -160});
    ui::AddLabel(convert, "Caption", "Already yours, paid out:", {0, 34}, 24, ui::Palette::kTextDim, false,
                 580);
    // Both icons share one place because OnShown activates at most one of them.
    auto addIcon = [convert](const char* name, TypeReward kind) {
      rf::Object* object = convert->CreateChild(name);
      object->SetLocalPosition({-80, -4});
      auto* icon = object->AddComponent<RewardIcon>();
      icon->kind = kind;
      icon->size = {44, 44};
      icon->raycastTarget = false;
      return icon;
    };
    popup->iconGold = addIcon("IconGold", TypeReward::Gold);
    popup->iconGem = addIcon("IconGem", TypeReward::Gem);
    popup->txtValue = ui::AddLabel(convert, "txtValue", "", {30, -4}, 36, ui::Palette::kGold, true, 220);
    popup->convertView = convert;
    popup->heroView->SetActive(false);
    convert->SetActive(false);
    popup->btnOk = ui::AddPressButton(parts.content, "btnOkHero", "OK", {0, -230}, {220, 64},
                                      ui::Palette::kStamina, [popup] { popup->ClickOk(); });
  });
}

}  // namespace game
