/*
 * Finds the head and torso centres of the fighter an object belongs to by climbing its parents to
 * the first one with an RgContainer. PointsOfFighter searches on each call, while
 * FighterPointsCache keeps the objects and colliders found and recomputes only the positions. Both
 * must follow the same fallbacks, or their callers would measure different points.
 */
#include "game/battle/FighterPoints.h"

#include "engine/core/Object.h"
#include "engine/core/StructureVersion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/fighter/RagdollControl.h"
#include "game/fighter/RgContainer.h"

namespace game {
namespace {

// The collider PartCentre would find: the first live one on the part.
rf::Collider* ColliderOf(const rf::Object* part) {
  return part ? part->GetComponent<rf::Collider>() : nullptr;
}

bool Usable(const rf::Collider* c) { return c && !c->IsDestroyed() && !c->IsPendingDestroy(); }

rf::Vec2 CentreWith(const rf::Object* part, rf::Collider* collider) {
  if (!part) return {};
  return collider ? part->TransformPoint(collider->Offset()) : part->Position();
}

}  // namespace

rf::Vec2 PartCentre(const rf::Object* part) {
  if (!part) return {};
  if (auto* collider = part->GetComponent<rf::Collider>()) return part->TransformPoint(collider->Offset());
  return part->Position();
}

// Both points start as the object's own centre, which is what remains when no fighter is found.
// Within a fighter, a missing torso part falls back to the fighter's object and a missing head to
// the torso point.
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

// The reference points into entries_, so it holds only until the next call, which may clear or
// grow the vector. A null object gets an entry too, with no fighter.
FighterPointsCache::Entry& FighterPointsCache::EntryOf(const rf::Object* object) {
  if (membership_ != rf::StructureVersion::Membership()) {
    entries_.clear();
    membership_ = rf::StructureVersion::Membership();
  }
  for (Entry& e : entries_) {
    if (e.object == object) return e;
  }
  Entry e;
  e.object = object;
  e.ownCollider = ColliderOf(object);
  for (const rf::Object* o = object; o; o = o->Parent()) {
    if (auto* parts = o->GetComponent<RgContainer>()) {
      e.fighter = o;
      e.parts = parts;
      e.ragdoll = o->GetComponent<RagdollControl>();
      break;
    }
  }
  entries_.push_back(e);
  return entries_.back();
}

bool FighterPointsCache::Points(const rf::Object* object, FighterPoints& out) {
  Entry& e = EntryOf(object);
  // A collider destroyed this frame is still listed until the frame ends: look again.
  if (e.ownCollider && !Usable(e.ownCollider)) e.ownCollider = ColliderOf(object);
  out.head = out.torso = CentreWith(object, e.ownCollider);
  if (!e.fighter) return false;
  const rf::Object* torso = e.ragdoll && e.ragdoll->tBodyT ? e.ragdoll->tBodyT : e.fighter;
  // The torso part is read again on each call because it can change while the entry lives; its
  // collider is looked up only when the part differs or the remembered collider is going away. The
  // head below works the same way.
  if (torso != e.torso || (e.torsoCollider && !Usable(e.torsoCollider))) {
    e.torso = torso;
    e.torsoCollider = ColliderOf(torso);
  }
  out.torso = CentreWith(torso, e.torsoCollider);
  rf::Rigidbody* headBody = e.parts->Get(BodyID::Head);
  const rf::Object* head = headBody ? headBody->Owner() : nullptr;
  if (head != e.head || (e.headCollider && !Usable(e.headCollider))) {
    e.head = head;
    e.headCollider = ColliderOf(head);
  }
  out.head = head ? CentreWith(head, e.headCollider) : out.torso;
  return true;
}

}  // namespace game
