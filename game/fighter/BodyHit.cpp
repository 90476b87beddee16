/*
 * Turns physics contacts on one body part into fight results. OnCollisionEnter sends a contact to
 * Blow or Clash by `bodyType`; Blow takes the damage and the reaction from BlowRule, changes the
 * health, then plays effects and pushes both sides. Start has to run first, as it adds the Cache
 * components both paths read. Two flags gate blows: `hited` on this part and `status->bHiting` on
 * the whole fighter, both raised by OnHit and lowered when Flash ends. `status->bOver` reaches the
 * fighter's other parts through Update, which finishes each one.
 */
#include "game/fighter/BodyHit.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/ShapeRenderer.h"
#include "game/data/ConfigBase.h"
#include "game/data/GameData.h"
#include "game/fighter/BadLogic.h"
#include "game/fighter/BattlePhase.h"
#include "game/fighter/BlowRule.h"
#include "game/fighter/CacheAttack.h"
#include "game/fighter/CacheCollision.h"
#include "game/fighter/CacheDefence.h"
#include "game/fighter/CharacterConfig.h"
#include "game/fighter/CriticalManager.h"
#include "game/fighter/DamageTally.h"
#include "game/fighter/FightServices.h"
#include "game/fighter/FighterTemplates.h"
#include "game/fighter/FinishingSequence.h"
#include "game/fighter/HealthScript.h"
#include "game/fighter/LogicEnemy.h"
#include "game/fighter/PartBody.h"
#include "game/fighter/PropertisContact.h"
#include "game/fighter/RagdollControl.h"
#include "game/fighter/RgContainer.h"
#include "game/fighter/StatusDz.h"
#include "game/shell/AudioManager.h"
#include "game/shell/EventDispatcher.h"

