#pragma once
// A world-space shape drawn in its object's local units: the "sprite" of code-drawn art
// (body parts of a stick figure, weapons, crates). Flips mirror it about its object's axes.
#include <string>
#include <vector>

#include "engine/core/CapsuleDirection.h"
#include "engine/render/Drawable.h"

namespace rf {

enum class ShapeKind { Box, RoundedBox, Circle, Capsule, Polygon };

class ShapeRenderer : public Drawable {
 public:
  void Draw(RenderDevice& device) const override;

  ShapeKind shape = ShapeKind::Box;
  // Full size in local units. Circle: size.x is the diameter. Capsule: the diameter across
  // and the full length along `direction` (caps included).
  Vec2 size{1, 1};
  Vec2 offset;
  float cornerRadius = 0.1f;  // RoundedBox
  CapsuleDirection direction = CapsuleDirection::Vertical;
  std::vector<Vec2> points;  // Polygon: convex, local units
  bool flipX = false;
  bool flipY = false;
  // Drawn behind the shape, `outlineWidth` wider on every side; 0 = none.
  float outlineWidth = 0;
  Color outlineColor{0, 0, 0, 255};
};

class Object;

// A new child of `parent` named `name` at local position `at`, drawing one shape. Code-drawn
// art is built from many of these; a drawn piece does nothing each frame.
ShapeRenderer* AddShapeChild(Object* parent, const std::string& name, ShapeKind shape, Vec2 at, Vec2 size,
                             Color color, const std::string& sortingLayer = "Default", int orderInLayer = 0);

}  // namespace rf
