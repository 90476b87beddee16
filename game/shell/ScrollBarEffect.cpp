#include "game/shell/ScrollBarEffect.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace game {

void ScrollBarEffect::Awake() {
  if (!rect) rect = Owner();
  if (rf::Button* button = Owner()->GetComponent<rf::Button>()) {
    button->onPress.AddListener([this] { OnPress(); });
    button->onRelease.AddListener([this] { OnRelease(); });
  }
}

void ScrollBarEffect::OnPress() {
  // A second press without a release would stack the effect and the handle would drift.
  if (down_ || !rect) return;
  down_ = true;
  rf::Vec2 scale = rect->LocalScale();
  restScaleY_ = scale.y;
  rect->SetLocalScale({scale.x, scale.y + kGrow});
  rect->SetLocalPosition(rect->LocalPosition() - rf::Vec2{0, kSink});
}

void ScrollBarEffect::OnRelease() {
  if (!down_ || !rect) return;
  down_ = false;
  rect->SetLocalScale({rect->LocalScale().x, restScaleY_});
  rect->SetLocalPosition(rect->LocalPosition() + rf::Vec2{0, kSink});
}

}  // namespace game
