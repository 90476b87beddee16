/*
 * Scans Box2D's body and joint lists for impossible states and reports them. Check only gathers
 * problems; AfterStep runs it, counts every finding and logs the first of each kind and object.
 * Switch, bounds, counters and the log memory share one static state without a lock, so calls
 * belong on one thread.
 */
#include "engine/physics/PhysicsHealth.h"

#include <box2d/box2d.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/BodyLink.h"
#include "engine/physics/PhysicsWorld.h"

namespace rf {
namespace {

struct HealthState {
  // Empty until Enabled is first asked or SetEnabled is called; whichever comes first fills it, so
  // an early SetEnabled overrides the build default.
  std::optional<bool> enabled;
  std::optional<Rect> bounds;
  std::set<std::pair<std::string, std::string>> reported;
  std::map<std::string, int> seenOf;
  int seen = 0;
};

HealthState& State() {
  static HealthState state;
  return state;
}

bool Finite(const b2Vec2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Levels between the root and the part are left out: a Hand under Arm under Enemy reads
// "Enemy/Hand".
std::string NameOf(b2Body* body) {
  auto* link = reinterpret_cast<BodyLink*>(body->GetUserData().pointer);
  if (!link || !link->object) return "(body)";
  // The part and the object it belongs to ("C5_Enemy/ArmR").
  const Object* top = link->object;
  while (top->Parent()) top = top->Parent();
  return top == link->object ? top->Name() : top->Name() + "/" + link->object->Name();
}

}  // namespace

bool PhysicsHealth::Enabled() {
  HealthState& s = State();
  if (!s.enabled) {
#ifndef NDEBUG
    s.enabled = true;
#else
    // Read once and remembered, so changing the variable later has no effect. Only the exact text
    // "1" turns the checks on.
    const char* flag = std::getenv("RAGFIGHT_PHYSICS_CHECK");
    s.enabled = flag && std::string(flag) == "1";
#endif
  }
  return *s.enabled;
}

void PhysicsHealth::SetEnabled(bool on) { State().enabled = on; }
void PhysicsHealth::SetBounds(const Rect& area) { State().bounds = area; }
void PhysicsHealth::ClearBounds() { State().bounds.reset(); }
int PhysicsHealth::ProblemsSeen() { return State().seen; }
int PhysicsHealth::ProblemsSeen(const std::string& kind) {
  // Looked up with find, since operator[] would add an entry for each kind asked about.
  auto found = State().seenOf.find(kind);
  return found == State().seenOf.end() ? 0 : found->second;
}

// The on/off choice survives a reset; bounds, counts and the memory of what was logged do not.
void PhysicsHealth::Reset() {
  HealthState& s = State();
  s.bounds.reset();
  s.reported.clear();
  s.seenOf.clear();
  s.seen = 0;
}

std::vector<PhysicsProblem> PhysicsHealth::Check(b2World& world) {
  std::vector<PhysicsProblem> problems;
  const std::optional<Rect>& bounds = State().bounds;
  for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
    if (b->GetType() == b2_staticBody || !b->IsEnabled()) continue;
    b2Vec2 p = b->GetPosition();
    Vec2 at{p.x, p.y};
    if (!Finite(p) || !std::isfinite(b->GetAngle()) || !Finite(b->GetLinearVelocity()) ||
        !std::isfinite(b->GetAngularVelocity())) {
      problems.push_back({"non-finite", NameOf(b), at});
      // One report is enough for such a body: comparisons with NaN are false, so the tests below
      // would say nothing useful.
      continue;
    }
    // The two tests are independent, so one body can add both problems in a single pass.
    if (b->GetLinearVelocity().Length() > kMaxSpeed) problems.push_back({"too fast", NameOf(b), at});
    if (bounds && !bounds->Contains(at)) problems.push_back({"out of bounds", NameOf(b), at});
  }
  for (b2Joint* j = world.GetJointList(); j; j = j->GetNext()) {
    // Disabled bodies are left out of the solver, so their joints are not held together and a gap
    // there means nothing.
    if (j->GetType() != e_revoluteJoint || !j->GetBodyA()->IsEnabled() || !j->GetBodyB()->IsEnabled())
      continue;
    b2Vec2 gap = j->GetAnchorA() - j->GetAnchorB();
    // The Finite test is needed because a NaN length is not greater than the limit and would pass
    // unnoticed.
    if (!Finite(gap) || gap.Length() > kMaxJointGap) {
      b2Vec2 a = j->GetAnchorA();
      problems.push_back(
          {"joint apart", NameOf(j->GetBodyB()) + " by " + std::to_string(gap.Length()) + " m", {a.x, a.y}});
    }
  }
  return problems;
}

std::vector<PhysicsProblem> PhysicsHealth::CheckWorld() {
  PhysicsWorld* world = PhysicsWorld::Existing();
  return world && world->NativeWorld() ? Check(*world->NativeWorld()) : std::vector<PhysicsProblem>{};
}

void PhysicsHealth::AfterStep(b2World& world) {
  HealthState& s = State();
  for (const PhysicsProblem& p : Check(world)) {
    ++s.seen;
    ++s.seenOf[p.kind];
    // Cuts off the measured gap, which varies from step to step and would make each report look
    // new: "Enemy/ArmR by 1.73 m" becomes "Enemy/ArmR". Without a space, find gives npos and the
    // whole name is kept.
    std::string who = p.object.substr(0, p.object.find(' '));
    // Counting comes before this test, so repeats still raise the totals while the log stays at
    // one line.
    if (!s.reported.insert({p.kind, who}).second) continue;
    Log::Error("PhysicsHealth: " + p.kind + " " + p.object + " at (" + std::to_string(p.position.x) + ", " +
               std::to_string(p.position.y) + ")");
  }
}

}  // namespace rf
