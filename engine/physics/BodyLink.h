#pragma once
// The bridge's record of one Box2D body: the object it follows and the pose last exchanged with
// that object. A pose that differs from it before a step means code moved the object (a
// teleport), and the body is put there.
#include "engine/core/Math.h"

class b2Body;

namespace rf {

class Object;
class Rigidbody;
class Collider;

struct BodyLink {
  b2Body* body = nullptr;
  Object* object = nullptr;
  // Exactly one of these owns the body: a Rigidbody, or a collider that found no Rigidbody
  // above it and made a static body of its own.
  Rigidbody* rigidbody = nullptr;
  Collider* collider = nullptr;
  Vec2 syncedPosition;
  float syncedRotation = 0;  // degrees
};

}  // namespace rf
