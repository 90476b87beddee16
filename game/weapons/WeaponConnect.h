#pragma once
// The second part of a two-part weapon (a head on a chain of links): it follows the weapon's
// side and strikes with the weapon's attack while held, clashes on its own, and lies still
// with the weapon while loose.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/fighter/FighterEnums.h"

namespace rf {
class FixedJoint;
class Object;
class Rigidbody;
struct Collision;
}  // namespace rf

namespace game {

class CacheAttack;
class CacheCollision;
class RopeConnect;
class TriggerWeapon;

class WeaponConnect : public rf::Component {
 public:
  static constexpr float kPushForce = 1500;
  static constexpr float kClashResetSeconds = 0.25f;  // game time

  std::vector<rf::Object*> parts;  // template: objects whose layer follows the weapon
  CacheCollision* cacheCollision = nullptr;
  CacheAttack* cacheATK = nullptr;
  rf::Rigidbody* rg2d = nullptr;
  std::vector<RopeConnect*> ropes;  // template
  rf::FixedJoint* fj2d = nullptr;   // template: the head's weld to the last link
  bool bPicked = false;
  rf::Vec2 localOriginalPos;
  float localQuaReady = 0;  // template: local rotation when held
  std::function<void(TriggerWeapon*)> Connect;
  std::string _Antitag;
  ClassChar classChar = ClassChar::None;

  // A hand touched this part: the weapon is grabbed through its root (if not held already).
  void PickWeapon(TriggerWeapon* trigger);
  // Held: strikes with the weapon's attack.
  void PickWP(CacheAttack* AT);
  void WeaponReady(ClassChar classC);
  void Sleep();
  void ChangeLayer(int layer, const std::string& tagg, const std::string& antiTag);
  // The holder's parts never touch the head or the links.
  void SetCollisionGroup(int group);
  // Pushed along dir (not reversed, unlike the weapon's root).
  void OnAttack(rf::Vec2 dir);

  bool ContactsOff() const { return contactsOff_; }
  void OnCollisionEnter(const rf::Collision& collision) override;

 protected:
  void Awake() override;
  void Start() override;
  // Asleep, the part and its links are kinematic: they are carried along with the weapon.
  void FixedUpdate() override;
  void Update() override;

 private:
  void RestorePose();
  bool contactsOff_ = false;
  bool asleep_ = false;
  void HoldAsleep();
};

}  // namespace game
