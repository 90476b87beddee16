/*
 * Answers segment queries against the Box2D world. The public casts all end in Cast, which puts
 * moved objects in place, sends one ray through a RayCollector and sorts what it gathered by
 * fraction. The collector's mode decides whether it keeps one hit or all of them.
 */
#include "engine/physics/Physics.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace rf {
namespace {

Vec2 ToVec(const b2Vec2& v) { return {v.x, v.y}; }

// Box2D reports fixtures in no particular order and clips the ray to what a callback returns:
// -1 skips a fixture, the fraction clips to it (nearest wins), 1 goes on (collect all).
class RayCollector : public b2RayCastCallback {
 public:
  // As unsigned, the mask -1 (kAllLayers) has all 32 bits set.
  RayCollector(int layerMask, bool all) : mask_(static_cast<unsigned>(layerMask)), all_(all) {}

  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override {
    if (fixture->IsSensor()) return -1;
    auto* collider = reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
    if (!collider) return -1;
    int layer = collider->Owner()->Layer();
    // Layer 5 tests bit 32. A layer outside 0..31 tests the bit of layer 0, which also keeps the
    // shift within the width of the type.
    unsigned bit = layer >= 0 && layer < PhysicsLayers::kCount ? 1u << layer : 1u;
    if ((mask_ & bit) == 0) return -1;
    RaycastHit hit;
    hit.collider = collider;
    hit.rigidbody = collider->AttachedRigidbody();
    hit.object = collider->Owner();
    hit.point = ToVec(point);
    hit.normal = ToVec(normal);
    hit.fraction = fraction;
    if (all_) {
      hits.push_back(hit);
      return 1;
    }
    // Overwriting is right without comparing: the returned fraction has clipped the ray, so a
    // later report can only be as near or nearer. After a hit at 0.8, one at 0.3 replaces it, and
    // a fixture at 0.5 is then out of reach.
    if (hits.empty())
      hits.push_back(hit);
    else
      hits[0] = hit;
    return fraction;
  }

  std::vector<RaycastHit> hits;

 private:
  unsigned mask_;
  bool all_;
};

std::vector<RaycastHit> Cast(Vec2 from, Vec2 to, int layerMask, bool all) {
  // The negated comparison below also turns away a NaN length, which a plain "<=" test would let
  // through.
  float length = Vec2::Distance(from, to);
  // Box2D asserts on a zero-length ray.
  if (!(length > 1e-6f)) return {};
  PhysicsWorld& world = PhysicsWorld::Instance();
  world.SyncTransforms();
  RayCollector collector(layerMask, all);
  world.NativeWorld()->RayCast(&collector, b2Vec2(from.x, from.y), b2Vec2(to.x, to.y));
  // Box2D gives only fractions: 0.25 of an 8 m segment is 2 m.
  for (RaycastHit& hit : collector.hits) hit.distance = hit.fraction * length;
  std::stable_sort(collector.hits.begin(), collector.hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.fraction < b.fraction; });
  // The vector is a member of a local, so without the move it would be copied.
  return std::move(collector.hits);
}

}  // namespace

RaycastHit Physics::Linecast(Vec2 from, Vec2 to, int layerMask) {
  std::vector<RaycastHit> hits = Cast(from, to, layerMask, false);
  return hits.empty() ? RaycastHit{} : hits.front();
}

std::vector<RaycastHit> Physics::LinecastAll(Vec2 from, Vec2 to, int layerMask) {
  return Cast(from, to, layerMask, true);
}

// Only the direction of the vector counts: (0, 5) with distance 3 ends 3 m above the origin. The
// hit's fraction is then a share of those 3 m.
RaycastHit Physics::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  Vec2 unit = direction.Normalized();
  return Linecast(origin, origin + unit * distance, layerMask);
}

}  // namespace rf
