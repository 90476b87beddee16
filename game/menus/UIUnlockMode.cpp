/*
 * Shows a two-line announcement and removes it once dismissed. The template builds the pop-up with
 * empty lines; Setup fills them and starts the opening animation, and the button leads to Hide,
 * which destroys the whole object.
 */
#include "game/menus/UIUnlockMode.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Label.h"
#include "game/menus/MenuArt.h"
#include "game/shell/AnimatorPopUpScript.h"
#include "game/shell/PopUpKit.h"
#include "game/shell/UiKit.h"

namespace game {

void UIUnlockMode::Setup(const std::string& sub1, const std::string& sub2) {
  if (text1) text1->text = sub1;
  if (text2) text2->text = sub2;
  if (anim) anim->show();
}

void UIUnlockMode::Hide() {
  rf::Object* root = Owner();
  if (anim) {
    // Destruction waits in the callback so that the closing animation can play out; it captures
    // the root itself, not this component.
    anim->hide([root] { rf::Object::Destroy(root); });
  } else {
    rf::Object::Destroy(root);
  }
}

void UIUnlockMode::RegisterTemplate() {
  rf::Templates::Register(kTemplatePath, [](rf::Object& root) {
    PopUpParts parts = ui::AddPopUp(root, {640, 380});
    auto* popup = root.AddComponent<UIUnlockMode>();
    popup->anim = parts.anim;
    rf::Object* c = parts.content;
    rf::Label* title =
        ui::AddLabel(c, "Title", "NEW CHALLENGE!", {0, 130}, 46, ui::Palette::kGold, true, 600);
    title->outlineWidth = 3;
    menuart::AddStars(c, "Sparkle", {0, 70}, 3, 44, 60);
    // Both lines stay blank until Setup is called.
    popup->text1 = ui::AddLabel(c, "text1", "", {0, 10}, 32, ui::Palette::kText, true, 600);
    popup->text2 = ui::AddLabel(c, "text2", "", {0, -40}, 26, ui::Palette::kTextDim, false, 600);
    ui::AddPressButton(c, "btnCloseUnlockMode", "GREAT", {0, -130}, {240, 74}, ui::Palette::kAction,
                       [popup] { popup->Hide(); });
  });
}

}  // namespace game
