#pragma once
// An enemy fighter's steering, on its root. The enemy flies straight at the player (on the
// harder modes at a point above it), pauses when it is within striking range, then comes again;
// on the harder modes its body follows a sweeping spin driver while it approaches. It also
// answers weapon pings and flies over to fetch a weapon lying in the arena. Until the battle is
// ready (BadLogic.bReady), and while the player cannot act, it only eases upright. Disabled when
// the enemy dies.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ai/AIContainer.h"
#include "game/fighter/EnemyBrain.h"
#include "game/shell/EventDispatcher.h"

namespace rf {
class Object;
}

namespace game {

class AInguvkl;
class AIPickWeapon;
class AIPickWeaponManager;
class Movement;

class AIMovement : public EnemyBrain {
 public:
  static constexpr float kShortTripEnd = 4;  // a short trip's timer, advancing by 2 x frame time

  rf::Ref<rf::Object> player;        // current target: the player, or a weapon being fetched
  rf::Ref<rf::Object> tCachePlayer;  // the player's fighter, once found
  rf::Object* tCenter = nullptr;     // the enemy's own reference point (template)
  Movement* movement = nullptr;
  float range = 3;  // striking distance (template)
  bool toIdle = false;
  bool bWarmUp = true;
  bool bRotate = false;        // a spin sweep has been started
  bool bRotating = false;      // a spin sweep is being followed
  rf::Ref<AInguvkl> ainguvkl;  // the spin driver, hard modes only
  float delayMove = 4;
  float attackHead = 2;
  bool bPickWeapon = false;
  bool bPing = false;
  AIContainer::Profile config = AIContainer::Normal;
  int countWpUser = 0;
  bool bOnlyPick = false;
  AIPickWeaponManager* AIPickWPMan = nullptr;

  // Bus handler of a weapon ping (payload: the weapon). May start a weapon trip.
  void PingWeapon(rf::Object* t);
  // A hand grabbed a weapon.
  void PickWeapon() override;
  // The quick uprighting after a grab is over.
  void PickDone();
  // The end of a weapon trip.
  void Done_PingWeapon();
  // A spin sweep ended.
  void RotateDone();
  // The pause in range is over (unless a sweep is still being followed).
  void Reset();
  // A hand of this fighter can reach for weapons.
  void RegisterAIPickWeapon(AIPickWeapon* AI) override;
  // One steering step toward the target; with bAngle the body also turns toward it.
  void MoveTarget(bool bAngle);
  // Instantiates the spin driver.
  void CreateAI();

  // Seconds into the running trip's timer (game time x 2) and whether a trip runs.
  float TripTimer() const { return tripTimer_; }

 protected:
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Listen(bool on);
  rf::Routine ResetAfter(float seconds);
  void StopTrip();
  void UpdateTrip();

  rf::Connection pingConnection_;
  bool hearsPings_ = false;  // this mode fetches weapons the player pings
  bool listening_ = false;
  bool started_ = false;
  float tripTimer_ = 0;
};

}  // namespace game
