#include "game/shell/UIButton.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/shell/UiSound.h"

namespace game {

void UIButton::Awake() {
  if (!btn) btn = Owner()->GetComponent<rf::Button>();
  localSacleXOrinignal = Owner()->LocalScale().x;
  if (!btn) return;
  // The effect moves the real transform, so the draw-time press scale is turned off.
  btn->pressScale = 1;
  btn->onPress.AddListener([this] { OnPress(); });
  btn->onRelease.AddListener([this] { OnRelease(); });
  btn->onClick.AddListener([this] { OnClick(); });
}

void UIButton::OnPress() {
  if (bDown || !btn || !btn->IsInteractable()) return;
  bDown = true;
  float scale = localSacleXOrinignal - kShrink;
  Owner()->SetLocalScale({scale, scale});
  Owner()->SetLocalPosition(Owner()->LocalPosition() - rf::Vec2{0, kSink});
}

void UIButton::OnRelease() {
  // Only a press this effect showed is undone, so the button never drifts.
  if (!bDown) return;
  bDown = false;
  Owner()->SetLocalScale({localSacleXOrinignal, localSacleXOrinignal});
  Owner()->SetLocalPosition(Owner()->LocalPosition() + rf::Vec2{0, kSink});
}

void UIButton::OnClick() {
  UiSound::Play("Click");
  OnRelease();
}

void UIButton::OnDisable() { OnRelease(); }

}  // namespace game
