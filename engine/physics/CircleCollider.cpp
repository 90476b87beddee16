/*
 * Describes a circle about the local origin; the base class applies offset and scale when it
 * builds the fixture.
 */
#include "engine/physics/CircleCollider.h"

namespace rf {

void CircleCollider::SetRadius(float radius) {
  radius_ = radius;
  Rebuild();
}

Collider::LocalShape CircleCollider::Shape() const {
  LocalShape shape;
  shape.circle = true;
  shape.radius = radius_;
  return shape;
}

}  // namespace rf
