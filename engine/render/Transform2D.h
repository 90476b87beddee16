#pragma once
// A 2D affine transform: p' = M p + t, with M = [a c; b d]. Drawables draw in their object's
// local units; the render pass hands the device the object's world transform.
#include <cmath>

#include "engine/core/Math.h"

namespace rf {

struct Transform2D {
  float a = 1, b = 0, c = 0, d = 1;  // columns (a, b) and (c, d): where the x and y axes go
  float tx = 0, ty = 0;

  static constexpr Transform2D Identity() { return {}; }
  static constexpr Transform2D Translation(Vec2 offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
  static constexpr Transform2D Scaling(Vec2 scale) { return {scale.x, 0, 0, scale.y, 0, 0}; }
  // Translate * Rotate(degrees counter-clockwise) * Scale: the mapping of Object::TransformPoint.
  static Transform2D FromTrs(Vec2 position, float degrees, Vec2 scale) {
    float cs = std::cos(degrees * kDegToRad);
    float sn = std::sin(degrees * kDegToRad);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
  }
  // Scaling by `factor` about `pivot`.
  static constexpr Transform2D ScalingAbout(Vec2 pivot, float factor) {
    return {factor, 0, 0, factor, pivot.x * (1 - factor), pivot.y * (1 - factor)};
  }

  constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // (this * other)(p) = this(other(p)).
  constexpr Transform2D operator*(const Transform2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  constexpr float Determinant() const { return a * d - b * c; }
  Transform2D Inverse() const {
    float det = Determinant();
    if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, -tx, -ty};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // Angle of the x axis, degrees counter-clockwise.
  float RotationDegrees() const { return std::atan2(b, a) * kRadToDeg; }
  float ScaleX() const { return std::sqrt(a * a + b * b); }
  float ScaleY() const { return std::sqrt(c * c + d * d); }
  // True when the x axis is mirrored relative to y (a flip).
  constexpr bool Mirrored() const { return Determinant() < 0; }
};

}  // namespace rf
