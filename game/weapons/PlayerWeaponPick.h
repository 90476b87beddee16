#pragma once
// The player's weapon-pull guide: a line from one of the player's hands to an offered weapon,
// a marker at each end and the pull button; the pull moves that hand to the weapon until it
// is held. Scene singleton of the battle (first instance). Nothing offers weapons to the
// player in this game, so the guide stays hidden and hands grab by contact alone.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rf {
class LineRenderer;
class Object;
class Rigidbody;
class ShapeRenderer;
}  // namespace rf

namespace game {

class CacheWeapon;
class PlayerButtonConnect;
class TriggerWPStatus;

class PlayerWeaponPick : public rf::Component {
 public:
  static constexpr float kPullSpeed = 50;  // units per second of the pulled hand

  // The first instance to wake; a fight scene has one (FightServicesCheck), a bare arena none.
  static PlayerWeaponPick* Instance() { return instance.Get(); }

  rf::LineRenderer* line = nullptr;
  rf::ShapeRenderer* circleA = nullptr;
  rf::ShapeRenderer* cirlceB = nullptr;
  TriggerWPStatus* statusRight = nullptr;
  TriggerWPStatus* statusLeft = nullptr;
  rf::Ref<rf::Object> start;   // the hand end
  rf::Ref<rf::Object> target;  // the weapon end
  PlayerButtonConnect* playerButtonConnect = nullptr;
  bool bShow = false;
  rf::Rigidbody* currentRg2d = nullptr;   // the hand body to pull
  CacheWeapon* currentCacheWP = nullptr;  // the offered weapon
  std::function<void()> resetPlayer;      // the weapon sensor's reset
  bool bSwap = false;                     // both hands full: the chosen one lets go first
  bool bPulling = false;

  // Offers weapon `t` (its CacheWeapon `current`) to the better hand.
  void Show(rf::Object* t, CacheWeapon* current);
  void Hide();
  // Pulls the chosen hand to the offered weapon (letting its own weapon go first on a swap).
  void Pick();
  void PickNow() {
    Pick();
    Hide();
  }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SetVisible(bool visible);
  rf::Routine Pull(rf::Ref<rf::Object> weapon);
  static inline rf::Ref<PlayerWeaponPick> instance;
};

}  // namespace game
