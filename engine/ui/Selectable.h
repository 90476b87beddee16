#pragma once
// The pressable part shared by buttons and toggles: the interactable flag and the tints that
// show the state on the widgets of the same object (normal, hovered, pressed, not
// interactable). The hit area is the raycast widget (usually an Image) of the same object or
// of a child.
#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace rf {

class Selectable : public Component, public PointerHandler {
 public:
  bool interactable = true;
  Color normalColor{255, 255, 255, 255};
  Color highlightedColor{235, 235, 235, 255};
  Color pressedColor{190, 190, 190, 255};
  Color disabledColor{160, 160, 160, 140};
  // Draw-time scale of the object's widgets while pressed (1: none). The game's own press
  // effect moves the real transform instead; use one or the other.
  float pressScale = 1;

  // Interactable, active and enabled, and no CanvasGroup above turns it off.
  bool IsInteractable() const override;
  bool IsPressed() const { return pressCount_ > 0; }
  bool IsHovered() const { return hovered_; }

  void OnPointerDown(const PointerEventData&) override;
  void OnPointerUp(const PointerEventData&) override;
  void OnPointerEnter() override { hovered_ = true; }
  void OnPointerExit() override { hovered_ = false; }
  Color CurrentTint() const override;
  float CurrentPressScale() const override;

 protected:
  void OnDisable() override;

 private:
  int pressCount_ = 0;  // pointers holding it down
  bool hovered_ = false;
};

}  // namespace rf
