/*
 * Ends a hero trial by showing the hero who was tried and leading back to the menu. Awake turns
 * the trial's character id into a hero and fills the figure and the name. Later and Unlock both
 * end the trial level and load the menu; they differ only in BadLogic::bTryHero, which tells the
 * choices apart.
 */
#include "game/battle/panels/UITryHero.h"

#include <cctype>

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/battle/panels/PanelFlow.h"
#include "game/data/CharacterData.h"
#include "game/economy/CharacterUI.h"
#include "game/economy/HeroFigure.h"
#include "game/fighter/BadLogic.h"
#include "game/shell/AnimatorPopUpScript.h"
#include "game/shell/PopUpKit.h"
#include "game/shell/UiKit.h"

namespace game {

// Reads the first run of digits and ignores the rest: "C5" gives 5 and "A12B3" gives 12. An id
// without digits, a 0 or a number above kHeroes gives 1, so callers need no range check of their
// own.
int UITryHero::HeroNumber(const std::string& id) {
  int number = 0;
  bool digits = false;
  for (char ch : id) {
    // isdigit is undefined for negative values, which a plain char can hold, hence the cast.
    if (!std::isdigit(static_cast<unsigned char>(ch))) {
      if (digits) break;
      continue;
    }
    digits = true;
    // Tested before the multiplication, so the number never passes 1000 * 10 + 9 = 10009 and
    // cannot overflow, however long the id is.
    if (number > 1000) break;  // a broken id, not a hero
    number = number * 10 + (ch - '0');
  }
  return number >= 1 && number <= CharacterUI::kHeroes ? number : 1;
}

void UITryHero::Awake() {
  // Hero numbers start at 1 and Load takes an index from 0, so "C5" loads index 4.
  CharacterUI hero = CharacterUI::Load(HeroNumber(CharacterData::TryCharacterID) - 1);
  if (skeletonGraphic) {
    skeletonGraphic->Setup(hero);
    skeletonGraphic->Play("hero");
  }
  if (textName) textName->text = hero.Name;
}

void UITryHero::Show() { animPop->show(); }

void UITryHero::Later() {
  BadLogic::bTryHero = false;
  BadLogic::bTryLevel = false;
  panels::LoadThroughLoading(SceneName::Menu);
}

void UITryHero::Unlock() {
  // Static, so it survives the scene change; it has to be set before the load begins.
  BadLogic::bTryHero = true;
  BadLogic::bTryLevel = false;
  panels::LoadThroughLoading(SceneName::Menu);
}

void UITryHero::RegisterTemplate() {
  rf::Templates::Register(kTemplatePath, [](rf::Object& root) {
    auto* panel = root.AddComponent<UITryHero>();
    PopUpParts parts = ui::AddPopUp(root, {720, 680});
    panel->animPop = parts.anim;
    rf::Object* c = parts.content;
    ui::AddLabel(c, "Title", "TRIAL OVER", {0, 270}, 60, ui::Palette::kGold, true, 600);
    panel->imgPreview = ui::AddImage(c, "imgPreview", {0, 50}, {320, 320}, ui::Palette::kCalm, 30);
    panel->imgPreview->gradient = true;
    panel->imgPreview->gradientBottom = ui::Palette::kBackgroundBottom;
    panel->imgPreview->raycastTarget = false;
    rf::Object* figure = c->CreateChild("skeletonGraphic");
    figure->SetLocalPosition({0, 20});
    panel->skeletonGraphic = figure->AddComponent<HeroFigure>();
    panel->textName = ui::AddLabel(c, "textName", "", {0, -150}, 40, ui::Palette::kText, true, 600);
    panel->btnLater = ui::AddPressButton(c, "btnLater", "LATER", {-160, -260}, {260, 84}, ui::Palette::kCalm,
                                         [panel] { panel->Later(); });
    panel->btnUnlock = ui::AddPressButton(c, "btnUnlock", "UNLOCK", {160, -260}, {260, 84},
                                          ui::Palette::kAction, [panel] { panel->Unlock(); });
  });
}

}  // namespace game
