#pragma once
// The layout every pop-up of the game shares, so AnimatorPopUpScript finds its parts: the
// root carries the animator; child 0 is the dimmer, child 1 the frame that the animations
// scale, and the frame's child 0 the content (a panel background first, then the widgets).
// Buttons get the game's press effect (UIButton).
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace rf {
class Object;
class Button;
}  // namespace rf

namespace game {

class AnimatorPopUpScript;

struct PopUpParts {
  AnimatorPopUpScript* anim = nullptr;
  rf::Object* frame = nullptr;
  rf::Object* content = nullptr;
};

namespace ui {

// Adds the animator, the dimmer and a framed panel of `size` to `root`.
PopUpParts AddPopUp(rf::Object& root, rf::Vec2 size);
// A button of the UiKit look with the press effect.
rf::Button* AddPressButton(rf::Object* parent, const std::string& name, const std::string& caption,
                           rf::Vec2 position, rf::Vec2 size, rf::Color fill, std::function<void()> onClick);

}  // namespace ui
}  // namespace game
