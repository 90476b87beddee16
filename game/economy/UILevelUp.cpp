/*
 * Builds and fills a card that announces a new level. The registered template creates the labels
 * empty, Setup writes the level and the reward text into them, and OK calls Quit.
 */
#include "game/economy/UILevelUp.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Label.h"
#include "game/economy/EconomyTemplates.h"
#include "game/shell/AnimatorPopUpScript.h"
#include "game/shell/PopUpKit.h"
#include "game/shell/UiKit.h"

namespace game {

void UILevelUp::Setup(int level, const std::string& value) {
  if (txtLevel) txtLevel->text = std::to_string(level);
  // The reward text is shown unchanged, so the caller formats it.
  if (txtReward) txtReward->text = value;
}

// Destroys the whole card at once, without a hide animation; another level needs a new instance
// from the template.
void UILevelUp::Quit() { rf::Object::Destroy(Owner()); }

void RegisterLevelUp() {
  rf::Templates::Register(UILevelUp::kTemplatePath, [](rf::Object& root) {
    auto* card = root.AddComponent<UILevelUp>();
    PopUpParts parts = ui::AddPopUp(root, {520, 360});
    ui::AddLabel(parts.content, "Title", "Level up!", {0, 120}, 48, ui::Palette::kGold, true, 480);
    card->txtLevel = ui::AddLabel(parts.content, "txtLevel", "", {0, 40}, 72, ui::Palette::kText, true, 480);
    card->txtReward =
        ui::AddLabel(parts.content, "txtReward", "", {0, -40}, 30, ui::Palette::kTextDim, false, 480);
    ui::AddPressButton(parts.content, "btnQuitLevelUp", "OK", {0, -120}, {200, 60}, ui::Palette::kStamina,
                       [card] { card->Quit(); });
  });
}

}  // namespace game
