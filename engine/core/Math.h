#pragma once
// Small value types shared by every engine folder.
#include <cmath>
#include <cstdint>

namespace rf {

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr Vec2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  constexpr bool operator==(const Vec2&) const = default;

  float Length() const { return std::sqrt(x * x + y * y); }
  constexpr float LengthSquared() const { return x * x + y * y; }
  Vec2 Normalized() const {
    float length = Length();
    return length > 1e-6f ? Vec2{x / length, y / length} : Vec2{};
  }
  static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
  static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
  // Component-wise product (scales).
  static constexpr Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
};

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;

// `v` turned by `degrees` counter-clockwise.
inline Vec2 Rotate(Vec2 v, float degrees) {
  float c = std::cos(degrees * kDegToRad);
  float s = std::sin(degrees * kDegToRad);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// A turn by `degrees` counter-clockwise with its cosine and sine worked out once, for turning
// many points: Turn(d)(v) is Rotate(v, d), bit for bit.
struct Turn {
  float c = 1;
  float s = 0;
  Turn() = default;
  explicit Turn(float degrees) : c(std::cos(degrees * kDegToRad)), s(std::sin(degrees * kDegToRad)) {}
  Vec2 operator()(Vec2 v) const { return {v.x * c - v.y * s, v.x * s + v.y * c}; }
};

// World to an object's local coordinates with its place, scale and turn taken once
// (Object::InverseTransform): it maps many points, bit for bit as Object::InverseTransformPoint,
// while the object stays where it is.
struct WorldToLocal {
  Vec2 position;
  Vec2 scale{1, 1};
  Turn unturn;  // by minus the object's world rotation

  Vec2 operator()(Vec2 world) const {
    Vec2 unrotated = unturn(world - position);
    return {scale.x != 0 ? unrotated.x / scale.x : unrotated.x,
            scale.y != 0 ? unrotated.y / scale.y : unrotated.y};
  }
};

struct Color {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;

  constexpr bool operator==(const Color&) const = default;
  constexpr Color WithAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
  static constexpr Color Rgb(uint32_t rgb, uint8_t alpha = 255) {
    return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb),
            alpha};
  }
  static Color Lerp(Color a, Color b, float t);
};

inline Color Color::Lerp(Color a, Color b, float t) {
  auto mix = [t](uint8_t x, uint8_t y) {
    return static_cast<uint8_t>(std::lround(x + (static_cast<float>(y) - x) * t));
  };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

// Axis-aligned rectangle given by its centre and full size.
struct Rect {
  Vec2 center;
  Vec2 size;

  constexpr bool Contains(Vec2 p) const {
    return p.x >= center.x - size.x / 2 && p.x <= center.x + size.x / 2 && p.y >= center.y - size.y / 2 &&
           p.y <= center.y + size.y / 2;
  }
};

inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace rf
