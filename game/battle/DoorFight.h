#pragma once
// The arena's two shutters: closed over the screen during the ready countdown, they slide
// apart on OpenDoor and are removed once open.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/shell/EventDispatcher.h"

namespace rf {
class Object;
}

namespace game {

class Mover;

class DoorFight : public rf::Component {
 public:
  Mover* moverTop = nullptr;
  Mover* moverBot = nullptr;
  std::array<rf::Vec2, 2> listPos{};  // open positions of the top and the bottom half
  float fSpeed = 900;                 // canvas units per second of real time
  rf::Object* animdoor = nullptr;     // the closed-door look (the lock bar)

  void OpenDoor();
  void EndMode();

  // Builds the shutters over the whole canvas under `parent`.
  static DoorFight* Create(rf::Object* parent);

 protected:
  void Start() override;

 private:
  rf::Connection onOpenDoor_;
  bool opening_ = false;
};

}  // namespace game
