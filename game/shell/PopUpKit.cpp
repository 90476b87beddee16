/*
 * Builds the common pop-up skeleton on a given root and returns the parts, so the caller can add
 * its widgets to the content and drive the animator.
 */
#include "game/shell/PopUpKit.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/shell/AnimatorPopUpScript.h"
#include "game/shell/UIButton.h"
#include "game/shell/UiKit.h"

namespace game::ui {

PopUpParts AddPopUp(rf::Object& root, rf::Vec2 size) {
  PopUpParts parts;
  root.AddComponent<rf::CanvasGroup>();
  parts.anim = root.AddComponent<AnimatorPopUpScript>();
  // The dimmer has to be added before the frame, because the pop-up's parts are told apart by
  // child order; for the same reason root should have no children yet.
  AddDimmer(&root);
  parts.frame = root.CreateChild("Frame");
  parts.content = parts.frame->CreateChild("Panels");
  AddPanel(parts.content, "Background", {0, 0}, size);
  parts.anim->frame = parts.frame;
  parts.anim->Panels = parts.content;
  return parts;
}

rf::Button* AddPressButton(rf::Object* parent, const std::string& name, const std::string& caption,
                           rf::Vec2 position, rf::Vec2 size, rf::Color fill, std::function<void()> onClick) {
  rf::Button* button = AddButton(parent, name, caption, position, size, fill, std::move(onClick));
  button->Owner()->AddComponent<UIButton>();
  return button;
}

}  // namespace game::ui
