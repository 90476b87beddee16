#pragma once
// A horizontal slider drawn by code: a rounded track, its filled part and a round handle.
// Pressing or dragging on it sets the value from the pointer's place along the track.
#include "engine/core/Signal.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Widget.h"

namespace rf {

class Slider : public Widget, public PointerHandler {
 public:
  Slider();
  void Draw(RenderDevice& device) const override;

  Signal<float> onValueChanged;
  bool interactable = true;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  float trackHeight = 14;
  float handleRadius = 20;
  Color backgroundColor = Color::Rgb(0x1b2230);
  Color fillColor = Color::Rgb(0x43b0f1);
  Color handleColor = Color::Rgb(0xf4f6fa);

  float Value() const { return value_; }
  // Clamped to [minValue, maxValue] (and rounded with wholeNumbers); runs onValueChanged
  // when the value changes.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // 0..1 along the track.
  float NormalizedValue() const;
  void SetNormalizedValue(float t);

  bool IsInteractable() const override;
  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerDrag(const PointerEventData& e) override;
  Color CurrentTint() const override;

 private:
  float Constrained(float value) const;
  void SetFromPointer(Vec2 canvas);
  float value_ = 0;
};

}  // namespace rf
