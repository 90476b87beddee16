/*
 * Registers a banner made of a rounded band with a line of text over it; the component is added
 * only as a marker, and the band's image is no raycast target.
 */
#include "game/battle/panels/UIBuyHeroLose.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/shell/UiKit.h"

namespace game {

void UIBuyHeroLose::RegisterTemplate() {
  rf::Templates::Register(kTemplatePath, [](rf::Object& root) {
    root.AddComponent<UIBuyHeroLose>();
    rf::Image* band = ui::AddImage(&root, "Band", {0, 0}, {520, 70}, ui::Palette::kGem.WithAlpha(200), 20);
    band->raycastTarget = false;
    ui::AddLabel(&root, "Text", "Stronger heroes await!", {0, 0}, 32, ui::Palette::kPanel, true, 500);
  });
}

}  // namespace game
