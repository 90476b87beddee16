#pragma once
// The pieces every map arena is built from: the frame (ground, walls, ceiling), a banded sky,
// silhouettes, and hazards with their zones. A hazard is a collider tagged "Object" with its
// CacheObject and ThornScript; a moving one carries a HazardMotion.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/ShapeRenderer.h"
#include "game/battle/ObjectManager.h"

namespace rf {
class Object;
class Rigidbody;
}  // namespace rf

namespace game {

// A hazard's own motion, in game time: a spin, a pendulum swing about its start, a bob or a
// shuttle along a line, or a flicker of its look.
class HazardMotion : public rf::Component {
 public:
  enum class Kind { Spin, Swing, Bob, Shuttle, Flicker };
  Kind kind = Kind::Spin;
  float speed = 180;     // Spin: degrees per second; others: cycles per second
  float amplitude = 40;  // Swing: degrees; Bob / Shuttle: metres; Flicker: scale share
  float phase = 0;       // radians

 protected:
  void Start() override;
  void Update() override;

 private:
  rf::Rigidbody* body_ = nullptr;
  rf::Vec2 home_;
  float angle_ = 0;
  float t_ = 0;
};

namespace arena {

struct Palette {
  rf::Color skyTop, skyBottom;
  rf::Color ground, groundEdge;
  rf::Color frame;
};

constexpr float kFloorTop = -6;
constexpr float kHalfWidth = 17;
constexpr float kCeiling = 13;

rf::ShapeRenderer* Shape(rf::Object* parent, const std::string& name, rf::ShapeKind kind, rf::Vec2 at,
                         rf::Vec2 size, rf::Color color, const char* layer, int order);
rf::ShapeRenderer* Poly(rf::Object* parent, const std::string& name, rf::Vec2 at,
                        std::vector<rf::Vec2> points, rf::Color color, const char* layer, int order);
// Floor, walls and ceiling, tagged "Ground" on the ground layer, in the palette's colours.
// A solid, drawn piece of an arena's frame: tagged "Ground", on the ground layer.
void Block(rf::Object* arena, const std::string& name, rf::Vec2 center, rf::Vec2 size, rf::Color color);
void Frame(rf::Object* arena, const Palette& palette);
// A vertical gradient of `bands` strips behind everything.
void Sky(rf::Object* arena, rf::Color top, rf::Color bottom, int bands = 32);

// A hazard of `kind` at `at`: a circle (size.x the diameter) or a box / polygon collider,
// static unless `moving`, drawn by the caller on the returned object.
rf::Object* Hazard(rf::Object* arena, const std::string& name, ObjectID kind, rf::Vec2 at, rf::Vec2 size,
                   bool circle, bool moving = false);
rf::Object* PolygonHazard(rf::Object* arena, const std::string& name, ObjectID kind, rf::Vec2 at,
                          std::vector<rf::Vec2> points);
// The zone enemies detour around, centred at `at`.
rf::Object* Zone(rf::Object* arena, const std::string& name, rf::Vec2 at, rf::Vec2 size,
                 float rangeAvoid = 8);

}  // namespace arena
}  // namespace game
