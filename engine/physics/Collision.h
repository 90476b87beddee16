#pragma once
// What a component is told about a contact: the other side of it and where it touches. Passed
// to Component::OnCollisionEnter / Stay / Exit after the physics step that found it.
#include <array>

#include "engine/core/Math.h"

namespace rf {

class Collider;
class Object;
class Rigidbody;

struct ContactPoint {
  Vec2 point;            // world coordinates, metres
  Vec2 normal;           // unit, from the other collider towards this one
  float separation = 0;  // negative while the shapes overlap
};

struct Collision {
  // The other side of the contact. `rigidbody` is null for a collider without one.
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  Object* object = nullptr;  // the other collider's object
  // This side's collider (the receiver may carry several).
  Collider* ownCollider = nullptr;

  // At most two points (a 2D manifold); none on exit.
  std::array<ContactPoint, 2> contacts{};
  int contactCount = 0;
  // Unit, from the other collider towards this one; zero on exit.
  Vec2 normal;
  // This side's velocity minus the other's at the first contact point (at the body centres when
  // there is none), before the step resolved the contact: m/s.
  Vec2 relativeVelocity;
};

}  // namespace rf
