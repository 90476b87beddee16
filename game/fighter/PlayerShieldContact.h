#pragma once
// The player's shield (added to the player's fighter by PlayerControl): while it is up every
// blow on the player does no damage (BadLogic.bShield).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"

namespace rf {
class Object;
}

namespace game {

class PlayerShield;

class PlayerShieldContact : public rf::Component {
 public:
  // Nothing to do each frame.
  PlayerShieldContact() { SetFrameCallsNeeded(false); }

  std::string path = "Effects/Shield";
  rf::Object* tBody = nullptr;  // the fighter's first child
  PlayerShield* pShield = nullptr;
  bool bActive = false;

  // Raises the shield for `duration` seconds of game time. A second shield while one is up
  // does not extend the first.
  void ActiveShield(float duration);
  void CreateShield();

 protected:
  void Start() override;

 private:
  // Registration with the scene's item switchboard.
  rf::Connection onActiveShield_;
};

}  // namespace game
