#pragma once
// A weapon (on the root of every weapon): the grab by a hand, the weld-in, the push-back when
// it lands a blow or clashes, the clash count that knocks it out of the hand, and the drop.
// Blows it lands on the other side's body are the victim part's business; this is the weapon's
// own side of things.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/data/Enums.h"
#include "game/fighter/FighterEnums.h"
#include "game/shell/EventDispatcher.h"

namespace rf {
class FixedJoint;
class Object;
class Rigidbody;
class ShapeRenderer;
struct Collision;
}  // namespace rf

namespace game {

class CacheAttack;
class CacheCollision;
class CacheWeapon;
class StatusDefence;
class TriggerWeapon;
class WeaponConnect;

class WeaponControl : public rf::Component {
 public:
  static constexpr float kPushForce = 1500;            // the push-back on the weapon
  static constexpr float kTurnDegreesPerSecond = 100;  // weld-in and drop spin
  static constexpr float kClashResetSeconds = 0.1f;    // game time
  static constexpr float kBodyClashPush = 1.5f;        // on the body part it clashed with
  static constexpr float kDropLift = 500;              // the toss when it leaves the hand
  static constexpr float kDropSpinSeconds = 1.0f;      // game time at most to stand upright
  static constexpr float kDropRestSeconds = 0.5f;      // game time before it is grabbable

  // Player-side knock-out thresholds / 10, by the holding arm's hit level.
  std::array<float, 3> ratioDrop{0.6f, 0.5f, 0.4f};
  // The thresholds in use (set at each grab).
  std::array<int, 3> dameCountDrop{6, 5, 4};
  WeaponID weaponID = WeaponID::None;        // template
  WeaponType weaponType = WeaponType::None;  // template: blade, blunt or chained; no rules hang on it
  rf::FixedJoint* fixedJoint2D = nullptr;    // template: the weld to the hand, off while loose
  ClassChar classChar = ClassChar::None;     // side of the current holder
  CacheAttack* cacheAT = nullptr;            // template
  CacheCollision* cacheCollision = nullptr;
  float ATKBonus = 0;  // percent added to the holding hand's attack
  rf::Rigidbody* rg2d = nullptr;
  rf::Object* _collider = nullptr;  // the child named "Collider"
  std::string tagPrefixofP = "WofP";
  std::string tagPrefixofE = "WofE";
  int layerP = -1;
  int layerE = -1;
  int layerDefault = -1;
  int countDame = 0;  // clash count since the grab: 1 per body part, 2 per weapon
  bool bPicked = false;
  bool bReady = false;  // the weld is complete
  std::function<void()> freezeTriggerWeapon;
  WeaponConnect* wConnect = nullptr;  // template: the optional second part
  rf::Connection _BreakWeapon;
  CacheWeapon* cacheWP = nullptr;
  std::string AntiTag;  // the other side's weapon tag while held
  std::function<void(rf::Vec2, bool)> _ragdollCantro;
  StatusDefence* statusDefence = nullptr;  // the holding arm's hit level

  void PickWeapon(TriggerWeapon* trigger);
  // Pushed back along -dir, and the holder knocked the same way.
  void OnAttack(rf::Vec2 dir);
  void Drop();
  void CallDrop() { Drop(); }
  // The finishing blow: no more grabs, and a held, welded weapon falls.
  void BreakWeapon();
  // True (and the count starts again) when the clashes reached the threshold of the arm's level.
  bool CheckDrop();
  void TakeRatioDrop();
  // Freezes the body's rotation.
  void Idle();

  // After the battle's end the weapon ignores every contact.
  bool ContactsOff() const { return contactsOff_; }
  // The weld-in or the drop spin is running.
  bool WeldingIn() const { return weldingIn_; }
  bool Dropping() const { return dropping_; }

  // Puts `root` and every object below it on `layer`.
  static void SetLayerRecursive(rf::Object* root, int layer);

  void OnCollisionEnter(const rf::Collision& collision) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SetSide(const std::string& tag, int layer, const std::string& antiTag);
  rf::Routine WeldIn(rf::Vec2 gripLocal);
  rf::Routine SpinUpright();
  void FinishWeld();

  bool contactsOff_ = false;
  rf::RoutineHandle weldIn_;
  rf::RoutineHandle dropSpin_;
  bool weldingIn_ = false;
  bool dropping_ = false;
  struct ArtOrder {
    rf::ShapeRenderer* shape;
    std::string layer;
    int order;
  };
  std::vector<ArtOrder> art_;  // the weapon's drawing order while loose
};

}  // namespace game
