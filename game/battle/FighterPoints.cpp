#include "game/battle/FighterPoints.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/fighter/RagdollControl.h"
#include "game/fighter/RgContainer.h"

namespace game {

rf::Vec2 PartCentre(const rf::Object* part) {
  if (!part) return {};
  if (auto* collider = part->GetComponent<rf::Collider>()) return part->TransformPoint(collider->Offset());
  return part->Position();
}

bool PointsOfFighter(const rf::Object* object, FighterPoints& out) {
  out.head = out.torso = PartCentre(object);
  for (const rf::Object* o = object; o; o = o->Parent()) {
    auto* parts = o->GetComponent<RgContainer>();
    if (!parts) continue;
    auto* ragdoll = o->GetComponent<RagdollControl>();
    const rf::Object* torso = ragdoll && ragdoll->tBodyT ? ragdoll->tBodyT : o;
    out.torso = PartCentre(torso);
    rf::Rigidbody* head = parts->Get(BodyID::Head);
    out.head = head ? PartCentre(head->Owner()) : out.torso;
    return true;
  }
  return false;
}

}  // namespace game
