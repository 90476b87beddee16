#pragma once
// A capsule (a rectangle with round ends) as one 8-vertex polygon: the octagon that touches the
// true capsule at its sides and both tips, so it stands and lies at the true height. One shape
// keeps the mass right (a box plus two circles would count the overlaps twice) and is the
// cheapest to collide.
#include "engine/core/CapsuleDirection.h"
#include "engine/physics/Collider.h"

namespace rf {

class CapsuleCollider : public Collider {
 public:
  CapsuleCollider() = default;
  CapsuleCollider(Vec2 size, CapsuleDirection direction) : size_(size), direction_(direction) {}

  // Full width and height including the round ends. The round ends sit on the long axis given
  // by `Direction`; their radius is half the other side.
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);
  CapsuleDirection Direction() const { return direction_; }
  void SetDirection(CapsuleDirection direction);

 protected:
  LocalShape Shape() const override;

 private:
  Vec2 size_{0.5f, 1};
  CapsuleDirection direction_ = CapsuleDirection::Vertical;
};

}  // namespace rf
