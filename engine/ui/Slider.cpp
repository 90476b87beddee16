/*
 * Keeps one value within its limits and converts it to and from a place along the track. Pointer
 * input goes through SetFromPointer and SetNormalizedValue to SetValue, which notifies listeners.
 * Draw uses the same half-travel as the pointer code, so the handle appears where a press would
 * put it.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/CanvasGroup.h"

namespace rf {

Slider::Slider() { size = {320, 44}; }

float Slider::Constrained(float value) const {
  // The limits may be given in reverse, so they are ordered before clamping.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  // NaN and both infinities become the lower limit, even positive infinity.
  if (!std::isfinite(value)) value = lo;
  value = Clamp(value, lo, hi);
  return wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) {
  float next = Constrained(value);
  // The comparison is made after constraining, so a drag that stays on the same whole number or
  // past an end notifies nobody.
  if (next == value_) return;
  value_ = next;
  onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) { value_ = Constrained(value); }

float Slider::NormalizedValue() const {
  float range = maxValue - minValue;
  // Dividing by the signed range also serves reversed limits: from 10 to 0, a value of 7.5 gives
  // -2.5 / -10 = 0.25. Equal limits give 0 instead of a division by zero.
  return std::fabs(range) > 1e-9f ? Clamp01((value_ - minValue) / range) : 0;
}

void Slider::SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * Clamp01(t)); }

bool Slider::IsInteractable() const {
  return interactable && IsActiveAndEnabled() && CanvasGroup::InteractableFor(*Owner());
}

void Slider::SetFromPointer(Vec2 canvas) {
  Vec2 local = Owner()->InverseTransformPoint(canvas);
  // The handle's centre travels between the track's ends less its radius.
  float half = std::max(1.0f, size.x / 2 - handleRadius);
  // With a width of 320 and a radius of 20, half is 140, so a press at local x 70 gives 210 / 280
  // = 0.75.
  SetNormalizedValue((local.x + half) / (2 * half));
}

void Slider::OnPointerDown(const PointerEventData& e) { SetFromPointer(e.position); }
void Slider::OnPointerDrag(const PointerEventData& e) { SetFromPointer(e.position); }

Color Slider::CurrentTint() const { return IsInteractable() ? Color{} : Color{160, 160, 160, 160}; }

void Slider::Draw(RenderDevice& device) const {
  float half = std::max(1.0f, size.x / 2 - handleRadius);
  float track = std::min(trackHeight, size.y);
  float x = -half + 2 * half * NormalizedValue();
  // The bar runs half its thickness past the handle's travel at both ends, making room for the
  // rounded caps.
  Rect background{{0, 0}, {2 * half + track, track}};
  device.FillRoundedRect(background, track / 2, Tinted(backgroundColor));
  float left = -half - track / 2;
  Rect filled{{(left + x) / 2, 0}, {x - left, track}};
  if (filled.size.x > 0) device.FillRoundedRect(filled, track / 2, Tinted(fillColor));
  device.FillCircle({x, -2}, handleRadius, Color{0, 0, 0, 70});
  device.FillCircle({x, 0}, handleRadius, Tinted(handleColor));
  device.FillCircle({x, 0}, handleRadius * 0.45f, Tinted(fillColor));
}

}  // namespace rf
