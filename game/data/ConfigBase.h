#pragma once
// Game-wide tuning constants. Where a rule of the game states one of these numbers, it is the
// constant here (for example the fighter's move speed is its speed value times speedMove).
namespace game {

struct ConfigBase {
  static constexpr float forceOnHit = 3500.0f;  // push of a hit that counts
  static constexpr float forcePartHit = 1500.0f;
  static constexpr float speedRotation = 190.0f;
  static constexpr float speedMove = 29.0f;     // times the fighter's speed value
  static constexpr float speedRo_Stand = 3.6f;  // upright easing factor per second
  static constexpr float forceAttack = 1000.0f;
  static constexpr float delayAttack = 1.0f;               // seconds
  static constexpr float delayCollisionATK_ATK = 0.25f;    // seconds
  static constexpr float durationWaitLastHit = 3.0f;       // seconds
  static constexpr float powerBreakBodyBySkill = 1000.0f;  // times the part's velocity
  static constexpr float minAngleVelocity = 148.0f;
  static constexpr float durationShowTapToContinue = 0.86f;  // seconds
};

}  // namespace game
