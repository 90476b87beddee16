#pragma once
// A one-shot tween of its object's local position towards `end`, over `time` seconds of game
// time, shaped by an ease curve. Menus slide their pages with it.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

enum class TypeTween { move = 0, scale = 1 };

// Ease curves: progress 0..1 in, eased progress out (0 at 0, 1 at 1; OutBack overshoots
// slightly on the way).
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, OutBack };
float EaseValue(Ease ease, float t);

class TweenControl : public rf::Component {
 public:
  TypeTween type = TypeTween::move;
  rf::Vec2 end;
  float time = 0.3f;  // seconds of game time
  Ease ease = Ease::OutQuad;

  // Only for `move`: tweens from where the object is now to `end`; a tween already running
  // stops where it is. `onComplete` runs once when the object is at `end`.
  void DoMove(std::function<void()> onComplete = nullptr);
  void Kill();
  bool Running() const { return static_cast<bool>(running_); }

 protected:
  void OnDisable() override;

 private:
  rf::Routine MoveRoutine(rf::Vec2 from, rf::Vec2 to, float duration, Ease curve,
                          std::function<void()> onComplete);

  rf::RoutineHandle running_;
};

}  // namespace game
