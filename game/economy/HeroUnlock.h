#pragma once
// Who owns which hero, and the unlock request of the hero screens: a hero not yet available
// shows the lock pop-up; a hero for gold or gems is checked against the wallet, confirmed,
// paid, recorded and presented.
#include <functional>

namespace rf {
class Object;
}

namespace game {

class Character;

class HeroUnlock {
 public:
  // The hero with this index (C3) comes only from the daily rewards.
  static constexpr int kDailyRewardHero = 2;

  // Recorded as unlocked, or free to play (TypeUnlock None).
  static bool Owned(const Character& hero);
  // Not locked behind a reward, or made available by one.
  static bool AvailableToBuy(const Character& hero);
  // The price as charged: the whole part of ValueToUnlock.
  static int Price(const Character& hero);

  // The pop-ups go under `popupParent`. `tryAction` offers a trial battle from the lock pop-up
  // (may be empty); `refresh` redraws the screen once the hero is bought.
  static void Request(const Character& hero, rf::Object* popupParent, std::function<void()> tryAction,
                      std::function<void()> refresh);
};

}  // namespace game
