#include "game/shell/UIScaler.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace game {

float UIScaler::ScaleAt(float timerValue) const {
  // A zero duration would divide by zero; such a pulse simply rests at its peak.
  if (duration <= 0) return normalScale + rateScale;
  return normalScale + rateScale - (duration - std::fabs(timerValue)) / duration * rateScale;
}

void UIScaler::Update() {
  timer += rf::Time::UnscaledDeltaTime() * direcion;
  if (std::fabs(timer) >= duration) {
    direcion = -direcion;
    timer = timer < 0 ? -duration : duration;
  }
  float scale = ScaleAt(timer);
  Owner()->SetLocalScale({scale, scale});
}

}  // namespace game
