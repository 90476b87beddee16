#pragma once
// An enemy's hand-to-weapon puller (on each enemy root, created when its first hand registers):
// during a weapon trip it pulls the chosen hand toward the weapon.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rf {
class Object;
}

namespace game {

class AIPickWeapon;

class AIPickWeaponManager : public rf::Component {
 public:
  static constexpr float kReachSpeed = 20;            // units per second of the pulled hand
  static constexpr float kDoubleDelaySeconds = 0.8f;  // real time

  std::array<AIPickWeapon*, 2> AIS{nullptr, nullptr};
  int currentIndex = 0;
  bool bPicking = false;
  rf::Ref<rf::Object> target;
  bool bPickDouble = false;

  // Puts the hand into the first empty slot; a third is ignored.
  void AddAI(AIPickWeapon* AI);
  // False only when both hands hold (or are blocked).
  bool CheckAI() const;
  // Starts pulling a free hand toward weapon `t`.
  void GoPickNow(rf::Object* t);
  // The enemy's trip is over; the first time, the second weapon of a pair is called if the
  // other hand is free.
  void PickDone();
  // Asks the weapon manager to ping the second weapon of a pair.
  void CallDouble();

  // Whether hand `i` is there and neither holding nor blocked.
  bool Free(int i) const;

 protected:
  void Update() override;
};

}  // namespace game
