#include "game/battle/ObjectHit.h"

#include <algorithm>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ShapeRenderer.h"
#include "game/battle/CacheObject.h"
#include "game/battle/EffectManager.h"
#include "game/fighter/BattlePhase.h"
#include "game/fighter/BodyHit.h"
#include "game/fighter/DamageTally.h"
#include "game/fighter/HealthScript.h"
#include "game/fighter/LogicEnemy.h"
#include "game/fighter/RagdollControl.h"
#include "game/fighter/RgContainer.h"
#include "game/fighter/StatusDz.h"
#include "game/shell/AudioManager.h"

namespace game {
namespace {

// A curve that never reaches 1 would keep the part safe for good; the curve is content.
constexpr float kMaxFlashSeconds = 5.0f;

rf::Object* OtherSide(const rf::Collision& collision) {
  return collision.collider ? collision.collider->Owner() : collision.object;
}

}  // namespace

void ObjectHit::Setup(rf::ShapeRenderer* spr, const AnimationCurve& flashCurve, rf::Color color, float speed,
                      HealthScript* health, bool player, std::function<void(rf::Vec2)> push,
                      rf::Object* torso, bool sex) {
  sprHit = spr;
  curve = flashCurve;
  colorTemp = color;
  speedMultiplier = speed;
  healthScript = health;
  bPlayer = player;
  adForce = std::move(push);
  tBody = torso;
  bSex = sex;
  // The flash sprite stays hidden until a flash plays: shown here it would tint the part with
  // the flash colour for good (the part's own hit flash shows and hides it).
}

void ObjectHit::AddTo(BodyHit& part) {
  auto* objectHit = part.Owner()->AddComponent<ObjectHit>();
  rf::Ref<BodyHit> self(&part);
  rf::Object* torso = part.ragdollCcontrol ? part.ragdollCcontrol->tBodyT : nullptr;
  objectHit->Setup(
      part.sprHit, part.curve, part.colorTemp, part._hitAnimConfig.speedMultiplier, part.healthScript,
      part.bPlayer,
      [self](rf::Vec2 dir) {
        if (self) self->adForceRagdoll(dir);
      },
      torso, part.bSex);
}

float ObjectHit::Damage(float rateDamage, float maxHealth) {
  return std::max(0.0f, std::trunc(rateDamage / 100 * maxHealth));
}

void ObjectHit::OnCollisionEnter(const rf::Collision& collision) { Touch(collision); }

void ObjectHit::OnCollisionStay(const rf::Collision& collision) { Touch(collision); }

void ObjectHit::OnTriggerEnter(rf::Collider* other) {
  if (other && other->Owner() && other->Owner()->CompareTag("Object")) rf::Log::Info("Object Trigger !!!");
}

void ObjectHit::Touch(const rf::Collision& collision) {
  rf::Object* other = OtherSide(collision);
  if (hited || !other || !other->CompareTag("Object")) return;
  if (!healthScript || healthScript->death) return;  // remains on a hazard are not hurt again
  // Hazards hurt from the start of the fight until the battle is decided.
  if (!BattlePhase::FightStarted() || BattlePhase::Decided()) return;
  auto* cache = other->GetComponent<CacheObject>();
  if (!cache) return;
  hited = true;
  float D = Damage(cache->rateDamage, healthScript->maxHealth);
  if (!bPlayer && healthScript->Check && !healthScript->bCheckRevival)
    DamageTally::AddToEnemy(DamageSource::Hazard, std::min(D, healthScript->health));
  bool dead = healthScript->ChangeHealth(D);
  rf::Object* root = healthScript->Owner();
  // Optional like every fight effect: a bare arena shows no numbers or blood.
  if (EffectManager* effects = EffectManager::Instance()) {
    effects->TextDame(root->Position(), D, bPlayer, false);
    effects->PlayBloodA(Owner()->Position());
  }
  if (adForce && tBody) {
    rf::Vec2 d = tBody->Position() - Owner()->Position();
    adForce(d.Length() > 1e-6f ? d.Normalized() : rf::Vec2{0, 1});
  }
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayHurt(bSex);
  if (dead) Finish();
  OnHit();
}

void ObjectHit::Finish() {
  if (bPlayer) {
    // The player's end is the health's own (the revival offer, the end of the battle).
    if (auto* status = healthScript->Owner()->GetComponent<StatusDz>()) status->bOver = true;
    return;
  }
  healthScript->KnockOutEnemy(tBody ? tBody : healthScript->Owner());
}

void ObjectHit::OnHit() {
  if (flash_) StopRoutine(flash_);
  flash_ = StartRoutine(Flash());
}

rf::Routine ObjectHit::Flash() {
  float t = 0;
  float amount = curve.Evaluate(t);
  if (sprHit) sprHit->SetEnabled(true);
  while (amount < 1 && t < kMaxFlashSeconds * speedMultiplier) {
    if (sprHit) sprHit->color = colorTemp.WithAlpha(static_cast<uint8_t>((1 - rf::Clamp01(amount)) * 255));
    co_await rf::NextFrame{};
    t += rf::Time::DeltaTime() * speedMultiplier;
    amount = curve.Evaluate(t);
  }
  if (sprHit) sprHit->SetEnabled(false);
  hited = false;
}

}  // namespace game
