/*
 * Gives screen widgets their hit area and the look they take from pointer handlers and canvas
 * groups. Tint, press scale and opacity are looked up at each call, so nothing has to be pushed to
 * a widget when a handler's state changes.
 */
#include "engine/ui/Widget.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/ColorOps.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerHandler.h"

namespace rf {
namespace {

// The first enabled handler in component order wins; disabled or destroyed ones are passed over.
const PointerHandler* HandlerOn(const Object& object) {
  for (const auto& component : object.Components()) {
    if (component->IsDestroyed() || !component->Enabled()) continue;
    if (auto* handler = dynamic_cast<const PointerHandler*>(component.get())) return handler;
  }
  return nullptr;
}

}  // namespace

Widget::Widget() {
  MarkWidget();
  space = DrawSpace::Screen;
  sortingLayer = "UI";
}

Widget::CanvasArea Widget::Area() const {
  CanvasArea area;
  const Object* owner = Owner();
  if (!owner) return area;
  area.toLocal = owner->InverseTransform();
  area.rect = LocalRect();
  Vec2 scale = area.toLocal.scale;
  area.collapsed = std::fabs(scale.x) < 1e-9f || std::fabs(scale.y) < 1e-9f;
  return area;
}

bool Widget::IsRaycastable() const {
  return raycastTarget && IsActiveAndEnabled() && CanvasGroup::BlocksRaycastsFor(*Owner());
}

Transform2D Widget::DrawTransform() const {
  Transform2D transform = Drawable::DrawTransform();
  for (const Object* o = Owner(); o; o = o->Parent()) {
    const PointerHandler* handler = HandlerOn(*o);
    if (!handler) continue;
    float scale = handler->CurrentPressScale();
    // Scaling about the handler's own position makes a button's label shrink together with its
    // background. Nested handlers multiply: 0.9 inside 0.9 draws at 0.81.
    if (scale != 1) transform = Transform2D::ScalingAbout(o->Position(), scale) * transform;
  }
  return transform;
}

float Widget::DrawOpacity() const { return Owner() ? CanvasGroup::AlphaFor(*Owner()) : 1; }

Color Widget::Tinted(Color c) const {
  // Unlike the press scale, the tint comes from the widget's own object alone; handlers on
  // ancestors do not colour it.
  const PointerHandler* handler = Owner() ? HandlerOn(*Owner()) : nullptr;
  return handler ? MultiplyColor(c, handler->CurrentTint()) : c;
}

}  // namespace rf
