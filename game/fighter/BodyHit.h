#pragma once
// The hit receiver of one body part (one per part). A defending part (Defence, Semi) takes
// blows from the other side's striking parts and weapons: the critical ladder, the damage, the
// flash, the pushes and the death. A striking part (Attack) of the player's fighter handles
// clashes with the enemy's striking parts. Also follows the fighter's gravity flag.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/data/ContentRecords.h"
#include "game/fighter/FighterEnums.h"

namespace rf {
class Rigidbody;
class ShapeRenderer;
struct Collision;
}  // namespace rf

namespace game {

class CacheAttack;
class CacheCollision;
class CacheDefence;
class HealthScript;
class RagdollControl;
class StatusDz;

class BodyHit : public rf::Component {
 public:
  static constexpr float kBoosterPercent = 15;
  static constexpr float kRevivalPowerPercent = 50;

  rf::ShapeRenderer* sprHit = nullptr;  // the flash overlay: first child's first child
  RagdollControl* ragdollCcontrol = nullptr;
  rf::Rigidbody* rg2d = nullptr;
  StatusDz* status = nullptr;
  HealthScript* healthScript = nullptr;
  CriticalType criticalType = CriticalType::None;
  std::string _NAME;
  float ATKbase = 0;
  float DEFBase = 0;
  BodyID bodyId = BodyID::None;
  BodyType bodyType = BodyType::None;
  HitAnimConfig _hitAnimConfig;
  AnimationCurve curve;
  bool hited = false;  // this part's flash runs
  rf::Color colorTemp;
  bool bPlayer = false;
  CacheAttack* cacheAttack = nullptr;
  CacheDefence* cacheDefence = nullptr;
  CacheCollision* cacheCollision = nullptr;
  std::string tagWeapon;  // the other side's held weapons: "WofE" on the player, "WofP" on enemies
  bool bSex = false;
  bool bSetGraphics = false;
  bool bDown = false;
  bool bOver = false;
  bool bBreak = false;

  // The hit sound and the flash; the attacker may strike again when the flash ends.
  void OnHit(CacheAttack* AT);
  // The fighter's knock (a real hit) and a push of dir x 1500 on this part.
  void adForceRagdoll(rf::Vec2 dir);
  // The same for a clash between striking parts.
  void adFroceATK_ATK(rf::Vec2 dir);
  void Force(rf::Vec2 power);
  // Attack changed by `ratio` percent of its current value.
  void UpATK(float ratio);
  // +15 % attack / defence when that pre-battle booster is on.
  void UpBossterAtk();
  void UpBoosterDef();
  // The part is finished: it strikes no more.
  void Over();

  // The shared flash settings, read once per process.
  static const HitAnimConfig& SharedHitAnimConfig();
  static void ClearConfigCache();

  void OnCollisionEnter(const rf::Collision& collision) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void Blow(const rf::Collision& collision);
  void Clash(const rf::Collision& collision);
  // P and N of a contact: the first contact point (the other object's position when there is
  // none or it is exactly the origin) and the unit push from it towards this fighter's torso.
  void ContactFrame(const rf::Collision& collision, rf::Object* other, rf::Vec2& P, rf::Vec2& N) const;
  float FlashRate() const;
  rf::Routine Flash(rf::Ref<CacheAttack> AT);
  rf::Routine ReleaseAttacker(rf::Ref<CacheAttack> AT);
  rf::Routine ClashCooldown();

  rf::RoutineHandle flash_;
  bool finishedGravity_ = false;
  // Registrations with the scene's item switchboard (the player's parts).
  rf::Connection onUpATK_;
  rf::Connection onBoosterAtk_;
  rf::Connection onBoosterDef_;
};

}  // namespace game