namespace game {
namespace {

// Returned by reference so that loading and clearing work on the same stored value; an empty
// optional means the settings have not been loaded yet.
std::optional<HitAnimConfig>& HitConfigCache() {
  static std::optional<HitAnimConfig> cache;
  return cache;
}

rf::Color ToColor(const ColorRGBA& c) {
  // Clamping first keeps the result within a byte: 0.5 gives 127.5 and rounds to 128, while 1.4
  // gives 255 instead of overflowing.
  auto byte = [](float v) { return static_cast<uint8_t>(std::lround(rf::Clamp01(v) * 255)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// The sound service is made on first use; only while a scene is being built is there none yet.
void PlaySound(const char* name) {
  if (AudioManager* audio = AudioManager::Instance()) audio->Play(name);
}

void PlayKick() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayKick();
}

// A flash that never ends would freeze the fighter; the curve is content, so guard it.
constexpr float kMaxFlashSeconds = 5.0f;

}  // namespace

const HitAnimConfig& BodyHit::SharedHitAnimConfig() {
  auto& cache = HitConfigCache();
  if (!cache) cache = HitAnimConfig::Load();
  return *cache;
}

// Ends the life of the object SharedHitAnimConfig returned, so a reference to it must not be kept
// across this call. Each part works on its own copy and is not affected.
void BodyHit::ClearConfigCache() { HitConfigCache().reset(); }

void BodyHit::Awake() {
  // Both levels are checked because a part may lack the overlay; `sprHit` then stays null, and the
  // flash still runs its timing without drawing.
  if (Owner()->ChildCount() > 0 && Owner()->Child(0)->ChildCount() > 0) {
    sprHit = Owner()->Child(0)->Child(0)->GetComponent<rf::ShapeRenderer>();
  }
  _hitAnimConfig = SharedHitAnimConfig();
  curve = _hitAnimConfig.curve;
  colorTemp = ToColor(_hitAnimConfig.colorHit);
  if (sprHit) sprHit->color = colorTemp;
  status = Owner()->GetComponentInParent<StatusDz>();
  healthScript = Owner()->GetComponentInParent<HealthScript>();
  criticalType = CriticalManager::criticalType(bodyId);
}

void BodyHit::Start() {
  _hitAnimConfig = SharedHitAnimConfig();
  ragdollCcontrol = Owner()->GetComponentInParent<RagdollControl>();
  rg2d = Owner()->GetComponent<rf::Rigidbody>();
  bOver = false;
  bBreak = false;
  // A knocked-out fighter's part takes a blood spurt as its child: room for it now.
  Owner()->ReserveChildren(Owner()->ChildCount() + 1);
  // Worked out again here, so a `bodyId` assigned after Awake still decides the critical type.
  criticalType = CriticalManager::criticalType(bodyId);
  bPlayer = status && status->classChar == ClassChar::Player;
  auto* config = Owner()->GetComponentInParent<CharacterConfig>();
  bSex = config && config->bSexy;
  ATKbase = config ? config->format.ATK.Value : 0;
  DEFBase = config ? config->format.DEF.Value : 0;
  rf::Object* torso = ragdollCcontrol ? ragdollCcontrol->tBodyT : nullptr;

  // The body type decides which helpers exist: Semi can strike and be struck, Defence can only be
  // struck, and Attack strikes and clashes. Other methods test these pointers for null instead of
  // asking for the type again.
  switch (bodyType) {
    case BodyType::Semi:
      cacheAttack = Owner()->AddComponent<CacheAttack>();
      cacheAttack->ATK = ATKbase;
      cacheAttack->tBodyT = torso;
      cacheDefence = Owner()->AddComponent<CacheDefence>();
      cacheDefence->DEF = DEFBase;
      cacheDefence->NAME = _NAME;
      break;
    case BodyType::Defence:
      cacheDefence = Owner()->AddComponent<CacheDefence>();
      cacheDefence->DEF = DEFBase;
      cacheDefence->NAME = _NAME;
      break;
    case BodyType::Attack: {
      cacheAttack = Owner()->AddComponent<CacheAttack>();
      cacheAttack->ATK = ATKbase;
      cacheAttack->tBodyT = torso;
      cacheCollision = Owner()->AddComponent<CacheCollision>();
      cacheCollision->tBodyT = torso;
      // The callback holds a checked reference instead of a bare `this`, since the helper that
      // stores it could call after this part is gone.
      rf::Ref<BodyHit> self(this);
      cacheCollision->onCollision = [self](rf::Vec2 dir) {
        if (self) self->adFroceATK_ATK(dir);
      };
      break;
    }
    case BodyType::None:
      break;
  }

  if (cacheAttack) {
    rf::Ref<BodyHit> self(this);
    cacheAttack->onAttack = [self](rf::Vec2 dir) {
      if (self) self->adForceRagdoll(dir);
    };
    if (bPlayer) {
      if (PropertisContact* contact = PropertisContact::Instance()) {  // none in a bare arena
        onUpATK_ = contact->RegisterUpATK([self](float ratio) {
          if (self) self->UpATK(ratio);
        });
        onBoosterAtk_ = contact->RegisterBoosterAtk([self] {
          if (self) self->UpBossterAtk();
        });
        onBoosterDef_ = contact->RegisterBoosterDef([self] {
          if (self) self->UpBoosterDef();
        });
      }
      // Each bonus builds on the value before it: an attack of 100 becomes 115 with the booster,
      // and 172.5 when the revival bonus follows.
      if (GameData::GetBeforeUP(UPGRADE_TYPE::ATK)) {
        ATKbase += ATKbase * kBoosterPercent / 100;
        cacheAttack->ATK = ATKbase;
      }
      if (GameData::GetBeforeUP(UPGRADE_TYPE::DEF)) {
        DEFBase += DEFBase * kBoosterPercent / 100;
        if (cacheDefence) cacheDefence->DEF = DEFBase;
      }
      // The revival bonus belongs to the whole fighter: the first striking part to start takes
      // the stored flag and every striking part of the same fighter gets the +50 %.
      if (config && config->TakeRevivalPower()) {
        ATKbase += ATKbase * kRevivalPowerPercent / 100;
        cacheAttack->ATK = ATKbase;
      }
    }
  }

  tagWeapon = bPlayer ? "WofE" : "WofP";
  if (cacheDefence) cacheDefence->bSex = bSex;

  // The arena's hazards hurt the part too (the battle's hazard hits).
  if (FighterTemplates::Installed(static_cast<bool>(FighterTemplates::parts.partStarted), "partStarted"))
    FighterTemplates::parts.partStarted(*this);
}

// Copies the fighter's gravity direction to this body, but writes the scale only when the flag
// changes. A finished part gets downward gravity once, whatever the direction was, and ignores the
// flag from then on.
void BodyHit::Update() {
  if (!status) return;
  if (bOver) {
    if (!finishedGravity_ && rg2d) {
      rg2d->SetGravityScale(1);
      finishedGravity_ = true;
    }
    return;
  }
  if (status->bDown && !bDown) {
    if (rg2d) rg2d->SetGravityScale(1);
    bDown = true;
  } else if (!status->bDown && bDown) {
    if (rg2d) rg2d->SetGravityScale(-1);
    bDown = false;
  }
  // Checked last, so the frame that finishes the part still follows the gravity flag; the switch
  // to falling comes on the next Update.
  if (status->bOver) Over();
}

// Marks the helpers as well, because an opponent's Blow looks at the striking part's CacheAttack
// and a Clash at its CacheCollision, not at this component.
void BodyHit::Over() {
  bOver = true;
  if (bodyType == BodyType::Semi && cacheAttack) cacheAttack->bOver = true;
  if (bodyType == BodyType::Attack) {
    if (cacheAttack) cacheAttack->bOver = true;
    if (cacheCollision) cacheCollision->bOver = true;
  }
}

void BodyHit::Force(rf::Vec2 power) {
  if (rg2d) rg2d->AddForce(power);
}

void BodyHit::adForceRagdoll(rf::Vec2 dir) {
  if (ragdollCcontrol) ragdollCcontrol->OnHit(dir, true);
  Force(dir * ConfigBase::forcePartHit);
}

void BodyHit::adFroceATK_ATK(rf::Vec2 dir) {
  if (ragdollCcontrol) ragdollCcontrol->OnHit(dir, false);
  Force(dir * ConfigBase::forcePartHit);
}

// The percentage applies to the current attack, so repeated calls compound: 100 raised twice by 20
// gives 120 and then 144. The new value must be copied to `cacheAttack`, which is where Blow reads
// it.
void BodyHit::UpATK(float ratio) {
  ATKbase += ATKbase * ratio / 100;
  if (cacheAttack) cacheAttack->ATK = ATKbase;
}

void BodyHit::UpBossterAtk() {
  if (!GameData::GetBeforeUP(UPGRADE_TYPE::ATK)) return;
  ATKbase += ATKbase * kBoosterPercent / 100;
  if (cacheAttack) cacheAttack->ATK = ATKbase;
}

void BodyHit::UpBoosterDef() {
  if (!GameData::GetBeforeUP(UPGRADE_TYPE::DEF)) return;
  DEFBase += DEFBase * kBoosterPercent / 100;
  if (cacheDefence) cacheDefence->DEF = DEFBase;
}

void BodyHit::OnCollisionEnter(const rf::Collision& collision) {
  if (bodyType == BodyType::Defence || bodyType == BodyType::Semi) {
    Blow(collision);
  } else if (bodyType == BodyType::Attack) {
    Clash(collision);
  }
}

// With the torso at (0, 0) and the contact at (3, 4), N is (-0.6, -0.8): away from the contact,
// towards the torso. Without a torso the part's own position takes its place.
void BodyHit::ContactFrame(const rf::Collision& collision, rf::Object* other, rf::Vec2& P,
                           rf::Vec2& N) const {
  P = collision.contactCount > 0 ? collision.contacts[0].point : rf::Vec2{};
  if (collision.contactCount == 0 || P == rf::Vec2{}) P = other->Position();
  rf::Object* torso = ragdollCcontrol && ragdollCcontrol->tBodyT ? ragdollCcontrol->tBodyT : Owner();
  N = (torso->Position() - P).Normalized();
}

// Takes one blow from contact to reaction. The checks come first and leave without side effects,
// except that a finished enemy part may break. After that the order matters: the critical ladder,
// the damage, the tally, the health change, and only then the reaction, which depends on whether
// the fighter died.
void BodyHit::Blow(const rf::Collision& collision) {
  if (!status || !healthScript || !cacheDefence) return;
  rf::Object* root = status->Owner();
  // 1. A finished fighter only loosens its parts while a finishing skill runs.
  if (status->bOver) {
    FinishingSequence* finishing = FinishingSequence::Current();  // none once the player's fighter is gone
    if (status->classChar == ClassChar::Enemy && finishing && finishing->bPowing && !bBreak) {
      // Set before the part breaks, so further contacts during the finishing skill cannot break it
      // or call RemoveEnemy a second time.
      bBreak = true;
      if (auto* part = Owner()->GetComponent<PartBody>()) part->Break();
      healthScript->RemoveEnemy();
    }
    return;
  }
  // Once the battle is decided no blow lands.
  if (BattlePhase::Decided()) return;
  // 2. One flash at a time per fighter.
  if (hited || status->bHiting) return;
  // 3. Only the other side's striking parts and weapons land blows.
  rf::Object* other = collision.rigidbody ? collision.rigidbody->Owner() : collision.object;
  if (!other) return;
  bool weapon = other->CompareTag(tagWeapon);
  if (!other->CompareTag("Attack") && !other->CompareTag("Semi") && !weapon) return;
  // 4.
  auto* AT = other->GetComponent<CacheAttack>();
  // `hited` on the attacker keeps one strike from landing again while its last one is still being
  // shown.
  if (!AT || AT->hited || AT->bOver) return;
  // 5.
  rf::Vec2 P, N;
  ContactFrame(collision, other, P, N);
  // 6. The part climbs the ladder first: the first blow uses level 1.
  BlowInput in;
  in.attack = AT->ATK;
  // Has to come before `Strength` is read below, because this call moves the part up its ladder
  // and the heavy-blow test needs the new step.
  in.critical = cacheDefence->CRITICAL(criticalType);
  in.defence = cacheDefence->DEF;
  in.onPlayer = bPlayer;
  in.shield = BadLogic::bShield;
  in.part = bodyType;
  in.strength = cacheDefence->Strength;
  in.weapon = weapon;
  // 7.
  float D = BlowRule::Damage(in);
  if (bPlayer) {
    LogicEnemy::DamageOfPlayer(static_cast<int>(D));
  } else {
    LogicEnemy::DamageOfEnemy(static_cast<int>(D));
  }
  // 8.
  if (D != 0) cacheDefence->ShowCRITICAL();
  // 9.
  if (!bPlayer && healthScript->Check && !healthScript->death)
    DamageTally::AddToEnemy(DamageSource::Blow, std::min(D, healthScript->health));
  bool dead = healthScript->ChangeHealth(D);
  BlowOutcome out = BlowRule::Outcome(in, D, dead);
  FightEffects* effects = FightEffects::Current();
  rf::Object* torso = ragdollCcontrol ? ragdollCcontrol->tBodyT : nullptr;
  // 10. The player's killing blow.
  if (out.kind == BlowKind::PlayerKilled) {
    // The fighter was not over when this method began, so a set flag here means the health change
    // has already finished it, and the ending must not play twice.
    if (status->bOver) return;
    if (effects) effects->TextDame(root->Position(), D, true, cacheDefence->bMax);
    OnHit(AT);
    adForceRagdoll(N * out.victimPush);
    EventDispatcher::Post(EventID::SlowMotion, EventParam(out.slowMotion));
    // The fighter's other parts see this flag in their next Update and finish themselves.
    status->bOver = true;
    if (effects) effects->GetBloodBreak(Owner(), Owner()->Position());
    return;
  }
  // 11. An enemy's killing blow.
  if (out.kind == BlowKind::EnemyKilled) {
    if (status->bOver) return;
    if (effects) effects->TextDame(root->Position(), D, false, cacheDefence->bMax);
    OnHit(AT);
    adForceRagdoll(N * out.victimPush);
    AT->OnAttack(N * out.attackerPush);
    if (effects && out.blood) effects->PlayBloodA(P);
    // The last enemy's end starts the last-hit sequence; any other comes apart at once.
    if (!healthScript->KnockOutEnemy(torso ? torso : root)) {
      EventDispatcher::Post(EventID::SlowMotion, EventParam(out.slowMotion));
      if (effects) effects->GetBloodBreak(Owner(), Owner()->Position());
      bBreak = true;
    }
    // Finishes this part at once instead of waiting for its next Update.
    Over();
    return;
  }
  // 12. A blow that does not kill.
  if (!out.slowMotion.empty()) EventDispatcher::Post(EventID::SlowMotion, EventParam(out.slowMotion));
  if (out.kind == BlowKind::Hurt) {
    OnHit(AT);
    if (effects && out.blood) effects->PlayBloodA(P);
    if (FightCamera* camera = FightCamera::Current(); camera && out.cameraPunch) camera->ZoomIn(true);
  } else {
    PlayKick();
  }
  adForceRagdoll(N * out.victimPush);
  AT->OnAttack(N * out.attackerPush);
  // No flash clears the attacker after a blow without damage: it waits as long as a flash would
  // take and may strike again (it would otherwise stay blocked for the rest of the fight).
  if (D == 0) StartRoutine(ReleaseAttacker(rf::Ref<CacheAttack>(AT)));
  if (effects) effects->TextDame(root->Position(), D, bPlayer, cacheDefence->bMax);
}

// Only the player's part acts, so a contact reported to both fighters is handled once; it pushes
// its own side by N and the enemy's by -N.
void BodyHit::Clash(const rf::Collision& collision) {
  if (!bPlayer || !cacheAttack || !cacheCollision) return;
  if (cacheAttack->bOver || cacheCollision->collisioned) return;
  rf::Object* other = collision.rigidbody ? collision.rigidbody->Owner() : collision.object;
  if (!other || !other->CompareTag("Attack")) return;
  cacheCollision->collisioned = true;
  auto* otherCollision = other->GetComponent<CacheCollision>();
  if (!otherCollision || otherCollision->bOver) return;
  rf::Vec2 P, N;
  ContactFrame(collision, other, P, N);
  if (FightEffects* effects = FightEffects::Current()) effects->PlaySmoke(P);
  adFroceATK_ATK(N);
  otherCollision->OnCollision(-N);
  PlayKick();
  StartRoutine(ClashCooldown());
}

// Until this wait ends, `collisioned` turns away new clashes, so parts that stay in touch do not
// push each other on every contact.
rf::Routine BodyHit::ClashCooldown() {
  co_await rf::WaitForSeconds{ConfigBase::delayCollisionATK_ATK};
  if (cacheCollision) cacheCollision->collisioned = false;
}

float BodyHit::FlashRate() const {
  int strength = cacheDefence ? cacheDefence->Strength : 0;
  // From ladder step 2 on the flash runs four times as fast, so the fighter can be struck again
  // sooner.
  return strength < 2 ? 1.0f : 4.0f;
}

void BodyHit::OnHit(CacheAttack* AT) {
  PlaySound("Punch1");
  if (status) status->bHiting = true;
  hited = true;
  // Done once per part: the overlay takes the main sprite's layer and goes two orders above it, so
  // a sprite at order 5 puts the flash at 7.
  if (!bSetGraphics && sprHit) {
    auto* main = Owner()->ChildCount() > 0 ? Owner()->Child(0)->GetComponent<rf::ShapeRenderer>() : nullptr;
    if (main) {
      sprHit->sortingLayer = main->sortingLayer;
      sprHit->orderInLayer = main->orderInLayer + 2;
    }
    bSetGraphics = true;
  }
  // Two flashes running together would both write the colour, and the first to end would clear the
  // flags too early.
  if (flash_) StopRoutine(flash_);
  flash_ = StartRoutine(Flash(rf::Ref<CacheAttack>(AT)));
}

rf::Routine BodyHit::Flash(rf::Ref<CacheAttack> AT) {
  float rate = FlashRate();
  float t = 0;
  float a = curve.Evaluate(t);
  // The flash sprite shows only while the flash plays.
  if (sprHit) sprHit->SetEnabled(true);
  // The limit is scaled just as `t` is, so the cap stays at 5 seconds of frame time at any speed
  // or rate.
  while (a < 1 && t < kMaxFlashSeconds * _hitAnimConfig.speedMultiplier * rate) {
    // The curve runs from visible to gone: a value of 0.25 gives an alpha of 191. Without the
    // clamp a curve dipping below 0 would exceed 255.
    if (sprHit) sprHit->color = colorTemp.WithAlpha(static_cast<uint8_t>((1 - rf::Clamp01(a)) * 255));
    co_await rf::NextFrame{};
    t += rf::Time::DeltaTime() * _hitAnimConfig.speedMultiplier * rate;
    a = curve.Evaluate(t);
  }
  hited = false;
  if (sprHit) sprHit->SetEnabled(false);
  // The attacker may have been destroyed during the flash, so the reference is tested again here.
  if (AT) AT->hited = false;
  if (status) status->bHiting = false;
}

// Follows the same curve, rate and time limit as Flash but draws nothing and leaves this part's
// own flags alone, as OnHit never raised them for this blow.
rf::Routine BodyHit::ReleaseAttacker(rf::Ref<CacheAttack> AT) {
  float rate = FlashRate();
  float t = 0;
  while (curve.Evaluate(t) < 1 && t < kMaxFlashSeconds * _hitAnimConfig.speedMultiplier * rate) {
    co_await rf::NextFrame{};
    t += rf::Time::DeltaTime() * _hitAnimConfig.speedMultiplier * rate;
  }
  if (AT) AT->hited = false;
}

}  // namespace game
