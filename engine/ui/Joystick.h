#pragma once
// The on-screen joystick: a round pad that a pointer (mouse or touch) presses and drags; the
// knob follows the pointer within `radius` canvas units of the pad's centre. Its deflection is
// read through two virtual axes, "Horizontal" and "Vertical", each -1..1 (the pair stays in the
// unit disc); a deflection shorter than `deadZone` reads as (0, 0).
//
// The axes come from the joystick that is being held (the one pressed last while several are);
// while none is held, from the arrow keys or W A S D (a desktop extra: full deflection); else 0.
// Tests and bots may fix the axes with SetSimulatedAxes.
#include <optional>
#include <string_view>

#include "engine/ui/PointerHandler.h"
#include "engine/ui/Widget.h"

namespace rf {

class Joystick : public Widget, public PointerHandler {
 public:
  static constexpr std::string_view kHorizontal = "Horizontal";
  static constexpr std::string_view kVertical = "Vertical";

  Joystick();
  void Draw(RenderDevice& device) const override;
  // It takes presses in a larger square than its pad.
  bool ShownSize(Vec2& shown) const override {
    float r = radius + knobRadius * 0.35f;
    shown = {2 * r, 2 * r};
    return true;
  }

  bool interactable = true;
  // Knob travel from the centre, canvas units. The widget's `size` is the area that takes
  // presses and may be larger than the pad drawn.
  float radius = 110;
  float knobRadius = 50;
  // Fraction of `radius`.
  float deadZone = 0.08f;
  Color baseColor{255, 255, 255, 46};
  Color ringColor{255, 255, 255, 110};
  Color knobColor{255, 255, 255, 190};

  // This joystick's deflection after the dead zone; (0, 0) while not held.
  Vec2 Value() const;
  bool IsHeld() const { return held_; }

  // "Horizontal" or "Vertical"; 0 for any other name.
  static float GetAxis(std::string_view name);
  static Vec2 Axes();
  // Overrides every source until cleared (tests, the autoplay bot).
  static void SetSimulatedAxes(Vec2 axes);
  static void ClearSimulatedAxes();
  // No joystick held, no simulated axes (tests, a new process).
  static void Reset();

  bool IsInteractable() const override;
  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerDrag(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;

 protected:
  void OnDisable() override;

 private:
  void Follow(Vec2 canvas);
  void Release();

  bool held_ = false;
  int pointerId_ = -1;
  Vec2 deflection_;  // raw, unit disc
};

}  // namespace rf
