/*
 * Turns a pointer's drag into a deflection and picks one source for the shared axes. A press puts
 * the joystick at the end of the shared held list, drags update its deflection, and release or
 * disabling takes it off. Axes reads simulated axes first, then the last joystick in that list,
 * then the keyboard.
 */
#include "engine/ui/Joystick.h"

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Input.h"

namespace rf {
namespace {

struct AxisState {
  std::vector<Ref<Joystick>> held;  // held joysticks, in the order they were pressed
  std::optional<Vec2> simulated;
};

AxisState& State() {
  static AxisState state;
  return state;
}

Vec2 KeyboardAxes() {
  float h = 0, v = 0;
  if (Input::GetKey("Left") || Input::GetKey("A")) h -= 1;
  if (Input::GetKey("Right") || Input::GetKey("D")) h += 1;
  if (Input::GetKey("Up") || Input::GetKey("W")) v += 1;
  if (Input::GetKey("Down") || Input::GetKey("S")) v -= 1;
  return {h, v};
}

}  // namespace

Joystick::Joystick() {
  size = {300, 300};
  raycastTarget = true;
}

// The dead zone cuts off without rescaling: at 0.08 a length of 0.07 reads as zero and 0.09 stays
// 0.09.
Vec2 Joystick::Value() const {
  if (!held_) return {};
  return deflection_.Length() < deadZone ? Vec2{} : deflection_;
}

Vec2 Joystick::Axes() {
  AxisState& s = State();
  if (s.simulated) return *s.simulated;
  std::erase_if(s.held, [](const Ref<Joystick>& j) { return !j || !j->IsHeld(); });
  // A held joystick inside its dead zone still wins, so the keys are not read.
  if (!s.held.empty()) return s.held.back()->Value();
  return KeyboardAxes();
}

float Joystick::GetAxis(std::string_view name) {
  if (name == kHorizontal) return Axes().x;
  if (name == kVertical) return Axes().y;
  return 0;
}

void Joystick::SetSimulatedAxes(Vec2 axes) {
  State().simulated = Vec2{Clamp(axes.x, -1, 1), Clamp(axes.y, -1, 1)};
}

void Joystick::ClearSimulatedAxes() { State().simulated.reset(); }

void Joystick::Reset() {
  State().held.clear();
  State().simulated.reset();
}
static const ProcessReset resetJoystick{&Joystick::Reset};

bool Joystick::IsInteractable() const {
  return interactable && IsActiveAndEnabled() && CanvasGroup::InteractableFor(*Owner());
}

// With radius 110, a local point (55, 0) gives (0.5, 0), while (220, 0) gives (2, 0) and is scaled
// back to (1, 0).
void Joystick::Follow(Vec2 canvas) {
  Vec2 local = Owner()->InverseTransformPoint(canvas);
  Vec2 d = radius > 0 ? local / radius : Vec2{};
  float length = d.Length();
  deflection_ = length > 1 ? d / length : d;
}

void Joystick::OnPointerDown(const PointerEventData& e) {
  held_ = true;
  pointerId_ = e.pointerId;
  // Removing any earlier entry first keeps one entry per joystick and puts the newest press last.
  std::erase_if(State().held, [this](const Ref<Joystick>& j) { return j.Get() == this; });
  State().held.emplace_back(this);
  Follow(e.position);
}

void Joystick::OnPointerDrag(const PointerEventData& e) {
  if (held_ && e.pointerId == pointerId_) Follow(e.position);
}

void Joystick::OnPointerUp(const PointerEventData& e) {
  if (e.pointerId == pointerId_) Release();
}

void Joystick::OnDisable() {
  // Ends a press cut off by disabling, so held_ does not survive until the joystick is enabled
  // again.
  Release();
  Widget::OnDisable();
}

void Joystick::Release() {
  held_ = false;
  pointerId_ = -1;
  deflection_ = {};
  std::erase_if(State().held, [this](const Ref<Joystick>& j) { return j.Get() == this; });
}

void Joystick::Draw(RenderDevice& device) const {
  Color tint = IsInteractable() ? Color{} : Color{160, 160, 160, 160};
  auto tinted = [&](Color c) {
    return Color{static_cast<uint8_t>(c.r * tint.r / 255), static_cast<uint8_t>(c.g * tint.g / 255),
                 static_cast<uint8_t>(c.b * tint.b / 255), static_cast<uint8_t>(c.a * tint.a / 255)};
  };
  device.FillCircle({0, 0}, radius + knobRadius * 0.35f, tinted(ringColor));
  // Painted over the ring disc and 6 units smaller, which leaves a rim; at the default sizes the
  // radii are 127.5 and 121.5.
  device.FillCircle({0, 0}, radius + knobRadius * 0.35f - 6, tinted(baseColor));
  Vec2 knob = (held_ ? deflection_ : Vec2{}) * radius;
  device.FillCircle(knob + Vec2{0, -4}, knobRadius, Color{0, 0, 0, 60});
  device.FillCircle(knob, knobRadius, tinted(knobColor));
}

}  // namespace rf
