/*
 * Builds the item capsules as templates and runs a dropped one from launch to pickup or expiry.
 * RegisterTemplates stores one builder per kind, and Awake finds the parts again by the child
 * names that Build gave them. AddForce arms a capsule; the first collision then runs callback and
 * starts the Expire countdown, and a collision with the player leads to Pick. The flags landed_
 * and bPicked let each of these happen once per drop.
 */
#include "game/battle/TemScript.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ShapeRenderer.h"
#include "game/shell/AudioManager.h"

namespace game {
namespace {

// The name completes the template path. The shell colour paints the body and its glow, the core
// colour the sign and the burst ring.
struct Look {
  const char* name;
  TypeItem type;
  uint32_t shell;
  uint32_t core;
};

// Health red, shield blue, strength orange, speed green: the buff icons' colours.
constexpr Look kLooks[] = {
    {"ItemHealth", TypeItem::HEALTH, 0xe53935, 0xffcdd2},
    {"ItemShield", TypeItem::SHIELD, 0x1e88e5, 0xbbdefb},
    {"ItemStrength", TypeItem::STRENGTH, 0xfb8c00, 0xffe0b2},
    {"ItemSpeed", TypeItem::SPEED, 0x43a047, 0xc8e6c9},
};

// A type without an entry falls back to the health look. AddGlyph still draws nothing for None, so
// such a capsule is red without a sign.
const Look& LookOf(TypeItem type) {
  for (const Look& l : kLooks) {
    if (l.type == type) return l;
  }
  return kLooks[0];
}

rf::ShapeRenderer* AddShape(rf::Object* parent, const std::string& name, rf::ShapeKind kind, rf::Vec2 at,
                            rf::Vec2 size, rf::Color color, int order) {
  return rf::AddShapeChild(parent, name, kind, at, size, color, "Default", order);
}

// The sign on the capsule's face: a cross, a shield, a fist-like block, a chevron.
void AddGlyph(rf::Object* root, TypeItem type, rf::Color color) {
  switch (type) {
    case TypeItem::HEALTH:
      AddShape(root, "GlyphA", rf::ShapeKind::Box, {0, 0}, {0.5f, 0.16f}, color, 12);
      AddShape(root, "GlyphB", rf::ShapeKind::Box, {0, 0}, {0.16f, 0.5f}, color, 12);
      break;
    case TypeItem::SHIELD: {
      auto* s = AddShape(root, "Glyph", rf::ShapeKind::Polygon, {0, 0}, {1, 1}, color, 12);
      s->points = {{-0.22f, 0.22f}, {0.22f, 0.22f}, {0.22f, -0.02f}, {0, -0.26f}, {-0.22f, -0.02f}};
      break;
    }
    case TypeItem::STRENGTH:
      AddShape(root, "Glyph", rf::ShapeKind::RoundedBox, {0, 0}, {0.42f, 0.34f}, color, 12)->cornerRadius =
          0.08f;
      break;
    case TypeItem::SPEED: {
      auto* s = AddShape(root, "Glyph", rf::ShapeKind::Polygon, {0, 0}, {1, 1}, color, 12);
      s->points = {{-0.2f, 0.24f}, {0.24f, 0}, {-0.2f, -0.24f}, {-0.06f, 0}};
      break;
    }
    case TypeItem::None:
      break;
  }
}

}  // namespace

// Also sets up the wall layer, so the collision rules between the two exist as soon as a capsule
// is built.
int TemScript::ItemLayer() {
  int item = rf::PhysicsLayers::Define("Item");
  ItemWallLayer();
  return item;
}

int TemScript::ItemWallLayer() {
  int item = rf::PhysicsLayers::Define("Item");
  int wall = rf::PhysicsLayers::Define("ItemWall");
  // A negative number cannot serve as a layer index, so the collision table is left alone.
  if (item < 0 || wall < 0) return wall;
  for (int other = 0; other < rf::PhysicsLayers::kCount; ++other) {
    // The walls ignore every layer but the capsules', their own included. Only pairs that differ
    // are written, so repeated calls change nothing.
    bool ignore = other != item;
    if (rf::PhysicsLayers::GetIgnoreLayerCollision(wall, other) != ignore) {
      rf::PhysicsLayers::SetIgnoreLayerCollision(wall, other, ignore);
    }
  }
  return wall;
}

void TemScript::RegisterTemplates() {
  for (const Look& l : kLooks) {
    // The builder keeps its own copy of the type, as it can run long after this loop has ended.
    TypeItem type = l.type;
    rf::Templates::Register(std::string(kPathPrefix) + l.name,
                            [type](rf::Object& root) { Build(root, type); });
  }
}

void TemScript::Build(rf::Object& root, TypeItem type) {
  const Look& look = LookOf(type);
  root.SetLayer(ItemLayer());
  auto* body = root.AddComponent<rf::Rigidbody>();
  body->SetMass(0.6f);
  body->SetAngularDrag(0.5f);
  auto* circle = root.AddComponent<rf::CircleCollider>(kRadius);
  circle->SetRestitution(0.35f);
  circle->SetFriction(0.6f);
  // The sorting orders stack the parts: glow 9, shell 10, sheen 11, sign 12, burst 13.
  AddShape(&root, "Glow", rf::ShapeKind::Circle, {0, 0}, {1.7f, 1.7f},
           rf::Color::Rgb(look.shell).WithAlpha(70), 9);
  // Twice the radius of 0.55 gives a disc 1.1 across, the same size as the collider.
  auto* shell = AddShape(&root, "Shell", rf::ShapeKind::Circle, {0, 0}, {2 * kRadius, 2 * kRadius},
                         rf::Color::Rgb(look.shell), 10);
  shell->outlineWidth = 0.06f;
  shell->outlineColor = rf::Color::Rgb(0xfafafa);
  AddShape(&root, "Sheen", rf::ShapeKind::Circle, {-0.16f, 0.18f}, {0.3f, 0.3f},
           rf::Color{255, 255, 255, 120}, 11);
  AddGlyph(&root, type, rf::Color::Rgb(look.core));
  rf::Object* burst = root.CreateChild("HitEffect");
  auto* ring = burst->AddComponent<rf::ShapeRenderer>();
  ring->shape = rf::ShapeKind::Circle;
  ring->size = {1.2f, 1.2f};
  ring->color = rf::Color::Rgb(look.core).WithAlpha(200);
  ring->sortingLayer = "Default";
  ring->orderInLayer = 13;
  burst->SetActive(false);
  // Added after the parts that Awake looks up. Awake does not read typeItem, so it can be set
  // afterwards.
  auto* script = root.AddComponent<TemScript>();
  script->typeItem = type;
}

void TemScript::Awake() {
  rg2d = Owner()->GetComponent<rf::Rigidbody>();
  _collider = Owner()->GetComponent<rf::Collider>();
  if (rf::Object* shell = Owner()->FindChild("Shell")) _renderer = shell->GetComponent<rf::ShapeRenderer>();
  hitEffect = Owner()->FindChild("HitEffect");
  // A negative result makes IsPlayer skip the layer test and rely on the tag alone.
  iLayer = rf::PhysicsLayers::NameToLayer("Player");
}

void TemScript::AddForce(rf::Vec2 power, rf::Vec2 pos, std::function<void()> cb,
                         std::function<void(TypeItem)> cbActiveItem) {
  callback = std::move(cb);
  callbackActiveItem = std::move(cbActiveItem);
  Owner()->SetActive(true);
  // Both flags are reset so that a capsule used again can land and be picked again.
  bPicked = false;
  landed_ = false;
  Owner()->SetPosition(pos);
  if (_collider) _collider->SetEnabled(true);
  for (const auto& child : Owner()->Children()) {
    // Brings back the parts that Pick hid; the burst is left for Burst to show.
    if (child.get() != hitEffect) child->SetActive(true);
  }
  if (rg2d) {
    // Pick leaves the body kinematic, and a kinematic body does not respond to forces, so this has
    // to come before the push and the spin.
    rg2d->SetBodyType(rf::RigidbodyType::Dynamic);
    rg2d->AddForce(power);
    rg2d->AddTorque(kTorque);
  }
}

bool TemScript::IsPlayer(const rf::Collider* other) const {
  if (!other || !other->Owner()) return false;
  const rf::Object* o = other->Owner();
  if (iLayer >= 0 && o->Layer() == iLayer) return true;
  // Climbs from the collider's object to the root, so a limb counts when any object above it
  // carries the tag.
  for (; o; o = o->Parent()) {
    if (o->CompareTag("Player")) return true;
  }
  return false;
}

void TemScript::OnCollisionEnter(const rf::Collision& collision) {
  // Landing is handled before picking: a capsule caught straight from the air runs callback first
  // and callbackActiveItem after it.
  if (!landed_) {
    landed_ = true;
    if (callback) callback();
    // The countdown also goes on after a pickup, so it is what finally deactivates a picked
    // capsule.
    StartRoutine(Expire());
  }
  if (!bPicked && IsPlayer(collision.collider)) Pick();
}

void TemScript::Pick() {
  // Set before anything else, so further contacts cannot pick the capsule twice.
  bPicked = true;
  if (_collider) _collider->SetEnabled(false);
  for (const auto& child : Owner()->Children()) {
    if (child.get() != hitEffect) child->SetActive(false);
  }
  if (rg2d) {
    // Stops the capsule where it was touched, and as a kinematic body it no longer falls, so the
    // burst plays on the spot.
    rg2d->SetVelocity({});
    rg2d->SetAngularVelocity(0);
    rg2d->SetBodyType(rf::RigidbodyType::Kinematic);
  }
  if (hitEffect) StartRoutine(Burst());
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayPickWP();
  // Called last, when the capsule is already marked, hidden and stopped.
  if (callbackActiveItem) callbackActiveItem(typeItem);
}

rf::Routine TemScript::Expire() {
  co_await rf::WaitForSeconds{liveDuration};
  Owner()->SetActive(false);
}

rf::Routine TemScript::Burst() {
  hitEffect->SetActive(true);
  auto* ring = hitEffect->GetComponent<rf::ShapeRenderer>();
  rf::Color base = ring ? ring->color : rf::Color{};
  // Halfway, at 0.175 s, k is 0.5, so the ring stands at 1.9 times its size with an alpha of 100.
  for (float t = 0; t < 0.35f; t += rf::Time::DeltaTime()) {
    float k = t / 0.35f;
    hitEffect->SetLocalScale({1 + 1.8f * k, 1 + 1.8f * k});
    if (ring) ring->color = base.WithAlpha(static_cast<uint8_t>(200 * (1 - k)));
    co_await rf::NextFrame{};
  }
  hitEffect->SetActive(false);
}

}  // namespace game
