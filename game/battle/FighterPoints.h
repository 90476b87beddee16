#pragma once
// Where a fighter's head and torso are on screen: the middle of each part's shape (a part's
// object sits at its joint, one end of the shape). Used by the camera's framing and the
// trace's state line, so both measure the same points.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace rf {
class Collider;
class Object;
}  // namespace rf

namespace game {

class RgContainer;
class RagdollControl;

struct FighterPoints {
  rf::Vec2 head;
  rf::Vec2 torso;
};

// The middle of a part's collider in world units; the object's position without one.
rf::Vec2 PartCentre(const rf::Object* part);
// The points of the fighter that `object` (its root or any of its parts) belongs to; false when
// it belongs to none (then both are the object's own centre).
bool PointsOfFighter(const rf::Object* object, FighterPoints& out);

// PointsOfFighter for the same few objects every frame (the camera's targets): which ancestor
// is the fighter, its parts and the colliders of torso and head are remembered until the
// scenes' components change; the points themselves are read afresh each time.
class FighterPointsCache {
 public:
  bool Points(const rf::Object* object, FighterPoints& out);

 private:
  struct Entry {
    const rf::Object* object = nullptr;
    const rf::Object* fighter = nullptr;  // the ancestor with the parts; null: none
    RgContainer* parts = nullptr;
    RagdollControl* ragdoll = nullptr;
    const rf::Object* torso = nullptr;
    rf::Collider* torsoCollider = nullptr;
    const rf::Object* head = nullptr;
    rf::Collider* headCollider = nullptr;
    rf::Collider* ownCollider = nullptr;
  };
  Entry& EntryOf(const rf::Object* object);

  std::vector<Entry> entries_;
  uint64_t membership_ = 0;
};

}  // namespace game
