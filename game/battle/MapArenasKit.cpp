/*
 * Supplies the solid, drawn and hurting parts the arenas are assembled from, and moves the hazards
 * each frame. Frame and Sky lay out the room from the shared floor, wall and ceiling constants.
 * Hazard and PolygonHazard go through one helper for the tag and components, then add a collider
 * of their own shape. HazardMotion takes the object's place at Start as its reference, so a hazard
 * must be positioned before then.
 */
#include "game/battle/MapArenasKit.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ShapeRenderer.h"
#include "game/ai/TriggerObject.h"
#include "game/battle/CacheObject.h"
#include "game/battle/ThornScript.h"
#include "game/fighter/FighterLayers.h"

namespace game {
namespace {

// One full turn in radians, turning cycles per second into the sine's argument.
constexpr float kTau = 6.28318531f;

}  // namespace

void HazardMotion::Start() {
  // Null for a hazard made without moving, such as a flame; Update then sets the object's
  // transform directly.
  body_ = Owner()->GetComponent<rf::Rigidbody>();
  home_ = Owner()->Position();
  angle_ = Owner()->Rotation();
}

void HazardMotion::Update() {
  float dt = rf::Time::DeltaTime();
  t_ += dt;
  // At 0.25 cycles per second and phase 0 the wave peaks at 1 after one second and is back at 0
  // after two. Spin does not use it.
  float wave = std::sin(kTau * speed * t_ + phase);
  switch (kind) {
    case Kind::Spin: {
      angle_ += speed * dt;
      if (body_)
        body_->MoveRotation(angle_);
      else
        Owner()->SetRotation(angle_);
      break;
    }
    case Kind::Swing: {
      // The angle is absolute and centred on zero, so amplitude 38 swings from -38 to 38 degrees.
      float a = amplitude * wave;
      if (body_)
        body_->MoveRotation(a);
      else
        Owner()->SetRotation(a);
      break;
    }
    case Kind::Bob:
    case Kind::Shuttle: {
      // Measured from the fixed home position, not the current one, so rounding errors do not
      // build up into drift.
      rf::Vec2 offset = kind == Kind::Bob ? rf::Vec2{0, amplitude * wave} : rf::Vec2{amplitude * wave, 0};
      if (body_)
        body_->MovePosition(home_ + offset);
      else
        Owner()->SetPosition(home_ + offset);
      break;
    }
    case Kind::Flicker: {
      // Only the look breathes: the first child holds the flame's drawing.
      if (Owner()->ChildCount() > 0) {
        float s = 1 + amplitude * wave;
        // Width and height change in opposite directions: at a height of 1.12 the width is 0.88.
        // The amplitude must stay below 1, or a scale would reach zero.
        Owner()->Child(0)->SetLocalScale({2 - s, s});
      }
      break;
    }
  }
}

namespace arena {

rf::ShapeRenderer* Shape(rf::Object* parent, const std::string& name, rf::ShapeKind kind, rf::Vec2 at,
                         rf::Vec2 size, rf::Color color, const char* layer, int order) {
  return rf::AddShapeChild(parent, name, kind, at, size, color, layer, order);
}

rf::ShapeRenderer* Poly(rf::Object* parent, const std::string& name, rf::Vec2 at,
                        std::vector<rf::Vec2> points, rf::Color color, const char* layer, int order) {
  rf::ShapeRenderer* s = Shape(parent, name, rf::ShapeKind::Polygon, at, {1, 1}, color, layer, order);
  s->points = std::move(points);
  return s;
}

void Block(rf::Object* arena, const std::string& name, rf::Vec2 center, rf::Vec2 size, rf::Color color) {
  rf::Object* block = arena->CreateChild(name);
  block->SetPosition(center);
  block->SetTag("Ground");
  block->SetLayer(FighterLayers::Ground());
  // The collider and the drawing get the same size, so the visible edge is the solid edge.
  block->AddComponent<rf::BoxCollider>(size)->SetFriction(0.7f);
  auto* look = block->AddComponent<rf::ShapeRenderer>();
  look->shape = rf::ShapeKind::Box;
  look->size = size;
  look->color = color;
  look->sortingLayer = "Default";
}

void Frame(rf::Object* arena, const Palette& palette) {
  // Must come before the first Block, which asks FighterLayers for the ground layer.
  FighterLayers::Ensure();
  float w = kHalfWidth;
  // Wide enough that no camera framing shows its ends.
  Block(arena, "Ground", {0, kFloorTop - 10}, {90, 20}, palette.ground);
  Shape(arena, "GroundEdge", rf::ShapeKind::Box, {0, kFloorTop - 0.15f}, {90, 0.3f}, palette.groundEdge,
        "Default", 1);
  // The walls stand on the floor and rise far above the ceiling.
  Block(arena, "WallLeft", {-w - 1, kFloorTop + 23}, {2, 46}, palette.frame);
  // Centred one unit beyond the half width and two units thick, so the inner face lies exactly at
  // 17; it rises from y -6 to 40.
  Block(arena, "WallRight", {w + 1, kFloorTop + 23}, {2, 46}, palette.frame);
  // A lit inner edge on each wall and under the ceiling.
  rf::Color edge = rf::Color::Lerp(palette.frame, rf::Color::Rgb(0xffffff), 0.25f);
  Shape(arena, "WallLeftEdge", rf::ShapeKind::Box, {-w - 0.1f, kFloorTop + 23}, {0.2f, 46}, edge, "Default",
        1);
  Shape(arena, "WallRightEdge", rf::ShapeKind::Box, {w + 0.1f, kFloorTop + 23}, {0.2f, 46}, edge, "Default",
        1);
  Shape(arena, "CeilingEdge", rf::ShapeKind::Box, {0, kCeiling + 0.1f}, {2 * w, 0.2f}, edge, "Default", 1);
  // Reaches 2 past the inner faces on each side, to x 19, so it spans both walls and leaves no gap
  // in the corners. Its underside is at y 13.
  Block(arena, "Ceiling", {0, kCeiling + 1}, {2 * w + 4, 2}, palette.frame);
}

void Sky(rf::Object* arena, rf::Color top, rf::Color bottom, int bands) {
  float low = kFloorTop - 2, high = kCeiling + 8;
  // Below the gradient the bottom colour runs on, behind the ground.
  Shape(arena, "SkyFoot", rf::ShapeKind::Box, {0, low - 15}, {90, 30.05f}, bottom, "Background", 0);
  // With the default 32 bands the span from -8 to 21 gives strips about 0.91 high.
  float h = (high - low) / static_cast<float>(bands);
  for (int i = 0; i < bands; ++i) {
    // Takes the colour at the strip's middle, so the lowest and highest strips are close to the
    // two end colours but not equal to them.
    float k = (static_cast<float>(i) + 0.5f) / static_cast<float>(bands);
    rf::Color c = rf::Color::Lerp(bottom, top, k);
    // A hair of overlap so no seam shows between strips.
    Shape(arena, "Sky" + std::to_string(i), rf::ShapeKind::Box, {0, low + h * (static_cast<float>(i) + 0.5f)},
          {90, h + 0.05f}, c, "Background", 0);
  }
}

namespace {

rf::Object* HazardObject(rf::Object* arena, const std::string& name, ObjectID kind, rf::Vec2 at,
                         bool moving) {
  rf::Object* o = arena->CreateChild(name);
  o->SetPosition(at);
  o->SetTag("Object");
  // Only a moving hazard gets a body, and it is kinematic: HazardMotion drives it, not forces.
  if (moving) o->AddComponent<rf::Rigidbody>(rf::RigidbodyType::Kinematic);
  // ObjectHit ignores a touched object that lacks the "Object" tag or this component, and reads
  // the damage rate from it.
  o->AddComponent<CacheObject>();
  auto* thorn = o->AddComponent<ThornScript>();
  thorn->objectID = kind;
  return o;
}

}  // namespace

rf::Object* Hazard(rf::Object* arena, const std::string& name, ObjectID kind, rf::Vec2 at, rf::Vec2 size,
                   bool circle, bool moving) {
  // The collider goes on this same object, because ObjectHit looks for the tag and CacheObject on
  // the collider's owner.
  rf::Object* o = HazardObject(arena, name, kind, at, moving);
  if (circle)
    o->AddComponent<rf::CircleCollider>(size.x / 2);
  else
    o->AddComponent<rf::BoxCollider>(size);
  return o;
}

rf::Object* PolygonHazard(rf::Object* arena, const std::string& name, ObjectID kind, rf::Vec2 at,
                          std::vector<rf::Vec2> points) {
  rf::Object* o = HazardObject(arena, name, kind, at, false);
  // The collider is the polygon's bounding box, trimmed: a spike hurts along its whole height.
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (rf::Vec2 p : points) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  // A stake 0.56 wide and 1.95 high gets a box 0.336 by 1.95, so brushing the thin slope near its
  // tip hurts less readily. The list needs at least one point for the bounds to mean anything.
  auto* box = o->AddComponent<rf::BoxCollider>(rf::Vec2{(maxX - minX) * 0.6f, maxY - minY});
  // The points start at the foot or root, not the middle, so the box is shifted onto them: up by
  // 0.975 for that stake.
  box->SetOffset({(minX + maxX) / 2, (minY + maxY) / 2});
  return o;
}

rf::Object* Zone(rf::Object* arena, const std::string& name, rf::Vec2 at, rf::Vec2 size, float rangeAvoid) {
  // A zone is a child of the arena, not of the hazard, so it stays put and must be sized for a
  // moving hazard's path.
  rf::Object* o = arena->CreateChild(name);
  o->SetPosition(at);
  TriggerObject::MakeZone(*o, size, rangeAvoid);
  return o;
}

}  // namespace arena
}  // namespace game
