#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace rf {

void CapsuleCollider::SetSize(Vec2 size) {
  size_ = size;
  Rebuild();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
  direction_ = direction;
  Rebuild();
}

Collider::LocalShape CapsuleCollider::Shape() const {
  // Built upright (round ends at the top and bottom), then turned for a horizontal capsule.
  float width = std::fabs(direction_ == CapsuleDirection::Vertical ? size_.x : size_.y);
  float height = std::fabs(direction_ == CapsuleDirection::Vertical ? size_.y : size_.x);
  float r = width * 0.5f;
  float h = std::max(height * 0.5f - r, 0.0f);  // half the straight part; 0: a circle's octagon
  // Each round end becomes three edges tangent to it: the sides touch at x = ±r, the tip at
  // y = ±(h + r), and the 45° chamfers cut the corners at r * tan(22.5°) from each tangent point.
  float t = r * (std::sqrt(2.0f) - 1.0f);
  LocalShape shape;
  shape.count = 8;
  Vec2* v = shape.vertices;
  v[0] = {r, -h - t};
  v[1] = {r, h + t};
  v[2] = {t, h + r};
  v[3] = {-t, h + r};
  v[4] = {-r, h + t};
  v[5] = {-r, -h - t};
  v[6] = {-t, -h - r};
  v[7] = {t, -h - r};
  if (direction_ == CapsuleDirection::Horizontal) {
    // Swapping x and y mirrors the ring; reverse it to keep the order counter-clockwise.
    for (Vec2& p : shape.vertices) std::swap(p.x, p.y);
    std::reverse(shape.vertices, shape.vertices + 8);
  }
  return shape;
}

}  // namespace rf
