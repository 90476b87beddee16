#pragma once
// A circle centred on the collider's offset. Under a non-uniform scale the larger axis sets the
// radius.
#include "engine/physics/Collider.h"

namespace rf {

class CircleCollider : public Collider {
 public:
  CircleCollider() = default;
  explicit CircleCollider(float radius) : radius_(radius) {}

  float Radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  LocalShape Shape() const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace rf
