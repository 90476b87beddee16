#pragma once
// Where a fighter's head and torso are on screen: the middle of each part's shape (a part's
// object sits at its joint, one end of the shape). Used by the camera's framing and the
// trace's state line, so both measure the same points.
#include "engine/core/Math.h"

namespace rf {
class Object;
}

namespace game {

struct FighterPoints {
  rf::Vec2 head;
  rf::Vec2 torso;
};

// The middle of a part's collider in world units; the object's position without one.
rf::Vec2 PartCentre(const rf::Object* part);
// The points of the fighter that `object` (its root or any of its parts) belongs to; false when
// it belongs to none (then both are the object's own centre).
bool PointsOfFighter(const rf::Object* object, FighterPoints& out);

}  // namespace game
