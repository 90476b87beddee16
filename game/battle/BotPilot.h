#pragma once
// How the autoplay bot flies its fighter: a style drawn from the run's seeded random source
// (reaction time, aim, reach, patience), so each seed plays like a different person and the same
// seed plays the same; steering that goes over the hazards it can see and wriggles free when the
// fighter is pinned.
#include <deque>
#include <vector>

#include "engine/core/Math.h"

namespace game {

struct BotStyle {
  float reactionSeconds = 0.2f;  // real seconds between two looks at the fight
  float lift = 0.8f;             // how far above the enemy's centre it aims (metres)
  float aimJitter = 0.3f;        // the aim wanders this far each look (metres)
  float swingRange = 4.5f;       // it swings when the enemy is this close (metres)
  float swingGapSeconds = 0.f;   // real seconds between two swings
  float hazardMargin = 1.6f;     // it steers clear of hazards this close to its path (metres)

  // One player's style from the seeded random source.
  static BotStyle Draw();
};

class BotPilot {
 public:
  void Begin(const BotStyle& style) { style_ = style; }
  const BotStyle& Style() const { return style_; }

  // The stick's deflection this frame (length 1, or 0 when there is nothing to do).
  rf::Vec2 Steer(double now, rf::Vec2 player, rf::Vec2 target, const std::vector<rf::Vec2>& hazards);
  // True when the bot swings this frame.
  bool WantsSwing(double now, float distance);

  // The deflection toward `aim` that bends away from the hazards near the straight path.
  static rf::Vec2 AvoidHazards(rf::Vec2 player, rf::Vec2 aim, const std::vector<rf::Vec2>& hazards,
                               float margin);

  static constexpr double kPinnedSeconds = 1.2;  // barely moving this long while steering
  static constexpr float kPinnedDistance = 0.35f;
  static constexpr double kWriggleSeconds = 0.6;  // then it pushes away and up this long

 private:
  BotStyle style_;
  double nextLook_ = -1;
  rf::Vec2 aimOffset_{};
  rf::Vec2 steer_{};
  double wriggleUntil_ = -1;
  double lastSwing_ = -10;
  std::deque<std::pair<double, rf::Vec2>> trail_;  // where the fighter was, over the last second or so
};

}  // namespace game
