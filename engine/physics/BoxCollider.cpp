/*
 * Gives the base class a box outline to make its fixture from; changing the size rebuilds that
 * fixture.
 */
#include "engine/physics/BoxCollider.h"

namespace rf {

void BoxCollider::SetSize(Vec2 size) {
  size_ = size;
  Rebuild();
}

Collider::LocalShape BoxCollider::Shape() const {
  LocalShape shape;
  float hx = size_.x * 0.5f;
  float hy = size_.y * 0.5f;
  shape.count = 4;
  // Counter-clockwise from the lower left: size {2, 1} starts at (-1, -0.5).
  shape.vertices[0] = {-hx, -hy};
  shape.vertices[1] = {hx, -hy};
  shape.vertices[2] = {hx, hy};
  shape.vertices[3] = {-hx, hy};
  return shape;
}

}  // namespace rf
