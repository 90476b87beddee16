/*
 * On each physics step, puts every fighter that has a rigidbody and has left the inner box back on
 * its edge. Clamp works out the position and trims the velocity, and FixedUpdate writes both back.
 */
#include "game/survival/PitKeeper.h"

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "game/fighter/StatusDz.h"

namespace game {

rf::Vec2 PitKeeper::Clamp(const rf::Rect& box, rf::Vec2 p, rf::Vec2& velocity) {
  rf::Vec2 half = box.size * 0.5f;
  rf::Vec2 lo = box.center - half;
  rf::Vec2 hi = box.center + half;
  rf::Vec2 q{std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y)};
  // With a right edge at 10, a body at 12 moving at +3 stops on that axis, while one moving at -3
  // keeps its speed.
  if ((q.x < p.x && velocity.x > 0) || (q.x > p.x && velocity.x < 0)) velocity.x = 0;
  if ((q.y < p.y && velocity.y > 0) || (q.y > p.y && velocity.y < 0)) velocity.y = 0;
  return q;
}

void PitKeeper::FixedUpdate() {
  rf::Scene* scene = Owner()->GetScene();
  if (!scene) return;
  std::vector<StatusDz*> fighters;
  scene->FindComponents(fighters);
  for (StatusDz* status : fighters) {
    rf::Object* root = status->Owner();
    auto* body = root->GetComponent<rf::Rigidbody>();
    if (!body) continue;
    rf::Vec2 p = root->Position();
    if (inner.Contains(p)) continue;
    rf::Vec2 v = body->Velocity();
    root->SetPosition(Clamp(inner, p, v));
    body->SetVelocity(v);
    ++corrections;
  }
}

}  // namespace game
