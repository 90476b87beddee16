/*
 * Keeps one entry per body id and applies whole-body operations by walking that list. Parts and
 * the root share the list, and the loops that act on parts filter out BodyID::None. The ways of
 * ending a body all go through StopRoot, so the root is held before parts are torn off.
 */
#include "game/fighter/RgContainer.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "game/fighter/PartBody.h"

namespace game {

void RgContainer::Register(BodyID id, rf::Rigidbody* body, PartBody* part) {
  // A second registration of an id replaces its pointers in place, so ids stay unique and the
  // order is kept.
  for (Entry& e : container) {
    if (e.id == id) {
      e.body = body;
      e.part = part;
      return;
    }
  }
  // This may reallocate the vector, so nothing called from a loop over container may register a
  // new id.
  container.push_back({id, body, part});
}

void RgContainer::Start() {
  if (auto* root = Owner()->GetComponent<rf::Rigidbody>()) Register(BodyID::None, root, nullptr);
}

rf::Rigidbody* RgContainer::Get(BodyID id) const {
  for (const Entry& e : container) {
    if (e.id == id) return e.body;
  }
  return nullptr;
}

PartBody* RgContainer::Part(BodyID id) const {
  for (const Entry& e : container) {
    if (e.id == id) return e.part;
  }
  return nullptr;
}

int RgContainer::PartCount() const {
  return static_cast<int>(
      std::count_if(container.begin(), container.end(), [](const Entry& e) { return e.id != BodyID::None; }));
}

rf::Object* RgContainer::OnlyGround() const { return Owner()->FindChild("onlyGround"); }

void RgContainer::ResetVelocity() {
  for (const Entry& e : container) {
    if (e.body) e.body->SetVelocity({});
  }
}

void RgContainer::StopRoot() {
  // "onlyGround" was the root's only collider and the torso's hinge is torn: left dynamic, the
  // root would fall through the floor for good, carrying the fighter's position (what the
  // camera, the enemies and the arena's bounds read) out of the world.
  if (rf::Object* only = OnlyGround()) only->SetActive(false);
  // After the first call the root is no longer dynamic, so repeated calls skip this block. A root
  // already static stays static.
  if (auto* root = Owner()->GetComponent<rf::Rigidbody>();
      root && root->BodyType() == rf::RigidbodyType::Dynamic) {
    root->SetBodyType(rf::RigidbodyType::Kinematic);
    root->SetVelocity({});
    root->SetAngularVelocity(0);
  }
}

void RgContainer::EndBody() {
  StopRoot();
  for (const Entry& e : container) {
    if (e.id != BodyID::None && e.part) e.part->BreakBody({0, -1});
  }
}

void RgContainer::DealthNormal() {
  // The work grows with the square of the part count: with 3 parts, EndBody runs 3 times and makes
  // 9 BreakBody calls.
  for (const Entry& e : container) {
    if (e.id != BodyID::None) EndBody();
  }
  // With no part entries the loop does nothing, and this call still stops the root.
  StopRoot();
}

void RgContainer::BreakBody(rf::Vec2 direction) {
  StopRoot();
  for (const Entry& e : container) {
    if (e.id != BodyID::None && e.part) e.part->BreakBody(direction);
  }
}

void RgContainer::ActiveSkill() {
  if (auto* root = Owner()->GetComponent<rf::Rigidbody>()) root->SetBodyType(rf::RigidbodyType::Static);
  for (const Entry& e : container) {
    if (e.id != BodyID::None && e.part) e.part->ToPoseNormal();
  }
}

}  // namespace game
