#pragma once
// A rectangle centred on the collider's offset.
#include "engine/physics/Collider.h"

namespace rf {

class BoxCollider : public Collider {
 public:
  BoxCollider() = default;
  explicit BoxCollider(Vec2 size) : size_(size) {}

  // Full width and height, metres.
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);

 protected:
  LocalShape Shape() const override;

 private:
  Vec2 size_{1, 1};
};

}  // namespace rf
