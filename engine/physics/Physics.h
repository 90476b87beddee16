#pragma once
// Queries against the physics world. Casts skip triggers and report solid colliders only; a
// cast that starts inside a collider does not report that collider. Bodies moved by code are
// put in place first (PhysicsWorld::SyncTransforms).
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsLayers.h"

namespace rf {

class Collider;
class Object;
class Rigidbody;

struct RaycastHit {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the collider's, may be null
  Object* object = nullptr;        // the collider's object
  Vec2 point;                      // world
  Vec2 normal;                     // the surface normal at the point
  float distance = 0;              // metres from the start
  float fraction = 0;              // of the cast length

  explicit operator bool() const { return collider != nullptr; }
};

class Physics {
 public:
  // The first solid collider on the segment whose object's layer is in `layerMask`.
  static RaycastHit Linecast(Vec2 from, Vec2 to, int layerMask = PhysicsLayers::kAllLayers);
  // Every solid collider on the segment, nearest first.
  static std::vector<RaycastHit> LinecastAll(Vec2 from, Vec2 to, int layerMask = PhysicsLayers::kAllLayers);
  // Along `direction` (need not be unit) for `distance` metres.
  static RaycastHit Raycast(Vec2 origin, Vec2 direction, float distance,
                            int layerMask = PhysicsLayers::kAllLayers);
};

}  // namespace rf
