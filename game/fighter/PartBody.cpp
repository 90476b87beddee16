/*
 * Sets up one ragdoll part and takes it apart again. Awake collects the joints and body, applies
 * the tuning for the fighter's side and registers the part; Start then does what depends on the
 * fighter's status and the weapon swing. Break weakens the hinge and leaves the tearing to later
 * strain, BreakBody drops its break force to zero, and OnJointBreak handles the hinge giving way.
 * bBreak is shared by all three.
 */
#include "game/fighter/PartBody.h"

#include <map>

#include "engine/core/Object.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ShapeRenderer.h"
#include "game/data/ConfigBase.h"
#include "game/fighter/BodyHit.h"
#include "game/fighter/FightServices.h"
#include "game/fighter/RgContainer.h"
#include "game/fighter/StatusDz.h"
#include "game/fighter/WeaponPlayerCantro.h"

namespace game {
namespace {

std::map<std::string, BodyConfig, std::less<>>& ConfigCache() {
  static std::map<std::string, BodyConfig, std::less<>> cache;
  return cache;
}

// The break force that lets a loosened part tear under strain.
constexpr float kLooseBreakForce = 500;

}  // namespace

std::string PartBody::ConfigPath(ClassChar side, BodyID id) {
  std::string folder =
      side == ClassChar::Player ? "CharacterConfig/C1/BodyConfig/" : "CharacterConfig/C2/BodyConfig/";
  return folder + std::to_string(static_cast<int>(id)) + std::string(BodyIDName(id));
}

// The reference points into the cache. Adding entries to a std::map does not move existing ones,
// so it holds until ClearConfigCache; Awake takes a copy and does not depend on that.
const BodyConfig& PartBody::LoadConfig(ClassChar side, BodyID id) {
  std::string path = ConfigPath(side, id);
  auto& cache = ConfigCache();
  auto it = cache.find(path);
  if (it == cache.end()) it = cache.emplace(path, BodyConfig::Load(path)).first;
  return it->second;
}

void PartBody::ClearConfigCache() { ConfigCache().clear(); }

void PartBody::Awake() {
  rg2d = Owner()->GetComponent<rf::Rigidbody>();
  hj2d = Owner()->GetComponent<rf::HingeJoint>();
  fj2d = Owner()->GetComponent<rf::FixedJoint>();
  if (Owner()->ChildCount() > 0) sprMain = Owner()->Child(0)->GetComponent<rf::ShapeRenderer>();
  StatusDz* status = Owner()->GetComponentInParent<StatusDz>();

  if (rg2d) rg2d->SetBullet(true);
  bBreak = false;
  // A part with no StatusDz above it gets the enemy side's tuning.
  bodyConfig = LoadConfig(status ? status->classChar : ClassChar::Enemy, bodyId);
  if (hj2d) {
    float angle = hj2d->JointAngle();
    // Limits are relative to the joint's angle at wake-up, and lowerAngle is a distance downward:
    // at 10 degrees with 20 and 45 the range is -10 to 55.
    hj2d->SetLimits(angle - bodyConfig.lowerAngle, angle + bodyConfig.upperAngle);
    hj2d->SetUseLimits(true);
  }
  if (rg2d) {
    rg2d->SetMass(bodyConfig.mass);
    rg2d->SetAngularDrag(bodyConfig.angularDrag);
    rg2d->SetLinearDrag(bodyConfig.linearDrag);
  }
  if (auto* container = Owner()->GetComponentInParent<RgContainer>()) container->Register(bodyId, rg2d, this);
  // The rest pose is whatever the part has at wake-up, so it must be read before the fight moves
  // the body; ToPoseNormal restores it.
  quaNormal = Owner()->LocalRotation();
  posNormal = Owner()->LocalPosition();
  if (auto* hit = Owner()->GetComponent<BodyHit>()) hit->bodyId = bodyId;
}

void PartBody::Start() {
  StatusDz* status = Owner()->GetComponentInParent<StatusDz>();
  if (status && status->IsPlayer() && hj2d) {
    // The swing comes with the player's fighter (PlayerControl adds it when the fighter wakes).
    if (WeaponPlayerCantro* swing = WeaponPlayerCantro::Instance()) {
      // The two arms hand over their hinges here, which needs the swing component to exist by now.
      if (bodyId == BodyID::ArmL) swing->RegisterLeft(hj2d);
      if (bodyId == BodyID::ArmR) swing->RegisterRight(hj2d);
    }
  }
  if (sprMain && status) sprMain->sortingLayer = status->_layerGraphics;
  // A torn part takes a blood spurt as its child: room for it now, not in the middle of a blow.
  // With a BodyHit it may already carry that one's spurt (the knock-out blow landed on it) when
  // it tears, so room for both.
  if (bodyConfig.bBloodBreak)
    Owner()->ReserveChildren(Owner()->ChildCount() + (Owner()->GetComponent<BodyHit>() ? 2 : 1));
}

void PartBody::BreakBody(rf::Vec2) {
  // Only the fixed joint depends on bBreak. The rest runs on a part already loosened by Break too,
  // so that part can still be torn off.
  if (!bBreak && bodyConfig.bAddFixedJoint && fj2d) fj2d->SetEnabled(false);
  if (hj2d) hj2d->SetBreakForce(0);
  // The push follows the part's own motion, so a part at rest gets none.
  if (rg2d) rg2d->AddForce(rg2d->Velocity() * ConfigBase::powerBreakBodyBySkill);
  bBreak = true;
}

void PartBody::Break() {
  // Without this check a part already torn by BreakBody would have its break force raised from 0
  // back to 500.
  if (bBreak) return;
  if (bodyConfig.bAddFixedJoint && fj2d) fj2d->SetEnabled(false);
  if (hj2d) hj2d->SetBreakForce(kLooseBreakForce);
  bBreak = true;
}

void PartBody::ToPoseNormal() {
  // Made static first, so the simulation no longer moves the part once it is placed. The part
  // stays static afterwards.
  if (rg2d) rg2d->SetBodyType(rf::RigidbodyType::Static);
  Owner()->SetLocalRotation(quaNormal);
  Owner()->SetLocalPosition(posNormal);
}

void PartBody::OnJointBreak(float) {
  // For a part without bBloodBreak a broken joint changes nothing here: no blood, and bBreak keeps
  // its value.
  if (!bodyConfig.bBloodBreak) return;
  bBreak = true;
  if (FightEffects* effects = FightEffects::Current()) effects->GetBloodBreak(Owner(), Owner()->Position());
  if (hj2d) hj2d->SetEnabled(false);
}

}  // namespace game
