/*
 * Takes an enemy's steering over when it enters a hazard zone and gives it back once no zone lies
 * between it and the player. Update finds newly entered zones, then steps through the phases:
 * wait, fly out to a point beside the zone, fly back to the starting position, hold there. The
 * steering component stays disabled throughout, so this code moves the fighter itself. Setup
 * supplies both that component and the Movement.
 */
#include "game/ai/TriggerObject.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "game/ai/TriggerObjectCache.h"
#include "game/fighter/HealthScript.h"
#include "game/fighter/Movement.h"
#include "game/fighter/StatusDz.h"

namespace game {
namespace {

constexpr float kRadToDeg = 57.29577951f;

void MeetsNothing(int layer) {
  for (int other = 0; other < rf::PhysicsLayers::kCount; ++other) {
    bool ignore = true;
    // ZoneLayer comes through here on every call, so only pairs that differ are written.
    if (rf::PhysicsLayers::GetIgnoreLayerCollision(layer, other) != ignore) {
      rf::PhysicsLayers::SetIgnoreLayerCollision(layer, other, ignore);
    }
  }
}

}  // namespace

void TriggerObject::EnsureLayers() {
  int zone = rf::PhysicsLayers::Define("HazardZone");
  if (zone >= 0) MeetsNothing(zone);
}

int TriggerObject::ZoneLayer() {
  EnsureLayers();
  return rf::PhysicsLayers::NameToLayer("HazardZone");
}

void TriggerObject::BuildProbe(rf::Object& probe) { probe.SetLocalPosition({}); }

void TriggerObject::RegisterTemplate() {
  rf::Templates::Register(kProbeTemplate, [](rf::Object& root) { BuildProbe(root); });
}

void TriggerObject::MakeZone(rf::Object& object, rf::Vec2 size, float rangeAvoid) {
  object.SetTag(kZoneTag);
  object.SetLayer(ZoneLayer());
  object.AddComponent<rf::BoxCollider>(size);
  auto* cache = object.AddComponent<TriggerObjectCache>();
  cache->rangeAvoid = rangeAvoid;
  cache->size = size;
}

void TriggerObject::Setup(rf::Component* ai, Movement* mover) {
  mono = ai;
  movement = mover;
}

void TriggerObject::Awake() {
  // Kept as the destination of the way back.
  posStart = Owner()->Position();
  int zone = ZoneLayer();
  // The zone bit is added only for a valid layer, since shifting by a negative number is
  // undefined.
  maskObject = rf::PhysicsLayers::GetMask({"Default"}) | (zone >= 0 ? 1 << zone : 0);
  if (!Owner()->FindChild(kProbeTemplate)) {
    if (rf::Templates::Exists(kProbeTemplate)) {
      rf::Templates::Instantiate(kProbeTemplate, Owner());
    } else {
      BuildProbe(*Owner()->CreateChild(kProbeTemplate));
    }
  }
}

bool TriggerObject::Finished() const {
  auto* status = Owner()->GetComponent<StatusDz>();
  auto* health = Owner()->GetComponent<HealthScript>();
  return (status && status->bOver) || (health && health->death);
}

void TriggerObject::OnTriggerEnter(rf::Collider* other) {
  if (other) EnterZone(other->Owner());
}

void TriggerObject::LookForZones() {
  std::vector<const TriggerObjectCache*> now;
  rf::Vec2 at = Owner()->Position();
  for (const TriggerObjectCache* zone : TriggerObjectCache::All()) {
    if (!zone->IsActiveAndEnabled() || !zone->Overlaps(at, kProbeRadius)) continue;
    now.push_back(zone);
    // Only a zone not overlapped last frame counts as entered, like a trigger's enter event. One
    // met during a detour is still recorded, so it starts no detour until the fighter has left it
    // and come back.
    if (std::find(inside_.begin(), inside_.end(), zone) == inside_.end()) EnterZone(zone->Owner());
  }
  inside_ = std::move(now);
}

void TriggerObject::EnterZone(rf::Object* zone) {
  if (inTrapp || !zone || !zone->CompareTag(kZoneTag) || Finished()) return;
  auto* cache = zone->GetComponent<TriggerObjectCache>();
  float range = cache ? cache->rangeAvoid : 8;
  // The target lies on the arena's middle side of the zone: below a zone in the upper half,
  // above one in the lower half.
  float s = std::fabs(Owner()->LossyScale().x) * range;
  if (zone->Position().y < 0) s = -s;
  // With scale 1 and range 8, a zone at y 5 gives a target at y -3, and one at y -5 gives y 3. The
  // scale is taken without its sign, so a mirrored fighter does not swap sides.
  target = {Owner()->Position().x, zone->Position().y - s};
  inTrapp = true;
  phase_ = Phase::Waiting;
  wait_ = 0;
}

void TriggerObject::StartDetour() {
  bMoveContinue = false;
  timerStep = 0;
  // Each detour shortens the wait before the next one, down to none.
  timer = std::max(timer - kTimerShrink, 0.0f);
  phase_ = Phase::Out;
}

void TriggerObject::EndDetour() {
  inTrapp = false;
  phase_ = Phase::Idle;
  if (mono && !Finished()) mono->SetEnabled(true);
}

bool TriggerObject::Blocked(bool* hitAny) {
  *hitAny = false;
  // This local hides the member of the same name: the line runs to the player, not to the detour
  // point.
  rf::Object* target = player.Get();
  if (!target) return false;
  std::vector<rf::RaycastHit> hits =
      rf::Physics::LinecastAll(Owner()->Position(), target->Position(), maskObject);
  bool blocked = false;
  std::string line;
  for (const rf::RaycastHit& hit : hits) {
    if (!hit.object) continue;
    *hitAny = true;
    if (!line.empty()) line += " ";
    line += hit.object->Name() + "_" + hit.object->Tag();
    if (hit.object->CompareTag(kZoneTag)) blocked = true;
  }
  // What the line meets, when it changes (every frame would bury the log).
  if (!line.empty() && line != lastCast_) rf::Log::Info(line);
  lastCast_ = line;
  return blocked;
}

void TriggerObject::Update() {
  if (!player && Owner()->GetScene()) {
    if (rf::Object* found = Owner()->GetScene()->FindWithTag("Player")) player.Reset(found);
  }
  // Runs before the inTrapp test so that inside_ stays current during a detour, and a zone entered
  // now is handled in the same frame.
  LookForZones();
  if (!inTrapp) return;
  if (Finished()) {
    // The fight is over for this fighter: its steering stays off.
    inTrapp = false;
    phase_ = Phase::Idle;
    return;
  }
  // Repeated each frame, so steering that something else switches on does not stay on during a
  // detour.
  if (mono) mono->SetEnabled(false);
  float dt = rf::Time::DeltaTime();
  rf::Vec2 at = Owner()->Position();
  bool hitAny = false;
  switch (phase_) {
    case Phase::Idle:
      break;
    case Phase::Waiting:
      wait_ += dt;
      if (wait_ >= timer) StartDetour();
      break;
    case Phase::Out:
    case Phase::Back: {
      rf::Vec2 to = target - at;
      // At the target itself the direction is zero; the turn is then skipped, as atan2 would give
      // 0 and swing the body to that angle.
      rf::Vec2 d = to.Length() > 1e-6f ? to.Normalized() : rf::Vec2{};
      if (movement) {
        movement->Move(d);
        if (d != rf::Vec2{}) movement->RotateAngle(std::atan2(d.y, d.x) * kRadToDeg);
      }
      // A clear line ends the detour on either leg, before the target is reached. Without a player
      // Blocked also returns false, so the detour ends then too.
      if (!Blocked(&hitAny)) {
        EndDetour();
        break;
      }
      if (to.Length() > kArrive) break;
      if (phase_ == Phase::Out) {
        // Time counts only in frames spent within kArrive of the target, so the way back starts
        // after a stay there.
        timerStep += dt;
        if (timerStep >= durationStep[0]) {
          target = posStart;
          bMoveContinue = true;
          phase_ = Phase::Back;
        }
      } else {
        if (movement) movement->Move({});
        phase_ = Phase::Hold;
      }
      break;
    }
    case Phase::Hold:
      if (movement) movement->UpdateRotate(dt);
      // Holding asks for more than the legs do: the line must meet something, and none of it may
      // be a zone. A line that meets nothing keeps the fighter here.
      if (!Blocked(&hitAny) && hitAny) EndDetour();
      break;
  }
}

}  // namespace game
