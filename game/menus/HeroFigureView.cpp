/*
 * Draws a fighter's art as a single menu widget. SetHero builds the art as a hidden child, Update
 * advances the breathing, and Draw collects the shapes, sorts them by layer and places each one
 * through a shared frame. Because the art stays inactive, Draw has to ask for inactive shapes too.
 */
#include "game/menus/HeroFigureView.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/ShapeRenderer.h"
#include "game/fighter/FighterTemplates.h"

namespace game {
namespace {

// Fists up, elbows in, feet apart: the stance the fighters square up in.
const std::map<BodyID, float>& GuardPose() {
  static const std::map<BodyID, float> pose = {
      {BodyID::ArmR, -125},  {BodyID::HandR, 70}, {BodyID::ArmL, -60},  {BodyID::HandL, 105},
      {BodyID::LegTR, -105}, {BodyID::LegR, -95}, {BodyID::LegTL, -72}, {BodyID::LegL, -88},
  };
  return pose;
}

// The transform from `object`'s local units to `top`'s (an ancestor).
rf::Transform2D RelativeTo(const rf::Object* object, const rf::Object* top) {
  rf::Transform2D t;
  // Each parent goes on the left, so the innermost transform applies first; top's own transform is
  // left out.
  for (const rf::Object* o = object; o && o != top; o = o->Parent()) {
    t = rf::Transform2D::FromTrs(o->LocalPosition(), o->LocalRotation(), o->LocalScale()) * t;
  }
  return t;
}

}  // namespace

void HeroFigureView::Awake() { raycastTarget = false; }

void HeroFigureView::SetHero(CharacterID id) {
  if (id == hero_ && art_) return;
  hero_ = id;
  if (art_) {
    rf::Object::DestroyImmediate(art_);
    art_ = nullptr;
  }
  std::string path = FighterTemplates::HeroTemplatePath(id);
  // hero_ already holds the new id, but without a template art_ stays null and Draw shows nothing.
  if (id == CharacterID::None || path.empty()) return;
  art_ = Owner()->CreateChild("FigureArt");
  // Kept inactive: the canvas never draws its shapes one by one, this widget draws them.
  art_->SetActive(false);
  const FighterSpec& spec = FighterTemplates::Spec(path);
  footY_ = -3.05f * spec.look.height;
  FighterTemplates::BuildArt(*art_, spec, GuardPose());
}

void HeroFigureView::Update() {
  if (!breathe) return;
  time_ += rf::Time::UnscaledDeltaTime();
  // Swings by 3.5% either way over about 2.6 seconds; unscaled time keeps it going when the game
  // clock is stopped.
  lift_ = std::sin(time_ * 2.4f) * 0.035f;
}

void HeroFigureView::Draw(rf::RenderDevice& device) const {
  if (!art_) return;
  std::vector<rf::ShapeRenderer*> shapes;
  art_->GetComponentsInChildren<rf::ShapeRenderer>(shapes, true);
  rf::Object* head = art_->FindDescendant("Head");
  if (portrait) {
    std::erase_if(shapes, [head](rf::ShapeRenderer* s) { return !head || !s->Owner()->IsChildOf(head); });
  }
  std::vector<std::pair<int, size_t>> order;
  for (size_t i = 0; i < shapes.size(); ++i) {
    if (shapes[i]->Enabled()) order.push_back({shapes[i]->orderInLayer, i});
  }
  // Stable, so shapes on the same layer keep the order they were collected in.
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& x, const auto& y) { return x.first < y.first; });
  rf::Transform2D base = device.CurrentTransform();
  // Standing figures have their feet near the bottom of the widget; a portrait centres the head.
  rf::Vec2 anchor = portrait && head ? head->LocalPosition() + rf::Vec2{0, 0.42f} : rf::Vec2{0, footY_};
  float scale = pixelsPerUnit;
  // Read from the right: the anchor moves to the origin, the figure is scaled, then placed, so
  // breathing stretches the body upward while the feet stay put. A height of 380 puts them at
  // -182.
  rf::Transform2D frame = base * rf::Transform2D::Translation({0, portrait ? 0 : -size.y / 2 + 8}) *
                          rf::Transform2D::Scaling({scale, scale * (1 + lift_)}) *
                          rf::Transform2D::Translation(rf::Vec2{0, 0} - anchor);
  for (const auto& [layer, index] : order) {
    rf::ShapeRenderer* shape = shapes[index];
    device.SetTransform(frame * RelativeTo(shape->Owner(), art_));
    shape->Draw(device);
  }
  device.SetTransform(base);
}

}  // namespace game
