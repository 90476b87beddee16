#pragma once
// Two ring markers in the arena, one for the player and one for an enemy: a marker placed at a
// point plays its pulse once; while one plays, further requests are ignored.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace rf {
class Object;
}

namespace game {

class Qel : public rf::Component {
 public:
  static constexpr float kPulseSeconds = 0.6f;

  static Qel* Instance() { return instance.Get(); }

  std::array<rf::Object*, 2> circles{nullptr, nullptr};  // 0: the player, 1: an enemy
  bool played = false;

  void Player(rf::Vec2 position) { Play(0, position); }
  void Enemy(rf::Vec2 position) { Play(1, position); }
  void Done();

 protected:
  void Awake() override;

 private:
  void Play(int index, rf::Vec2 position);
  rf::Routine Pulse(rf::Object* circle);
  static inline rf::Ref<Qel> instance;
};

}  // namespace game
