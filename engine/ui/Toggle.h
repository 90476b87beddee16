#pragma once
// An on/off switch: a click flips it; `graphic` (a check mark, a knob) is shown while on.
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace rf {

class Object;

class Toggle : public Selectable {
 public:
  Signal<bool> onValueChanged;
  Ref<Object> graphic;

  bool IsOn() const { return isOn_; }
  // Runs onValueChanged when the value changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  // Flips it when interactable; returns whether it did.
  bool Click();

  void OnPointerClick(const PointerEventData& e) override;

 protected:
  void Awake() override { ShowGraphic(); }

 private:
  void ShowGraphic();
  bool isOn_ = true;
};

}  // namespace rf
